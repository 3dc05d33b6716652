"""Running a WSGI application on the loopback interface, over real TLS."""

import ssl
import threading
from contextlib import contextmanager
from typing import NamedTuple

import trustme
from werkzeug.serving import WSGIRequestHandler, make_server

SHUTDOWN_POLL_SECONDS = 0.02


class RunningServer(NamedTuple):
    host: str  # the value for `config.webServerHost`
    ca_file: str  # the value for `config.caBundle`


class QuietHandler(WSGIRequestHandler):
    def log(self, *_):
        """Logs nothing: addresses hold keys and access values."""


@contextmanager
def serve_over_tls(app, port=0):
    """Serves `app` on a thread as `localhost` and `www.localhost`, by default on a free port.

    The certificate comes from an authority made for this run, whose key is never stored.
    """
    authority = trustme.CA()
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    authority.issue_cert("localhost", "www.localhost").configure_cert(context)
    server = make_server(
        "127.0.0.1", port, app, threaded=True, request_handler=QuietHandler, ssl_context=context
    )
    # Shake hands on the request's thread, so that one silent client does not hold up the rest.
    server.socket.do_handshake_on_connect = False

    thread = threading.Thread(target=server.serve_forever, args=[SHUTDOWN_POLL_SECONDS])
    thread.start()
    try:
        with authority.cert_pem.tempfile() as ca_file:
            yield RunningServer(f"localhost:{server.port}", ca_file)
    finally:
        server.shutdown()
        thread.join()
