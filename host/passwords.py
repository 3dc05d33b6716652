"""The account's password: in the system's keyring where there is one, else in memory alone."""

from contextlib import suppress

import keyring
from keyring.errors import KeyringError

from forms import Field, ask

KEYRING_SERVICE = "Kelm"

_entered = {}


def account_password(email):
    """None if it is not known."""
    password = _entered.get(email)
    with suppress(KeyringError):  # there is none, or it is locked
        password = password or keyring.get_password(KEYRING_SERVICE, email)
    return password


def ask_for(email):
    """Raises `forms.Cancelled` if none is given."""
    (password,) = ask(None, f"Sign in as {email}", [Field("Password", secret=True)])
    remember(email, password)
    return password


def remember(email, password):
    """For this run."""
    _entered[email] = password


def keep(email):
    """Puts a password that was entered into the keyring, once it has proved right."""
    if email in _entered:
        with suppress(KeyringError):
            keyring.set_password(KEYRING_SERVICE, email, _entered[email])


def forget(email):
    _entered.pop(email, None)
    with suppress(KeyringError):
        keyring.delete_password(KEYRING_SERVICE, email)
