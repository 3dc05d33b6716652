"""Loading the card tables, the user's own images and the prices, all of them CSV in UTF-8."""

import csv
import math
from pathlib import Path

import numpy as np
import pandas as pd

import config
from lumeni import str_to_mpz
from preferences import GAMES
from recovery import read_or_set_aside

CARD_COLUMNS = ["artHash", "cardName", "edition", "rarity", "number", "colortype", "text"]
SET_HASH_COLUMNS = ["cardName", "edition", "dHash", "border"]
REGISTERED_COLUMNS = ["game", "cardName", "edition", "rarity", "colortype", "artHash"]
PRICE_COLUMNS = ["cardName", "edition", "buy", "sell"]
HASH_PATTERN = r"[0-9]{1,25}"  # 80 bits
GAME_ROW_EDITION = "_GAMES_"

DOWNLOADED = "Restart the program to download it again."
OWN = "Mend it and give it its name back, then restart the program."


class CardData:
    """What the `Databases` folder holds. `problems` tells the user of any damaged file."""

    def __init__(self):
        self.problems = []
        self._cards = {
            game: self._load(f"{game.lower()}Hashes.dta", CARD_COLUMNS, _cards, DOWNLOADED)
            for game in GAMES
        }
        self.set_hashes = self._load("mtgSets.dta", SET_HASH_COLUMNS, _set_hashes, DOWNLOADED)
        self.registered = self._load("userHashes.csv", REGISTERED_COLUMNS, _registered, OWN)
        self._prices = self._load("Local_Prices.csv", PRICE_COLUMNS, _prices, OWN)

    def table(self, game, registered):
        """The game's `hashList`: the published cards, then the `registered` ones."""
        own = registered[registered["game"] == game].assign(number="0", text="")
        return np.concatenate([self._cards[game], _cards(own)])

    def prices(self, name, edition):
        """What the shop pays and what it asks; not numbers where it has no price."""
        return self._prices.get((name, edition), (math.nan, math.nan))

    def _load(self, name, columns, convert, advice):
        def read(path):
            table = _read_table(path)
            if missing := [column for column in columns if column not in table]:
                raise ValueError(f"it has no column {missing[0]}")
            return convert(table)

        path = Path(config.resources, "Databases", name)
        loaded = read_or_set_aside(path, read, advice, self.problems)
        return convert(pd.DataFrame(columns=columns, dtype=str)) if loaded is None else loaded


def editions_in(table):
    return sorted(set(table[:, 2]) - {GAME_ROW_EDITION})


def _read_table(path):
    """As text: a card may be called "None", and a hash does not fit a float."""
    # pandas' own reader pads a short row, and makes an index of a long first one.
    with open(path, encoding="utf-8-sig", newline="") as file:
        reader = csv.reader(file, strict=True)
        filled = (row for row in reader if len(row) > 1 or "".join(row).strip())
        header, rows = next(filled, []), []
        for row in filled:
            if len(row) != len(header):
                raise ValueError(f"line {reader.line_num} has {len(row)} values, not {len(header)}")
            rows.append(row)
    return pd.DataFrame(rows, columns=header, dtype=str)


def _checked_hashes(column):
    if not column.str.fullmatch(HASH_PATTERN).all():
        raise ValueError(f"its column {column.name} holds something that is no hash")
    return column


def _hashes(column):
    return np.array([str_to_mpz(text) for text in _checked_hashes(column)], dtype=object)


def _cards(table):
    table = table.assign(artHash=_hashes(table["artHash"]), number=table["number"].astype(int))
    return table[CARD_COLUMNS].to_numpy(dtype=object)


def _set_hashes(table):
    return table.assign(dHash=_hashes(table["dHash"]))


def _registered(table):
    return table.assign(artHash=_checked_hashes(table["artHash"]))


def _prices(table):
    return {
        (row.cardName, row.edition): (float(row.buy or "nan"), float(row.sell or "nan"))
        for row in table.itertuples()
    }
