import sqlite3
import stat
import sys
import weakref

import pytest

import config

from .conftest import SECRET_KEY
from .host import EMAIL, PASSWORD
from .network import server_down

TRYING, FAILED = "Trying last login...", "Failed to renew existing session."


def start(window, capsys):
    """The lines that the start prints before it lists the account's properties."""
    capsys.readouterr()
    assert window.startup_authorization() is True
    return capsys.readouterr().out.split("\n\n")[0].splitlines()


def test_first_start_registers_and_the_second_resumes(
    new_window, app, data, user, browser, database, capsys
):
    first = new_window()
    assert not first.may_scan()
    assert start(first, capsys) == [FAILED, "Registering user", "Registration successful"]
    assert user.titles == ["New Registration"]
    assert browser == [str(data / "Docs" / "KelmPro.html")]
    assert first.may_scan() and not first.actionReconnect.isVisible()
    for timer in [first.backendlessTimer, first.HV_LogTimer]:
        assert timer.isActive() and timer.interval() == 60000 and not timer.isSingleShot()

    session = data / "backendToken.p"
    assert stat.S_IMODE(session.stat().st_mode) == 0o600
    assert PASSWORD not in session.read_text()

    assert first.create_token()
    app.requests.clear()
    second = new_window()
    del second.userEmail, second.userHash
    assert start(second, capsys) == [f"{EMAIL} Ann", TRYING, "Success!"]
    assert len(app.requests) == 1 and user.titles == ["New Registration"]
    assert second.may_scan() and second.client.userData == database.user(EMAIL)


def test_acceptance_lists_no_system_property_and_leaves_one_timer(signed_in, capsys):
    earlier_timer = weakref.ref(signed_in.backendlessTimer)
    signed_in.accept_backend_login()
    assert earlier_timer() is None
    listing = f"\ncardCount : 100\nconfigHash : \nemail : {EMAIL}\nloginCount : 7\npriceHash : \n\n"
    assert capsys.readouterr().out == listing


def test_wrong_password_then_reconnect(window, account, data, user, capsys):
    window.userHash = "wrong"
    assert start(window, capsys) == [FAILED, "Registering user"]
    assert window.backendlessWorker.loginResponse["code"] == 3003
    assert not window.may_scan() and window.actionReconnect.isVisible()
    assert not user.boxes and not (data / "backendToken.p").exists()
    assert not hasattr(window, "backendlessTimer")

    window.backendlessWorker.password = PASSWORD
    window.actionReconnect.trigger()
    assert window.may_scan()


@pytest.mark.parametrize("content", [None, b"", b"[]", b'{"user_id": 1, "token": "\\u20ac\\n"}'])
def test_an_expired_or_damaged_session_is_replaced(
    signed_in, new_window, data, tmp_path, capsys, content
):
    if content is None:
        with sqlite3.connect(tmp_path / "server.db") as sql:
            sql.execute("UPDATE sessions SET expires = 0")
    else:
        (data / "backendToken.p").write_bytes(content)
    window = new_window()
    assert start(window, capsys) == [TRYING, FAILED]
    assert window.may_scan()
    assert start(new_window(), capsys) == [TRYING, "Success!"]


def test_being_offline_keeps_the_session_for_reconnect(signed_in, new_window, capsys):
    window = new_window()
    with server_down():
        assert start(window, capsys) == [TRYING, FAILED]
    error = window.backendlessWorker.loginResponse
    assert set(error) == {"code", "message"} and SECRET_KEY not in str(error)
    assert not window.may_scan()

    window.actionReconnect.trigger()
    assert capsys.readouterr().out.splitlines()[:2] == [TRYING, "Success!"]
    assert window.may_scan()


def test_an_untrusted_server_is_told_nothing(window, account, app, configure):
    configure(caBundle=None)
    window.startup_authorization()
    assert not window.validBackend and not app.requests


@pytest.mark.parametrize("email, resumed", [(EMAIL.upper(), True), ("bob@shop.example", False)])
def test_only_ones_own_session_is_resumed(signed_in, new_window, capsys, email, resumed):
    window = new_window()
    window.userEmail = email
    assert ("Success!" in start(window, capsys)) == resumed
    assert window.client.userData["email"].lower() == email.lower()


def test_a_forced_update_still_logs_in_but_keeps_the_gate_shut(window, account):
    window.check_for_updates = lambda: False
    assert window.startup_authorization() is True
    assert window.validBackend and not window.may_scan()


def test_no_logging_leaves_its_timer_unstarted(window, account):
    sys.argv.append("--noLogging")
    window.startup_authorization()
    assert not window.HV_LogTimer.isActive() and window.backendlessTimer.isActive()


def test_a_missing_setting_is_named(window, monkeypatch):
    monkeypatch.delattr(config, "backendSecretKey")
    with pytest.raises(AttributeError, match="backendSecretKey"):
        window.startup_authorization()
