import ctypes
import os
import sys
from contextlib import contextmanager

import pytest
from PySide2 import QtCore

from services.cipher import encipher
from services.server import Database, create_full_app

from .host import EMAIL, PASSWORD, Host
from .network import Line

MODULE_KEY = b"0123456789abcdef"
APPLICATION_ID, SECRET_KEY, ACCESS_VALUE = "the-application", "the-secret-key", "access0123value"


@pytest.fixture
def database(tmp_path):
    return Database(tmp_path / "server.db")


@pytest.fixture
def app(site, tmp_path):
    """The whole server, behind a `Line`."""
    database_file = tmp_path / "server.db"
    return Line(create_full_app(site, database_file, APPLICATION_ID, SECRET_KEY, ACCESS_VALUE))


@pytest.fixture
def account(database):
    """An account that has been used before."""
    user = database.register(EMAIL, PASSWORD)
    return database.update_user(user["objectId"], {"cardCount": 100, "loginCount": 7})


@pytest.fixture
def new_window(app, server, databases, configure, user, browser, monkeypatch, tmp_path):
    """Makes the window of one run of the program."""
    monkeypatch.setattr(sys, "argv", ["kelm"])
    configure(
        backendUrl=f"https://{server.host}",
        moduleKey=MODULE_KEY,
        backendAppId=encipher(APPLICATION_ID.encode(), MODULE_KEY),
        backendSecretKey=encipher(SECRET_KEY.encode(), MODULE_KEY),
        scanLogAccessValue=ACCESS_VALUE,
        account_password=lambda email: PASSWORD,
        userResources=str(tmp_path / "preferences"),
        cloudSyncEnabled=False,
        deckRegistrationAccounts=[],
        deckTestAccount=None,
        touchDemoAccounts=[],
        DECK_REG=False,
    )
    windows = []

    def new_window():
        windows.append(Host(tmp_path))
        return windows[-1]

    yield new_window
    app.open.set()
    for window in windows:
        window.quit()
    QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.DeferredDelete)


@pytest.fixture
def window(new_window):
    return new_window()


@pytest.fixture
def signed_in(window, account, capsys):
    window.startup_authorization()
    assert window.validBackend
    capsys.readouterr()
    return window


@pytest.fixture
def data(databases):
    """The data folder."""
    return databases.parent


@pytest.fixture
def without_privileges():
    """A context in which file permissions bind this thread, even if it is root's."""
    libc = ctypes.CDLL(None)
    header = (ctypes.c_uint32 * 2)(0x20080522, 0)  # version 3 of the interface; this thread
    sets = (ctypes.c_uint32 * 6)()  # effective, permitted, inheritable; then their high words
    set_secure_bits, no_setuid_fixup = 28, 4  # or `access` would take root's rights up again

    @contextmanager
    def without_privileges():
        assert libc.capget(header, sets) == 0
        effective = sets[0]
        if os.getuid() == 0:
            assert libc.prctl(set_secure_bits, no_setuid_fixup, 0, 0, 0) == 0
        sets[0] = 0
        assert libc.capset(header, sets) == 0
        try:
            yield
        finally:
            sets[0] = effective
            assert libc.capset(header, sets) == 0
            libc.prctl(set_secure_bits, 0, 0, 0, 0)

    return without_privileges
