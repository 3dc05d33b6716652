import os
import pickle

import keyring
import pytest
from keyring.backend import KeyringBackend

from ..support import wait_until
from .shopkeeper import EMAIL, PASSWORD


class MemoryKeyring(KeyringBackend):
    priority = 0
    stored = None

    def get_password(self, service, username):
        return self.stored

    def set_password(self, service, username, password):
        self.stored = password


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
    window = start()
    assert "Not signed in: Invalid login or password" in window.accountLabel.text()
    assert vault.stored == PASSWORD and window.actionReconnect.isVisible()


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
