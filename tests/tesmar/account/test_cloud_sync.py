import io
import zipfile
from base64 import b64encode
from hashlib import sha256

import pytest

import Backendless
import tesmar

from .network import server_down

PREFERENCES_PATH = "user_configuration/Ann_Lee_shop_example"
PRICES_PATH = "user_prices/Ann_Lee_shop_example"
PRICES = {  # in the order in which they are hashed
    "Cards_RenamedOnImport.csv": b"a",
    "Local_Prices.csv": b"b,1\r\n" * 50000,
    "Alternate Card Names.csv": b"c",
    "Alternate Edition Names.csv": b"d\xff",
    "userHashes.csv": b"e",
}


def hash_of(content):
    return sha256(content).hexdigest()


def archive_of(members, compression=zipfile.ZIP_DEFLATED):
    stream = io.BytesIO()
    with zipfile.ZipFile(stream, "w", compression) as archive:
        for name, content in members.items():
            archive.writestr(name, content)
    return stream.getvalue()


def files_in(folder):
    paths = (path for path in folder.rglob("*") if path.is_file())
    return {str(path.relative_to(folder)): path.read_bytes() for path in paths}


@pytest.fixture
def preferences(tmp_path):
    """The preferences file of a user who also has prices of their own."""
    file = tmp_path / "preferences" / "config.yml"
    file.parent.mkdir()
    file.write_bytes(b"mine")
    (tmp_path / "data" / "Databases" / "Local_Prices.csv").write_bytes(b"mine")
    return file


@pytest.fixture
def sync(new_window, preferences, account, database, configure, user):
    """Starts the program for an account with these copies. The login must survive the sync."""
    configure(cloudSyncEnabled=True)
    user.answers["Sync Changes"] = "Yes"

    def sync(config_copy=None, price_copy=None, **hashes):
        for path, copy in [(PREFERENCES_PATH, config_copy), (PRICES_PATH, price_copy)]:
            if copy is not None:
                database.store_file(account["objectId"], path, copy)
        database.update_user(account["objectId"], hashes)
        window = new_window()
        window.startup_authorization()
        assert window.validBackend

    return sync


def test_uploads_come_down_into_a_second_data_folder(
    signed_in, new_window, configure, user, tmp_path, capsys
):
    settings, price_hash = b"camera: 1\r\n\xff", hash_of(b"".join(PRICES.values()))
    for path, copy in [
        (PREFERENCES_PATH, b"replaced by the next"),
        (PREFERENCES_PATH, settings),
        (PRICES_PATH, archive_of(PRICES)),
    ]:
        thread = tesmar.BackendlessFileThread()
        thread.callbackSignal.connect(signed_in.backendless_file_callback)
        reply = signed_in.request(thread, destination=path, payload=b64encode(copy).decode())
        assert capsys.readouterr().out == f"{reply}\n" and "fileURL" in reply
    hashes = {"configHash": hash_of(settings), "priceHash": price_hash}
    assert "updated" in signed_in.request(tesmar.BackendlessThread(), payload=hashes)

    second = tmp_path / "second"
    second.mkdir()
    configure(resources=str(second), userResources=str(second / "user"), cloudSyncEnabled=True)
    user.answers["Sync Changes"] = "Yes"
    new_window().startup_authorization()
    assert files_in(second / "user") == {"config.yml": settings}
    assert files_in(second / "Databases") == PRICES
    assert capsys.readouterr().out.split("\n\n")[0].splitlines()[1:] == [
        "Config:",
        "local -  ",
        f"cloud -  [{hash_of(settings)}]",
        "Writing server config to file",
        "Prices:",
        f"local -  {hash_of(b'')}",
        f"cloud -  {price_hash}",
        *(f"Extracting: {name}" for name in PRICES),
        price_hash,
    ]

    new_window().startup_authorization()
    assert [(box.text, box.buttons) for box in user.boxes] == [
        ("Download preferences from server?", ["Yes", "No"]),
        ("Download imported prices from server?", ["Yes", "No"]),
    ]


@pytest.mark.parametrize("cloud_hash", ["", " \n", "None", hash_of(b"mine")])
def test_nothing_to_offer(sync, user, cloud_hash):
    sync(configHash=cloud_hash, priceHash=cloud_hash)
    assert not user.boxes


@pytest.mark.parametrize("answer", ["No", None])
def test_declining_changes_nothing(sync, user, preferences, databases, answer):
    user.answers["Sync Changes"] = answer
    sync(b"theirs", archive_of(PRICES), configHash=hash_of(b"theirs"), priceHash="other")
    assert len(user.boxes) == 2
    assert preferences.read_bytes() == b"mine" and len(files_in(databases)) == 1


def test_a_wrong_hash_and_a_missing_copy(sync, preferences, capsys):
    sync(b"theirs\xff", configHash=hash_of(b"other"), priceHash="other")
    output = capsys.readouterr()
    assert "Server config is incorrect\ntheirs\\xff\nPrices:" in output.out
    assert output.err == "No price file contents for Ann.Lee@shop.example\n"
    assert preferences.read_bytes() == b"mine"


@pytest.mark.parametrize("text", ["YQ=", "Y=Q=", "Y*==", "YQ==YQ==", "====", "YWJj----"])
def test_bad_base64_ends_the_sync(sync, preferences, monkeypatch, capsys, text):
    monkeypatch.setattr(Backendless.Backendless, "download_file", lambda *_: text)
    sync(configHash=hash_of(b"a"))
    assert "ValueError" in capsys.readouterr().err and preferences.read_bytes() == b"mine"


@pytest.mark.parametrize(
    "text, content", [("YQ==", b"a"), ("YQA=", b"a\0"), ("YW\r\nJj\n", b"abc")]
)
def test_padding_and_line_breaks(sync, preferences, monkeypatch, text, content):
    monkeypatch.setattr(Backendless.Backendless, "download_file", lambda *_: text)
    sync(configHash=hash_of(content))
    assert preferences.read_bytes() == content


def test_a_failed_download_is_not_taken_for_a_missing_copy(signed_in):
    with server_down(), pytest.raises(Backendless.BackendlessError):
        signed_in.client.download_file(PRICES_PATH)


WHOLE = archive_of({"first.csv": b"1", "Local_Prices.csv": b"theirs"}, zipfile.ZIP_STORED)


@pytest.mark.parametrize(
    "archive",
    [b"no archive", WHOLE[:-30], WHOLE.replace(b"theirs", b"thefts")],
    ids=["other", "cut", "checksum"],
)
def test_a_damaged_archive_changes_no_file(sync, databases, capsys, archive):
    sync(price_copy=archive, priceHash="other")
    assert "cannot unpack the archive" in capsys.readouterr().err
    assert files_in(databases) == {"Local_Prices.csv": b"mine"}


def test_members_stay_inside_the_folder(sync, databases, tmp_path, capsys):
    places = {
        "../../up.csv": "up.csv",
        f"{tmp_path}/root.csv": f"{str(tmp_path)[1:]}/root.csv",
        "C:\\..\\drive.csv": "drive.csv",
        "a/./D:../b//é.csv": "a/b/é.csv",
    }
    members = {"..": b"", "folder/": b"", "folder": b"", **dict.fromkeys(places, b"x")}
    sync(price_copy=archive_of(members), priceHash="other")
    expected = {"Local_Prices.csv": b"mine", **dict.fromkeys(places.values(), b"x")}
    assert files_in(databases) == expected and (databases / "folder").is_dir()
    assert capsys.readouterr().err == "Skipped ..: Is a directory\nSkipped folder: Is a directory\n"


def test_a_protected_file_stops_the_extraction(sync, databases, user, without_privileges):
    (databases / "Local_Prices.csv").chmod(0o444)
    with without_privileges():
        sync(price_copy=archive_of(PRICES), priceHash="other")
    assert user.boxes[-1][:2] == ("Error", "Could not write changes - permission denied.")
    assert files_in(databases) == {"Cards_RenamedOnImport.csv": b"a", "Local_Prices.csv": b"mine"}
