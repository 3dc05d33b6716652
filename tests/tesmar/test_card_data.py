import contextlib
import random
import resource
import shutil
import subprocess
import sys

import pytest
import trustme
from PySide2.QtWidgets import QProgressDialog
from werkzeug.utils import redirect
from werkzeug.wrappers import Response

from ..support import wait_until
from . import faults
from .published import DATE, SETS, content, files_in, local_dates
from .user import progress_dialogs

NEWER = "2025-01-01"
BODY = random.Random(0).randbytes(120_000)


class Dialog(QProgressDialog):
    def __init__(self):
        super().__init__()
        self.values = []
        self.cancels_at = None

    def setValue(self, value):
        super().setValue(value)
        if value not in self.values:
            self.values.append(value)
        if value == self.cancels_at:
            self.cancel()


@pytest.fixture
def dialog():
    dialog = Dialog()
    yield dialog
    dialog.close()


@pytest.fixture
def fetch(window, server, databases, dialog):
    """Downloads "file" over an older copy."""
    (databases / "file").write_bytes(b"old")
    url = f"https://{server.host}/kelm/file"
    return lambda query="": window.requests_chunker(str(databases / "file"), url + query, dialog)


@pytest.fixture
def installed(window, user, published, network, databases):
    """The files after a first start. Since then, the server has got a newer MTG database."""
    user.answers["Card Updates"] = "Ok"
    window.check_for_updates()
    published.database("MTG", NEWER)
    network.urls.clear()
    return files_in(databases)


def update(window):
    return window.download_game("mtgHashes.dta", "MTG", NEWER)


def assert_next_start_mends(window, network, databases):
    network.faults.clear()
    network.urls.clear()
    window.check_for_updates()
    assert network.names[1:-1] == SETS["MTG"] and local_dates(databases)["MTG"] == NEWER
    assert all(files_in(databases)[name] == content(name, NEWER) for name in SETS["MTG"])
    assert not list(databases.glob(".*"))


@contextlib.contextmanager
def file_size_limit(size):
    """Unlike permissions, this binds root too."""
    before = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.setrlimit(resource.RLIMIT_FSIZE, (size, before[1]))
    try:
        yield
    finally:
        resource.setrlimit(resource.RLIMIT_FSIZE, before)


@pytest.mark.parametrize(
    "reply, body, values",
    [
        (Response(BODY), BODY, [0, 42, 85, 100]),
        (Response(b""), b"", [0]),
        (faults.without_length(BODY), BODY, [0]),
        (faults.particular_server, faults.PART, [0, 25, 51, 76, 100]),
        (redirect("/kelm/hashes/mtgSets.rbm"), content("mtgSets.rbm"), [0, 100]),
    ],
    ids=["announced", "empty", "unannounced", "particular", "redirected"],
)
def test_whole_files(fetch, published, network, databases, dialog, reply, body, values):
    network.faults["file"] = reply
    assert fetch() is True
    assert files_in(databases) == {"file": body}
    assert dialog.values == values and dialog.labelText() == "Downloading"


@pytest.mark.parametrize("value", [0, 42, 100])
def test_a_cancel_keeps_the_old_file_and_requests_no_more(fetch, network, databases, dialog, value):
    network.faults["file"] = Response(BODY)
    dialog.cancels_at = value
    assert fetch() is False and fetch() is False
    assert files_in(databases) == {"file": b"old"} and len(network.urls) == (value > 0)


def test_a_lost_connection_is_a_result(fetch, network):
    network.faults["file"] = faults.short_body
    assert fetch() is False


@pytest.mark.parametrize(
    "fault, text",
    [(faults.error_page, "status 503"), (faults.to_plain_http, "Unsupported protocol")],
)
def test_other_errors_are_printed_and_raised_without_the_query(fetch, network, capsys, fault, text):
    network.faults["file"] = fault
    with pytest.raises(OSError, match=f"/kelm/file: {text}"):
        fetch("?auth=secret")
    printed = capsys.readouterr().err
    assert text in printed and "secret" not in printed


@pytest.mark.parametrize(
    "fault",
    [
        faults.error_page,
        faults.to_plain_http,
        faults.short_body,
        faults.cut_body,
        faults.stalled_body,
        faults.no_content,
        faults.half_a_gzip_stream,
    ],
)
def test_a_bad_reply_harms_nothing(window, installed, network, databases, fault):
    network.faults["mtgHashes.dta"] = fault
    assert update(window) is False
    assert files_in(databases) == installed and network.names == ["mtgHashes.dta"]
    assert_next_start_mends(window, network, databases)


def test_an_untrusted_certificate_harms_nothing(
    window, installed, network, databases, server, configure, capsys
):
    with trustme.CA().cert_pem.tempfile() as another_authority:
        for bundle in [another_authority, None]:
            configure(caBundle=bundle)
            assert update(window) is False and "certificate" in capsys.readouterr().err
    configure(caBundle=server.ca_file, webServerHost=f"other.{server.host}")
    assert update(window) is False and "certificate" in capsys.readouterr().err
    assert files_in(databases) == installed and not network.urls

    configure(webServerHost=server.host)
    assert_next_start_mends(window, network, databases)


def test_a_failing_write_harms_nothing(window, installed, network, databases, capsys):
    network.faults["mtgHashes.dta"] = Response(BODY)
    with file_size_limit(len(BODY) // 2):
        assert update(window) is False
    assert files_in(databases) == installed and "File too large" in capsys.readouterr().err
    assert_next_start_mends(window, network, databases)


def test_cancelling_a_stalled_download_ends_all_that_are_queued(
    window, user, installed, published, network, databases
):
    published.database("YGO", NEWER)
    network.faults["mtgHashes.dta"] = faults.stalled_body
    user.cancels_when = lambda: "mtgHashes.dta" in network.names
    assert window.check_for_updates() is True
    assert network.names == ["hashDates.yml", "mtgHashes.dta", "versions.json"]
    assert files_in(databases) == installed and not progress_dialogs()


DOWNLOAD_ELSEWHERE = """
import sys, config, tesmar
config.resources, config.webServerHost, config.caBundle = sys.argv[1:]
config.applicationIcon = None
application = tesmar.QtWidgets.QApplication([])
tesmar.TesmarMixin().download_game("mtgHashes.dta", "MTG", "2025-01-01")
"""


def test_a_killed_process_harms_nothing(window, installed, network, databases, server):
    network.faults["mtgHashes.dta"] = faults.stalled_body
    command = [sys.executable, "-c", DOWNLOAD_ELSEWHERE, databases.parent, *server]
    with subprocess.Popen(command) as process:
        try:
            wait_until(lambda: any(draft.stat().st_size for draft in databases.glob(".*")), 120)
        finally:
            process.kill()
    assert files_in(databases).items() > installed.items()
    assert_next_start_mends(window, network, databases)


def test_a_companion_lost_while_restoring_a_deleted_database_is_fetched_later(
    window, installed, network, databases
):
    assert update(window) is True
    for name in SETS["MTG"]:
        (databases / name).unlink()
    network.faults["mtgDifflib.csv"] = faults.cut_body
    assert update(window) is False
    assert_next_start_mends(window, network, databases)


def test_recording_a_date(window, published, databases):
    document = databases / "hashDates.yml"
    document.write_text("{Other: [1, two], MTG_NN: &same '2020-01-01', PKM: *same, count: 3}")
    assert window.download_game("mtgSets.rbm", "MTG_NN", "12") is True
    assert local_dates(databases) == dict(Other=[1, "two"], PKM="2020-01-01", count=3, MTG_NN="12")

    document.write_text("- no mapping")
    assert window.download_game("mtgSets.rbm", "MTG_NN", DATE) is False
    assert document.read_text() == "- no mapping"

    shutil.rmtree(databases)
    assert window.download_game("mtgSets.rbm", "MTG_NN", DATE) is True
    assert local_dates(databases) == {"MTG_NN": DATE} and not progress_dialogs()


def test_an_unknown_name_fetches_nothing(window, network, databases, capsys):
    assert window.download_game("MTGHashes.dta", "MTG", DATE) is None
    assert capsys.readouterr().out == "Downloading MTGHashes.dta\n"
    assert not network.urls and not files_in(databases)
