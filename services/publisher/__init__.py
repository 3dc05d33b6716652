"""Turns a folder of card pictures into the files that the web server offers."""

from .pictures import CardFolderError
from .site import publish

__all__ = ["CardFolderError", "publish"]
