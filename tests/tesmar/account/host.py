"""A window with everything that the account and the scan log expect of their host."""

import pickle

from PySide2 import QtWidgets

import lumeni
import tesmar

from ...support import wait_until

EMAIL = "Ann.Lee@shop.example"
PASSWORD = "correct horse"


class Host(QtWidgets.QMainWindow, lumeni.VideoFeedMixin, tesmar.TesmarMixin):
    def __init__(self, auto_save_folder):
        super().__init__()
        self.userEmail, self.userName, self.userHash = EMAIL, "Ann", PASSWORD
        self.validVersion = self.validBackend = False
        self.scannedCardCount = self.oldLogLength = 0
        self.spoofVideoFeed, self.spoofBufferFrame = True, None
        self.enableScanningBox = QtWidgets.QCheckBox(self)
        self.actionReconnect = QtWidgets.QAction(self)
        self.menuDeck_Registration = QtWidgets.QMenu(self)
        self.menuDeck_Registration.menuAction().setVisible(False)
        self.actionTouch_Demo = QtWidgets.QAction(self, visible=False)
        self.actionTouch_Demo_No_Prices = QtWidgets.QAction(self, visible=False)

        self.autoSaveDirectory = auto_save_folder
        self.loggingList = []
        self.outcomes = []
        self.submitLoggingListThread = tesmar.SubmitLoggingListThread()
        self.submitLoggingListThread.responseSignal.connect(self.take_outcome)

    def check_for_updates(self):
        self.versionString = "1.5.2"
        return True

    def take_outcome(self, confirmed):
        self.outcomes.append(confirmed)
        if confirmed:
            del self.loggingList[: self.numLoggedCards]
            self.HV_log_submission()

    @property
    def client(self):
        return self.backendlessWorker.backendless

    def may_scan(self):
        self.videoFeed()
        return self.active and self.enableScanningBox.isChecked()

    def saved_queue(self):
        return pickle.loads((self.autoSaveDirectory / "AutoLogger.dat").read_bytes())

    def request(self, thread, **inputs):
        """Runs a request thread with our client, and gives its reply."""
        replies = []
        for name, value in {"worker": self.client, **inputs}.items():
            setattr(thread, name, value)
        thread.callbackSignal.connect(replies.append)
        thread.start()
        wait_until(lambda: replies)
        thread.wait()
        return replies[0]

    def quit(self):
        if hasattr(self, "backendlessWorker"):
            self.backendlessWorker.backendlessQThread.wait()
        for name in ["HV_LogTimer", "backendlessTimer"]:
            if hasattr(self, name):
                getattr(self, name).stop()
        self.submitLoggingListThread.wait()
        self.deleteLater()
