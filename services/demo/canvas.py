"""A few vector drawing operations on top of cairo. Colours are "#rrggbb" or "#rrggbbaa"."""

import math
from contextlib import contextmanager
from typing import NamedTuple

import cairo
import cv2
import numpy as np


class Font(NamedTuple):
    family: str
    size: float
    bold: bool = False
    italic: bool = False


def mix(first, second, share):
    """The opaque colour that lies `share` of the way from the first to the second."""
    blend = np.multiply(_rgba(first), 1 - share) + np.multiply(_rgba(second), share)
    return "#" + bytes(round(255 * channel) for channel in blend[:3]).hex()


def fade(colour, opacity):
    return f"{colour[:7]}{round(255 * opacity):02x}"


def linear(start, end, *colours):
    return _with_stops(cairo.LinearGradient(*start, *end), colours)


def vertical(top, bottom, *colours):
    return linear((0, top), (0, bottom), *colours)


def radial(x, y, radius, *colours):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), colours)


def polar(radius, degrees):
    """The point at that distance from the origin, that many degrees clockwise from upward."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, outer, inner):
    return [polar(inner if n % 2 else outer, 180 * n / points) for n in range(2 * points)]


class Canvas:
    """Each shape takes a `fill` (colour or gradient), a `line` (colour, width), or both."""

    def __init__(self, width, height, scale):
        size = round(width * scale), round(height * scale)
        self._surface = cairo.ImageSurface(cairo.FORMAT_RGB24, *size)
        self._pen = cairo.Context(self._surface)
        self._pen.scale(scale, scale)
        self._pen.set_line_join(cairo.LINE_JOIN_ROUND)
        self._pen.set_line_cap(cairo.LINE_CAP_ROUND)
        options = cairo.FontOptions()  # Fixed, so that the desktop's settings change nothing.
        options.set_antialias(cairo.ANTIALIAS_GRAY)
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        self._pen.set_font_options(options)

    def image(self):
        self._surface.flush()
        shape = self._surface.get_height(), self._surface.get_width(), 4
        pixels = np.ndarray(shape, np.uint8, self._surface.get_data())
        return cv2.cvtColor(pixels, cv2.COLOR_BGRA2BGR)

    @contextmanager
    def at(self, x, y, scale=1, turn=0):
        """Moves the origin, for the drawing inside the `with`; `turn` is in degrees."""
        self._pen.save()
        self._pen.translate(x, y)
        self._pen.scale(scale, scale)
        self._pen.rotate(math.radians(turn))
        yield
        self._pen.restore()

    @contextmanager
    def window(self, x, y, width, height, radius=0):
        """Like `at`, and confines the drawing to the box."""
        with self.at(x, y):
            self._trace_box(0, 0, width, height, radius)
            self._pen.clip()
            yield

    def wash(self, fill):
        self._use(fill)
        self._pen.paint()

    def box(self, x, y, width, height, fill=None, line=None, radius=0):
        self._trace_box(x, y, width, height, radius)
        self._finish(fill, line)

    def disc(self, x, y, radius, fill=None, line=None):
        self.oval(x, y, radius, radius, fill, line)

    def oval(self, x, y, across, down, fill=None, line=None):
        with self.at(x, y):
            self._pen.scale(across, down)
            self._pen.arc(0, 0, 1, 0, math.tau)
        self._finish(fill, line)

    def glow(self, x, y, radius, colour, opacity=0.8):
        falloff = (fade(colour, opacity * share) for share in (1, 0.5, 0.22, 0.07, 0))
        self.disc(x, y, radius, radial(x, y, radius, *falloff))

    def polygon(self, points, fill=None, line=None):
        for point in points:
            self._pen.line_to(*point)
        self._pen.close_path()
        self._finish(fill, line)

    def blob(self, points, fill=None, line=None):
        """A polygon with its corners rounded away; a point given twice stays sharp."""
        points = np.array(points, float)
        middles = (points + np.roll(points, 1, axis=0)) / 2
        self._pen.move_to(*middles[0])
        for start, corner, end in zip(middles, points, np.roll(middles, -1, axis=0)):
            self._pen.curve_to(*(start + 2 * corner) / 3, *(end + 2 * corner) / 3, *end)
        self._finish(fill, line)

    def stroke(self, points, colour, width):
        for point in points:
            self._pen.line_to(*point)
        self._finish(None, (colour, width))

    def text(self, x, baseline, text, font, fill, align=0):
        """`align` is 0 for text that starts at x, 0.5 for centred text, 1 for text ending there."""
        self._pen.move_to(x - align * self._measure(text, font), baseline)
        self._use(fill)
        self._pen.show_text(text)
        self._pen.new_path()

    def paragraph(self, x, baseline, width, text, font, fill):
        """Sets wrapped text and returns the baseline of the line that would follow."""
        lines = []
        for word in text.split():
            if lines and self._measure(f"{lines[-1]} {word}", font) <= width:
                lines[-1] += f" {word}"
            else:
                lines.append(word)
        for line in lines:
            self.text(x, baseline, line, font, fill)
            baseline += 1.25 * font.size
        return baseline

    def _measure(self, text, font):
        slant = cairo.FONT_SLANT_ITALIC if font.italic else cairo.FONT_SLANT_NORMAL
        weight = cairo.FONT_WEIGHT_BOLD if font.bold else cairo.FONT_WEIGHT_NORMAL
        self._pen.select_font_face(font.family, slant, weight)
        self._pen.set_font_size(font.size)
        return self._pen.text_extents(text).x_advance

    def _trace_box(self, x, y, width, height, radius):
        left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius
        for n, centre in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            self._pen.arc(*centre, radius, n * math.pi / 2, (n + 1) * math.pi / 2)
        self._pen.close_path()

    def _finish(self, fill, line):
        if fill:
            self._use(fill)
            self._pen.fill_preserve()
        if line:
            self._use(line[0])
            self._pen.set_line_width(line[1])
            self._pen.stroke_preserve()
        self._pen.new_path()

    def _use(self, paint):
        self._pen.set_source(cairo.SolidPattern(*_rgba(paint)) if isinstance(paint, str) else paint)


def _rgba(colour):
    return [channel / 255 for channel in bytes.fromhex(colour[1:].ljust(8, "f"))]


def _with_stops(gradient, colours):
    for offset, colour in zip(np.linspace(0, 1, len(colours)), colours):
        gradient.add_color_stop_rgba(offset, *_rgba(colour))
    return gradient
