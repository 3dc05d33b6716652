"""Someone at the screen, who answers the real message boxes."""

from typing import NamedTuple

from PySide2 import QtCore
from PySide2.QtWidgets import QApplication, QMessageBox, QProgressDialog, QPushButton

BUTTONS = ["Ok", "Cancel", "Yes", "No", "Close"]


def progress_dialogs():
    """Those that are on the screen."""
    widgets = QApplication.topLevelWidgets()
    return [each for each in widgets if isinstance(each, QProgressDialog) and each.isVisible()]


class Box(NamedTuple):
    title: str
    text: str
    icon: QMessageBox.Icon
    buttons: list
    default: str
    on_top: bool


class User:
    """Presses the button that `answers` names for a box's title, and closes any other box.

    Cancels a download as soon as `cancels_when()` holds.
    """

    def __init__(self):
        self.answers = {}
        self.boxes = []
        self.cancels_when = lambda: False
        self.timer = QtCore.QTimer(interval=2, timeout=self._answer)
        self.timer.timeout.connect(self._cancel)
        self.timer.start()

    @property
    def titles(self):
        return [box.title for box in self.boxes]

    def _cancel(self):
        if self.cancels_when():
            for dialog in progress_dialogs():
                dialog.findChild(QPushButton).click()

    def _answer(self):
        box = QApplication.activeModalWidget()
        if not isinstance(box, QMessageBox):
            return
        buttons = {name: box.button(getattr(QMessageBox, name)) for name in BUTTONS}
        buttons = {name: button for name, button in buttons.items() if button}
        default = next((name for name in buttons if buttons[name] is box.defaultButton()), None)
        on_top = box.windowHandle().flags() & QtCore.Qt.WindowStaysOnTopHint
        self.boxes.append(
            Box(box.windowTitle(), box.text(), box.icon(), list(buttons), default, bool(on_top))
        )
        if answer := buttons.get(self.answers.get(box.windowTitle())):
            answer.click()
        else:
            box.close()
