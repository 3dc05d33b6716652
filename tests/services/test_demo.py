from itertools import combinations

import pandas as pd
import pytest

from services.demo import draw_cards, write_prices

TABLES = ("mtgHashes.dta", "pkmHashes.dta", "ygoHashes.dta")
SAME_ART, OTHER_ART = 2, 20  # In bits; the scanner accepts up to 11 and suggests up to 14.


def test_the_cards_are_the_same_each_time(demo_cards, tmp_path):
    draw_cards(tmp_path)
    for path in demo_cards.rglob("*.jpg"):
        assert (tmp_path / path.relative_to(demo_cards)).read_bytes() == path.read_bytes()


@pytest.mark.parametrize("table", TABLES)
def test_reprints_share_their_art_and_other_cards_lie_far_apart(demo_hashes, table):
    cards = pd.read_csv(demo_hashes / table, dtype=str)
    assert cards.cardName.duplicated().any()
    for one, other in combinations(cards.itertuples(), 2):
        distance = (int(one.artHash) ^ int(other.artHash)).bit_count()
        reprint = one.cardName == other.cardName
        assert distance <= SAME_ART if reprint else distance >= OTHER_ART, (one, other)


def test_every_published_card_has_a_price(demo_hashes, tmp_path):
    write_prices(tmp_path / "prices.csv")
    prices = pd.read_csv(tmp_path / "prices.csv")
    cards = pd.concat(pd.read_csv(demo_hashes / table, dtype=str) for table in TABLES)
    cards = cards[cards.edition != "_GAMES_"]
    assert set(zip(prices.cardName, prices.edition)) == set(zip(cards.cardName, cards.edition))
    assert prices.buy.between(0, prices.sell, inclusive="neither").all()
