"""The pictures of the MTG cards, 400 by 296 units each."""

from . import scenery
from .canvas import fade, linear, vertical

LAMP = "#ffd98a"


def lighthouse(canvas, random):
    scenery.sky(canvas, 205, "#141a4a", "#53307c", "#d9607a", "#ffc48a")
    scenery.stars(canvas, random, 120)
    scenery.sun(canvas, 92, 186, 27, "#ffcf8a")
    scenery.ridge(canvas, random, 204, 13, "#7a3f7c", "#c96c82")
    scenery.water(canvas, random, 208, ("#b8608a", "#34296a", "#121538"), 92, "#ffe0a8")
    canvas.polygon([(292, 66), (0, 8), (0, 92)], linear((292, 0), (0, 0), "#fff2c0d0", "#fff2c008"))
    with canvas.at(292, 196):
        stone = linear((-20, 0), (20, 0), "#fff0dc", "#e8b4a8", "#5c4478")
        canvas.polygon([(-22, 4), (-12, -116), (12, -116), (22, 4)], stone)
        for y in (-30, -78):
            low, high = 21.6 + y / 12, 20 + y / 12
            canvas.polygon([(-low, y), (-high, y - 20), (high, y - 20), (low, y)], "#a81f45c0")
        canvas.glow(0, -130, 75, LAMP, 1)
        canvas.box(-9, -140, 18, 21, "#fffbe0", ("#2a1a3c", 1.5))
        canvas.box(-18, -120, 36, 6, "#2a1a3c", radius=2)
        canvas.polygon([(-15, -139), (0, -157), (15, -139)], "#2a1a3c")
    cliff = [(178, 296), (204, 252), (226, 244), (240, 210), (262, 194), (330, 190), (352, 204)]
    canvas.polygon([*cliff, (400, 198), (400, 296)], vertical(190, 296, "#33204e", "#0c0a20"))
    canvas.polygon([*cliff[:5], (256, 222), (238, 256), (218, 266), (206, 296)], "#c8688040")
    scenery.birds(canvas, random, 165, 128, "#2a1a3c")


def aurora_pass(canvas, random):
    scenery.sky(canvas, 230, "#050a26", "#0b2c52", "#1a7480")
    scenery.stars(canvas, random, 200, 170)
    scenery.aurora(canvas, random, 72, "#5ce0ff")
    scenery.aurora(canvas, random, 112, "#5cffb0")
    for x, top in ((335, 122), (40, 140), (150, 88)):
        scenery.peak(canvas, random, x, top, 0.85, "#f2fdff", "#4270a8", "#123c5c")
    scenery.forest(canvas, random, 252, 38, "#0d3048", 70)
    scenery.forest(canvas, random, 286, 66, "#04101f", 16)
    canvas.glow(282, 272, 70, "#ff9a3c", 0.9)
    canvas.polygon([(254, 284), (282, 246), (314, 284)], vertical(246, 284, "#ff8a3c", LAMP))
    canvas.polygon([(273, 284), (282, 256), (292, 284)], "#fff8dc")


def volcano(canvas, random):
    scenery.sky(canvas, 240, "#1a0718", "#6c1428", "#e8562a", "#ffc060")
    for step in range(46):
        x, y = 238 - step**1.42 + random.normal(0, step / 2.5), 104 - 2.3 * step
        canvas.disc(x, y, 9 + step * 0.7, vertical(y - 30, y + 30, "#2c1024e0", "#a83430b0"))
    scenery.ridge(canvas, random, 212, 26, "#8c2434", "#e8703c")
    canvas.glow(240, 104, 120, "#ffb040", 1)
    cone = [(60, 296), (150, 216), (196, 156), (218, 108), (238, 114), (262, 105), (292, 166)]
    rock = linear((150, 0), (340, 0), "#5c1a2c", "#1c0a18")
    canvas.polygon([*cone, (346, 222), (400, 250), (400, 296)], rock)
    for drift in (-3.6, -1.2, 0.7, 2.6):
        steps = random.normal((drift, 6), (2.6, 1), (26, 2))
        flow = (240 + 4 * drift, 109) + steps.cumsum(axis=0)
        for colour, width in (("#ff401830", 11), ("#ff7020", 4), ("#ffe890", 1.3)):
            canvas.stroke(flow, colour, width)
    scenery.ridge(canvas, random, 270, 22, "#14060f", "#2c0a14", 0.7)
    scenery.sparks(canvas, random, "#ff9a3c", 26, bottom=220)


def citadel(canvas, random):
    scenery.sky(canvas, 260, "#0a1034", "#27408c", "#8aa4dc")
    scenery.stars(canvas, random, 190)
    scenery.moon(canvas, random, 176, 108, 70)
    scenery.ridge(canvas, random, 215, 34, "#40559c", "#93a8dc")
    wall = "#121634"
    for x, top, half in ((92, 150, 9), (114, 112, 10), (142, 72, 12), (170, 128, 9), (196, 152, 8)):
        canvas.box(x - half, top, 2 * half, 120, wall)
        canvas.polygon(
            [(x - half - 4, top + 1), (x, top - 4 * half), (x + half + 4, top + 1)], wall
        )
        for y in range(top + 12, 176, 27):
            canvas.glow(x, y + 4, 14, LAMP, 0.6)
            canvas.box(x - 2, y, 4, 9, LAMP, radius=2)
    crag = [(20, 296), (58, 232), (84, 206), (86, 180), (204, 182), (208, 210), (232, 236)]
    canvas.polygon([*crag, (262, 296)], vertical(200, 296, wall, "#38488c"))
    canvas.box(204, 204, 196, 7, wall)
    for x in range(244, 400, 42):
        pier = [
            (x - 21, 210),
            (x - 6, 222),
            (x - 5, 296),
            (x + 5, 296),
            (x + 6, 222),
            (x + 21, 210),
        ]
        canvas.polygon(pier, vertical(210, 296, wall, "#5468ac"))
    scenery.forest(canvas, random, 292, 50, "#080a1e", 26)
    scenery.birds(canvas, random, 300, 86, "#0a0e28")


def dunes(canvas, random):
    scenery.sky(canvas, 200, "#1c6c8c", "#6cc0bc", "#ffe4a8")
    scenery.sun(canvas, 300, 72, 26, "#fff0b8")
    scenery.clouds(canvas, random, 60, 150, "#fff6e4", 3)
    scenery.ridge(canvas, random, 188, 15, "#e8a868", "#ffd898", 0.15)
    for x, top, half in ((112, 44, 21), (196, 126, 11), (44, 138, 9)):
        tip, shoulder = (x, top), top + 1.4 * half
        canvas.polygon([tip, (x - 0.7 * half, shoulder), (x - half, 240), (x + 4, 240)], "#52283c")
        sunlit = [tip, (x + 0.7 * half, shoulder), (x + half, 240), (x + 3, 240), (x + 2, shoulder)]
        canvas.polygon(sunlit, vertical(top, 240, "#ffd890", "#c8683c"))
        canvas.glow(x - half / 4, shoulder + half, 1.5 * half, "#70fff0", 1)
        canvas.disc(x - half / 4, shoulder + half, half / 5, "#eafffc")
    scenery.ridge(canvas, random, 220, 20, "#c8683c", "#f8b868", 0.12)
    scenery.ridge(canvas, random, 264, 24, "#70303c", "#b8583c", 0.12)
    scenery.birds(canvas, random, 250, 124, "#52283c")


def voyage(canvas, random):
    scenery.sky(canvas, 215, "#1a4c94", "#5ca8d4", "#ffe8c4")
    scenery.sun(canvas, 330, 168, 20, "#ffe8a8")
    scenery.clouds(canvas, random, 50, 170, "#fffaf0", 6)
    scenery.ridge(canvas, random, 208, 16, "#5880ac", "#b4ccd8")
    scenery.water(canvas, random, 212, ("#58b0c0", "#14588c", "#08244c"), 330, "#fff4d0")
    with canvas.at(160, 240, turn=-4):
        for x, top, half in ((-50, -128, 24), (54, -138, 26), (0, -186, 34)):
            canvas.stroke([(x, 0), (x, top)], "#2a1620", 3)
            canvas.polygon([(x, top), (x - 26, top + 3), (x, top + 9)], "#ffd060")
            for y, w, h in ((0.9 * top, 0.7 * half, -0.3 * top), (0.57 * top, half, -0.42 * top)):
                left, right = [(x - w, y + h)] * 2 + [(x - w, y)] * 2, [(x + w, y)] * 2
                belly = [(x + w + 16, y + h / 2), *[(x + w, y + h)] * 2, (x, y + h - 12)]
                canvas.blob(
                    left + right + belly, linear((x - w, 0), (x + w, 0), "#7c1428", "#f8603c")
                )
        canvas.stroke(
            [(124, -34), (54, -136), (0, -184), (-50, -126), (-88, -28)], "#2a162090", 0.8
        )
        hull = [(-92, -30), (-56, -26), (-52, -14), (70, -14), (126, -35), (66, 18), (-72, 18)]
        canvas.polygon(hull, vertical(-30, 18, "#5c3028", "#180e1c"))
        for x in range(-50, 60, 18):
            canvas.disc(x, -3, 2.3, LAMP)
    scenery.ridge(canvas, random, 256, 6, "#1c6c9c", "#08244c", 0.5)
    scenery.ridge(canvas, random, 282, 8, "#10487c", "#061838", 0.5)


def grove(canvas, random):
    scenery.sky(canvas, 260, "#0c3c3c", "#58a874", "#e8f4a8")
    scenery.sun(canvas, 250, 116, 24, "#f8ffc0")
    scenery.ridge(canvas, random, 160, 34, "#58a07c", "#d0eca8")
    scenery.forest(canvas, random, 196, 48, "#5c9c74", 60)
    scenery.forest(canvas, random, 232, 72, "#2c6c58", 24)
    for x in (-40, 70, 170, 330):
        beam = vertical(116, 296, "#f8ffc070", fade("#f8ffc0", 0))
        canvas.polygon([(250, 116), (x, 296), (x + 50, 296)], beam)
    scenery.forest(canvas, random, 278, 40, "#08241f", 8)
    for x, height in ((28, 300), (98, 215), (372, 255)):
        scenery.pine(canvas, x, 292, height, "#08241f")
    scenery.sparks(canvas, random, "#e8ff70", 24, top=150)
