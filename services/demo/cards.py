"""Writes the demo's cards as a folder for the publisher, and their prices for the host."""

import csv
from pathlib import Path

import cv2

from .backs import BACKS, draw_back
from .canvas import Canvas
from .catalogue import CARDS
from .faces import DRAW_FACE

CARD_UNITS = (480, 680)
PIXELS_PER_UNIT = 1.5
BUY_SHARE = 0.6  # Of the selling price.


def face_path(folder, game, edition, name):
    return Path(folder, game, edition, f"{name}.jpg")


def back_path(folder, game):
    return Path(folder, game, "back.jpg")


def draw_cards(folder):
    for card, edition in _printings():
        path = face_path(folder, edition.game, edition.name, card.name)
        _draw(path, DRAW_FACE[edition.game], card, edition)
    for game in BACKS:
        _draw(back_path(folder, game), draw_back, game)


def write_prices(path):
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as file:
        table = csv.writer(file, lineterminator="\n")
        table.writerow(("cardName", "edition", "buy", "sell"))
        for card, edition in _printings():
            sell = card.price * edition.price_factor
            table.writerow((card.name, edition.name, f"{sell * BUY_SHARE:.2f}", f"{sell:.2f}"))


def _printings():
    return [(card, edition) for card in CARDS for edition in card.editions]


def _draw(path, draw, *subject):
    canvas = Canvas(*CARD_UNITS, PIXELS_PER_UNIT)
    draw(canvas, *subject)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(cv2.imencode(".jpg", canvas.image())[1])
