#include "bridge/dialogs.h"

#include <array>

namespace bridge::qt {
namespace {

py::object toQt(Icon icon) {
    constexpr std::array kNames{"Information", "Warning", "Question"};
    return widgetClass("QMessageBox").attr(kNames.at(static_cast<std::size_t>(icon)));
}

py::object toQt(Button button) {
    constexpr std::array kNames{"Ok", "Cancel", "Yes", "No", "Close"};
    return widgetClass("QMessageBox").attr(kNames.at(static_cast<std::size_t>(button)));
}

py::object createBox(const View& parent, const Message& message) {
    py::object box = widgetClass("QMessageBox")(parent.object());
    box.attr("setIcon")(toQt(message.icon));
    box.attr("setWindowTitle")(message.title);
    box.attr("setTextFormat")(coreClass("Qt").attr("PlainText"));
    box.attr("setText")(message.text);
    for (const Button button : message.buttons) box.attr("addButton")(toQt(button));
    if (message.defaultButton) box.attr("setDefaultButton")(toQt(*message.defaultButton));
    if (message.keptOnTop) box.attr("setWindowFlag")(coreClass("Qt").attr("WindowStaysOnTopHint"));
    return box;
}

}  // namespace

Button showMessage(const View& parent, const Message& message) {
    const py::object box = createBox(parent, message);
    box.attr(py::hasattr(box, "exec") ? "exec" : "exec_")();
    const py::object answer = box.attr("standardButton")(box.attr("clickedButton")());
    Widget(box).deleteLater();
    for (const Button button : message.buttons) {
        if (answer.equal(toQt(button))) return button;
    }
    return Button::kCancel;
}

ProgressDialog ProgressDialog::create() {
    return ProgressDialog(widgetClass("QProgressDialog")());
}

ProgressDialog ProgressDialog::createOver(const View& parent) {
    ProgressDialog dialog(widgetClass("QProgressDialog")(parent.object()));
    dialog.call("setWindowModality", coreClass("Qt").attr("WindowModal"));
    return dialog;
}

void ProgressDialog::setWindowIcon(const py::object& icon) const {
    if (!icon.is_none()) call("setWindowIcon", guiClass("QIcon")(icon));
}

void processEvents(std::chrono::milliseconds limit) {
    const py::object allEvents = coreClass("QEventLoop").attr("AllEvents");
    coreClass("QCoreApplication").attr("processEvents")(allEvents, limit.count());
}

}  // namespace bridge::qt
