"""A client for the account service's REST interface: users, sessions and file storage.

Replies are dictionaries. A refusal and a network failure alike hold `code` and `message`.
"""

import base64
import json
from http import HTTPStatus
from pathlib import Path
from typing import NamedTuple
from urllib.parse import quote

import requests

import config
from atomic import write_atomically

# Codes of our own, for what the service never got to answer.
NO_REPLY = -1
NOT_LOGGED_IN = -2

OWNER_ONLY = 0o600


class Session(NamedTuple):
    user_id: str
    token: str


class BackendlessError(Exception):
    """A request that failed. Its text holds neither the secret key nor the session token."""

    def __init__(self, code, message):
        super().__init__(message)
        self.reply = {"code": code, "message": message}


class Backendless:
    """Threads may share a client: each request has its own connection, and the session is one
    immutable value. `userData` is there from the first login on, and only a login replaces it."""

    def __init__(self, application_id, secret_key, time_out):
        """`time_out` is the seconds to wait for a connection, and then for data."""
        self._root = f"/{quote(application_id, safe='')}/{quote(secret_key, safe='')}"
        self._time_out = time_out
        self._session = None

    def register_user(self, details):
        return self._call("POST", "/users/register", None, json=details)

    def login_user(self, credentials):
        reply = self._call("POST", "/users/login", None, json=credentials)
        if "objectId" in reply and "user-token" in reply:
            self._session = Session(reply["objectId"], reply["user-token"])
            self.userData = dict(reply)
        return reply

    def update_user_object(self, changes):
        """Without changes, this tests a restored session and completes its login."""
        session = self._session
        if session is None:
            return {"code": NOT_LOGGED_IN, "message": "Not logged in"}
        reply = self._call("PUT", f"/users/{session.user_id}", session, json=changes)
        if not changes and "objectId" in reply:
            self.userData = dict(reply)
        return reply

    def clear_login(self):
        """Forgets the session. Its file stays, since we may merely be offline."""
        self._session = None

    def create_token(self, path):
        write_atomically(path, json.dumps(self._session._asdict()).encode(), OWNER_ONLY)

    def read_token(self, path):
        try:
            session = Session(**json.loads(Path(path).read_bytes()))
        except (OSError, TypeError, ValueError):
            return False
        self._session = session
        return True

    def upload_file(self, server_path, b64_input):
        return self._call(
            "PUT",
            f"/files/binary/{server_path}",
            self._session,
            params={"overwrite": "true"},
            data=b64_input,
        )

    def download_file(self, path):
        """The file as base64 text, or None if there is none. Raises `BackendlessError`."""
        response = self._send("GET", f"/files/{path}", self._session)
        if response.status_code == HTTPStatus.NOT_FOUND:
            return None
        if response.status_code != HTTPStatus.OK:
            raise _refusal(response)
        return base64.b64encode(response.content).decode()

    def _call(self, method, path, session, **content):
        try:
            response = self._send(method, path, session, **content)
        except BackendlessError as error:
            return error.reply
        if response.status_code == HTTPStatus.OK and (reply := _json_object(response)):
            return reply
        return _refusal(response).reply

    def _send(self, method, path, session, **content):
        headers = {"Content-Type": "text/plain"} if "data" in content else {}
        if session:
            headers["user-token"] = session.token
        try:
            return requests.request(
                method,
                config.backendUrl.rstrip("/") + self._root + quote(path),
                headers=headers,
                timeout=self._time_out,
                verify=getattr(config, "caBundle", None) or True,
                allow_redirects=False,  # the token would follow to any host
                **content,
            )
        except (OSError, ValueError) as error:
            # The error's own text quotes the address, and the secret key is part of that.
            message = f"No reply from the account service ({type(error).__name__})"
            raise BackendlessError(NO_REPLY, message) from None


def _json_object(response):
    try:
        reply = response.json()
    except ValueError:
        return {}
    return reply if isinstance(reply, dict) else {}


def _refusal(response):
    reply = _json_object(response)
    return BackendlessError(
        reply.get("code", response.status_code),
        reply.get("message", "Unexpected reply from the account service"),
    )
