"""The contents of the published tables and of their companions, as bytes."""

import csv
import io
import sqlite3
from collections import Counter
from contextlib import closing

import yaml

from card_data import CARD_COLUMNS, GAME_ROW_EDITION, SET_HASH_COLUMNS

from .fingerprints import art_hash


def card_table(game, fingerprints, backs):
    """The game's cards, then a row for each game's card back as this game would hash it."""
    numbers = Counter()
    rows = []
    for card in fingerprints:
        name, edition = card.picture.name, card.picture.edition
        numbers[edition] += 1
        rows.append((card.art_hash, name, edition, "", numbers[edition], "", ""))
    for back in backs:
        rows.append((art_hash(back.read(), game), back.game, GAME_ROW_EDITION, "", 0, "", ""))
    return _csv(CARD_COLUMNS, rows)


def set_table(fingerprints):
    rows = [(c.picture.name, c.picture.edition, c.text_hash, c.border) for c in fingerprints]
    return _csv(SET_HASH_COLUMNS, rows)


def edition_list(pictures):
    editions = sorted({picture.edition for picture in pictures})
    return yaml.safe_dump(editions, allow_unicode=True, encoding="utf-8")


def name_list(pictures):
    return _csv(("cardName",), sorted({(picture.name,) for picture in pictures}))


def translations():
    """Empty, since pictures do not tell; clients fetch the file with every card table."""
    return _csv(("cardName", "language", "translation"), [])


def market_ids():
    """Empty for the same reason; clients fetch the file with the set table."""
    with closing(sqlite3.connect(":memory:")) as database:
        database.execute("CREATE TABLE products (cardName TEXT, edition TEXT, productId INTEGER)")
        return database.serialize()


def _csv(header, rows):
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows([header, *rows])
    return text.getvalue().encode()
