import sys
import webbrowser

import pytest
from PySide2 import QtCore, QtGui, QtWidgets

import config
import tesmar
from services.server import create_app, serve_over_tls

from .faults import Network
from .published import Published
from .user import User


class Window(QtWidgets.QMainWindow, tesmar.TesmarMixin):
    def __init__(self):
        super().__init__()
        self.statusBar = QtWidgets.QStatusBar(self)
        self.messages = []
        self.statusBar.messageChanged.connect(self.messages.append)


@pytest.fixture
def configure(monkeypatch):
    """Gives settings their values for this test: `configure(isOsx=True)`."""

    def configure(**settings):
        for name, value in settings.items():
            monkeypatch.setattr(config, name, value, raising=False)

    return configure


@pytest.fixture
def site(tmp_path):
    """The folder that the server publishes."""
    folder = tmp_path / "site"
    folder.mkdir()
    return folder


@pytest.fixture
def app(site):
    return create_app(site)


@pytest.fixture
def server(app, configure, monkeypatch):
    """`app`, running, with the settings pointing at it."""
    monkeypatch.setenv("no_proxy", "localhost")
    with serve_over_tls(app) as running:
        configure(webServerHost=running.host, caBundle=running.ca_file)
        yield running


@pytest.fixture
def network(app, server):
    app.wsgi_app = network = Network(app.wsgi_app)
    yield network
    network.released.set()


@pytest.fixture
def published(site, server):
    return Published(site)


@pytest.fixture
def user():
    user = User()
    yield user
    user.timer.stop()


@pytest.fixture
def browser(monkeypatch):
    """The addresses that were opened in the web browser."""
    opened = []
    monkeypatch.setattr(webbrowser, "open", opened.append)
    return opened


@pytest.fixture
def window(databases, configure, user, browser, monkeypatch, tmp_path):
    """The window of version 1.5.2, started without options by a user with an empty home."""
    configure(
        VERSION_NUMBER=(1, 5, 2), VERSION_STRING="1.5.2", isOsx=False, applicationIcon=QtGui.QIcon()
    )
    monkeypatch.setattr(sys, "argv", ["kelm"])
    monkeypatch.setenv("HOME", str(tmp_path / "home"))
    window = Window()
    yield window
    window.deleteLater()
    QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.DeferredDelete)
