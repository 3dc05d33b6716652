// The camera and recognition module: every public name, with its arguments and its body.
#include "bridge/define.h"

static void initlumeni(const bridge::Module& module) {
    module.importAllFrom("pranix");
}

PyMODINIT_FUNC PyInit_lumeni() {
    return bridge::createModule("lumeni", initlumeni);
}
