import random
import subprocess
import sys
import threading

import pytest
from PySide2 import QtCore

import config

from ...support import wait_until
from .host import EMAIL
from .network import server_down


def tick(window):
    window.backendlessTimer.timeout.emit()


def end_request(window):
    """Leaves the reply queued."""
    window.backendlessWorker.backendlessQThread.wait()


def take_reply(window):
    end_request(window)
    QtCore.QCoreApplication.processEvents()


def log_out(window):
    window.backendlessWorker.logout_operation(window.scannedCardCount)
    end_request(window)


@pytest.fixture(params=[False, True], ids=["leaving", "refreshing"])
def either_client(request, signed_in):
    """A client is free to refresh `userData` from the reply to an update."""
    client = signed_in.client
    update = client.update_user_object

    def update_and_refresh(changes):
        reply = update(changes)
        if "objectId" in reply:
            client.userData = dict(reply)
        return reply

    if request.param:
        client.update_user_object = update_and_refresh


@pytest.mark.usefixtures("either_client")
def test_ticks_report_totals_and_the_first_one_the_login(signed_in, database, capsys):
    for found in [3, 0, 2]:
        signed_in.scannedCardCount += found
        tick(signed_in)
        take_reply(signed_in)
        assert signed_in.scannedCardCount == 0
    user = database.user(EMAIL)
    assert (user["cardCount"], user["loginCount"], user["versionNumber"]) == (105, 8, "1.5.2")
    assert signed_in.backendlessWorker.backendlessQThread.payload == {"cardCount": 105}
    lines = capsys.readouterr().out.splitlines()
    assert lines == [f"RENEWED LOGIN: {total} cards." for total in [103, 103, 105]]


@pytest.mark.parametrize("late_tick", [False, True])
def test_a_card_found_during_a_request_stays_unconfirmed(signed_in, app, late_tick):
    app.open.clear()
    app.requests.clear()
    signed_in.scannedCardCount = 3
    tick(signed_in)
    wait_until(lambda: app.requests)
    signed_in.scannedCardCount += 2
    if late_tick:
        tick(signed_in)
    app.open.set()
    end_request(signed_in)
    assert signed_in.client.userData["cardCount"] == 100
    take_reply(signed_in)
    assert (signed_in.client.userData["cardCount"], signed_in.scannedCardCount) == (103, 2)


def test_a_refusal_changes_nothing(signed_in, capsys):
    signed_in.scannedCardCount = 3
    with server_down():
        tick(signed_in)
        take_reply(signed_in)
    assert capsys.readouterr().out == "USER LOGIN UPDATE FAILED, COUNT:\n"
    assert (signed_in.client.userData["cardCount"], signed_in.scannedCardCount) == (100, 3)


def test_logout_waits_for_the_running_request(signed_in, app, database, capsys):
    app.open.clear()
    app.requests.clear()
    tick(signed_in)
    wait_until(lambda: app.requests)
    signed_in.scannedCardCount = 4
    threading.Timer(0.1, app.open.set).start()
    log_out(signed_in)
    assert capsys.readouterr().out == "Logging out - {'cardCount': 104}\n"
    assert database.user(EMAIL)["cardCount"] == 104


def test_a_reply_before_any_tick_changes_nothing(signed_in, database):
    signed_in.currentCardCount = 0
    signed_in.scannedCardCount = 4
    log_out(signed_in)
    take_reply(signed_in)
    assert (signed_in.client.userData["cardCount"], signed_in.scannedCardCount) == (100, 4)
    assert database.user(EMAIL)["cardCount"] == 104


def test_nothing_is_sent_without_a_login_or_after_stop(signed_in, new_window, app, capsys):
    offline = new_window()
    with server_down():
        offline.startup_authorization()
    app.requests.clear()
    log_out(offline)
    assert capsys.readouterr().out.endswith("Skipping logout operation\n")

    signed_in.backendlessWorker.backendlessQThread.stop()
    tick(signed_in)
    take_reply(signed_in)
    assert not app.requests


@pytest.mark.usefixtures("either_client")
@pytest.mark.parametrize("seed", range(8))
def test_no_order_of_events_loses_or_doubles_a_card(signed_in, app, database, seed):
    window, found = signed_in, 0
    events = ["card"] * 3 + ["tick"] * 2 + ["end", "reply", "hold", "line", "reconnect"]
    chance = random.Random(seed)
    for event in chance.choices(events, k=60):
        if event == "card":
            window.scannedCardCount += 1
            found += 1
        elif event == "tick":
            tick(window)
        elif event == "hold":
            app.open.clear()
        elif event == "line":
            app.refusing, app.losing_replies = chance.choice([(0, 0), (0, 0), (1, 0), (0, 1)])
        else:
            app.open.set()
            end_request(window)
            if event == "reply":
                take_reply(window)
            elif event == "reconnect":
                window.backendlessWorker.login()  # if refused, it leaves us without a session
                app.refusing = app.losing_replies = False
                window.backendlessWorker.login()
    app.refusing = app.losing_replies = False
    app.open.set()
    log_out(window)
    assert database.user(EMAIL)["cardCount"] == 100 + found


EXIT = """
import pathlib, config
from PySide2 import QtWidgets
from tests.tesmar.account.host import Host
vars(config).update({settings!r})
application = QtWidgets.QApplication([])
window = Host(pathlib.Path(config.resources))
window.startup_authorization()
window.update_backendless_card_count()
window.scannedCardCount = 5
window.backendlessWorker.logout_operation(window.scannedCardCount)
window.backendlessWorker.backendlessQThread.wait()
"""


def test_the_process_exits_cleanly_with_replies_undelivered(new_window, account, database):
    names = "resources cloudSyncEnabled backendUrl caBundle moduleKey backendAppId backendSecretKey"
    script = EXIT.format(settings={name: getattr(config, name) for name in names.split()})
    subprocess.run([sys.executable, "-c", script], check=True)
    assert database.user(EMAIL)["cardCount"] == 105
