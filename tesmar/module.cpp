// The account and update module: every public name, with its arguments and its body.
#include "bridge/define.h"
#include "tesmar/crypto/python_crypto.h"
#include "tesmar/window.h"

namespace tesmar {
namespace {

using bridge::Module;

void importNames(const Module& module) {
    module.import("Backendless");
    module.bind("QtCore", qt::module("QtCore"));
    module.bind("QtWidgets", qt::module("QtWidgets"));
    module.import("config");
}

void defineFunctions(const Module& module) {
    module.function("unpad(s, /)", unpadBytes);
    module.function("decrypt(ciphertext, key)", decryptBytes);
    module.function("load_price_url()", loadPriceUrl);
    module.function("decrypt_stream(file_name, key)", decryptStream);
}

void defineMixin(const Module& module) {
    module.newClass("TesmarMixin").define();
}

void inittesmar(const Module& module) {
    importNames(module);
    defineFunctions(module);
    defineMixin(module);
}

}  // namespace
}  // namespace tesmar

PyMODINIT_FUNC PyInit_tesmar() {
    return bridge::createModule("tesmar", tesmar::inittesmar);
}
