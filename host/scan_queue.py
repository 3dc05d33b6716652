"""The host's side of the scan log: restoring the queue, and dropping what the server has."""

import pickle
from pathlib import Path

from PySide2 import QtCore

from recovery import read_or_set_aside
from tesmar import SubmitLoggingListThread
from threads import await_answer

RECORD_FIELDS = {"Cardname", "Edition", "Foil", "Qty", "Buy Value", "Sell Value"}


class ScanQueue(QtCore.QObject):
    def __init__(self, window, problems):
        super().__init__(window)
        self._window = window
        self._refused = False
        path = Path(window.autoSaveDirectory, "AutoLogger.dat")
        advice = "Its cards will not be reported, but are in your own list."
        window.loggingList = read_or_set_aside(path, _read_queue, advice, problems) or []
        window.oldLogLength = 0
        window.submitLoggingListThread = SubmitLoggingListThread(window)
        window.submitLoggingListThread.responseSignal.connect(self._answered)

    def flush(self):
        """Sends batch after batch until one fails. What is left stays in the file."""
        await_answer(self._window.submitLoggingListThread)
        self._refused = False
        while self._window.loggingList and not self._refused:
            self._window.HV_log_submission(forced=True)
            await_answer(self._window.submitLoggingListThread)

    @QtCore.Slot(bool)
    def _answered(self, confirmed):
        self._refused = not confirmed
        if confirmed:
            del self._window.loggingList[: self._window.numLoggedCards]
            self._window.HV_log_submission()  # saves the shorter queue, or sends on


class _PlainUnpickler(pickle.Unpickler):
    def find_class(self, module, name):
        raise pickle.UnpicklingError(f"it names {module}.{name}")


def _read_queue(path):
    with open(path, "rb") as file:
        queue = _PlainUnpickler(file).load()
    if not isinstance(queue, list) or not all(RECORD_FIELDS <= record.keys() for record in queue):
        raise ValueError("it holds no list of cards")
    return queue
