#include "bridge/pickled_arrays.h"

namespace bridge {
namespace {

/// For the older protocols, Python 3 writes bytes as a call that encodes text in Latin-1.
py::object rawBytes(const py::object& data) {
    if (py::isinstance<py::buffer>(data)) return data;
    const auto text = as<py::str>(PickledObject(data).arguments()[0], "an array's data");
    return text.attr("encode")("latin-1");
}

/// The type's code with its byte order, such as "<f8".
std::string codeOf(const PickledObject& type) {
    const auto state = as<py::tuple>(type.state(), "a type's state");
    return pickledText(state[1]) + pickledText(type.arguments()[0]);
}

py::object arrayOf(const py::object& data, const PickledObject& type, const py::object& shape,
                   const std::string& order) {
    const py::object flat =
        py::module_::import("numpy").attr("frombuffer")(rawBytes(data), codeOf(type));
    return flat.attr("reshape")(shape, py::arg("order") = order);
}

}  // namespace

py::object rebuildArray(py::handle note) {
    const auto array = note.cast<PickledObject>();
    if (array.maker() == "scalar") {
        const auto [type, data] =
            as<std::pair<PickledObject, py::object>>(array.arguments(), "a scalar");
        return arrayOf(data, type, py::tuple(), "C").attr("item")();
    }
    if (array.maker() == "_frombuffer") {
        using Arguments = std::tuple<py::object, PickledObject, py::object, std::string>;
        const auto [data, type, shape, order] = as<Arguments>(array.arguments(), "an array");
        return arrayOf(data, type, shape, order);
    }
    using State = std::tuple<int, py::object, PickledObject, bool, py::object>;
    const auto [version, shape, type, fortranOrder, data] = as<State>(array.state(), "an array");
    if (py::isinstance<py::list>(data)) return data;
    return arrayOf(data, type, shape, fortranOrder ? "F" : "C");
}

}  // namespace bridge
