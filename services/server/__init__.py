"""The web server that `tesmar` talks to, for running on one's own machine."""

from .app import create_app
from .tls import serve_over_tls

__all__ = ["create_app", "serve_over_tls"]
