"""Shoots the demo's film."""

from pathlib import Path

import cv2
import numpy as np

from .cards import back_path, face_path
from .script import FRAME_RATE, FRAME_SIZE, OPENING, PAUSE, SCENES, SLIDE
from .table import CARD_SIZE, Table

# Even the slowest step of a slide must unsettle the picture, or a leaving card counts again.
SLIDE_DISTANCE = 1000  # Pixels.
SLIDE_TURN = 14  # Degrees.
SMEAR = 0.06  # Motion blur, as a share of the distance from the resting place.

# Chosen to move the art hash just beyond certainty, but not out of the suggestions' reach.
GLARE_CENTRE, GLARE_RADII, GLARE_TURN, GLARE_STRENGTH = (220, 210), (140, 40), 35, 0.85


def shoot_film(cards_folder, video_path):
    """Films the cards that `draw_cards` left in the folder, as Motion JPEG in an .avi file."""
    path = Path(video_path)
    path.parent.mkdir(parents=True, exist_ok=True)
    unfinished = path.with_suffix(".part.avi")
    codec = cv2.VideoWriter_fourcc(*"MJPG")
    writer = cv2.VideoWriter(str(unfinished), cv2.CAP_OPENCV_MJPEG, codec, FRAME_RATE, FRAME_SIZE)
    if not writer.isOpened():
        raise OSError(f"Cannot write the film {path}")
    try:
        for frame in _frames(cards_folder):
            writer.write(frame)
    finally:
        writer.release()
    unfinished.replace(path)


def _frames(cards_folder):
    table = Table()
    yield from [table.empty] * OPENING
    for scene in SCENES:
        card = _card(cards_folder, scene)
        for step in range(-SLIDE, 0):
            yield _sliding(table, card, scene, step)
        yield from [table.with_card(card, scene.offset, scene.turn)] * scene.rest
        for step in range(1, SLIDE + 1):
            yield _sliding(table, card, scene, step)
        yield from [table.empty] * PAUSE


def _sliding(table, card, scene, step):
    """The card `step` frames after its rest, or before it if negative; slowest near the rest."""
    away = step * abs(step) / (SLIDE + 0.5) ** 2
    x, y = scene.offset
    smear = round(abs(away) * SLIDE_DISTANCE * SMEAR)
    return table.with_card(
        card, (x + away * SLIDE_DISTANCE, y), scene.turn + away * SLIDE_TURN, smear
    )


def _card(folder, scene):
    if scene.name:
        path = face_path(folder, scene.game, scene.edition, scene.name)
    else:
        path = back_path(folder, scene.game)
    picture = cv2.imdecode(np.fromfile(path, np.uint8), cv2.IMREAD_COLOR)
    card = cv2.resize(picture, CARD_SIZE, interpolation=cv2.INTER_AREA)
    return _with_glare(card) if scene.suggestion else card


def _with_glare(card):
    down, across = np.indices(card.shape[:2]) - np.reshape(GLARE_CENTRE[::-1], (2, 1, 1))
    turned = (across + 1j * down) * np.exp(1j * np.radians(GLARE_TURN))
    spread = (turned.real / GLARE_RADII[0]) ** 2 + (turned.imag / GLARE_RADII[1]) ** 2
    glare = GLARE_STRENGTH * np.exp(-spread)[..., None]
    return (card + (255 - card) * glare).astype(np.uint8)
