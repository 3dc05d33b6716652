import shutil
import webbrowser

import keyring
import pytest
from keyring.backends import fail
from PySide2 import QtCore

import main
import passwords
from services import demo
from services.local import LocalServices

from .shopkeeper import Shopkeeper

NO_CAMERA = 99


@pytest.fixture(scope="session")
def cards(tmp_path_factory):
    """The demo's card pictures, already published beside themselves."""
    folder = tmp_path_factory.mktemp("demo")
    demo.draw_cards(folder / "cards")
    LocalServices(folder / "services").publish(folder / "cards")
    return folder / "cards"


@pytest.fixture
def services(cards, tmp_path):
    return LocalServices(shutil.copytree(cards.with_name("services"), tmp_path / "services"))


@pytest.fixture
def servers(services, monkeypatch):
    monkeypatch.setenv("no_proxy", "localhost")
    with services.running() as settings:
        yield settings


@pytest.fixture
def user(monkeypatch):
    monkeypatch.setattr(webbrowser, "open", lambda address: None)
    keyring.set_keyring(fail.Keyring())
    shopkeeper = Shopkeeper()
    yield shopkeeper
    shopkeeper.timer.stop()


@pytest.fixture
def folder(tmp_path):
    return tmp_path / "shop"


@pytest.fixture
def start(servers, user, folder):
    """Starts the program anew, and gives its window."""
    windows = []

    def start(source=NO_CAMERA, folder=folder, **other_servers):
        passwords._entered.clear()
        user.boxes.clear()
        user.forms.clear()
        windows.append(main.open_window(folder, {**servers, **other_servers}, source))
        windows[-1].start()
        return windows[-1]

    yield start
    for window in windows:
        window.shut_down()
        window.deleteLater()
    QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.DeferredDelete)
