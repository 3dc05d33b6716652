"""What happens in the demo's film, and what a scanner that watches it should find."""

from typing import NamedTuple

FRAME_RATE = 15
FRAME_SIZE = (1280, 720)
FIRST_GAME = "MTG"

# In frames.
OPENING = 8  # The empty table, before the first card.
SLIDE = 5  # Onto the table, and again off it.
PAUSE = 2  # The empty table, after each card.
REST, BACK_REST, SUGGESTION_REST = 20, 10, 68


class Scene(NamedTuple):
    """A card slides in, rests and leaves. Without a name it is the game's card back."""

    game: str
    name: str | None = None
    edition: str | None = None
    turn: float = 0  # Degrees, clockwise.
    offset: tuple = (0, 0)  # From the middle of the frame, in pixels.
    suggestion: bool = False  # Glare hides some of the art: the card counts once it is clicked.

    @property
    def rest(self):
        if self.suggestion:
            return SUGGESTION_REST
        return REST if self.name else BACK_REST


SCENES = (
    Scene("MTG", "Last Light of Orrow", "Dawn of Embers", turn=-4, offset=(-30, 0)),
    Scene("MTG", "Wrath of Mount Kessel", "Dawn of Embers", turn=183, offset=(70, 4)),
    Scene("MTG", "Voyage Écarlate", "Tides of Orrow", turn=85, offset=(-40, 10)),
    # Two reprints: one told by its set symbol, one by its white border.
    Scene("MTG", "Last Light of Orrow", "Tides of Orrow", turn=5, offset=(60, -4)),
    Scene("MTG", "Skyfire Pass", "Wayfarer's Crown", turn=-3, offset=(-70, 2)),
    Scene("MTG", "Moonwatch Citadel", "Dawn of Embers", turn=2, offset=(40, 0), suggestion=True),
    Scene("PKM", turn=-6, offset=(-50, 0)),
    Scene("PKM", "Emberlop", "Meadow Friends", turn=4, offset=(50, 2)),
    Scene("PKM", "Frillbubble", "Thunder Picnic", turn=-5, offset=(-60, -2)),
    Scene("YGO", turn=6, offset=(40, 0)),
    Scene("YGO", "Oathblade of Vael", "Seven Seals of Vael", turn=-3, offset=(-40, 2)),
    Scene("MTG", turn=-5, offset=(60, 0)),
    Scene("MTG", "Needles of the Waste", "Tides of Orrow", turn=3, offset=(-30, 0)),
)

EXPECTED_CARDS = [(scene.name, scene.edition) for scene in SCENES if scene.name]
