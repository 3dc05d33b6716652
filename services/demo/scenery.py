"""The elements that the cards' pictures are composed of. A picture is 400 units wide."""

import numpy as np

from .canvas import fade, mix, radial, star, vertical

WIDTH, DEPTH = 400, 600  # The ground reaches below the tallest picture, a card back.
XS = np.linspace(0, WIDTH, 161)


def wobble(random, roughness=0.55):
    """A fractal profile over XS, between -1 and 1."""
    profile = sum(
        roughness**octave * np.interp(XS, np.linspace(0, WIDTH, n), random.uniform(-1, 1, n))
        for octave, n in enumerate((5, 10, 21, 43, 85))
    )
    return profile / np.abs(profile).max()


def sky(canvas, horizon, *colours):
    canvas.wash(vertical(0, horizon, *colours))


def stars(canvas, random, bottom, count=110):
    for x, y, size in random.uniform((0, 0, 0.3), (WIDTH, bottom, 1.1), (count, 3)):
        canvas.disc(x, y, size, fade("#ffffff", 1 - 0.8 * y / bottom))


def sparks(canvas, random, colour, count=22, top=0, bottom=300):
    for x, y, size in random.uniform((0, top, 1.5), (WIDTH, bottom, 5), (count, 3)):
        canvas.glow(x, y, 3 * size, colour, 0.7)
        with canvas.at(x, y):
            canvas.polygon(star(4, size, size / 4), mix(colour, "#ffffff", 0.7))


def sun(canvas, x, y, radius, colour):
    canvas.glow(x, y, 5 * radius, colour, 0.9)
    canvas.disc(x, y, radius, vertical(y - radius, y + radius, "#fffdf2", colour))


def moon(canvas, random, x, y, radius):
    sun(canvas, x, y, radius, "#cfe3ff")
    for dx, dy, size in radius * random.uniform((-0.55, -0.55, 0.05), (0.55, 0.55, 0.2), (9, 3)):
        canvas.disc(x + dx, y + dy, size, "#7f9ccc30")


def clouds(canvas, random, top, bottom, colour, count=5):
    for x, y, size in random.uniform((0, top, 0.6), (WIDTH, bottom, 1.4), (count, 3)):
        with canvas.at(x, y, size), canvas.window(-70, -50, 140, 50):
            paint = vertical(14, 50, colour, mix(colour, "#9a8fc8", 0.25))
            for across, radius in ((22, 12), (42, 22), (70, 31), (98, 19), (118, 10)):
                canvas.disc(across, 49, radius, paint)


def aurora(canvas, random, level, colour):
    hem = level + 32 * np.sin(XS / 62 + random.uniform(0, 6)) + 6 * wobble(random, 0.3)
    for x, y, height in zip(XS, hem, 85 + 40 * wobble(random, 0.9)):
        paint = vertical(y - height, y, "#b05cff00", fade(colour, 0.1), fade(colour, 0.42))
        canvas.box(x - 2.5, y - height, 5, height, paint)


def ridge(canvas, random, level, height, colour, mist, roughness=0.55):
    """A range of hills that fades downward into mist. Returns its skyline over XS."""
    skyline = level + height * wobble(random, roughness)
    paint = vertical(level - height, level + height + 55, colour, mist)
    canvas.polygon([*zip(XS, skyline), (WIDTH, DEPTH), (0, DEPTH)], paint)
    return skyline


def peak(canvas, random, x, top, spread, lit, shaded, mist):
    """One mountain, lit from the left."""
    drop = np.linspace(0, 220, 18)

    def flank(slope):
        return list(zip(x + slope * drop + random.uniform(-7, 7, 18) * (drop > 0), top + drop))

    left, spine, right = flank(-spread), flank(0.12), flank(spread)
    canvas.polygon(left + right[::-1], vertical(top, top + 190, lit, mist))
    canvas.polygon(spine + right[::-1], vertical(top, top + 190, shaded, mist))


def pine(canvas, x, y, height, colour):
    side = []
    for tier in range(1, 8):
        side += [(0.03 * tier + 0.02, tier / 7.6 - 1), (0.013 * tier, tier / 7.6 - 1.02)]
    side += [(0.015, -0.09), (0.015, 0.1)]
    with canvas.at(x, y, height):
        canvas.polygon([(0, -1), *side, *((-dx, dy) for dx, dy in side[::-1])], colour)


def forest(canvas, random, level, height, colour, count):
    skyline = ridge(canvas, random, level, 12, colour, colour, 0.3)
    for index in random.integers(len(XS), size=count):
        pine(canvas, XS[index], skyline[index] + 2, height * random.uniform(0.5, 1), colour)


def water(canvas, random, level, colours, glint_x, glint):
    canvas.box(0, level, WIDTH, DEPTH - level, vertical(level, 300, *colours))
    canvas.glow(glint_x, level + 8, 70, glint, 0.4)
    for depth in random.uniform(2, 110, 90):
        x = glint_x + random.normal(0, 12 + depth / 2)
        half = random.uniform(3, 9 + depth / 6)
        canvas.oval(
            x, level + depth, half, 0.5 + depth / 130, fade(glint, random.uniform(0.2, 0.8))
        )


def birds(canvas, random, x, y, colour):
    for dx, dy, size in random.uniform((-45, -22, 0.6), (45, 22, 1.2), (6, 3)):
        with canvas.at(x + dx, y + dy, size, turn=dx / 3):
            canvas.blob([(-8, -2), (-8, -2), (-3, -5), (0, 0), (3, -5), (8, -2), (0, 2)], colour)


def vignette(canvas, height):
    canvas.wash(radial(WIDTH / 2, height / 2, 290, "#00000000", "#00000000", "#05001460"))
