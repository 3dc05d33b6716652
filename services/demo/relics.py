"""The pictures of the YGO cards, 400 units square: things of power in strange places."""

from . import scenery
from .canvas import fade, linear, mix, polar, radial, star, vertical

GOLD = ("#fff4c0", "#e0a838", "#7c4818")


def sigil(canvas, radius, colour):
    """A ring of runes around the origin."""
    canvas.glow(0, 0, 1.7 * radius, colour, 0.7)
    for share, width in ((1, 2.5), (0.95, 0.8), (0.78, 1.5)):
        canvas.disc(0, 0, share * radius, line=(colour, width))
    canvas.polygon([polar(0.78 * radius, n * 3 * 360 / 7) for n in range(7)], line=(colour, 1))
    for n in range(28):
        with canvas.at(*polar(0.865 * radius, n * 360 / 28), radius / 20, n * 360 / 28):
            rune = [polar(1, n * n * 40 + k * (90 + 30 * (n % 4))) for k in range(4)]
            canvas.stroke(rune, colour, 0.2)


def blade(canvas, random):
    scenery.sky(canvas, 380, "#100828", "#481858", "#e0585c")
    scenery.stars(canvas, random, 260)
    with canvas.at(236, 150):
        sigil(canvas, 122, "#ffd080")
    scenery.ridge(canvas, random, 306, 44, "#3c1444", "#b8445c")
    with canvas.at(206, 140, turn=17):
        canvas.glow(0, 90, 130, "#90e0ff", 0.5)
        for side, steel in ((-1, ("#ffffff", "#a8e0ff")), (1, ("#8cb0dc", "#3c5094"))):
            edge = [(0, 0), (side * 22, 0), (side * 17, 200), (0, 246)]
            canvas.polygon(edge, vertical(0, 240, *steel))
        gold = vertical(-24, 16, *GOLD)
        canvas.box(-8, -76, 16, 70, linear((-8, 0), (8, 0), "#8c3c3c", "#280c1c"))
        guard = [(-72, -32), (-34, -14), (0, -22), (34, -14), (72, -32), (46, 6), (0, 16), (-46, 6)]
        canvas.polygon(guard, gold, ("#3c1c10", 1.5))
        for y in (-84, -3):
            canvas.disc(0, y, 11, radial(-3, y - 4, 14, "#e0ffff", "#1888d8"), (GOLD[1], 4))
    scenery.ridge(canvas, random, 356, 22, "#140820", "#0a0414", 0.7)
    scenery.sparks(canvas, random, "#ffc080", bottom=380)


def crystals(canvas, random):
    scenery.sky(canvas, 400, "#040c24", "#0c3c58", "#187c80")
    with canvas.at(160, 168):
        sigil(canvas, 132, "#70f8e8")
    scenery.ridge(canvas, random, 320, 40, "#082438", "#106070", 0.75)
    shards = [(330, 0.42, 20, "#ff88d8"), (126, 0.6, -36, "#a890ff"), (226, 0.72, 27, "#a890ff")]
    for x, size, turn, colour in (*shards, (176, 1.1, -5, "#58e8ff"), (214, 0.34, 52, "#ff88d8")):
        with canvas.at(x, 368, size, turn):
            _shard(canvas, colour)
    scenery.ridge(canvas, random, 368, 14, "#04101c", "#020810", 0.7)
    scenery.sparks(canvas, random, "#a0fff4", bottom=380)


def ringed_world(canvas, random):
    scenery.sky(canvas, 400, "#080620", "#241450", "#10306c")
    for x, y, colour in ((60, 80, "#e048a8"), (350, 290, "#30b8e8"), (140, 250, "#7048e8")):
        canvas.glow(x, y, 190, colour, 0.6)
    scenery.stars(canvas, random, 400, 240)
    with canvas.at(232, 160, turn=-24):
        _rings(canvas)
        bands = ("#ffe8b8", "#f0a060", "#ffdca8", "#d8684c", "#f8c088", "#b84858", "#e89868")
        canvas.disc(0, 0, 92, vertical(-92, 92, *bands))
        canvas.disc(0, 0, 92.5, radial(-36, -46, 156, "#10083000", "#10083020", "#100830f0"))
        with canvas.window(-200, 0, 400, 100), canvas.at(200, 0):
            _rings(canvas)
    scenery.moon(canvas, random, 66, 84, 20)
    for x, top in ((330, 310), (74, 250)):
        scenery.peak(canvas, random, x, top, 0.8, "#c8b8f8", "#342468", "#140c34")
    scenery.ridge(canvas, random, 378, 14, "#0a0620", "#0a0620", 0.7)


def _shard(canvas, colour):
    canvas.glow(0, -140, 150, colour, 0.45)
    rim = [(-40, -206), (-14, -192), (20, -196), (40, -210)]
    tones = (mix(colour, "#ffffff", 0.75), colour, mix(colour, "#101050", 0.6))
    for left, right, tone in zip(rim, rim[1:], tones):
        edge = (fade("#ffffff", 0.55), 1.2)
        face = [(left[0] * 0.6, 20), left, right, (right[0] * 0.6, 20)]
        canvas.polygon(face, vertical(-210, 40, tone, mix(tone, "#101050", 0.7)), edge)
        canvas.polygon([left, (0, -268), right], mix(tone, "#ffffff", 0.35), edge)
    with canvas.at(-14, -192):
        canvas.polygon(star(4, 30, 3), "#ffffff")


def _rings(canvas):
    for radius, width, opacity in ((126, 5, 0.5), (142, 9, 0.9), (160, 4, 0.7), (170, 1.5, 0.6)):
        canvas.oval(0, 0, radius, radius / 4, line=(fade("#ffe8c8", opacity), width))
