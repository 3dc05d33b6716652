"""Someone at the screen who also fills in forms and uses the menus."""

from PySide2.QtWidgets import QApplication, QDialogButtonBox, QFormLayout, QMenu, QMessageBox

from ..tesmar.user import User

EMAIL = "shop@example.com"
PASSWORD = "correct horse"


class Shopkeeper(User):
    def __init__(self):
        super().__init__()
        self.answers = {"Card Updates": "Ok", "Sync Changes": "Yes"}
        self.entries = {"E-mail address": EMAIL, "Name": "Shop", "Password": PASSWORD}
        self.forms = []
        self.cancels_forms = False
        self.timer.timeout.connect(self._fill_in_form)

    @property
    def warnings(self):
        return "\n".join(box.text for box in self.boxes if box.icon == QMessageBox.Warning)

    def pick(self, window, menu_title, entry):
        (menu,) = [
            m for m in window.findChildren(QMenu) if m.title().replace("&", "") == menu_title
        ]
        menu.aboutToShow.emit()
        (action,) = [a for a in menu.actions() if a.text().replace("&", "") == entry]
        action.trigger()

    def _fill_in_form(self):
        dialog = QApplication.activeModalWidget()
        if not dialog or not isinstance(form := dialog.layout(), QFormLayout):
            return
        self.forms.append(dialog.windowTitle())
        if self.cancels_forms:
            return dialog.reject()
        for row in range(form.rowCount() - 1):
            label = form.itemAt(row, QFormLayout.LabelRole).widget().text()
            form.itemAt(row, QFormLayout.FieldRole).widget().setText(self.entries.get(label, ""))
        dialog.findChild(QDialogButtonBox).button(QDialogButtonBox.Ok).click()
