"""The databases that clients fetch: what each is made from, and which files it consists of."""

from dataclasses import dataclass
from functools import cache, partial
from typing import Callable

from tqdm import tqdm

from . import tables
from .fingerprints import fingerprint
from .pictures import GAMES

HASHES = "kelm/hashes"
CLASSIFIER_FILE = f"{HASHES}/mtgSets.rbm"


@dataclass(frozen=True)
class Database:
    sources: list  # The pictures that its contents depend on.
    build: Callable  # Gives the bytes of each of its files, by path within the site.


def plan_databases(pictures):
    """The databases by data key. A game without cards gets an empty table, so that clients
    drop the cards that it once had."""
    backs = [picture for picture in pictures if picture.is_back]
    faces = {game: [p for p in pictures if p.game == game and not p.is_back] for game in GAMES}

    @cache
    def fingerprints(game):
        return [fingerprint(picture) for picture in _progress(faces[game], f"{game} cards")]

    def card_files(game):
        prefix = f"{HASHES}/{game.lower()}"
        return {
            f"{prefix}Hashes.dta": tables.card_table(game, fingerprints(game), backs),
            f"{prefix}EditionDifflib.yml": tables.edition_list(faces[game]),
            f"{prefix}Difflib.csv": tables.name_list(faces[game]),
            f"{HASHES}/Card Translations.csv": tables.translations(),
        }

    def set_files():
        return {
            f"{HASHES}/mtgSets.dta": tables.set_table(fingerprints("MTG")),
            "kelm/MKM/MKMID.db": tables.market_ids(),
        }

    databases = {game: Database(faces[game] + backs, partial(card_files, game)) for game in GAMES}
    databases["MTG_Sets"] = Database(faces["MTG"], set_files)
    if len({picture.edition for picture in faces["MTG"]}) > 1:
        databases["MTG_NN"] = Database(faces["MTG"], partial(_classifier_files, faces["MTG"]))
    return databases


def _classifier_files(pictures):
    # Importing scikit-learn takes far longer than finding that nothing has changed.
    from .classifier import train_classifier

    return {CLASSIFIER_FILE: train_classifier(pictures, _progress)}


def _progress(items, label):
    # disable=None shows the bar on a terminal only.
    return tqdm(items, label, leave=False, disable=None)
