"""The three games' card frames, 480 by 680 units, each built around its game's art box."""

import zlib

import numpy as np

from . import scenery
from .canvas import Font, fade, linear, mix, star, vertical

SERIF, ROUNDED = "Vollkorn", "Quicksand"
INK, PAPER, BRASS = "#1c1618", "#f8f1e0", "#e4c478"


def draw_mtg(canvas, card, edition):
    dark, pale = mix(card.colour, INK, 0.6), mix(card.colour, PAPER, 0.82)
    canvas.wash(edition.border)
    canvas.box(
        20, 20, 440, 640, linear((0, 0), (480, 680), card.colour, dark, card.colour), radius=9
    )
    canvas.box(25, 25, 430, 630, line=(fade(BRASS, 0.7), 1), radius=6)
    _art(canvas, card, (40, 76, 400, 296), (BRASS, 2))
    for top in (32, 378):
        canvas.box(34, top, 412, 38, vertical(top, top + 38, PAPER, pale), (dark, 1.5), 8)
    canvas.text(47, 60, card.name, Font(SERIF, 26, bold=True), INK)
    canvas.disc(424, 51, 14, dark, (BRASS, 2))
    canvas.text(424, 57.5, str(card.power), Font(ROUNDED, 19, bold=True), PAPER, 0.5)
    canvas.text(47, 404, card.kind, Font(SERIF, 21, bold=True), INK)
    _symbol(canvas, edition, 418, 397, dark)
    canvas.box(40, 423, 400, 202, vertical(423, 625, PAPER, pale), (dark, 1.5), 4)
    below = canvas.paragraph(55, 457, 372, card.rules, Font(SERIF, 23), INK)
    canvas.stroke([(120, below - 6), (360, below - 6)], fade(dark, 0.4), 1)
    canvas.paragraph(55, below + 26, 372, card.flavour, Font(SERIF, 22, italic=True), dark)
    canvas.text(240, 645, edition.name, Font(SERIF, 15), PAPER, 0.5)


def draw_pkm(canvas, card, edition):
    dark, pale = mix(card.colour, INK, 0.62), mix(card.colour, "#ffffff", 0.6)
    canvas.wash(edition.border)
    with canvas.window(18, 18, 444, 644, 22):
        canvas.wash(linear((0, 0), (200, 644), pale, card.colour, pale))
        for row, column in np.ndindex(23, 16):
            canvas.disc(30 * column + 15 * (row % 2), 30 * row, 1 + row / 4, "#ffffff38")
    canvas.text(42, 57, card.name, Font(ROUNDED, 32, bold=True), dark)
    canvas.box(358, 30, 82, 32, dark, radius=16)
    canvas.text(412, 54, str(card.power), Font(ROUNDED, 22, bold=True), "#ffffff", 0.5)
    with canvas.at(378, 46):
        canvas.blob(
            [(0, 10), (0, 10), (-16, -5), (-4, -12), (0, -3), (4, -12), (16, -5)], "#ff8098"
        )
    _art(canvas, card, (40, 72, 400, 272), ("#ffffff", 5), radius=16)
    canvas.box(38, 364, 404, 184, "#ffffffe8", radius=18)
    canvas.disc(70, 399, 14, card.colour, (dark, 2))
    canvas.text(96, 409, card.kind, Font(ROUNDED, 27, bold=True), dark)
    canvas.stroke([(56, 427), (424, 427)], card.colour, 2)
    canvas.paragraph(56, 460, 370, card.rules, Font(ROUNDED, 21, bold=True), INK)
    canvas.paragraph(48, 578, 384, card.flavour, Font(ROUNDED, 18, bold=True), dark)
    canvas.text(398, 642, edition.name, Font(ROUNDED, 15, bold=True), dark, 1)
    _symbol(canvas, edition, 424, 635, dark)


def draw_ygo(canvas, card, edition):
    dark = mix(card.colour, INK, 0.72)
    canvas.wash(edition.border)
    canvas.polygon(_bevelled(18, 18, 444, 644, 18), vertical(0, 680, dark, card.colour, dark))
    canvas.polygon(_bevelled(26, 26, 428, 628, 15), line=(BRASS, 1.5))
    canvas.polygon(_bevelled(40, 40, 400, 52, 12), "#00000070", (BRASS, 1))
    gilt = vertical(52, 80, "#fffbe8", BRASS)
    canvas.text(240, 76, card.name, Font(SERIF, 31, bold=True), gilt, 0.5)
    for n in range(card.power):
        with canvas.at(240 + 26 * (n - (card.power - 1) / 2), 113):
            canvas.polygon(star(4, 11, 4.5), BRASS)
    _art(canvas, card, (60, 135, 360, 360), (BRASS, 4))
    for x, y in np.ndindex(2, 2):
        with canvas.at(60 + 360 * x, 135 + 360 * y):
            canvas.polygon(star(4, 14, 7), BRASS, (dark, 1.5))
    canvas.polygon(_bevelled(40, 514, 400, 114, 10), PAPER, (BRASS, 2))
    canvas.text(54, 538, card.kind, Font(SERIF, 18, bold=True), dark)
    below = canvas.paragraph(54, 562, 376, card.rules, Font(SERIF, 18), INK)
    canvas.text(54, below + 6, card.flavour, Font(SERIF, 17, italic=True), card.colour)
    canvas.text(240, 646, edition.name, Font(SERIF, 14), BRASS, 0.5)
    _symbol(canvas, edition, 419, 533, dark, 0.8)


DRAW_FACE = {"MTG": draw_mtg, "PKM": draw_pkm, "YGO": draw_ygo}


def _art(canvas, card, box, line, radius=0):
    # Seeded by the name, so that every printing of a card has the same picture.
    random = np.random.default_rng(zlib.crc32(card.name.encode()))
    scale = box[2] / scenery.WIDTH
    with canvas.window(*box, radius), canvas.at(0, 0, scale):
        card.paint(canvas, random)
        scenery.vignette(canvas, box[3] / scale)
    canvas.box(*box, line=line, radius=radius)


def _symbol(canvas, edition, x, y, colour, scale=1):
    with canvas.at(x, y, scale):
        canvas.polygon(edition.symbol, colour, (INK, 1))


def _bevelled(x, y, width, height, cut):
    right, bottom = x + width, y + height
    upper = [(x, y + cut), (x + cut, y), (right - cut, y), (right, y + cut)]
    return upper + [
        (right, bottom - cut),
        (right - cut, bottom),
        (x + cut, bottom),
        (x, bottom - cut),
    ]
