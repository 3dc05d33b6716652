import os
import pickle

import keyring
import pytest
from keyring.backend import KeyringBackend

from forms import Cancelled

from ..support import wait_until
from .shopkeeper import EMAIL, PASSWORD


class MemoryKeyring(KeyringBackend):
    priority = 0
    stored = None

    def get_password(self, service, username):
        return self.stored

    def set_password(self, service, username, password):
        self.stored = password

    def delete_password(self, service, username):
        self.stored = None


def test_without_a_keyring_the_password_is_asked_for_at_each_start(start, user, folder):
    window = start()
    assert user.forms == ["Sign in, or create an account"] and "New Registration" in user.titles
    assert window.validBackend and window.HOG_INITIALIZED and len(window.hashList) > 0
    assert "Camera 99 cannot be opened" in user.warnings
    assert not window.actionTouch_Demo.isVisible() and not window.actionReconnect.isVisible()

    assert start().validBackend and user.forms == [f"Sign in as {EMAIL}"]
    files = [path for path in folder.rglob("*") if path.is_file()]
    assert not any(PASSWORD.encode() in path.read_bytes() for path in files)


def test_the_keyring_gets_only_a_password_that_has_proved_right(start, user):
    vault = MemoryKeyring()
    keyring.set_keyring(vault)
    start()
    window = start()
    assert vault.stored == PASSWORD and window.validBackend and not user.forms

    # A resumed session proves nothing about the password.
    vault.stored = None
    user.entries["Password"] = "wrong"
    window = start()
    assert window.validBackend and vault.stored is None

    vault.stored = PASSWORD
    user.pick(window, "Account", "Clear Login")
    assert vault.stored is None
    start()
    window = start()
    assert "Not signed in: Invalid login or password" in window.accountLabel.text()
    assert vault.stored is None and window.actionReconnect.isVisible()

    user.entries["Password"] = PASSWORD
    user.pick(window, "Account", "Reconnect")
    assert window.validBackend and vault.stored == PASSWORD


def test_cancelling_the_password_prompt_quits_and_keeps_the_identity(start, user, folder):
    start()
    identity = (folder / "token.p").read_bytes()
    user.cancels_forms = True
    with pytest.raises(Cancelled):
        start()
    assert user.forms == [f"Sign in as {EMAIL}"] and (folder / "token.p").read_bytes() == identity


def test_missing_cards_and_a_bad_classifier_are_told(start, user, folder):
    user.answers["Card Updates"] = "Cancel"
    window = start()
    assert window.noCardsLabel.isVisible() and "No MTG cards" in window.noCardsLabel.text()
    user.answers["Card Updates"] = "Ok"
    assert not start().noCardsLabel.isVisible() and "classifier" not in user.warnings
    (folder / "Databases" / "mtgSets.rbm").write_bytes(b"Ti4=")
    assert start().validBackend and "classifier did not load" in user.warnings


@pytest.mark.parametrize("row", ["Jace, the Mind Sculptor,Alpha,1,2", "Jace,Alpha,1"])
def test_a_row_of_the_wrong_length_is_named(start, user, folder, row):
    (folder / "Databases").mkdir(parents=True)
    (folder / "Databases" / "Local_Prices.csv").write_text(f"cardName,edition,buy,sell\n\n{row}\n")
    start()
    assert "Local_Prices.csv cannot be read (line 3 has" in user.warnings


class Trap:
    def __reduce__(self):
        return os.abort, ()


@pytest.mark.parametrize(
    "name, content",
    [
        ("Databases/mtgHashes.dta", b"artHash,cardName\n12,Cut o"),
        ("Databases/mtgSets.dta", b"cardName,edition,dHash,border\nA,B,12x,Black\n"),
        ("Databases/userHashes.csv", b"\xff\xfe\x00"),
        ("Scans/AutoLogger.dat", pickle.dumps([Trap()])),
    ],
)
def test_a_damaged_file_is_reported_and_kept_and_the_next_start_is_clean(
    start, user, folder, name, content
):
    start()
    (folder / name).write_bytes(content)
    assert start().validBackend and f"{name}.damaged-1" in user.warnings
    assert (folder / f"{name}.damaged-1").read_bytes() == content
    window = start()
    assert "damaged" not in user.warnings and len(window.hashList) and len(window.setHashes)


@pytest.mark.parametrize(
    "text, complaint",
    [("game: [", "is not YAML"), ("rotation: 45", "rotation cannot be 45"), ("gmae: MTG", "gmae")],
)
def test_bad_preferences_are_reported_and_never_overwritten(start, user, folder, text, complaint):
    path = folder / "Preferences" / "config.yml"
    path.parent.mkdir(parents=True)
    path.write_text(text)
    window = start()
    assert complaint in user.warnings and "Correct it" in user.warnings
    user.pick(window, "Camera", "Invert Camera")
    assert window.degreeRotation == 180 and path.read_text() == text


def test_uploaded_preferences_and_prices_apply_on_another_computer(start, user, folder, tmp_path):
    window = start()
    user.pick(window, "Game", "PKM")
    user.pick(window, "Active Sets", "Meadow Friends")
    user.pick(window, "Cards", "Sleeved Cards")
    user.pick(window, "Rotation", "270")
    (folder / "Databases" / "Local_Prices.csv").write_text(
        "cardName,edition,buy,sell\nNone,B,1,2\n"
    )
    for entry in "Upload Preferences", "Upload Prices":
        user.pick(window, "Account", entry)
        wait_until(lambda: window.statusBar.currentMessage() == "Uploaded.")

    other = start(folder=tmp_path / "other")
    assert (other.scanningGame, other.degreeRotation) == ("PKM", 270)
    assert other.actionSleeved_Cards.isChecked() and other.activeSetList == ["Thunder Picnic"]
    assert other.cardData.prices("None", "B") == (1, 2)
    start(folder=tmp_path / "other")
    assert "Sync Changes" not in user.titles

    edited = [folder / "Databases" / "Local_Prices.csv", folder / "Preferences" / "config.yml"]
    for path in edited:
        path.write_text(path.read_text() + "\n")
    start()
    for path in edited:
        assert f"{path}.replaced-1" in user.warnings
        assert path.with_name(f"{path.name}.replaced-1").read_text() == path.read_text() + "\n"
    assert len(list(tmp_path.rglob("*.replaced-*"))) == 3  # and the other computer's defaults
