#include "bridge/pickle.h"

#include <array>
#include <memory>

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

bool isStandIn(py::handle value) {
    return py::hasattr(value, "arguments");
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

/// Makes deep copies, within an allowance of memory that follows from the size of their stream.
class Copier {
public:
    Copier(std::size_t streamSize, py::object refusal)
        : allowance_(kSpareBytes + kCopiesPerByte * streamSize), refusal_(std::move(refusal)) {}

    py::object copy(py::handle value, int depth = 0) {
        if (depth > kMaxDepth) raise(refusal_, "the pickle is nested too deeply");
        charge(kBytesPerValue + bytesIn(value));
        if (PyDict_Check(value.ptr())) return py::dict(copyItems(value.attr("items")(), depth));
        if (PyTuple_Check(value.ptr()) || PyList_Check(value.ptr()) ||
            PyAnySet_Check(value.ptr())) {
            return py::type::of(value)(copyItems(value, depth));
        }
        if (!isStandIn(value)) return py::reinterpret_borrow<py::object>(value);  // immutable
        const auto note = value.cast<PickledObject>();
        const PickledObject twin(py::type::of(value)(*copyItems(note.arguments(), depth)));
        twin.state.set(copy(note.state(), depth + 1));
        return twin.object();
    }

private:
    static constexpr std::size_t kCopiesPerByte = 8;
    /// For many small values, such as the loss that a classifier notes in each round of training.
    static constexpr std::size_t kSpareBytes = 32 << 20;
    static constexpr std::size_t kBytesPerValue = 64;
    static constexpr int kMaxDepth = 100;

    static std::size_t bytesIn(py::handle value) {
        if (PyLong_Check(value.ptr())) return value.attr("bit_length")().cast<std::size_t>() / 8;
        return PyBytes_Check(value.ptr()) || PyUnicode_Check(value.ptr()) ? py::len(value) : 0;
    }

    py::list copyItems(py::handle container, int depth) {
        py::list copies;
        for (const py::handle item : container) copies.append(copy(item, depth + 1));
        return copies;
    }

    void charge(std::size_t size) {
        if (size > allowance_) raise(refusal_, "the pickle unfolds to many times its size");
        allowance_ -= size;
    }

    std::size_t allowance_;
    py::object refusal_;
};

/// DUP and the three GETs, which alone can refer to a value twice; then the four that make a
/// tuple, which alone is hashed by unchecked recursion.
constexpr auto kCopyingOpcodes = std::to_array<int>({'2', 'g', 'h', 'j', 't', 0x85, 0x86, 0x87});
constexpr int kBytesOpcode = 0x8e;
constexpr int kByteArrayOpcode = 0x96;

/// The unpickler's table of instructions, changed so that nothing is ever shared. Whatever walks
/// the data, during the reading or after it, then has work in proportion to the stream.
py::dict boundedInstructions(const py::object& unpickler, const std::shared_ptr<Copier>& copier) {
    py::dict table = unpickler.attr("dispatch").attr("copy")();
    for (const py::int_ opcode : kCopyingOpcodes) {
        const py::object run = table[opcode];
        table[opcode] = py::cpp_function([run, copier](const py::object& self) {
            run(self);
            const py::object stack = self.attr("stack");
            stack.attr("append")(copier->copy(stack.attr("pop")()));
        });
    }
    // A byte array would be allocated at its claimed size before any of it is read.
    table[py::int_(kByteArrayOpcode)] = table[py::int_(kBytesOpcode)];
    return table;
}

}  // namespace

PickledObject::PickledObject(py::object object) : View(std::move(object)) {
    if (!isStandIn(this->object())) {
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
    members["dispatch"] =
        boundedInstructions(base, std::make_shared<Copier>(py::len(bytes), refusal));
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
