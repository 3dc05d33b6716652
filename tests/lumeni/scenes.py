"""Plain cards whose every feature a test can choose, and frames that show them on a table."""

import cv2
import numpy as np

ROUNDED_CORNER = cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (41, 41))
TABLE_COLOUR = (110, 135, 150)
SYMBOLS = [cv2.MARKER_CROSS, cv2.MARKER_DIAMOND, cv2.MARKER_TRIANGLE_UP]


def blotches(seed, size):
    cells = np.random.default_rng(seed).integers(0, 256, (8, 8, 1), np.uint8).repeat(3, axis=2)
    return cv2.resize(cells, size, interpolation=cv2.INTER_CUBIC)


def card(art=0, text=0, symbol=0, border=15):
    image = np.full((680, 480, 3), border, np.uint8)
    image[24:-24, 24:-24] = (200, 170, 120)
    image[60:490, 40:440] = blotches(art, (400, 430))
    image[495:640, 40:440] = blotches(1000 + text, (400, 145))
    image[373:421, 364:459] = 230
    cv2.drawMarker(image, (411, 397), (0, 0, 0), SYMBOLS[symbol], 36, 4)
    return image


def sleeved(image):
    inner = cv2.resize(image, (460, 650))
    return cv2.copyMakeBorder(inner, 15, 15, 10, 10, cv2.BORDER_CONSTANT, value=(60, 10, 10))


def bare_table(size=(1280, 720)):
    return np.full((size[1], size[0], 3), TABLE_COLOUR, np.uint8)


def film(image, angle=0, lean=0, centre=(0.5, 0.5), onto=None):
    """`image` on the table, turned by `angle` degrees, its far edge shortened by `lean` pixels."""
    frame = bare_table() if onto is None else onto
    size = np.array(frame.shape[1::-1])
    corners = np.float32([[0, 0], [480, 0], [480, 680], [0, 680]])
    flat = corners - (240, 340) + [[lean, 0], [-lean, 0], [0, 0], [0, 0]]
    turn = cv2.getRotationMatrix2D((0, 0), angle, size[1] / 1000)[:, :2]
    transform = cv2.getPerspectiveTransform(corners, np.float32(flat @ turn.T + size * centre))
    shape = cv2.dilate(np.pad(np.ones((640, 440), np.float32), 20), ROUNDED_CORNER)
    cover = cv2.warpPerspective(shape, transform, size)
    laid = cv2.warpPerspective(image, transform, size, borderMode=cv2.BORDER_REPLICATE)
    return cv2.blendLinear(laid, frame, cover, 1 - cover)


def write_film(path, frames):
    writer = cv2.VideoWriter(str(path), cv2.VideoWriter_fourcc(*"MJPG"), 100, (1280, 720))
    for frame in frames:
        writer.write(frame)
    writer.release()
    return path
