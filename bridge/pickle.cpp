#include "bridge/pickle.h"

#include "bridge/define.h"
#include "bridge/errors.h"

namespace bridge {
namespace {

py::object newType(const char* name, const py::object& base, const py::dict& members) {
    return py::type::of(base)(name, py::make_tuple(base), members);
}

template <class Function>
py::cpp_function method(Function function) {
    return py::cpp_function(function, py::is_method(py::none()));
}

/// A class whose instances only remember how they were asked for.
py::object newStandIn(const std::string& maker) {
    const py::object object = Module::objectType();
    py::dict members(py::arg("maker") = maker, py::arg("state") = py::none());
    members["__new__"] = py::cpp_function([object](const py::object& type, const py::args& given) {
        py::object self = object.attr("__new__")(type);
        self.attr("arguments") = given;
        return self;
    });
    members["__setstate__"] =
        method([](const py::object& self, const py::object& state) { self.attr("state") = state; });
    return newType("PickledObject", object, members);
}

}  // namespace

PickledObject::PickledObject(py::object object) : View(std::move(object)) {
    if (!py::hasattr(this->object(), "arguments")) {
        throw py::value_error("the pickle holds plain data where an object belongs");
    }
}

py::object unpickleData(const py::module_& pickle, const py::bytes& bytes,
                        const Admission& admits) {
    const py::object refusal = pickle.attr("UnpicklingError");
    py::dict members;
    members["find_class"] = method(
        [admits, refusal](const py::object&, const std::string& module, const std::string& name) {
            if (admits && admits(module, name)) return newStandIn(name);
            raise(refusal, "the pickle may not name " + module + "." + name);
        });
    const py::object unpickler = newType("DataUnpickler", pickle.attr("Unpickler"), members);
    const py::object stream = py::module_::import("io").attr("BytesIO")(bytes);
    try {
        return unpickler(stream, py::arg("encoding") = "bytes").attr("load")();
    } catch (const py::error_already_set& error) {
        // Python has no class of its own for a stream that ends inside an instruction.
        const std::string message = py::str(error.value());
        if (message == "pickle data was truncated") raise(PyExc_EOFError, message);
        throw;
    }
}

std::string pickledText(py::handle value) {
    if (!py::isinstance<py::bytes>(value)) return as<py::str>(value, "a pickled text");
    try {
        return py::str(value.attr("decode")("utf-8"));
    } catch (const py::error_already_set&) {
        return py::str(value.attr("decode")("latin-1"));
    }
}

std::string pickleAsText(py::handle value) {
    return py::bytes(py::module_::import("pickle").attr("dumps")(value, py::arg("protocol") = 0));
}

}  // namespace bridge
