#include "bridge/qt.h"

#include "bridge/define.h"

namespace bridge::qt {
namespace {

std::string chooseBinding() {
    const py::dict imported = py::module_::import("sys").attr("modules");
    for (const char* name : {"PySide6", "PySide2"}) {
        if (imported.contains(name) && !imported[name].is_none()) return name;
    }
    try {
        py::module_::import("PySide6");
        return "PySide6";
    } catch (const py::error_already_set& error) {
        if (!error.matches(PyExc_ImportError)) throw;
        return "PySide2";
    }
}

py::tuple typesOf(Payload payload) {
    if (payload == Payload::kUndeclared) return py::tuple();
    const char* type = payload == Payload::kBool ? "bool" : "object";
    return py::make_tuple(py::module_::import("builtins").attr(type));
}

}  // namespace

py::module_ module(const char* name) {
    // First reached while the module loads, so no other thread can be waiting for it.
    static const std::string binding = chooseBinding();
    return py::module_::import((binding + "." + name).c_str());
}

py::object coreClass(const char* name) {
    return module("QtCore").attr(name);
}

py::object guiClass(const char* name) {
    return module("QtGui").attr(name);
}

py::object widgetClass(const char* name) {
    return module("QtWidgets").attr(name);
}

py::object signal(Payload payload) {
    return coreClass("Signal")(*typesOf(payload));
}

py::object slot(Payload payload) {
    return coreClass("Slot")(*typesOf(payload));
}

void deliverQueuedSignals() {
    const py::object queuedCall = coreClass("QEvent").attr("MetaCall");
    coreClass("QCoreApplication").attr("sendPostedEvents")(py::none(), queuedCall);
}

void Object::initialise() const {
    coreClass("QObject").attr("__init__")(object());
}

void Thread::initialise(const py::object& parent) const {
    coreClass("QThread").attr("__init__")(object(), parent);
}

PushButton PushButton::create(std::string_view text) {
    return PushButton(widgetClass("QPushButton")(py::str(text).attr("replace")("&", "&&")));
}

void PushButton::onClick(std::function<void()> action) const {
    Signal(object().attr("clicked")).connect(Body(std::move(action)).define("on_click()"));
}

void Layout::clear() const {
    while (call<int>("count") > 0) {
        const auto item = call<py::object>("takeAt", 0);
        const auto widget = as<std::optional<Widget>>(item.attr("widget")(), "widget");
        if (widget) widget->deleteLater();
    }
}

Image Image::overRgb(const py::buffer& pixels) {
    const py::buffer_info layout = pixels.request();
    const py::object type = guiClass("QImage");
    return Image(type(pixels, layout.shape.at(1), layout.shape.at(0), layout.strides.at(0),
                      type.attr("Format_RGB888")));
}

Image Image::scaledToFit(int width, int height) const {
    return call<Image>("scaled", width, height, coreClass("Qt").attr("KeepAspectRatio"));
}

void Label::setImage(const Image& image) const {
    call("setPixmap", guiClass("QPixmap").attr("fromImage")(image));
}

}  // namespace bridge::qt
