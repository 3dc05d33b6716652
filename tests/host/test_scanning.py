import csv
import os
import pickle
import signal
import subprocess
import sys
from unittest.mock import Mock

import cv2
import pytest

import config

from ..lumeni import scenes
from ..support import wait_until
from .shopkeeper import EMAIL

REPRINT = "Dawn of Embers/Last Light of Orrow"
FRENCH = "Tides of Orrow/Voyage Écarlate"
UNREACHABLE = "localhost:1"


@pytest.fixture
def film(cards, tmp_path):
    """A film of cards, each given as a picture or by its name among the demo's."""

    def film(*shown):
        frames = []
        for card in shown:
            if isinstance(card, str):
                card = cv2.resize(cv2.imread(str(cards / "MTG" / f"{card}.jpg")), (480, 680))
            frames += [scenes.film(card, 4)] * 12 + [scenes.bare_table()] * 2
        return scenes.write_film(tmp_path / "film.avi", frames)

    return film


def play(window):
    wait_until(lambda: window.statusBar.currentMessage() == "The film has ended.", seconds=120)
    return window


def recorded(window, *columns):
    rows = csv.DictReader(window.ledger.path.read_text(encoding="utf-8").splitlines())
    return [tuple(row[column] for column in columns) for row in rows]


def test_the_chosen_edition_and_the_detected_language_are_recorded(start, film, folder, user):
    (folder / "Databases").mkdir(parents=True)
    (folder / "Databases" / "Local_Prices.csv").write_text(
        "cardName,edition,buy,sell\nLast Light of Orrow,Tides of Orrow,1.5,3\n"
    )
    window = start(film(REPRINT, FRENCH, REPRINT))
    user.pick(window, "Camera", "Customer Window")
    play(window)
    assert len(recorded(window)) == 2 and window.customerWindow.videoFeed.pixmap()
    window.editionList.setCurrentRow(1)
    window.shut_down()
    assert recorded(window, "Edition", "Language", "Sell Value") == [
        ("Dawn of Embers", "English", ""),
        ("Tides of Orrow", "French", ""),
        ("Tides of Orrow", "English", "3.0"),
    ]


def test_a_failing_language_detector_does_not_stop_the_scanning(start, film, monkeypatch):
    monkeypatch.setattr("tesserocr.PyTessBaseAPI", None)
    assert play(start(film(REPRINT, FRENCH, REPRINT))).scannedCardCount == 3


def test_a_registered_image_is_known_at_the_next_start(start, film, user):
    path = film(scenes.card())
    window = start(path)
    window.camera.timer.stop()
    user.entries.update({"Card name": "Proxy, No. 1", "Edition": "Home Made"})
    user.pick(window, "Cards", "Register Card Image...")
    window.camera.timer.start()
    play(window)
    assert play(start(path)).bufferCard["Cardname"] == "Proxy, No. 1"


def test_cards_that_could_not_be_reported_are_sent_after_the_next_start(
    start, film, folder, services
):
    start()
    window = play(start(film(REPRINT, FRENCH), webServerHost=UNREACHABLE))
    window.loggingList += window.loggingList * 28
    window.shut_down()
    queue_file = folder / "Scans" / "AutoLogger.dat"
    assert len(pickle.loads(queue_file.read_bytes())) == 30 and not services.database.scans()
    assert services.database.user(EMAIL)["cardCount"] == 2
    window.loggingList.clear()

    start().shut_down()
    assert len(services.database.scans()) == 30 and pickle.loads(queue_file.read_bytes()) == []


def test_a_card_that_cannot_be_written_is_saved_later(start, film):
    window = start(film(REPRINT, FRENCH))
    window.ledger.path.mkdir()
    play(window)
    window.ledger.path.rmdir()
    window.shut_down()
    assert recorded(window, "Cardname") == [("Last Light of Orrow",), ("Voyage Écarlate",)]


def test_the_first_card_is_read_after_a_failed_read_and_gets_a_row_of_its_own(start, film):
    window = start(film(FRENCH))
    window.ledger.path.write_text("Time,Game,Cardname,Edition,Language\n,MTG,Old,Set,German")
    window.videoThread.wait()
    capture, failures = window.videoThread.captureObject, [cv2.error()]

    def read():
        if failures:
            raise failures.pop()
        return capture.read()

    window.videoThread.captureObject = Mock(read=read)
    play(window).shut_down()
    assert recorded(window, "Language") == [("German",), ("French",)] and not failures


def test_a_failed_logout_says_how_many_cards_the_account_lacks(start, monkeypatch, capsys):
    window = start()
    window.scannedCardCount = 3
    window.log_out()
    assert "did not get" not in capsys.readouterr().err
    window.scannedCardCount = 5
    monkeypatch.setattr(config, "backendUrl", f"https://{UNREACHABLE}")
    window.log_out()
    assert "The account did not get 5 of" in capsys.readouterr().err


SCAN_AND_WAIT = """
import pathlib, keyring.backends.fail, main
from tests.host.shopkeeper import Shopkeeper
keyring.set_keyring(keyring.backends.fail.Keyring())
window = main.open_window(pathlib.Path({folder!r}), {servers!r}, {film!r})
user = Shopkeeper()
window.camera.ended.connect(lambda: print("ended"))
main.run(window)
"""


def test_closing_the_terminal_saves_the_card_in_hand(servers, services, film, folder):
    script = SCAN_AND_WAIT.format(folder=str(folder), servers=servers, film=str(film(REPRINT)))
    with subprocess.Popen(
        [sys.executable, "-u", "-c", script],
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        env={**os.environ, "BROWSER": "true"},
        preexec_fn=lambda: signal.signal(signal.SIGHUP, signal.SIG_DFL),
    ) as program:
        assert b"ended\n" in program.stdout
        program.stdout.close()
        program.send_signal(signal.SIGHUP)
    assert program.returncode == 0
    assert "Last Light of Orrow" in (folder / "Scans" / "Scanned Cards.csv").read_text()
    assert services.database.user(EMAIL)["cardCount"] == len(services.database.scans()) == 1
