// Typed handles on the host's Qt objects. The modules link no Qt: they use the host's binding.
#pragma once

#include <chrono>
#include <functional>

#include "bridge/view.h"

namespace bridge::qt {

/// A module of the PySide that the host has imported, else of PySide6, else of PySide2.
py::module_ module(const char* name);

/// A class of QtCore, QtGui or QtWidgets.
py::object coreClass(const char* name);
py::object guiClass(const char* name);
py::object widgetClass(const char* name);

/// What a signal carries or a slot is declared to take.
enum class Payload { kUndeclared, kObject, kBool };

/// A signal declaration, to be made a class attribute.
py::object signal(Payload payload);
/// The decorator that marks a method as a slot.
py::object slot(Payload payload);

/// Runs the slots of every signal that other threads have queued for this one, and nothing else.
void deliverQueuedSignals();

struct Signal : View {
    using View::View;
    void connect(const py::object& slot) const { call("connect", slot); }
    void connect(const Slot& slot) const { connect(slot.object()); }
    template <class T>
    void emit(const T& value) const {
        call("emit", value);
    }
};

struct Object : View {
    using View::View;
    /// Runs QObject's constructor, from that of a derived class.
    void initialise() const;
    void deleteLater() const { call("deleteLater"); }
};

struct Thread : Object {
    using Object::Object;
    /// Runs QThread's constructor, from that of a derived class.
    void initialise(const py::object& parent) const;
    bool isRunning() const { return call<bool>("isRunning"); }
    void start() const { call("start"); }
    /// Until the thread has ended. No event is handled meanwhile.
    void wait() const { call("wait"); }
};

struct Timer : Object {
    using Object::Object;
    /// A repeating timer without a parent.
    static Timer create() { return Timer(coreClass("QTimer")()); }
    Attribute<Signal> timeout{*this, "timeout"};
    void start(std::chrono::milliseconds interval) const { call("start", interval.count()); }
};

struct Action : Object {
    using Object::Object;
    Attribute<Signal> triggered{*this, "triggered"};
    bool isChecked() const { return call<bool>("isChecked"); }
    void setVisible(bool visible) const { call("setVisible", visible); }
};

struct Widget : Object {
    using Object::Object;
    int width() const { return call<int>("width"); }
    int height() const { return call<int>("height"); }
    bool isVisible() const { return call<bool>("isVisible"); }
    void setEnabled(bool enabled) const { call("setEnabled", enabled); }
    void show() const { call("show"); }
    void hide() const { call("hide"); }
    void close() const { call("close"); }
};

struct Menu : Widget {
    using Widget::Widget;
    Action menuAction() const { return call<Action>("menuAction"); }
};

struct CheckBox : Widget {
    using Widget::Widget;
    bool isChecked() const { return call<bool>("isChecked"); }
    void setChecked(bool checked) const { call("setChecked", checked); }
};

struct ComboBox : Widget {
    using Widget::Widget;
    std::string currentText() const { return call<std::string>("currentText"); }
    void setCurrentIndex(int index) const { call("setCurrentIndex", index); }
};

struct PushButton : Widget {
    using Widget::Widget;
    /// Shows `text` as it is: no "&" in it marks a shortcut.
    static PushButton create(std::string_view text);
    void onClick(std::function<void()> action) const;
};

struct StatusBar : Widget {
    using Widget::Widget;
    void showMessage(std::string_view text, std::chrono::milliseconds time) const {
        call("showMessage", text, time.count());
    }
};

struct Layout : Object {
    using Object::Object;
    void addWidget(const Widget& widget) const { call("addWidget", widget); }
    /// Takes out every item and deletes its widget.
    void clear() const;
};

struct Image : View {
    using View::View;
    /// An image over the pixels of an 8-bit RGB NumPy array, which it keeps alive.
    static Image overRgb(const py::buffer& pixels);
    /// As large as fits the size, in its own proportions.
    Image scaledToFit(int width, int height) const;
};

struct Label : Widget {
    using Widget::Widget;
    void setImage(const Image& image) const;
};

}  // namespace bridge::qt
