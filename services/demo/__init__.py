"""The demo's cards, their prices, and a film of them for the scanner to watch."""

from .cards import draw_cards, write_prices
from .film import shoot_film
from .script import EXPECTED_CARDS, FIRST_GAME, FRAME_RATE, SCENES

__all__ = [
    "EXPECTED_CARDS",
    "FIRST_GAME",
    "FRAME_RATE",
    "SCENES",
    "draw_cards",
    "shoot_film",
    "write_prices",
]
