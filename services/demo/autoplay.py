"""Playing the demo with nobody at the screen, and checking what came of it."""

import csv

from PySide2 import QtCore
from PySide2.QtWidgets import QApplication, QMessageBox

from .script import EXPECTED_CARDS

SCREENSHOT_AT_CARD = 4  # a reprint, so there are editions to choose from
GIVE_UP_MS = 180_000


class Viewer(QtCore.QObject):
    """Presses the first button of each box and of each suggestion, and leaves at the end."""

    def __init__(self, window, screenshot):
        super().__init__(window)
        self._window = window
        self._screenshot = screenshot
        window.camera.ended.connect(window.close)
        QtCore.QTimer(self, interval=5, timeout=self._look).start()
        QtCore.QTimer(self, interval=GIVE_UP_MS, timeout=QApplication.closeAllWindows).start()

    def _look(self):
        window = self._window
        window.camera.timer.setInterval(1)  # as fast as the frames come
        if isinstance(box := QApplication.activeModalWidget(), QMessageBox):
            print(f"[{box.windowTitle()}] {box.text()}")
            box.buttons()[0].click()
        elif window.suggestionWidget.isVisible():
            window.suggestionLayout.itemAt(0).widget().click()
        elif self._screenshot and self._is_worth_a_picture():
            window.grab().save(str(self._screenshot))
            self._screenshot = None

    def _is_worth_a_picture(self):
        listed = self._window.scannedList.topLevelItemCount()
        return listed + 1 == SCREENSHOT_AT_CARD and not self._window.languageThreadRunning


def check(ledger, database, email):
    """Prints the cards that were recorded, and gives whatever is not as it should be."""
    rows = []
    if ledger.exists():
        rows = list(csv.DictReader(ledger.read_text(encoding="utf-8").splitlines()))
    print("\nCards found:")
    for row in rows:
        print("  {Game}  {Cardname:24} {Edition:22} {Language}".format_map(row))

    def cards(records):
        return [(record["Cardname"], record["Edition"]) for record in records]

    account = database.user(email) or {}
    comparisons = {
        "the cards": (cards(rows), EXPECTED_CARDS),
        "the account's count": (account.get("cardCount"), len(EXPECTED_CARDS)),
        "the scan log": (sorted(cards(database.scans())), sorted(EXPECTED_CARDS)),
    }
    return [
        f"Wrong: {what}. Expected {expected}, got {actual}."
        for what, (actual, expected) in comparisons.items()
        if actual != expected
    ]
