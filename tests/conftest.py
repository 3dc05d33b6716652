import sys

import pytest
from PySide2 import QtWidgets

import config


@pytest.fixture(scope="session", autouse=True)
def application():
    return QtWidgets.QApplication.instance() or QtWidgets.QApplication([])


@pytest.fixture(autouse=True)
def slot_errors(monkeypatch):
    """Qt only reports what a slot or a thread raises. Here, any that is left fails the test."""
    errors = []
    monkeypatch.setattr(sys, "excepthook", lambda kind, error, trace: errors.append(error))
    yield errors
    assert not errors


@pytest.fixture
def databases(tmp_path, monkeypatch):
    """The card-data folder of a fresh data folder."""
    folder = tmp_path / "data" / "Databases"
    folder.mkdir(parents=True)
    monkeypatch.setattr(config, "resources", str(folder.parent), raising=False)
    return folder
