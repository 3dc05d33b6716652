import os
import threading
import time
from contextlib import redirect_stdout
from types import SimpleNamespace
from unittest.mock import Mock, call

import cv2
import numpy as np
import pytest
from PySide2 import QtWidgets

import lumeni

from ..support import wait_until
from . import reference, scenes
from .scanner import row, table

CARD = scenes.film(scenes.card())


@pytest.fixture
def scanned(window):
    """The window, just after it has found a card."""
    window.hashList = table(row(reference.filmed_hash(CARD)))
    window.search(CARD)
    assert window.scannedCardCount == 1
    return window


def test_a_film_is_scanned_through_the_capture_thread(window, tmp_path, capsys):
    cards = [scenes.card(art=1), scenes.card(art=2)]
    frames = [f for c in cards for f in [scenes.film(c)] * 6 + [scenes.bare_table()] * 2]
    scenes.write_film(tmp_path / "film.avi", frames)
    window.hashList = table(*(row(reference.art_hash(c), name) for c, name in zip(cards, "AB")))
    window.spoofVideoFeed = False
    window.videoThreadResponse = (False, None)
    thread = window.videoThread = lumeni.QVideoCaptureThread()
    thread.captureObject.open(str(tmp_path / "film.avi"))
    thread.frameRecieved.connect(window.recieve_frame_from_thread)

    for _ in range(len(frames) + 1):
        handled = window.videoThreadResponse
        window.videoFeed()
        wait_until(lambda: window.videoThreadResponse is not handled and not thread.isRunning())
    assert window.videoThreadResponse == (False, None)
    assert window.calls == [("show", "A", "Set"), ("commit", "A"), ("show", "B", "Set")]

    thread.stop()
    last = window.videoThreadResponse
    window.videoFeed()
    thread.wait()
    QtWidgets.QApplication.processEvents()
    assert window.videoThreadResponse is last and window.frame is None
    assert capsys.readouterr().out == (
        "A | Set\nB | Set\nStop signal recieved\nTerminating due to stop signal\n"
    )


@pytest.mark.parametrize("alive", [True, False])
def test_a_console_that_cannot_take_the_name_costs_no_card(window, tmp_path, alive):
    window.hashList = table(row(reference.filmed_hash(CARD), "Nidoran ♀ é"))
    with open(tmp_path / "console", "w", encoding="cp1252") as console, redirect_stdout(console):
        if not alive:
            console.close()
        window.search(CARD)
    assert window.scannedCardCount == 1 and window.bufferCard["Cardname"] == "Nidoran ♀ é"
    written = (tmp_path / "console").read_text("cp1252")
    assert written == ("Nidoran \\u2640 é | Set\n" if alive else "")


def test_python_runs_on_while_a_read_waits(tmp_path):
    """The film comes through a pipe that only a Python thread can refill."""
    jpeg = cv2.imencode(".jpg", scenes.card())[1].tobytes()
    os.mkfifo(tmp_path / "camera.mjpeg")
    refill = threading.Event()

    def camera():
        with open(tmp_path / "camera.mjpeg", "wb", buffering=0) as pipe:
            pipe.write(jpeg * 200)
            refill.wait()

    threading.Thread(target=camera, daemon=True).start()
    thread = lumeni.QVideoCaptureThread()
    assert thread.captureObject.open(str(tmp_path / "camera.mjpeg"), cv2.CAP_FFMPEG)
    thread.start()
    while thread.wait(500):
        thread.start()
    refill.set()
    assert thread.wait(10000)


def test_camera_properties_are_set_in_order_as_integers():
    thread = lumeni.QVideoCaptureThread()
    thread.captureObject = Mock()
    thread.connect_to_device(2)
    thread.set_properties()
    thread.set_properties(29.97, height="720")
    with pytest.raises(ValueError):
        thread.set_properties(width=640, height="tall")
    expected = [call.open(2), call.set(5, 29), call.set(4, 720), call.set(3, 640)]
    assert thread.captureObject.mock_calls == expected


@pytest.mark.parametrize("degrees, turns", [(0, 0), (90, -1), (180, 2), (270, 1), (45, 0)])
def test_the_rotated_frame_is_shown_on_both_windows(window, degrees, turns):
    window.validVersion = False
    window.degreeRotation = degrees
    window.customerWindowOpen = True
    window.customerWindow = SimpleNamespace(videoFeed=None)
    frame = scenes.card()[:, :479]
    window.tick(frame)
    expected = np.rot90(frame, turns)[:, :, ::-1]
    assert np.array_equal(window.frame, expected)
    assert window.cameraFeed.pixmap().width() == (640 if turns % 2 else 338)

    label = window.customerWindow.videoFeed = QtWidgets.QLabel()
    label.resize(expected.shape[1], 2000)
    window.tick(frame)
    shown = label.pixmap().toImage()
    assert shown.pixelColor(30, 35).getRgb()[:3] == tuple(expected[35, 30]) == (120, 170, 200)


def test_the_gate_runs_once_and_again_after_a_login(window):
    box = window.enableScanningBox
    window.validBackend = False
    window.tick(CARD)
    window.validBackend = True
    window.tick(CARD)
    assert (window.active, box.isEnabled(), box.isChecked()) == (False, False, False)
    assert not hasattr(window, "foundCard")
    window.initialized = False
    window.tick(CARD)
    assert (window.active, box.isEnabled(), box.isChecked()) == (True, True, True)
    assert window.foundCard == window.foundSet == "Not Found"


def test_only_a_found_card_holds_off_the_idle_time_out(scanned):
    scanned.idleTimeOut, scanned.idleTimeOutValue = True, 60
    assert abs(scanned.lastScannedTimer - time.time()) < 30
    scanned.tick(CARD)
    assert scanned.enableScanningBox.isChecked()
    scanned.lastScannedTimer -= 61
    for _ in range(2):
        scanned.enableScanningBox.setChecked(True)
        scanned.tick(CARD)
        assert not scanned.enableScanningBox.isChecked()


@pytest.mark.parametrize(
    "changed, hold, rearmed",
    [
        (20, None, False),
        (21, None, True),
        (21, "waitingOnCustomer", False),
        (21, "languageThreadRunning", False),
    ],
)
def test_rearming(scanned, changed, hold, rearmed):
    scanned.foundCardHash = scanned.foundCardHash ^ (np.arange(64) < changed)
    scanned.cardGuesses = {"old": {}}
    scanned.suggestionWidget.show()
    scanned.touchDemoWindowOpened, scanned.touchDemoWindow = True, Mock()
    if hold:
        setattr(scanned, hold, True)
    scanned.tick(CARD)
    assert scanned.findCard is rearmed and scanned.scannedCardCount == 1
    assert scanned.touchDemoWindow.clear_overlay.called is rearmed
    assert bool(scanned.cardGuesses) is scanned.suggestionWidget.isVisible() is not rearmed


def test_the_reference_follows_the_card_during_the_pause(window):
    window.hashList = table(row(reference.filmed_hash(CARD)))
    window.interscanDelay = 1
    window.search(CARD)
    other = scenes.film(scenes.card(art=5), centre=(0.55, 0.5))
    window.tick(other)
    assert window.scanRefractoryPeriod is True
    wait_until(lambda: not window.scanRefractoryPeriod)
    window.tick(other)
    assert not window.findCard
    window.tick(CARD)
    assert window.findCard


@pytest.mark.parametrize(
    "result, error, message",
    [(None, TypeError, "Type error in video feed.\n"), (("one",), ValueError, "")],
)
def test_errors_of_the_search_end_the_tick(window, capsys, result, error, message):
    window.detect_card = lambda: result
    with pytest.raises(error):
        window.tick(CARD)
    assert capsys.readouterr().out == message and window.cameraFeed.pixmap() is None


def test_the_inversion_action_is_recorded(window):
    window.actionInvert_Camera = QtWidgets.QAction(window, checkable=True)
    window.actionInvert_Camera.triggered.connect(window.invert_camera_feed)
    for expected in True, False:
        window.actionInvert_Camera.trigger()
        assert window.invertFeed is expected
