import json
import threading

import pytest
from PySide2 import QtCore

from ...support import wait_until
from .conftest import ACCESS_VALUE
from .host import EMAIL
from .network import server_down


def records(count, first=0):
    rest = {"Edition": "Set", "Foil": False, "Qty": 1, "Buy Value": 0.5, "Sell Value": 2}
    return [{"Cardname": f"Card {number}", **rest} for number in range(first, first + count)]


def logged_numbers(database):
    return [int(row["Cardname"].split()[1]) for row in database.scans()]


def finish(window):
    """Until no batch is on its way."""
    while True:
        window.submitLoggingListThread.wait()
        outcomes = len(window.outcomes)
        QtCore.QCoreApplication.processEvents()
        if len(window.outcomes) == outcomes:
            return


def test_a_short_queue_is_saved_once_and_not_sent(window, app, capsys):
    window.HV_log_submission()
    window.loggingList += records(24)
    window.HV_log_submission()
    window.HV_log_submission()
    assert capsys.readouterr().out == "24 Queued cards to submit.\nDumping logfile of len: 24\n"
    assert window.saved_queue() == records(24) and window.oldLogLength == 24
    assert not app.requests


def test_a_forced_record_on_the_wire_and_in_the_log(window, database, capsys):
    name = "Miller's \"Élan\" & 🂡+%41'); --"
    window.loggingList.append(
        {**records(1)[0], "Cardname": name, "Edition": "''", "Foil": "y", "Buy Value": float("nan")}
    )
    window.HV_log_submission(forced=True)
    finish(window)
    row = dict(Cardname=name, Edition="''", Foil="1", Qty="1", buyPrice="0.0", sellPrice="2")
    row["Email"] = EMAIL
    assert database.scans() == [row]
    sent = {**row, "Cardname": name.replace("'", "''"), "Edition": "''''"}
    assert window.submitLoggingListThread.jsonString == json.dumps([sent])
    assert capsys.readouterr().out == f"Attempting to log {name} - ''\ninserted rows: 1\n"


@pytest.mark.parametrize("queued", [25, 110])
def test_a_backlog_drains_in_shuffled_batches_and_leaves_the_file(window, database, queued):
    window.loggingList += records(queued)
    window.HV_log_submission()
    order = window.random_indices
    finish(window)
    sent = queued - queued % 25
    assert logged_numbers(database)[:25] == order != sorted(order)
    assert sorted(logged_numbers(database)) == list(range(sent))
    assert window.saved_queue() == window.loggingList == records(queued - sent, sent)


def test_the_hosts_slot_can_send_the_next_batch_before_the_thread_has_ended(window, database):
    sender, heard = window.submitLoggingListThread, threading.Event()
    sender.responseSignal.connect(lambda _: heard.wait(0.3), QtCore.Qt.DirectConnection)
    window.loggingList += records(50)
    window.HV_log_submission()
    wait_until(lambda: len(window.outcomes) == 2)
    heard.set()
    assert sorted(logged_numbers(database)) == list(range(50))


def test_no_batch_is_prepared_while_one_is_posted(window, app, database):
    app.open.clear()
    window.loggingList += records(3)
    window.HV_log_submission(True)
    wait_until(lambda: app.requests)
    window.loggingList += records(23, 3)
    window.HV_log_submission()
    app.open.set()
    assert (window.numLoggedCards, len(window.random_indices)) == (3, 3)
    assert window.saved_queue() == records(26)
    finish(window)
    assert sorted(logged_numbers(database)) == [0, 1, 2] and window.loggingList == records(23, 3)


def test_a_queued_outcome_is_taken_before_the_next_batch(window, database):
    window.loggingList += records(3)
    window.HV_log_submission(True)
    window.submitLoggingListThread.wait()
    window.loggingList += records(30, 3)
    window.HV_log_submission()
    finish(window)
    assert sorted(logged_numbers(database)) == list(range(28))
    assert window.saved_queue() == window.loggingList == records(5, 28)


def test_with_the_server_down_every_record_is_on_disk(window, database, capsys):
    with server_down():
        for first in [0, 30]:
            window.loggingList += records(30, first)
            window.HV_log_submission()
            finish(window)
    assert window.outcomes == [False, False] and window.oldLogLength == 0
    assert window.saved_queue() == records(60)
    output = capsys.readouterr().out
    assert "ConnectionRefusedError" in output
    assert ACCESS_VALUE not in output and "Dumping" not in output

    window.HV_log_submission()
    finish(window)
    assert sorted(logged_numbers(database)) == list(range(50))


def test_an_error_page_is_printed_without_the_access_value(window, app, capsys):
    app.refusing = True
    window.loggingList += records(1)
    window.HV_log_submission(True)
    finish(window)
    page = "No gateway for /sksandbox/actions/admin/kelmCardScanLogger.php?&auth=*** \\xff"
    assert capsys.readouterr().out.splitlines()[1:] == [page, page]
    assert window.outcomes == [False]


def test_a_failed_save_keeps_the_file_and_is_tried_again(window, capsys):
    window.loggingList += records(1)
    window.HV_log_submission()
    window.loggingList.append({"Cardname": threading.Lock()})
    window.HV_log_submission()
    assert capsys.readouterr().err.startswith("LOGGING ERROR - ")
    assert window.saved_queue() == records(1) and window.oldLogLength == 1


def test_a_stopped_sender_neither_posts_nor_signals(window, app):
    window.submitLoggingListThread.stop()
    window.loggingList += records(25)
    window.HV_log_submission()
    finish(window)
    assert not app.requests and not window.outcomes


@pytest.mark.parametrize("timer", ["HV_LogTimer", "backendlessTimer"])
def test_both_timers_run_the_scan_log(signed_in, timer):
    signed_in.loggingList += records(2)
    getattr(signed_in, timer).timeout.emit()
    assert signed_in.saved_queue() == records(2)
