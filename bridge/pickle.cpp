#include "bridge/pickle.h"

#include "bridge/define.h"
#include "bridge/errors.h"
#include "bridge/streams.h"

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

/// A file over `bytes` that raises EOFError where an ordinary one would return too little.
py::object strictStream(const py::bytes& bytes) {
    const py::object file = memoryStream(bytes);
    const auto whole = [](const py::bytes& data, bool isWhole) {
        if (!isWhole) raise(PyExc_EOFError, "the pickle is cut off");
        return data;
    };
    const py::cpp_function read([=](std::size_t size) {
        const py::bytes data = file.attr("read")(size);
        return whole(data, py::len(data) == size);
    });
    const py::cpp_function readline([=] {
        const py::bytes line = file.attr("readline")();
        return whole(line, std::string_view(line).ends_with('\n'));
    });
    return py::module_::import("types").attr("SimpleNamespace")(py::arg("read") = read,
                                                                py::arg("readline") = readline);
}

/// An instruction that hashes entries of the unpickler's stack: `stack[first::step]`.
struct Hashing {
    int opcode;
    int first;
    int step;
};

constexpr auto kHashingInstructions = std::to_array<Hashing>({
    {'s', -2, 2},  // SETITEM
    {'u', 0, 2},   // SETITEMS
    {'d', 0, 2},   // DICT
    {0x90, 0, 1},  // ADDITEMS
    {0x91, 0, 1},  // FROZENSET
});
constexpr int kBytesOpcode = 0x8e;
constexpr int kByteArrayOpcode = 0x96;

/// The unpickler's table of instructions, without the ways in which plain data can do harm.
py::dict guardedInstructions(const py::object& unpickler, const py::object& refusal) {
    py::dict table = unpickler.attr("dispatch").attr("copy")();
    // Hashing nested tuples can overflow the stack, or take for ever.
    for (const Hashing& hashing : kHashingInstructions) {
        const py::int_ opcode(hashing.opcode);
        const py::slice keys(hashing.first, std::nullopt, hashing.step);
        const py::object run = table[opcode];
        table[opcode] = py::cpp_function([=](const py::object& self) {
            for (const py::handle key : py::list(self.attr("stack")[keys])) {
                if (py::isinstance<py::tuple>(key)) raise(refusal, "a tuple may not be a key");
            }
            run(self);
        });
    }
    // A byte array would be allocated at its claimed size before any of it is read.
    table[py::int_(kByteArrayOpcode)] = table[py::int_(kBytesOpcode)];
    return table;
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
    // The unpickler that is written in C allocates whatever a stream asks for, and has no table.
    const py::object base = pickle.attr("_Unpickler");
    members["dispatch"] = guardedInstructions(base, refusal);
    const py::object unpickler = newType("DataUnpickler", base, members);
    return unpickler(strictStream(bytes), py::arg("encoding") = "bytes").attr("load")();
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
