import shutil
import sys
import webbrowser

import pytest
from PySide2.QtWidgets import QMessageBox
from werkzeug.wrappers import Response

import config
import tesmar

from ..support import run_alone
from . import faults
from .published import DATA_FILES, DATE, SETS, content, files_in, local_dates
from .user import Box, progress_dialogs

COULD_NOT_CHECK = "Could not check for updates at this time."
DOCUMENTS = ["hashDates.yml", "versions.json"]


@pytest.fixture
def no_card_data(published):
    published.file("hashes/hashDates.yml", b"{}")


def test_loads_with_nothing_but_the_hosts_two_modules(tmp_path):
    host = {"config": "", "Backendless": ""}
    assert run_alone(tesmar, tmp_path, host, "import tesmar").returncode == 0


def test_first_start_fetches_all_and_later_ones_what_is_newer(
    window, user, published, network, databases
):
    shutil.rmtree(databases)
    user.answers["Card Updates"] = "Ok"
    assert window.check_for_updates() is True
    assert window.versionString == "1.5.2"
    assert user.boxes[0][:4] == (
        "Card Updates",
        "New card data is available. Download now?",
        QMessageBox.Information,
        ["Ok", "Cancel"],
    )
    assert user.boxes[0].on_top and not progress_dialogs()
    assert window.messages == ["Downloading Files...", "Program up to Date."]
    assert local_dates(databases) == dict.fromkeys(SETS, DATE)
    stored = files_in(databases)
    del stored["hashDates.yml"]
    assert stored == {name: content(name) for name in DATA_FILES}

    network.urls.clear()
    window.check_for_updates()
    assert network.names == DOCUMENTS and len(user.boxes) == 1

    network.urls.clear()
    published.database("MTG_Sets", "2024-03-10")
    window.check_for_updates()
    assert network.urls == [
        "localhost/kelm/hashes/hashDates.yml",
        "www.localhost/kelm/MKM/MKMID.db",
        "www.localhost/kelm/hashes/mtgSets.dta",
        "localhost/kelm/versions.json",
    ]
    assert local_dates(databases) == published.dates


@pytest.mark.parametrize("answer", ["Cancel", None])
def test_declined_card_data_is_not_fetched(window, user, published, network, databases, answer):
    (databases / "hashDates.yml").write_text("- no mapping")
    user.answers["Card Updates"] = answer
    assert window.check_for_updates() is True
    assert network.names == DOCUMENTS and local_dates(databases) == {}


def test_one_failed_database_does_not_stop_the_others(
    window, user, published, network, databases, capsys
):
    network.faults["pkmDifflib.csv"] = faults.error_page
    user.answers["Card Updates"] = "Ok"
    assert window.check_for_updates() is True
    assert set(local_dates(databases)) == set(SETS) - {"PKM"}
    assert window.messages.count("Download Failed") == 1
    assert "pkmHashes.dta Download Failed\n" in capsys.readouterr().out


@pytest.mark.parametrize("body", [b"", b"<html>Sign in</html>", b"{", b"[" * 9999, b"\xff\0"])
def test_unreadable_dates_end_the_check(window, user, published, network, databases, body):
    published.versions(forced="9.0.0")
    published.file("hashes/hashDates.yml", body)
    assert window.check_for_updates() is True
    assert window.messages == [COULD_NOT_CHECK] and network.names == ["hashDates.yml"]
    assert not user.boxes and not files_in(databases)


def test_documents_count_by_their_body_but_may_not_be_endless(window, user, published, network):
    network.faults["hashDates.yml"] = Response("{}", 404)
    window.check_for_updates()
    network.faults["hashDates.yml"] = Response("{}" + " " * 2_000_000)
    window.check_for_updates()
    assert window.messages == ["Program up to Date.", COULD_NOT_CHECK]


def test_an_unreachable_server_allows_scanning_but_a_missing_setting_is_an_error(
    window, configure, monkeypatch
):
    configure(webServerHost="localhost:1")
    assert window.check_for_updates() is True and window.messages == [COULD_NOT_CHECK]
    monkeypatch.delattr(config, "webServerHost")
    with pytest.raises(AttributeError, match="webServerHost"):
        window.check_for_updates()


@pytest.mark.parametrize(
    "versions, settings, options, outcome",
    [
        (dict(forced="1.5.2"), {}, [], "Program up to Date."),
        (dict(latest="1.5.12"), {}, [], "Program up to Date."),
        (dict(latest="1.5.3"), dict(isOsx=True), [], "Program up to Date."),
        (dict(latest="1.5.3"), {}, [], "Update Available"),
        (dict(mac="1.5.3"), dict(isOsx=True), [], "Update Available"),
        ({}, {}, ["--testUpdater"], "Update Available"),
        (dict(latest=1.6), {}, [], COULD_NOT_CHECK),
    ],
)
def test_versions_that_may_scan(
    window, user, published, no_card_data, network, configure, versions, settings, options, outcome
):
    published.versions(**versions)
    configure(**settings)
    sys.argv += options
    user.answers["Update Available"] = "No"
    assert window.check_for_updates() is True
    assert user.titles + window.messages == [outcome] and network.names == DOCUMENTS


def test_an_accepted_offer_downloads_the_installer(window, user, published, no_card_data):
    published.versions(latest="1.6.0")
    user.answers["Update Available"] = "Yes"
    assert window.check_for_updates() is True
    assert window.messages == [COULD_NOT_CHECK]  # no installer is published yet
    text = "Update Available\nDo you want to download now?"
    offer = Box("Update Available", text, QMessageBox.Question, ["Yes", "No"], "Yes", False)
    assert user.boxes == [offer]

    published.file("KelmPro_Installer_x64.exe", b"installer")
    assert window.check_for_updates() is True
    assert user.titles[-1] == "Complete" and window.openInstallerFlag


def test_forced_update(window, user, published, no_card_data, server, browser, capsys):
    published.versions(latest="1.6.0", forced="1.5.3")
    sys.argv.append("--testUpdater")
    assert window.check_for_updates() is False
    assert browser == [f"https://www.{server.host}/stallkit/?action=KelmProAuth"]
    (box,) = user.boxes
    text = "A newer version is required for use.\nPlease update and restart."
    assert box[:4] == ("Update Required", text, QMessageBox.Warning, ["Close"]) and box.on_top
    assert capsys.readouterr().out.endswith("106000 105020 105030\n")


def test_forced_update_holds_when_the_browser_or_the_box_fails(
    window, user, published, no_card_data, monkeypatch
):
    published.versions(forced="1.5.3")
    monkeypatch.setattr(webbrowser, "open", None)
    assert window.check_for_updates() is False and user.titles == ["Update Required"]
    monkeypatch.setattr(tesmar.QtWidgets, "QMessageBox", None)
    assert window.check_for_updates() is False and window.messages == [COULD_NOT_CHECK]
