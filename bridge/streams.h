// Python's in-memory files.
#pragma once

#include "bridge/convert.h"

namespace bridge {

/// A `BytesIO` that reads `content` from its start.
inline py::object memoryStream(const py::bytes& content) {
    return py::module_::import("io").attr("BytesIO")(content);
}

}  // namespace bridge
