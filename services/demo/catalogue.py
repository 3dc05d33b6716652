"""The demo's editions and cards, all invented."""

from typing import Callable, NamedTuple

from . import creatures, landscapes, relics
from .canvas import star

BLACK, WHITE = "#141216", "#f6f4ee"


class Edition(NamedTuple):
    game: str
    name: str
    symbol: list  # A polygon around the origin, about 15 units in radius.
    border: str
    price_factor: float


class Card(NamedTuple):
    name: str
    paint: Callable
    colour: str
    kind: str
    power: int
    rules: str
    flavour: str
    price: float
    editions: list


_CROWN = [(-15, 11), (-17, -9), (-7, 0), (0, -14), (7, 0), (17, -9), (15, 11)]
_WAVE = [(-17, 12), (-10, 3), (-5, -9), (4, -14), (14, -8), (5, -6), (3, 1), (8, 8), (17, 12)]
_BOLT = [(6, -16), (-12, 3), (-2, 3), (-6, 16), (12, -4), (2, -4)]

DAWN = Edition("MTG", "Dawn of Embers", star(8, 17, 8), BLACK, 1)
TIDES = Edition("MTG", "Tides of Orrow", _WAVE, BLACK, 0.6)
CROWN = Edition("MTG", "Wayfarer's Crown", _CROWN, WHITE, 0.35)
MEADOW = Edition("PKM", "Meadow Friends", star(5, 15, 8), WHITE, 1)
THUNDER = Edition("PKM", "Thunder Picnic", _BOLT, WHITE, 0.7)
SEALS = Edition("YGO", "Seven Seals of Vael", star(4, 16, 6), BLACK, 1)
VAULT = Edition("YGO", "Starless Vault", star(3, 16, 8), BLACK, 0.5)

# fmt: off
CARDS = [
    Card("Last Light of Orrow", landscapes.lighthouse, "#6a4a9c", "Landmark", 3,
         "At the start of your turn, look at the top two cards of your deck and keep one of them.",
         "Every ship that ever left is still expected home.", 14.0, [DAWN, TIDES]),
    Card("Skyfire Pass", landscapes.aurora_pass, "#24788c", "Wilderness", 2,
         "Your travellers cannot be stopped at night. When one of them arrives, draw a card.",
         "The guides charge double when the sky is watching.", 6.5, [DAWN, TIDES, CROWN]),
    Card("Wrath of Mount Kessel", landscapes.volcano, "#a8402c", "Calamity", 6,
         "Deal four damage to every creature. Each player then gives up one of their landmarks.",
         "It had been quiet for so long that they built an inn.", 22.0, [DAWN, CROWN]),
    Card("Moonwatch Citadel", landscapes.citadel, "#3c5098", "Stronghold", 5,
         "Creatures that guard this stronghold take no damage while the moon is full.",
         "One window has been lit for three hundred years.", 9.0, [DAWN, CROWN]),
    Card("Needles of the Waste", landscapes.dunes, "#b08038", "Ruin", 4,
         "Whenever another player draws a second card in one turn, you may draw one as well.",
         "The sand remembers a city. The stones deny it.", 3.5, [TIDES, CROWN]),
    Card("Voyage Écarlate", landscapes.voyage, "#2c68a8", "Expédition", 4,
         "Au début de votre tour, piochez une carte, puis déplacez un navire vers une autre île.",
         "La mer ne rend jamais ce qu'elle a promis.", 5.0, [TIDES]),
    Card("Glimmerpine Grove", landscapes.grove, "#3c7c4c", "Wilderness", 1,
         "Whenever a creature rests here, heal it and put a seed on this card.",
         "Follow the lights, but never all the way.", 1.5, [DAWN]),
    Card("Emberlop", creatures.fire_newt, "#f47c48", "Kindle Hop", 70,
         "Toss a coin. If it shows heads, the other creature is too warm to move next turn.",
         "It naps in ovens and is always sorry about the bread.", 8.0, [MEADOW]),
    Card("Turnipip", creatures.sprout, "#68b858", "Take Root", 60,
         "Heal twenty damage from each of your creatures that did not move this turn.",
         "Gardeners pull it up twice a day. It does not mind.", 2.0, [MEADOW, THUNDER]),
    Card("Frillbubble", creatures.puffer, "#48a8e0", "Tide Tickle", 80,
         "Send the other creature back to its bench, then draw a card.",
         "Each of its bubbles holds one very small giggle.", 4.5, [THUNDER]),
    Card("Duskwink", creatures.moth, "#a080dc", "Lantern Dust", 50,
         "The other creature falls asleep until its owner plays a card.",
         "It believes that the moon is a distant relative.", 3.0, [MEADOW, THUNDER]),
    Card("Oathblade of Vael", relics.blade, "#8c3450", "Relic / Weapon", 7,
         "The bearer wins every tied battle. If it retreats, give this card to your opponent.",
         "It asks only one question.", 18.0, [SEALS]),
    Card("The Singing Shard", relics.crystals, "#1c7078", "Relic / Crystal", 4,
         "Once in each turn you may repeat the last spell that any player has cast.",
         "It hums the tune you will think of next.", 7.5, [VAULT]),
    Card("Crowned Wanderer", relics.ringed_world, "#54409c", "Omen / World", 8,
         "When this card is revealed, both players pass their hands to the left.",
         "It was not in the sky yesterday.", 11.0, [SEALS, VAULT]),
]
# fmt: on
