import inspect

import pytest
from PySide2 import QtCore

import tesmar

from ..support import exported_symbols, run_alone, signatures

THREAD = ["__init__(self, parent=None)", "run(self)", "stop(self)"]
CLASSES = {
    "TesmarMixin": [
        "delete_token(self)",
        "startup_authorization(self)",
        "log_in_backendless(self)",
        "newly_registered(self, e)",
        "receive_login_signal(self, response)",
        "receive_update_signal(self, response)",
        "accept_backend_login(self)",
        "read_token(self)",
        "create_token(self)",
        "launch_update_downloader(self, forced=False)",
        "requests_chunker(self, local_target, url, progress_dialog,"
        " progress_dialog_label='Downloading')",
        "download_game(self, fileName, key, target_date_string, progressDialog=None)",
        "check_for_updates(self)",
        "update_backendless_card_count(self)",
        "HV_log_submission(self, forced=False)",
        "backendless_file_callback(self, response)",
    ],
    "SubmitLoggingListThread": THREAD,
    "BackendlessWorker": [
        "__init__(self, email, password)",
        "login(self)",
        "update_card_count(self, payload)",
        "update_card_count_callback(self, response)",
        "logout_operation(self, cardCount)",
    ],
    "BackendlessThread": THREAD,
    "BackendlessFileThread": THREAD,
}


def test_interface():
    assert exported_symbols(tesmar) == ["PyInit_tesmar"]
    assert signatures(tesmar, tesmar) == [
        "unpad(s, /)",
        "decrypt(ciphertext, key)",
        "load_price_url()",
        "decrypt_stream(file_name, key)",
        "init_backendless(unused, /)",
    ]
    classes = [member for member in vars(tesmar).values() if inspect.isclass(member)]
    assert [(each.__name__, signatures(each, tesmar)) for each in classes] == [*CLASSES.items()]


@pytest.mark.parametrize(
    "kind, fields",
    [
        ("SubmitLoggingListThread", dict(jsonString="{}", active=True)),
        ("BackendlessThread", dict(worker=None, payload=None, active=True)),
        (
            "BackendlessFileThread",
            dict(worker=None, payload=None, isDownload=False, destination=""),
        ),
    ],
)
def test_new_threads(kind, fields):
    parent = QtCore.QObject()
    thread = getattr(tesmar, kind)(parent=parent)
    assert thread.parent() is parent
    assert {name: getattr(thread, name) for name in fields} == fields


@pytest.mark.parametrize("missing", ["Backendless", "config", "PySide2"])
def test_a_missing_dependency_fails_the_import_with_its_own_error(tmp_path, missing):
    script = f"import sys; sys.modules[{missing!r}] = None; import tesmar"
    result = run_alone(tesmar, tmp_path, {"config": "", "Backendless": ""}, script)
    error = result.stderr.splitlines()[-1]
    assert result.returncode == 1 and error.startswith("ModuleNotFoundError") and missing in error
