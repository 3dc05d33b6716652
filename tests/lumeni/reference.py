"""The image operations worked out the long way with cv2 and NumPy, without the module."""

import math

import cv2
import numpy as np

ART_BOXES = {
    "MTG": (np.s_[83:362, 58:421], np.s_[82:361, 58:421], (8, 8)),
    "PKM": (np.s_[70:340, 45:435], np.s_[70:340, 45:435], (8, 8)),
    "YGO": (np.s_[150:485, 70:410], np.s_[150:485, 70:410], (8, 10)),
}
RED, YELLOW, GREEN = (0, 0, 255), (0, 255, 255), (0, 255, 0)
HOG = cv2.HOGDescriptor((24, 18), (18, 18), (6, 6), (9, 9), 9, 1, 4.0, 0, 0.2, False, 64)


def grey(image):
    return cv2.cvtColor(image, cv2.COLOR_BGR2GRAY) if image.ndim == 3 else image


def shrunk(image, size):
    return np.float32(cv2.resize(grey(image), size, interpolation=cv2.INTER_AREA))


def pack(bits):
    return sum(int(bit) << index for index, bit in enumerate(bits))


def phash(image, shape=(8, 8)):
    coefficients = cv2.dct(shrunk(image, shape))
    return (coefficients > np.median(coefficients)).flatten()


def dhash(image):
    values = shrunk(image, (10, 9))
    values[:8] = values[:8] - values[1:]
    return pack((values[:8] > np.median(values)).flatten())


def art_hash(card, game="MTG", upside_down=False):
    upright_box, turned_box, shape = ART_BOXES[game]
    return pack(phash(cv2.flip(card, -1)[turned_box] if upside_down else card[upright_box], shape))


def text_box_hash(preview):
    return dhash(preview[758:1300, 30:919])


def hog_features(card):
    symbol = cv2.resize(grey(card[373:421, 364:459]), (96, 48))
    return HOG.compute(symbol, (8, 8), (0, 0)).reshape(1, -1)


def contours(frame, kernel):
    edges = cv2.Canny(grey(frame), 30, 150)
    for _ in range(2):
        edges = cv2.erode(cv2.dilate(edges, kernel), kernel)
    return cv2.findContours(edges, cv2.RETR_LIST, cv2.CHAIN_APPROX_NONE)[0]


def rough_polygon(contour):
    return cv2.approxPolyDP(contour, 0.05 * cv2.arcLength(contour, True), True)


def intersection(line1, line2):
    def det(a, b):
        return a[0] * b[1] - a[1] * b[0]

    xdiff, ydiff = ((line1[0][k] - line1[1][k], line2[0][k] - line2[1][k]) for k in (0, 1))
    d = det(*line1), det(*line2)
    return det(d, xdiff) / det(xdiff, ydiff), det(d, ydiff) / det(xdiff, ydiff)


def exact_outline(contour):
    by_height = sorted(rough_polygon(contour)[:, 0].astype(float), key=lambda point: point[1])
    tl, tr = sorted(by_height[:2], key=lambda point: point[0])
    bl, br = sorted(by_height[2:], key=lambda point: point[0])
    sides = [(bl, tl), (tl, tr), (tr, br), (bl, br)]
    perimeter = sum(math.dist(*side) for side in sides)
    radius, band = int(perimeter / 50 + 0.5), int(perimeter / 150 + 0.5)

    points = contour[:, 0]
    free = np.all([np.linalg.norm(points - c, axis=1) >= radius for c in (tl, tr, bl, br)], axis=0)
    lines = []
    for a, b in sides:
        along = free & (np.abs(np.cross(b - a, points - a)) / math.dist(a, b) < band)
        free &= ~along
        vx, vy, cx, cy = cv2.fitLine(np.float32(points[along]), cv2.DIST_L2, 0, 0.01, 0.01)
        dx, dy = vx * (4 * radius), vy * (4 * radius)
        lines.append(((cx - dx, cy - dy), (cx + dx, cy + dy)))
    return np.int32([intersection(lines[k], lines[(k + 1) % 4]) for k in range(4)])


def largest_outline(frame, kernel=np.ones((7, 7), np.uint8)):
    return exact_outline(max(contours(frame, kernel), key=cv2.contourArea))


def transform(outline, size, growth=0):
    corners = outline.reshape(4, 2).astype(float)
    tl, tr, br, bl = corners
    inwards = np.roll(corners, 1, axis=0) + np.roll(corners, -1, axis=0) - 2 * corners
    step = -growth * max(math.dist(tl, br), math.dist(tr, bl))
    moved = corners + inwards / np.linalg.norm(inwards, axis=1, keepdims=True) * step
    w, h = size
    landscape = math.dist(bl, br) + math.dist(tl, tr) > math.dist(tl, bl) + math.dist(tr, br)
    targets = [(0, h), (0, 0), (w, h), (w, 0)] if landscape else [(0, 0), (w, 0), (0, h), (w, h)]
    return cv2.getPerspectiveTransform(np.float32(moved[[0, 1, 3, 2]]), np.float32(targets))


def card_image(frame, outline):
    return cv2.warpPerspective(frame, transform(outline, (480, 680)), (480, 680))


def preview(frame, outline):
    return cv2.warpPerspective(frame, transform(outline, (960, 1360), 0.05), (960, 1360))


def marked(frame, dots, outlines=()):
    frame = frame.copy()
    for colour in dots:
        cv2.circle(frame, (21, 21), 12, colour, -1, cv2.LINE_AA)
    for outline in outlines:
        cv2.polylines(frame, [outline.reshape(4, 2)], True, (255, 50, 50), 2, cv2.LINE_AA)
    return frame


def filmed_hash(frame, game="MTG", upside_down=False):
    """The very hash that a search of `frame` is to find."""
    return art_hash(card_image(frame, largest_outline(frame)), game, upside_down)


def off_by(distance, packed):
    return packed ^ ((1 << distance) - 1)
