"""Ways for a test to come between the program and the server."""

import socket
import threading
from contextlib import contextmanager

import pytest
from werkzeug.wrappers import Request, Response

import config


class Line:
    """WSGI middleware that can hold requests back, refuse them, or lose their replies."""

    def __init__(self, app):
        self._app = app
        self.requests = []
        self.open = threading.Event()
        self.open.set()
        self.refusing = self.losing_replies = False

    def __call__(self, environ, start_response):
        request = Request(environ)
        self.requests.append(f"{request.method} {request.full_path}")
        self.open.wait()
        if self.losing_replies:
            Response.from_app(self._app, environ, buffered=True)
        elif self.refusing:
            request.get_data()
        else:
            return self._app(environ, start_response)
        page = Response(f"No gateway for {request.full_path} ".encode() + b"\xff", 502)
        return page(environ, start_response)


@contextmanager
def server_down():
    with socket.socket() as deaf, pytest.MonkeyPatch.context() as patch:
        deaf.bind(("127.0.0.1", 0))
        host = f"localhost:{deaf.getsockname()[1]}"
        patch.setattr(config, "webServerHost", host)
        patch.setattr(config, "backendUrl", f"https://{host}")
        yield
