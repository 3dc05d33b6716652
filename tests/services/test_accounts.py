import json
from base64 import b64encode

import pytest

from services.server import Database, create_full_app
from services.server.database import SCAN_FIELDS
from services.server.scan_log import SCRIPT_PATH

ROOT = "/application/key"
RECORD = dict.fromkeys(SCAN_FIELDS, "1")


@pytest.fixture
def database_file(tmp_path):
    return tmp_path / "server.db"


@pytest.fixture
def web(tmp_path, database_file):
    return create_full_app(tmp_path, database_file, "application", "key", "access").test_client()


def sign_up(web, email):
    """The address of the new user's object, and the headers of their session."""
    web.post(f"{ROOT}/users/register", json={"email": email, "password": "plain password"})
    user = web.post(f"{ROOT}/users/login", json={"login": email, "password": "plain password"}).json
    return f"{ROOT}/users/{user['objectId']}", {"user-token": user["user-token"]}


def test_a_new_account_is_empty_and_its_secrets_are_not_stored(web, database_file):
    email = "o'hara\"; --@x.example"
    address, session = sign_up(web, email)
    user = web.put(address, json={}, headers=session).json
    names = ["email", "cardCount", "loginCount", "configHash", "priceHash"]
    assert [user[name] for name in names] == [email, 0, 0, "", ""]
    stored = database_file.read_bytes()
    assert b"plain password" not in stored and session["user-token"].encode() not in stored


@pytest.mark.parametrize(
    "path, body, code",
    [
        ("/application/kéy/users/register", {"email": "b@x", "password": "p"}, 2002),
        ("/other/key/users/login", {"login": "a@x", "password": "plain password"}, 2002),
        (f"{ROOT}/users/login", {"login": "a@x", "password": "p"}, 3003),
        (f"{ROOT}/users/login", {"login": "b@x", "password": "p"}, 3003),
        (f"{ROOT}/users/register", {"email": "A@X", "password": "p"}, 3033),
        (f"{ROOT}/users/register", {"email": "b@x", "password": ""}, 8002),
        (f"{ROOT}/users/register", [], 8002),
    ],
)
def test_refusals(web, path, body, code):
    sign_up(web, "a@x")
    reply = web.post(path, json=body)
    assert reply.status_code >= 400 and reply.json["code"] == code and reply.json["message"]


def test_a_user_changes_only_their_own_counts_and_hashes(web, database_file):
    (address, ann), (_, bob) = sign_up(web, "ann@x"), sign_up(web, "bob@x")
    before = Database(database_file).user("ann@x")
    for session, changes, code in [
        (bob, {"cardCount": 1}, 3029),
        ({}, {"cardCount": 1}, 3064),
        (ann, {"cardCount": "1"}, 8002),
        (ann, {"email": "bob@x"}, 8002),
    ]:
        assert web.put(address, json=changes, headers=session).json["code"] == code
    assert Database(database_file).user("ann@x") == before


def test_files_are_private_even_where_two_accounts_share_a_storage_name(web):
    (_, ann), (_, bob) = sign_up(web, "a.b@x"), sign_up(web, "a_b@x")
    upload, download = f"{ROOT}/files/binary/prices/a_b_x", f"{ROOT}/files/prices/a_b_x"
    web.put(upload, data=b64encode(b"hers"), headers=ann)
    assert web.get(download, headers=bob).status_code == 404
    assert web.get(download).status_code == 401

    web.put(f"{upload}?overwrite=true", data=b64encode(b"his"), headers=bob)
    assert web.put(upload, data=b64encode(b"again"), headers=ann).json["code"] == 6003
    assert web.put(f"{upload}?overwrite=true", data="****", headers=ann).json["code"] == 8002
    assert [web.get(download, headers=user).data for user in [ann, bob]] == [b"hers", b"his"]


def test_the_latest_copy_is_reached_in_any_letter_case(web):
    _, session = sign_up(web, "Shop@x")
    for name in "Shop_x", "shop_x", "Shop_x", "SHOP_x":
        address = f"{ROOT}/files/binary/{name}?overwrite=true"
        web.put(address, data=b64encode(name.encode()), headers=session)
        assert web.get(f"{ROOT}/files/shop_x", headers=session).text == name


def test_an_error_is_logged_without_the_secret_key(web, database_file, caplog):
    database_file.write_bytes(b"no database" * 100)
    assert web.get(f"{ROOT}/files/any").status_code == 500
    assert "DatabaseError" in caplog.text and ROOT not in caplog.text


@pytest.mark.parametrize(
    "access_value, batch",
    [
        ("wrong", json.dumps([RECORD])),
        ("", json.dumps([RECORD])),
        ("access", json.dumps([RECORD, {"Cardname": "alone"}])),
        ("access", "{}"),
        ("access", "["),
    ],
)
def test_the_scan_log_stores_nothing_of_a_refused_batch(web, database_file, access_value, batch):
    reply = web.post(f"{SCRIPT_PATH}?&auth={access_value}", data={"json": batch})
    assert 400 <= reply.status_code < 500 and "inserted rows:" not in reply.text
    assert Database(database_file).scans() == []
