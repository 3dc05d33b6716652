"""What the scanner measures on a card, taken from a picture in place of a camera frame."""

from dataclasses import dataclass

import cv2
import lumeni
import numpy as np

from .pictures import CARD_SIZE, Picture

# For each game: the art box within the straightened card, and the shape of its hash.
ART_BOXES = {
    "MTG": (np.s_[83:362, 58:421], (8, 8)),
    "PKM": (np.s_[70:340, 45:435], (8, 8)),
    "YGO": (np.s_[150:485, 70:410], (8, 10)),
}
PREVIEW_SIZE = (960, 1360)
TEXT_BOX = np.s_[758:1300, 30:919]  # Within the preview.
SURFACE = (128, 128, 128)  # Stands in for the unknown table that the preview shows around a card.
BORDER_WIDTH = 4
WHITE_BORDER_ABOVE = 120


@dataclass(frozen=True)
class Fingerprint:
    picture: Picture
    art_hash: int
    text_hash: int
    border: str


def fingerprint(picture):
    card = picture.read()
    return Fingerprint(picture, art_hash(card, picture.game), text_hash(card), border_colour(card))


def art_hash(card, game):
    box, shape = ART_BOXES[game]
    return int(lumeni.pack_phash(lumeni.phash(card[box], shape)))


def text_hash(card):
    grown = np.float32(lumeni.grow_polygon(*_corners(CARD_SIZE)))
    transform = cv2.getPerspectiveTransform(grown, np.float32(_corners(PREVIEW_SIZE)))
    preview = cv2.warpPerspective(card, transform, PREVIEW_SIZE, borderValue=SURFACE)
    return int(lumeni.dhash(preview[TEXT_BOX]))


def border_colour(card):
    grey = cv2.cvtColor(card, cv2.COLOR_BGR2GRAY)
    rim = np.ones(grey.shape, bool)
    rim[BORDER_WIDTH:-BORDER_WIDTH, BORDER_WIDTH:-BORDER_WIDTH] = False
    return "White" if grey[rim].mean() > WHITE_BORDER_ABOVE else "Black"


def _corners(size):
    width, height = size
    return [(0, 0), (width, 0), (width, height), (0, height)]
