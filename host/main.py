"""Running the window on a data folder, from start to exit."""

import signal
import sys
from pathlib import Path

from PySide2 import QtCore, QtWidgets

import config
from atomic import write_atomically
from console import forgive_dead_streams
from forms import Cancelled
from window import Window

MANUAL = Path(__file__).with_name("KelmPro.html")


def open_window(folder, servers, source):
    """The window, not yet started. `source` is a camera's number or a film's path."""
    application = QtWidgets.QApplication.instance() or QtWidgets.QApplication(sys.argv[:1])
    config.applicationIcon = application.style().standardIcon(QtWidgets.QStyle.SP_ComputerIcon)
    application.setWindowIcon(config.applicationIcon)
    config.use_servers(servers)
    config.use_folder(folder)
    write_atomically(Path(folder, "Docs", MANUAL.name), MANUAL.read_bytes())
    return Window(source)


def run(window):
    """Returns when the window has been closed and its cards are safe."""
    forgive_dead_streams()
    for interruption in signal.SIGINT, signal.SIGTERM:
        signal.signal(interruption, _quit)
    if hasattr(signal, "SIGHUP") and signal.getsignal(signal.SIGHUP) != signal.SIG_IGN:  # nohup
        signal.signal(signal.SIGHUP, _quit)
    # Python handles a signal only while it runs.
    QtCore.QTimer(window, interval=200, timeout=lambda: None).start()
    try:
        window.start()
        if window.isVisible():
            QtWidgets.QApplication.exec_()
    except Cancelled:
        pass
    finally:
        window.shut_down()


def _quit(*_):
    QtWidgets.QApplication.closeAllWindows()
    QtWidgets.QApplication.quit()  # during the start, this also ends the dialogs still to come
