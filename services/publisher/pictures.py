"""Finds and reads the pictures of a cards folder."""

import hashlib
import sys
from dataclasses import dataclass
from pathlib import Path

import cv2
import numpy as np

from preferences import GAMES

LAYOUT = "GAME/Edition/Card name.jpg (GAME is MTG, PKM or YGO)"
SUFFIXES = (".jpg", ".jpeg", ".png")
BACK_NAME = "back"
CARD_SIZE = (480, 680)  # What the scanner straightens a card to.


class CardFolderError(Exception):
    """The cards folder cannot be published; the message says what to mend."""


@dataclass(frozen=True)
class Picture:
    """The picture of a card's face or, without an edition, of a game's card back."""

    path: Path
    game: str
    edition: str | None

    @property
    def name(self):
        return self.path.stem

    @property
    def is_back(self):
        return self.edition is None

    def read(self):
        """The card as the scanner would see it once straightened, in BGR."""
        try:
            image = cv2.imdecode(np.fromfile(self.path, np.uint8), cv2.IMREAD_COLOR)
        except (OSError, cv2.error):
            image = None
        if image is None:
            raise CardFolderError(f"Cannot read the picture {self.path}: replace or remove it.")
        return cv2.resize(image, CARD_SIZE, interpolation=cv2.INTER_AREA)


def find_pictures(folder):
    """All pictures of the folder, in the order of game, edition and name."""
    pictures = []
    for entry in _entries(folder) if folder.is_dir() else []:
        if entry.name in GAMES:
            pictures += [_picture_at(path, folder) for path in _picture_paths(entry)]
        else:
            _skip(entry, "it is no folder called MTG, PKM or YGO")
    if all(picture.is_back for picture in pictures):
        raise CardFolderError(f"No card pictures in {folder}: lay them out as {LAYOUT}.")
    return pictures


def signature(pictures):
    """A text that changes when a picture is added, removed, renamed or rewritten."""
    digest = hashlib.sha256()
    for picture in pictures:
        status = picture.path.stat()
        facts = (picture.game, picture.edition, picture.name, status.st_size, status.st_mtime_ns)
        digest.update(repr(facts).encode())
    return digest.hexdigest()


def _entries(folder):
    return sorted(path for path in folder.iterdir() if not path.name.startswith("."))


def _picture_paths(path):
    """Those at or below `path`, through links too."""
    if not path.exists():
        _skip(path, "the link leads nowhere")
    elif not path.is_dir():
        if path.suffix.lower() in SUFFIXES:
            yield path
        else:
            _skip(path, "it is no JPEG or PNG picture")
    elif any(path.samefile(above) for above in path.parents):
        _skip(path, "the link leads in a circle")
    else:
        for entry in _entries(path):
            yield from _picture_paths(entry)


def _skip(path, reason):
    print(f"Skipped {_shown(path)}: {reason}.", file=sys.stderr)


def _shown(path):
    return bytes(path).decode(errors="backslashreplace")


def _picture_at(path, folder):
    name = path.relative_to(folder)
    if _shown(name) != str(name):
        raise CardFolderError(f"Rename {_shown(path)}: its name is not UTF-8.")
    game, *editions, _ = name.parts
    if len(editions) == 1:
        return Picture(path, game, editions[0])
    if not editions and path.stem.lower() == BACK_NAME:
        return Picture(path, game, None)
    raise CardFolderError(f"Move {path}: pictures are laid out as {LAYOUT}.")
