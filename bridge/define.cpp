#include "bridge/define.h"

#include <stdexcept>

#include "bridge/errors.h"

namespace bridge {
namespace {

py::handle theModule;  // lives until the process ends

py::str nameIn(std::string_view signature) {
    return signature.substr(0, signature.find('('));
}

}  // namespace

py::function Body::define(std::string_view signature, py::handle moduleName) const {
    const py::module_ builtins = py::module_::import("builtins");
    const std::string source = "def " + std::string(signature) + ": return _(*locals().values())";
    py::dict globals(py::arg("__name__") = moduleName);
    py::dict defined;
    builtins.attr("exec")(builtins.attr("compile")(source, "<native>", "exec"), globals, defined);

    py::function function = defined[nameIn(signature)];
    auto names = function.attr("__code__").attr("co_varnames").cast<Names>();
    if (names.size() != arity_) throw std::logic_error(source + " does not fit its body");
    globals["_"] = py::cpp_function([call = call_, names = std::move(names)](
                                        const py::args& given) { return call(given, names); });
    return function;
}

Class::Class(py::module_ module, const char* name, py::object base)
    : module_(std::move(module)), name_(name), base_(std::move(base)) {
    members_["__module__"] = module_.attr("__name__");
}

py::function Class::makeMethod(std::string_view signature, const Body& body) const {
    py::function function = body.define(signature, module_.attr("__name__"));
    function.attr("__qualname__") = py::str("{}.{}").format(name_, nameIn(signature));
    return function;
}

Class& Class::method(std::string_view signature, const Body& body) {
    members_[nameIn(signature)] = makeMethod(signature, body);
    return *this;
}

Class& Class::method(std::string_view signature, const Body& body, const py::object& decorator) {
    members_[nameIn(signature)] = decorator(makeMethod(signature, body));
    return *this;
}

void Class::define() const {
    // Qt's metaclass finds signals and slots only while it creates the class.
    module_.attr(name_) = py::type::of(base_)(name_, py::make_tuple(base_), members_);
}

void Module::bind(const char* name, const py::object& value) const {
    module_.attr(name) = value;
}

void Module::import(const char* name) const {
    bind(name, py::module_::import(name));
}

void Module::importFrom(const char* source, const char* name) const {
    bind(name, py::module_::import(source).attr(name));
}

void Module::importAllFrom(const char* source) const {
    const py::module_ from = py::module_::import(source);
    const bool listed = py::hasattr(from, "__all__");
    for (const py::handle name : py::list(from.attr(listed ? "__all__" : "__dict__"))) {
        if (listed || !name.cast<std::string>().starts_with('_')) {
            module_.attr(name) = from.attr(name);
        }
    }
}

void Module::function(std::string_view signature, const Body& body) const {
    module_.attr(nameIn(signature)) = body.define(signature, module_.attr("__name__"));
}

Class Module::newClass(const char* name, py::object base) const {
    return {module_, name, std::move(base)};
}

py::object Module::objectType() {
    return py::module_::import("builtins").attr("object");
}

PyObject* createModule(const char* name, void (*initialise)(const Module&)) {
    static PyModuleDef definition;
    try {
        py::detail::get_internals();
        translateSystemErrors();
        py::module_ module = py::module_::create_extension_module(name, nullptr, &definition);
        theModule = module.inc_ref();
        initialise(Module(module));
        return module.ptr();  // pybind11 has taken the reference that Python is to own
    } catch (const std::exception&) {
        currentError().restore();
        return nullptr;
    }
}

py::module_ thisModule() {
    return py::reinterpret_borrow<py::module_>(theModule);
}

}  // namespace bridge
