"""The account service: registration, login, the user object and each user's own files."""

import base64
from enum import Enum
from hmac import compare_digest
from http import HTTPStatus

from flask import Blueprint, Response, abort, jsonify, make_response, request

WRITABLE_PROPERTIES = {
    "cardCount": int,
    "loginCount": int,
    "versionNumber": str,
    "configHash": str,
    "priceHash": str,
}


class Refusal(Enum):
    UNKNOWN_APPLICATION = HTTPStatus.UNAUTHORIZED, 2002, "Invalid application id or secret key"
    INVALID_LOGIN = HTTPStatus.UNAUTHORIZED, 3003, "Invalid login or password"
    OTHER_USER = HTTPStatus.FORBIDDEN, 3029, "A user may update only their own object"
    USER_EXISTS = HTTPStatus.CONFLICT, 3033, "User already exists"
    NO_SESSION = HTTPStatus.UNAUTHORIZED, 3064, "The session is unknown or has expired"
    FILE_EXISTS = HTTPStatus.CONFLICT, 6003, "The file already exists"
    NO_FILE = HTTPStatus.NOT_FOUND, 6007, "The file was not found"
    MALFORMED = HTTPStatus.BAD_REQUEST, 8002, "The request is malformed"


def refuse(refusal):
    status, code, message = refusal.value
    abort(make_response(jsonify(code=code, message=message), status))


def json_body():
    body = request.get_json(silent=True)
    return body if isinstance(body, dict) else refuse(Refusal.MALFORMED)


def text_fields(*names):
    values = [json_body().get(name) for name in names]
    if not all(isinstance(value, str) and value for value in values):
        refuse(Refusal.MALFORMED)
    return values


def account_service(database, application_id, secret_key):
    """The blueprint that answers below /<application id>/<secret key>."""
    service = Blueprint("accounts", __name__, url_prefix="/<application>/<key>")

    @service.url_value_preprocessor
    def check_application(endpoint, values):
        given = f"{values.pop('application')}/{values.pop('key')}"
        if not compare_digest(given.encode(), f"{application_id}/{secret_key}".encode()):
            refuse(Refusal.UNKNOWN_APPLICATION)

    def session_user():
        token = request.headers.get("user-token", "")
        return database.renew_session(token) or refuse(Refusal.NO_SESSION)

    @service.post("/users/register")
    def register():
        return database.register(*text_fields("email", "password")) or refuse(Refusal.USER_EXISTS)

    @service.post("/users/login")
    def login():
        user = database.authenticate(*text_fields("login", "password"))
        if user is None:
            refuse(Refusal.INVALID_LOGIN)
        return {**user, "user-token": database.open_session(user["objectId"])}

    @service.put("/users/<user_id>")
    def update_user(user_id):
        if user_id != session_user():
            refuse(Refusal.OTHER_USER)
        changes = json_body()
        if any(type(value) is not WRITABLE_PROPERTIES.get(name) for name, value in changes.items()):
            refuse(Refusal.MALFORMED)
        return database.update_user(user_id, changes)

    @service.put("/files/binary/<path:path>")
    def upload(path):
        user_id = session_user()
        if request.args.get("overwrite") != "true" and database.file(user_id, path) is not None:
            refuse(Refusal.FILE_EXISTS)
        try:
            content = base64.b64decode(b"".join(request.get_data().split()), validate=True)
        except ValueError:
            refuse(Refusal.MALFORMED)
        database.store_file(user_id, path, content)
        return {"fileURL": f"files/{path}"}

    @service.get("/files/<path:path>")
    def download(path):
        content = database.file(session_user(), path)
        if content is None:
            refuse(Refusal.NO_FILE)
        return Response(content, mimetype="application/octet-stream")

    return service
