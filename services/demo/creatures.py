"""The pictures of the PKM cards, 400 by 272 units each: small round creatures outdoors."""

from . import scenery
from .canvas import mix, radial, star, vertical

INK = "#2c1c38"
OUTLINE = (INK, 2.4)


def fire_newt(canvas, random):
    scenery.sky(canvas, 200, "#4c2c7c", "#f0687c", "#ffd08c")
    scenery.sun(canvas, 66, 112, 27, "#ffe0a0")
    scenery.ridge(canvas, random, 160, 38, "#9c3c70", "#f8947c")
    scenery.ridge(canvas, random, 218, 14, "#54244c", "#2c1434")
    with canvas.at(226, 166):
        canvas.blob([(30, 60), (116, 60), (112, -22), (90, 26), (30, 16)], "#e0502c", OUTLINE)
        with canvas.at(-36, -44, 0.75, turn=-32):
            _flame(canvas)
        with canvas.at(36, -44, 0.75, turn=32):
            _flame(canvas)
        with canvas.at(0, -48, 1.15):
            _flame(canvas)
        _critter(canvas, "#f06434", "#ffe4b0")
    scenery.sparks(canvas, random, "#ffc060", 14, bottom=200)


def sprout(canvas, random):
    scenery.sky(canvas, 190, "#2c8cdc", "#9cdcf4", "#f4fce0")
    scenery.clouds(canvas, random, 40, 130, "#ffffff")
    scenery.ridge(canvas, random, 165, 24, "#58a8a0", "#c8ecc0", 0.3)
    scenery.forest(canvas, random, 200, 84, "#1f6c54", 12)
    scenery.ridge(canvas, random, 218, 9, "#78c44c", "#2c7c3c", 0.2)
    with canvas.at(148, 170):
        for turn, size in ((-48, 0.85), (46, 0.95), (-4, 1.1)):
            with canvas.at(0, -52, size, turn):
                leaf = [(0, 0), (0, 0), (-34, -44), (0, -88), (0, -88), (34, -44)]
                canvas.blob(leaf, vertical(-88, 0, "#8ce05c", "#14743c"), OUTLINE)
                canvas.stroke([(0, 0), (0, -62)], "#d8f8a0", 2)
        _critter(canvas, "#f4e4c4", "#ffffff")
    for x, y in random.uniform((236, 226), (396, 268), (12, 2)):
        with canvas.at(x, y, turn=x):
            canvas.blob(star(5, 11, 1), "#fff4f8")
            canvas.disc(0, 0, 2.2, "#ffb020")


def puffer(canvas, random):
    scenery.sky(canvas, 272, "#68e0e0", "#1884bc", "#0c2c6c")
    for x in (10, 90, 190, 300):
        shaft = [(x, 0), (x + 34, 0), (x + 130, 272), (x + 50, 272)]
        canvas.polygon(shaft, vertical(0, 250, "#ffffff60", "#ffffff00"))
    scenery.ridge(canvas, random, 222, 34, "#124c8c", "#0c2c6c")
    for x, height in ((26, 190), (58, 130), (92, 160), (376, 110)):
        fronds = [(x - 10, 290), (x - 24, 272 - height / 2), *[(x + 8, 272 - height)] * 2]
        canvas.blob([*fronds, (x - 2, 272 - height / 2), (x + 20, 290)], "#083c50")
    with canvas.at(252, 126, turn=-12):
        for turn in (-105, -75, -45, 45, 75, 105):
            with canvas.at(0, 0, turn=turn):
                canvas.oval(0, -76, 12, 30, vertical(-106, -50, "#ffd040", "#fff8d8"), OUTLINE)
        _critter(canvas, "#ffb8a0", "#fff4e4")
    for x, y, radius in random.uniform((0, 0, 2), (180, 240, 10), (16, 3)):
        canvas.disc(x, y, radius, "#ffffff28", ("#ffffffb0", 1))


def moth(canvas, random):
    scenery.sky(canvas, 240, "#100c38", "#40287c", "#a860ac")
    scenery.stars(canvas, random, 200)
    scenery.moon(canvas, random, 338, 56, 30)
    scenery.forest(canvas, random, 250, 66, "#180f38", 30)
    with canvas.at(166, 134, 0.85, turn=10):
        canvas.glow(0, 0, 210, "#ffe890", 0.6)
        for side in (-1, 1):
            for turn, size in ((122, 0.72), (62, 1)):
                with canvas.at(0, 0, size, side * turn):
                    canvas.oval(0, -104, 46, 62, vertical(-166, -40, "#ffe070", "#f078a0"), OUTLINE)
                    canvas.disc(0, -124, 17, "#58349c", ("#fff8e0", 5))
            canvas.stroke([(side * 14, -52), (side * 20, -84), (side * 34, -100)], *OUTLINE)
            canvas.disc(side * 34, -100, 8, "#fff4a0", OUTLINE)
        _critter(canvas, "#a888e8", "#fff4fc")
    scenery.sparks(canvas, random, "#ffe890", 12)


def _flame(canvas):
    canvas.glow(0, -30, 80, "#ffc040")
    tongue = [(-32, 6), (-26, -38), (-4, -48), (4, -80), (4, -80), (30, -38), (30, 6)]
    for size, colour in ((1, "#ff8c28"), (0.72, "#ffd040"), (0.42, "#fffbe0")):
        with canvas.at(0, 0, size):
            canvas.blob(tongue, colour)


def _critter(canvas, coat, belly):
    """The body and face that all the creatures share, centred on the origin."""
    shade = mix(coat, INK, 0.3)
    for side in (-1, 1):
        canvas.oval(side * 34, 62, 21, 12, shade, OUTLINE)
    fur = radial(-24, -34, 125, mix(coat, "#ffffff", 0.4), coat, shade)
    canvas.blob([(-54, -60), (54, -60), (82, 66), (-82, 66)], fur, OUTLINE)
    canvas.oval(0, 39, 34, 22, belly)
    for side in (-1, 1):
        canvas.oval(side * 27, -12, 11, 14, INK)
        canvas.disc(side * 27 - 3.5, -18, 4.4, "#ffffff")
        canvas.disc(side * 27 + 4, -6, 2, "#ffffffc0")
        canvas.oval(side * 46, 8, 10, 6, "#ff507880")
        canvas.oval(side * 38, 33, 10, 8, coat, (INK, 1.8))
    canvas.blob([(-10, 0), (-10, 0), (10, 0), (10, 0), (7, 13), (-7, 13)], "#8c2444", (INK, 1.8))
