"""The web server that `tesmar` talks to, for running on one's own machine."""

from .app import create_app
from .database import Database
from .full_app import create_full_app
from .tls import serve_over_tls

__all__ = ["Database", "create_app", "create_full_app", "serve_over_tls"]
