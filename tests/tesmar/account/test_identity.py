import pickle
import sys

import pytest

import config

from .host import EMAIL, PASSWORD


@pytest.fixture
def token(data):
    return data / "token.p"


def test_round_trip_never_shows_or_stores_the_password(new_window, token, configure, capsys):
    writer, reader = new_window(), new_window()
    assert reader.read_token() is False
    writer.userEmail, writer.userName = "zoe@shop.example", "Zoë"
    assert writer.create_token() is True
    assert token.read_bytes() == pickle.dumps(["zoe@shop.example", "Zoë"], protocol=0)

    configure(account_password={"zoe@shop.example": "hers"}.get)
    assert reader.read_token() is True
    assert (reader.userEmail, reader.userName, reader.userHash) == (
        "zoe@shop.example",
        "Zoë",
        "hers",
    )
    assert capsys.readouterr() == ("zoe@shop.example Zoë\n", "")


def test_byte_strings_and_further_items(window, token):
    token.write_bytes(b"(lp0\nS'zoe@shop.example'\np1\naS'Zo\\xc3\\xab'\np2\naI7\na.")
    assert window.read_token() is True
    assert (window.userEmail, window.userName) == ("zoe@shop.example", "Zoë")


@pytest.mark.parametrize(
    "content",
    [
        b"",
        b"(lp0\nVzoe",
        b"\xff",
        pickle.dumps("ab", 0),
        b"(l.",
        b"cos\nmkdir\n(Vplanted\ntR.",
        b"\x80\x02})" + b"2\x86" * 60 + b"Ns.",
    ],
)
def test_an_unusable_file_is_reported_and_the_start_goes_on(
    window, account, token, monkeypatch, capsys, content
):
    monkeypatch.chdir(token.parent)
    token.write_bytes(content)
    assert window.read_token() is False
    assert "token.p" in capsys.readouterr().err
    assert window.startup_authorization() and window.validBackend
    assert (window.userEmail, window.userHash) == (EMAIL, PASSWORD)
    assert token.read_bytes() == content and not (token.parent / "planted").exists()


@pytest.mark.parametrize(
    "email, option, deck, touch",
    [
        ("both@x.example", "", True, True),
        ("Both@x.example", "", False, True),
        ("oth@x.example", "--tmkDeckTest", False, False),
        ("test@x.example", "--tmkDeckTest", True, False),
        ("test@x.example", "--tmkDeckTests", False, False),
    ],
)
def test_account_menus(window, configure, email, option, deck, touch):
    configure(
        deckRegistrationAccounts=["both@x.example"],
        touchDemoAccounts=("both@x.example",),
        deckTestAccount="test@x.example",
    )
    sys.argv.append(option)
    window.userEmail = email
    assert window.create_token() and window.read_token()
    assert window.menuDeck_Registration.menuAction().isVisible() == config.DECK_REG == deck
    assert window.actionTouch_Demo.isVisible() == touch
    assert window.actionTouch_Demo_No_Prices.isVisible() == touch


def test_deleting_forgets_the_session_too(signed_in, token, data, user):
    signed_in.delete_token()
    assert not user.boxes
    signed_in.create_token()
    signed_in.delete_token()
    assert user.titles == ["Success"]
    assert not token.exists() and not (data / "backendToken.p").exists()


def test_a_protected_folder(window, token, data, user, without_privileges):
    window.create_token()
    stored = token.read_bytes()
    data.chmod(0o555)
    window.userName = "Another"
    with without_privileges():
        assert window.create_token() is False
        window.delete_token()
    data.chmod(0o755)
    assert user.titles == ["Error"] and token.read_bytes() == stored
