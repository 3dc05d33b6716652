"""The three games' card backs, 480 by 680 units.

None is symmetric: a symmetric picture has many frequencies near zero, whose hash bits are noise.
"""

import numpy as np

from . import relics, scenery
from .canvas import Font, star
from .catalogue import BLACK, WHITE
from .faces import BRASS, ROUNDED, SERIF


def _night_peaks(canvas, random):
    scenery.sky(canvas, 420, "#0a0e30", "#2c3478", "#c87c78")
    scenery.stars(canvas, random, 330, 200)
    with canvas.at(262, 138, turn=12):
        canvas.glow(0, 0, 190, BRASS)
        canvas.disc(0, 0, 62, line=(BRASS, 3))
        canvas.polygon(star(8, 58, 18), BRASS)
        canvas.polygon(star(4, 96, 16), "#fff8dc")
    for x, top in ((340, 262), (96, 176), (220, 290)):
        scenery.peak(canvas, random, x, top, 0.75, "#f8e0d0", "#383470", "#242458")
    scenery.forest(canvas, random, 410, 70, "#161840", 40)
    scenery.forest(canvas, random, 462, 110, "#0a0c24", 16)
    canvas.text(200, 530, "WAYFARER", Font(SERIF, 50, bold=True), BRASS, 0.5)


def _balloons(canvas, random):
    scenery.sky(canvas, 590, "#14509c", "#48a8e4", "#ffe4c4")
    scenery.clouds(canvas, random, 60, 480, "#ffffff", 11)
    for x, y, size, colour in ((310, 116, 0.55, "#ffc838"), (146, 206, 1.15, "#d02c54")):
        with canvas.at(x, y, size, turn=-6):
            canvas.polygon([(-20, 84), (20, 84), (11, 116), (-11, 116)], line=("#40283c", 1.5))
            canvas.box(-14, 112, 28, 20, "#70442c", radius=4)
            for half, cloth in ((84, colour), (56, "#fff8ec"), (24, colour)):
                neck = [(half / 4, 88)] * 2 + [(-half / 4, 88)] * 2
                canvas.blob([(-half, 24), (-half, -84), (half, -84), (half, 24), *neck], cloth)
    canvas.text(200, 530, "Little Wilds", Font(ROUNDED, 56, bold=True), "#14407c", 0.5)


def _eclipse(canvas, random):
    scenery.sky(canvas, 590, "#08141c", "#104044", "#08141c")
    scenery.stars(canvas, random, 590, 200)
    with canvas.at(200, 250):
        relics.sigil(canvas, 176, BRASS)
    scenery.sun(canvas, 186, 232, 92, "#ffd890")
    canvas.disc(216, 208, 82, "#0a1c24")
    scenery.moon(canvas, random, 318, 318, 26)
    scenery.moon(canvas, random, 84, 104, 18)
    canvas.text(200, 530, "SEVEN SEALS", Font(SERIF, 46, bold=True), BRASS, 0.5)


BACKS = {"MTG": (_night_peaks, BLACK), "PKM": (_balloons, WHITE), "YGO": (_eclipse, BLACK)}


def draw_back(canvas, game):
    paint, border = BACKS[game]
    canvas.wash(border)
    with canvas.window(20, 20, 440, 640, 14), canvas.at(0, 0, 440 / scenery.WIDTH):
        paint(canvas, np.random.default_rng(1))
    canvas.box(30, 30, 420, 620, line=(BRASS, 2), radius=8)
