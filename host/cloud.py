"""Uploading preferences and prices, for the sync at login to bring down elsewhere."""

import base64
import hashlib
import io
import zipfile
from pathlib import Path

from PySide2 import QtCore

import config
from preferences import Preferences
from tesmar import BackendlessFileThread, BackendlessThread
from threads import await_answer

# In the order in which their hash is taken.
PRICE_FILES = [
    "Cards_RenamedOnImport.csv",
    "Local_Prices.csv",
    "Alternate Card Names.csv",
    "Alternate Edition Names.csv",
    "userHashes.csv",
]
MESSAGE_MS = 5000


def price_paths():
    return [Path(config.resources, "Databases", name) for name in PRICE_FILES]


class Uploader(QtCore.QObject):
    """Stores a copy first and its hash then, so that no hash announces a copy that is not there."""

    def __init__(self, window):
        super().__init__(window)
        self._window = window
        self._busy = False
        self._copy = BackendlessFileThread(self)
        self._copy.callbackSignal.connect(window.backendless_file_callback)
        self._copy.callbackSignal.connect(self._copy_stored)
        self._hash = BackendlessThread(self)
        self._hash.callbackSignal.connect(self._finish)

    def upload_preferences(self):
        content = Preferences.path().read_bytes()
        self._upload("user_configuration", content, "configHash", hashed=content)

    def upload_prices(self):
        files = {path.name: path.read_bytes() for path in price_paths() if path.is_file()}
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as members:
            for name, content in files.items():
                members.writestr(name, content)
        self._upload("user_prices", archive.getvalue(), "priceHash", b"".join(files.values()))

    def wait(self):
        for thread in self._copy, self._hash:
            await_answer(thread)

    def _upload(self, folder, content, hash_property, hashed):
        if not self._window.validBackend:
            return self._report("Sign in first: Account > Reconnect.")
        if self._busy:
            return self._report("Wait for the running upload to end.")
        self.wait()
        self._busy = True
        self._copy.worker = self._hash.worker = self._window.backendlessWorker.backendless
        account = self._window.userEmail.replace("@", "_").replace(".", "_")
        self._copy.destination = f"{folder}/{account}"
        self._copy.payload = base64.b64encode(content).decode()
        self._hash.payload = {hash_property: hashlib.sha256(hashed).hexdigest()}
        self._report("Uploading...")
        self._copy.start()

    @QtCore.Slot(object)
    def _copy_stored(self, reply):
        if "code" in reply:
            self._finish(reply)
        else:
            self._hash.start()

    @QtCore.Slot(object)
    def _finish(self, reply):
        self._busy = False
        self._report(f"Upload failed: {reply['message']}" if "code" in reply else "Uploaded.")

    def _report(self, message):
        self._window.statusBar.showMessage(message, MESSAGE_MS)
