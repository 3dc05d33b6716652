"""The film's set: a wooden table under a lamp, seen by a camera that leans a little."""

import cv2
import numpy as np

from .script import FRAME_SIZE

WIDTH, HEIGHT = FRAME_SIZE
CARD_SIZE = (424, 600)  # In pixels, at the middle of the frame.
CORNER_RADIUS = 16
LEAN = 7e-5  # How much nearer the table comes with each row of pixels.
# In BGR. A middle tone, against which both black and white borders stand out.
DARK_WOOD, LIGHT_WOOD = (70, 110, 158), (104, 152, 198)
LAMP_FALLOFF = 0.2
SHADOW_OFFSET, SHADOW_BLUR, SHADOW_DEPTH = (5, 8), 19, 0.28


class Table:
    def __init__(self):
        self.empty = (_wood() * _lamp()).astype(np.uint8)
        self._shape = _card_shape()

    def with_card(self, card, offset, turn, smear=0):
        """A frame with a card of CARD_SIZE on the table, blurred sideways by `smear` pixels."""
        pose = _pose(offset, turn)
        face = cv2.warpPerspective(card, pose, FRAME_SIZE, borderMode=cv2.BORDER_REPLICATE)
        cover = cv2.warpPerspective(self._shape, pose, FRAME_SIZE)
        if smear:
            face, cover = cv2.blur(face, (smear, 1)), cv2.blur(cover, (smear, 1))
        shadow = cv2.warpAffine(cover, _shift(*SHADOW_OFFSET)[:2], FRAME_SIZE)
        shadow = cv2.blur(shadow, (SHADOW_BLUR, SHADOW_BLUR)) * SHADOW_DEPTH
        shaded = cv2.blendLinear(self.empty, np.zeros_like(self.empty), 1 - shadow, shadow)
        return cv2.blendLinear(face, shaded, cover, 1 - cover)


def _wood():
    """Grain soft enough to leave no edges for the card search to trace."""
    random = np.random.default_rng(3)

    def noise(columns, rows):
        coarse = random.standard_normal((rows, columns), np.float32)
        return cv2.resize(coarse, FRAME_SIZE, interpolation=cv2.INTER_CUBIC)

    rings = np.sin(np.arange(HEIGHT)[:, None] / 6 + 4 * noise(4, 7) + 0.4 * noise(14, 40))
    grain = 0.5 + 0.1 * rings + 0.13 * noise(3, 16) + 0.06 * noise(24, 300)
    return DARK_WOOD + grain[..., None] * np.subtract(LIGHT_WOOD, DARK_WOOD)


def _lamp():
    down, across = np.ogrid[-0.6 : 0.6 : HEIGHT * 1j, -1 : 1 : WIDTH * 1j]
    return (1 - LAMP_FALLOFF * (across**2 + down**2))[..., None]


def _card_shape():
    """1 on the card and 0 beyond its rounded corners."""
    width, height = CARD_SIZE
    down, across = np.ogrid[:height, :width]
    beyond = np.hypot(
        across - across.clip(CORNER_RADIUS, width - 1 - CORNER_RADIUS),
        down - down.clip(CORNER_RADIUS, height - 1 - CORNER_RADIUS),
    )
    return (CORNER_RADIUS + 1 - beyond).clip(0, 1).astype(np.float32)


def _pose(offset, turn):
    """The transform from the card's pixels to the frame's."""
    centred = _shift(-CARD_SIZE[0] / 2, -CARD_SIZE[1] / 2)
    turned = np.vstack([cv2.getRotationMatrix2D((0, 0), -turn, 1), (0, 0, 1)])
    leaning = np.array([(1, 0, 0), (0, 1, 0), (0, -LEAN, 1)])
    return _shift(WIDTH / 2, HEIGHT / 2) @ leaning @ _shift(*offset) @ turned @ centred


def _shift(x, y):
    return np.array([(1, 0, x), (0, 1, y), (0, 0, 1)], float)
