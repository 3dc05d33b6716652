"""A real Qt window with everything that `lumeni` expects of its host."""

import numpy as np
import pandas as pd
from PySide2 import QtCore, QtWidgets

import lumeni

SET_HASH_COLUMNS = ["cardName", "edition", "dHash", "border"]
REGISTERED_COLUMNS = ["game", "cardName", "edition", "rarity", "colortype", "artHash"]


def row(art_hash, name="Card", edition="Set"):
    return [art_hash, name, edition, "Rare", 7, "Blue", "note"]


def table(*rows):
    return np.array(rows, dtype=object).reshape(-1, 7)


class Scanner(QtWidgets.QMainWindow, lumeni.VideoFeedMixin):
    """Replays the frames that `tick` is given, and notes in `calls` what the module asks of it."""

    def __init__(self, size=(1280, 720)):
        super().__init__()
        self.calls = []
        self._add_widgets()
        self.validVersion = self.validBackend = self.findCard = True
        self.spoofVideoFeed = self.suggestionsEnabled = True
        self.idleTimeOut = self.scanRefractoryPeriod = self.suggestionBypass = False
        self.waitingOnCustomer = self.customerWindowOpen = self.touchDemoWindowOpened = False
        self.frameSkipEnabled = self.scannedLastFrame = self.registerCardImageFlag = False
        self.languageThreadRunning = self.sklearnNeeded = self.HOG_INITIALIZED = False
        self.degreeRotation = self.scannedCardCount = self.interscanDelay = 0
        self.bufferCard = None
        self.noiseTolerance = 12
        self.detectionThreshold = 5
        self.dilationKernel = np.ones((7, 7), np.uint8)
        self.frameArea = size[0] * size[1]
        self.framePerimiter = 2 * sum(size)
        self.scanningGame = "MTG"
        self.hashList = table()
        self.setHashes = pd.DataFrame(columns=SET_HASH_COLUMNS)
        self.customRegisteredImages = pd.DataFrame(columns=REGISTERED_COLUMNS)
        self.activeSetList = []
        self.cardGuesses = {}
        self.show()

    def _add_widgets(self):
        self.statusBar = QtWidgets.QStatusBar(self)
        self.enableScanningBox = QtWidgets.QCheckBox(self)
        self.detectLanguageCheckBox = QtWidgets.QCheckBox(self)
        self.actionSleeved_Cards = QtWidgets.QAction(self, checkable=True)
        self.cameraFeed = QtWidgets.QLabel(self)
        self.cameraFeed.resize(640, 480)
        self.cardPreview = QtWidgets.QLabel(self)
        self.cardPreview.resize(300, 340)
        self.suggestionWidget = QtWidgets.QWidget(self)
        self.suggestionLayout = QtWidgets.QVBoxLayout(self.suggestionWidget)
        self.suggestionWidget.hide()
        self.interscanDelayTimer = QtCore.QTimer(self, singleShot=True)
        self.interscanDelayTimer.timeout.connect(self.disable_scan_refractory_period)

    def add_card(self):
        self.calls.append(("commit", self.bufferCard["Cardname"]))
        self.bufferCard = None

    def add_card_to_buffer(self):
        self.bufferCard = {"Cardname": self.foundCard, "Edition": self.foundSet}

    def show_sets(self):
        self.calls.append(("show", self.foundCard, self.foundSet))

    def change_game(self, *, game):
        self.calls.append(("game", game))
        self.scanningGame = game

    def tick(self, frame, times=1):
        """Gives the last copy of `frame` that the module handled, with its marks."""
        for _ in range(times):
            self.spoofBufferFrame = frame.copy()
            self.videoFeed()
        return self.spoofBufferFrame

    def search(self, frame):
        """One tick on a frame that has already settled."""
        self.oldFrame = frame
        return self.tick(frame)

    def buttons(self):
        layout = self.suggestionLayout
        return [layout.itemAt(index).widget() for index in range(layout.count())]
