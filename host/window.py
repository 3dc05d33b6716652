"""The main window: both modules' mixins, their wiring, and the order of start and exit."""

import contextlib
import dataclasses
import time
from pathlib import Path

import numpy as np
from PySide2 import QtCore, QtGui, QtWidgets

import config
import menus
import widgets
from account import Account
from camera import Camera
from card_data import CardData
from cards import Cards
from cloud import Uploader, price_paths
from language import LanguageDetector
from ledger import Ledger
from preferences import Preferences
from recovery import keeping_replaced
from scan_queue import ScanQueue
from threads import await_answer


class Window(QtWidgets.QMainWindow, Cards, Account):
    def __init__(self, source):
        super().__init__(windowTitle=f"Kelm {config.VERSION_STRING}")
        self.setMinimumSize(900, 600)
        self.resize(1280, 830)
        self.preferences = Preferences()
        self.autoSaveDirectory = str(Path(config.resources, "Scans"))
        self.ledger = Ledger(Path(self.autoSaveDirectory, "Scanned Cards.csv"))
        self.camera = Camera(self, source)
        self.uploader = Uploader(self)
        self.languageWorker = self.languageThread = LanguageDetector(self)
        self.interscanDelayTimer = QtCore.QTimer(self, singleShot=True)
        widgets.build(self)
        menus.build(self)
        self.menuBar().setEnabled(False)  # until there is card data
        self._connect()
        self._unreported = []
        self.scanQueue = ScanQueue(self, self._unreported)

    def _connect(self):
        self.languageThread.detected.connect(self.set_language)
        self.interscanDelayTimer.timeout.connect(self.disable_scan_refractory_period)
        self.editionList.currentRowChanged.connect(self.choose_edition)
        self.currentCardLanguageComboBox.activated.connect(self.choose_language)
        self.enableScanningBox.toggled.connect(self._restart_idle_time)
        self.detectLanguageCheckBox.clicked[bool].connect(self._choose_language_detection)

    def start(self):
        """Updates the card data, signs in and opens the camera. Raises `forms.Cancelled`."""
        self.show()
        with contextlib.suppress(OSError, ValueError):  # reported below, if the sync leaves it so
            config.cloudSyncEnabled = Preferences.load().cloudSync
        self.startup_authorization()
        if not self.validBackend:
            self._load_files()
        try:
            self.camera.start()
        except OSError as error:
            self._warn([str(error)])

    def receive_login_signal(self, response):
        with contextlib.ExitStack() as sync:
            will_sync = config.cloudSyncEnabled and "objectId" in response
            synced = [Preferences.path(), *price_paths()] if will_sync else []
            try:
                sync.enter_context(keeping_replaced(synced, self._unreported))
            except OSError as error:
                config.cloudSyncEnabled = False
                self._unreported.append(f"Nothing is synced, as no copy can be kept: {error}")
            super().receive_login_signal(response)
        if self.validBackend:
            # The update check and the sync have run by now, and either may have brought new files.
            self._load_files()

    def shut_down(self):
        self.camera.stop()
        await_answer(self.languageThread)
        if self.bufferCard:
            self.add_card()
        if self.backendlessWorker:
            self.scanQueue.flush()
        self.uploader.wait()
        self.log_out()
        self._save_ledger()
        if self.openInstallerFlag:
            folder = Path(self.openInstallerFlag).parent
            QtGui.QDesktopServices.openUrl(QtCore.QUrl.fromLocalFile(str(folder)))

    def change_preferences(self, **changes):
        self.preferences = dataclasses.replace(self.preferences, **changes)
        self._apply_preferences()
        try:
            # Into what the file holds now: a bad one, or an edit by hand, is not overwritten.
            dataclasses.replace(Preferences.load(), **changes).save()
        except (OSError, ValueError) as error:
            self.statusBar.showMessage(f"Not saved in {Preferences.path()}: {error}")

    def _load_files(self):
        problems, self._unreported = self._unreported, []
        self._load_preferences(problems)
        self.cardData = CardData()
        self.setHashes = self.cardData.set_hashes
        self.customRegisteredImages = self.cardData.registered
        self.change_game(self.preferences.game)
        self._load_classifier(problems)
        self.menuBar().setEnabled(True)
        self._warn(problems + self.cardData.problems)

    def _load_classifier(self, problems):
        path = Path(config.resources, "Databases", "mtgSets.rbm")
        was_there = path.exists()  # one that is cut off gets deleted
        self.init_hog()
        if was_there and not self.HOG_INITIALIZED:
            problems.append(
                "The set-symbol classifier did not load, so editions will often be wrong.\n"
                f"Delete {path} if it is still there, and restart the program to download it again."
            )

    def _load_preferences(self, problems):
        try:
            self.preferences = Preferences.load()
        except (OSError, ValueError) as error:
            problems.append(
                f"{Preferences.path()} cannot be used: {error}.\n"
                "Correct it, or delete it to get the usual settings, which apply for now."
            )
        self._apply_preferences()

    def _apply_preferences(self):
        chosen = self.preferences
        config.cloudSyncEnabled = chosen.cloudSync
        config.maxInteriorAngleDeviation = chosen.maxInteriorAngleDeviation
        self.detectionThreshold = chosen.detectionThreshold
        self.dilationKernel = np.ones((chosen.kernelSize, chosen.kernelSize), np.uint8)
        self.noiseTolerance = chosen.noiseTolerance
        self.suggestionsEnabled = chosen.suggestions
        self.frameSkipEnabled = chosen.frameSkip
        self.interscanDelay = chosen.interscanDelayMilliseconds
        self.idleTimeOutValue = chosen.idleTimeOutSeconds
        self.idleTimeOut = chosen.idleTimeOutSeconds > 0
        self.detectLanguageCheckBox.setChecked(chosen.detectLanguage)
        self.actionSleeved_Cards.setChecked(chosen.sleevedCards)
        self.actionInvert_Camera.setChecked(chosen.invertCamera)
        self.invert_camera_feed()
        self.degreeRotation = (chosen.rotation + 180 * self.invertFeed) % 360

    def _choose_language_detection(self, wanted):
        self.change_preferences(detectLanguage=wanted)

    def _restart_idle_time(self):
        self.lastScannedTimer = time.time()

    def _save_ledger(self):
        try:
            self.ledger.save()
        except OSError as error:
            print(self.ledger.unsaved, end="")
            self._warn([f"{error}\nThese cards are not saved; copy them:\n{self.ledger.unsaved}"])

    def _warn(self, problems):
        for problem in problems:
            QtWidgets.QMessageBox.warning(self, "Kelm", problem)
