// Message boxes and the progress dialog.
#pragma once

#include <vector>

#include "bridge/qt.h"

namespace bridge::qt {

enum class Icon { kInformation, kWarning, kQuestion };
enum class Button { kOk, kCancel, kYes, kNo, kClose };

struct Message {
    Icon icon = Icon::kInformation;
    std::string title;
    /// Shown as it is, never as rich text.
    std::string text;
    std::vector<Button> buttons = {Button::kOk};
    /// Qt chooses when there is none.
    std::optional<Button> defaultButton = std::nullopt;
    bool keptOnTop = false;
};

/// Shows a modal box and gives the button that closed it; Cancel if none of its buttons did.
Button showMessage(const View& parent, const Message& message);

struct ProgressDialog : Widget {
    using Widget::Widget;
    /// A window of its own, which blocks nothing.
    static ProgressDialog create();
    /// A dialog that blocks input to `parent`.
    static ProgressDialog createOver(const View& parent);

    void setWindowTitle(std::string_view title) const { call("setWindowTitle", title); }
    /// Takes an icon, the path of its file, or None to keep the application's.
    void setWindowIcon(const py::object& icon) const;
    void setLabelText(std::string_view text) const { call("setLabelText", text); }
    void setAutoClose(bool closes) const { call("setAutoClose", closes); }
    void setMaximum(int maximum) const { call("setMaximum", maximum); }
    void setValue(int value) const { call("setValue", value); }
    bool wasCanceled() const { return call<bool>("wasCanceled"); }
};

/// Handles pending events of all kinds, for no longer than `limit`.
void processEvents(std::chrono::milliseconds limit);

}  // namespace bridge::qt
