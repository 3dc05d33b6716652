"""Waiting for a worker thread on the GUI thread."""

from PySide2 import QtCore


def await_answer(thread):
    """Returns when `thread` has ended and its signals have reached their slots."""
    thread.wait()
    QtCore.QCoreApplication.sendPostedEvents()
