"""The server's SQLite database: accounts, their sessions and files, and the scan log."""

import hashlib
import json
import secrets
import sqlite3
import time
import uuid
from contextlib import closing, contextmanager
from pathlib import Path

from werkzeug.security import check_password_hash, generate_password_hash

SESSION_SECONDS = 30 * 24 * 3600  # since its last use
NEW_ACCOUNT = {"cardCount": 0, "loginCount": 0, "configHash": "", "priceHash": ""}
SCAN_FIELDS = ("Cardname", "Edition", "Foil", "Qty", "buyPrice", "sellPrice", "Email")

SCHEMA = """
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL,
    properties TEXT NOT NULL, created INTEGER NOT NULL, updated INTEGER);
CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users, expires REAL NOT NULL);
CREATE TABLE IF NOT EXISTS files (
    user_id TEXT NOT NULL REFERENCES users, path TEXT NOT NULL, content BLOB NOT NULL,
    PRIMARY KEY (user_id, path));
CREATE TABLE IF NOT EXISTS scans (
    Cardname TEXT, Edition TEXT, Foil TEXT, Qty TEXT, buyPrice TEXT, sellPrice TEXT, Email TEXT);
"""


class Database:
    """Each call is a transaction on a connection of its own, so threads may share this."""

    def __init__(self, path):
        self._path = Path(path)
        self._path.touch(mode=0o600)
        with self._transaction() as sql:
            sql.executescript(SCHEMA)

    def user(self, email):
        """The account's user object, or None."""
        return _user_object(self._row("SELECT * FROM users WHERE email = ?", email))

    def register(self, email, password):
        """The new account's user object, or None if the address is taken."""
        password_hash = generate_password_hash(password)
        row = self._row(
            "INSERT OR IGNORE INTO users VALUES (?, ?, ?, ?, ?, NULL) RETURNING *",
            *(str(uuid.uuid4()), email, password_hash, json.dumps(NEW_ACCOUNT), _milliseconds()),
        )
        return _user_object(row)

    def authenticate(self, email, password):
        """The account's user object, or None unless the password is its own."""
        row = self._row("SELECT * FROM users WHERE email = ?", email)
        if row and check_password_hash(row["password_hash"], password):
            return _user_object(row)
        return None

    def update_user(self, user_id, changes):
        row = self._row(
            "UPDATE users SET properties = json_patch(properties, ?), updated = ?"
            " WHERE id = ? RETURNING *",
            *(json.dumps(changes), _milliseconds(), user_id),
        )
        return _user_object(row)

    def open_session(self, user_id):
        """A new session's token. Only its hash is kept."""
        token, now = secrets.token_urlsafe(), time.time()
        with self._transaction() as sql:
            sql.execute("DELETE FROM sessions WHERE expires <= ?", [now])
            sql.execute(
                "INSERT INTO sessions VALUES (?, ?, ?)",
                [_token_hash(token), user_id, now + SESSION_SECONDS],
            )
        return token

    def renew_session(self, token):
        """The id of the session's user, or None if the session is unknown or has expired."""
        now = time.time()
        row = self._row(
            "UPDATE sessions SET expires = ? WHERE token_hash = ? AND expires > ?"
            " RETURNING user_id",
            *(now + SESSION_SECONDS, _token_hash(token), now),
        )
        return row["user_id"] if row else None

    def file(self, user_id, path):
        """The latest stored in any letter case, since paths are made of the account's address."""
        row = self._row(
            "SELECT content FROM files WHERE user_id = ? AND path = ? COLLATE NOCASE"
            " ORDER BY rowid DESC",
            *(user_id, path),
        )
        return row["content"] if row else None

    def store_file(self, user_id, path, content):
        with self._transaction() as sql:
            sql.execute("REPLACE INTO files VALUES (?, ?, ?)", [user_id, path, content])

    def scans(self):
        """The scan log, oldest first, as dictionaries of `SCAN_FIELDS`."""
        with self._transaction() as sql:
            return [dict(row) for row in sql.execute("SELECT * FROM scans ORDER BY rowid")]

    def log_scans(self, records):
        rows = [[record[field] for field in SCAN_FIELDS] for record in records]
        with self._transaction() as sql:
            sql.executemany("INSERT INTO scans VALUES (?, ?, ?, ?, ?, ?, ?)", rows)

    def _row(self, statement, *parameters):
        with self._transaction() as sql:
            rows = sql.execute(statement, parameters).fetchall()
        return rows[0] if rows else None

    @contextmanager
    def _transaction(self):
        with closing(sqlite3.connect(self._path)) as connection, connection:
            connection.row_factory = sqlite3.Row
            yield connection


def _user_object(row):
    if row is None:
        return None
    return {
        **json.loads(row["properties"]),
        "___class": "Users",
        "objectId": row["id"],
        "email": row["email"],
        "created": row["created"],
        "updated": row["updated"],
    }


def _token_hash(token):
    return hashlib.sha256(token.encode()).hexdigest()


def _milliseconds():
    return int(time.time() * 1000)
