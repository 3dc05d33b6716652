"""What can go wrong between the program and the server, as WSGI applications."""

import gzip
import threading

from werkzeug.utils import redirect
from werkzeug.wrappers import Request, Response

#: More than any buffer holds back, so the client has begun to write when the fault comes.
PART = b"x" * 200_000


class Network:
    """Stands before an application: notes each request, and lets `faults` answer by file name."""

    def __init__(self, application):
        self.application = application
        self.urls = []
        self.faults = {}
        self.released = threading.Event()

    @property
    def names(self):
        return [url.rpartition("/")[2] for url in self.urls]

    def __call__(self, environ, start_response):
        host, path = environ["HTTP_HOST"].partition(":")[0], environ["PATH_INFO"]
        self.urls.append(host + path)
        environ["released"] = self.released
        return self.faults.get(path.rpartition("/")[2], self.application)(environ, start_response)


error_page = Response("Try again later", 503)
to_plain_http = redirect("http://localhost:1/")
no_content = Response(status=204)
half_a_gzip_stream = Response(gzip.compress(PART)[:100], headers={"Content-Encoding": "gzip"})


@Request.application
def particular_server(request):
    """Serves only a client that names itself, and compresses wherever it may."""
    if "User-Agent" not in request.headers:
        return Response(status=403)
    if "gzip" in request.accept_encodings:
        return Response(gzip.compress(PART), headers={"Content-Encoding": "gzip"})
    return Response(PART)


def short_body(environ, start_response):
    start_response("200 OK", [("Content-Length", str(len(PART) + 1))])
    yield PART


def cut_body(environ, start_response):
    """No length is announced, and the chunk that would end the body never comes."""
    start_response("200 OK", [])
    yield PART
    raise ConnectionResetError


def stalled_body(environ, start_response):
    start_response("200 OK", [("Content-Length", str(2 * len(PART)))])
    yield PART
    environ["released"].wait()


def without_length(body):
    def reply(environ, start_response):
        start_response("200 OK", [])
        yield body

    return reply
