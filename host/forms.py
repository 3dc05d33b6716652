"""Asking the user to fill in a few lines."""

import re
from typing import NamedTuple

from PySide2.QtWidgets import QDialog, QDialogButtonBox, QFormLayout, QLineEdit


class Cancelled(Exception):
    """The user gave no answer."""


class Field(NamedTuple):
    label: str
    pattern: str = r".*\S.*"  # what a complete answer looks like
    secret: bool = False


def ask(parent, title, fields):
    """The answers, in order. Raises `Cancelled`."""
    dialog = QDialog(parent, windowTitle=title, minimumWidth=420)
    form = QFormLayout(dialog)
    buttons = QDialogButtonBox(QDialogButtonBox.Ok | QDialogButtonBox.Cancel)
    buttons.accepted.connect(dialog.accept)
    buttons.rejected.connect(dialog.reject)
    edits = []

    def answers():
        return [e.text() if f.secret else e.text().strip() for f, e in zip(fields, edits)]

    def allow_if_complete():
        complete = all(re.fullmatch(f.pattern, text) for f, text in zip(fields, answers()))
        buttons.button(QDialogButtonBox.Ok).setEnabled(complete)

    for field in fields:
        edits.append(QLineEdit(echoMode=QLineEdit.Password if field.secret else QLineEdit.Normal))
        edits[-1].textChanged.connect(allow_if_complete)
        form.addRow(field.label, edits[-1])
    form.addRow(buttons)
    allow_if_complete()

    accepted = dialog.exec_()
    dialog.deleteLater()
    if not accepted:
        raise Cancelled(title)
    return answers()
