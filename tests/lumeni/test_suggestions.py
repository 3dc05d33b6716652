import numpy as np
import pytest
from PySide2.QtCore import Qt
from PySide2.QtTest import QTest

from . import reference, scenes
from .reference import off_by
from .scanner import row, table

CARD = scenes.film(scenes.card())
HASH = reference.filmed_hash(CARD)


def ticks_until_suggested(window):
    window.oldFrame = CARD
    for count in range(1, 20):
        window.tick(CARD)
        if window.suggestionWidget.isVisible():
            return count


def test_near_misses_vote_and_a_click_leads_to_the_card(window):
    rows = [row(off_by(13, HASH), "Fire | Ice", "Dusk"), row(off_by(12, HASH), "R&D", "Dawn")]
    window.hashList = table(*rows)
    window.bufferCard = {"Cardname": "Earlier"}

    assert ticks_until_suggested(window) == 6
    assert window.calls == [("commit", "Earlier")]
    # 81.25 rounds away from zero; Qt shows "&&" as "&".
    assert [b.text() for b in window.buttons()] == ["R&&D (81.3%)", "Fire | Ice (79.7%)"]
    guess = window.cardGuesses["R&D|Dawn"]
    assert (guess["#"], guess["%"], list(guess["data"][1])) == (6, 52 / 64, rows[1])
    outline = reference.largest_outline(CARD)
    assert np.array_equal(window.previewImage, reference.preview(CARD, outline))
    assert window.suggestedCard is None and not window.findCard
    assert not hasattr(window, "cardCorners")

    QTest.mouseClick(window.buttons()[1], Qt.LeftButton)
    window.tick(CARD, times=3)
    assert window.calls[1:] == [("show", "Fire | Ice", "Dusk")]
    assert not window.suggestionWidget.isVisible() and window.cardGuesses == {}


def test_the_first_vote_counts_twice(window):
    window.hashList = table(row(off_by(14, HASH)), row(off_by(12, HASH)))
    window.search(CARD)
    guess = window.cardGuesses["Card|Set"]
    assert (guess["#"], guess["%"], guess["data"][0]) == (2, (2 * 52 / 64 + 50 / 64) / 3, 12)


def test_five_names_at_most_each_in_its_best_edition(window):
    rows = [row(off_by(14, HASH), name) for name in "ABCDEF"] + [row(off_by(12, HASH), "C", "Best")]
    window.hashList = table(*rows)
    for _ in range(2):
        window.tick(scenes.bare_table())
        ticks_until_suggested(window)
        assert [button.text()[0] for button in window.buttons()] == list("CABDE")
    window.buttons()[0].click()
    assert (window.suggestedCard, window.suggestionBypass) == ("C|Best", True)


@pytest.mark.parametrize(
    "setting, value, ticks", [("frameSkipEnabled", True, 7), ("suggestionsEnabled", False, None)]
)
def test_settings_that_change_the_voting(window, setting, value, ticks):
    window.hashList = table(row(off_by(12, HASH)))
    setattr(window, setting, value)
    assert ticks_until_suggested(window) == ticks


def test_a_click_on_a_forgotten_guess_is_reported(window, capsys):
    window.search(CARD)
    window.suggestionWidget.show()
    window.accept_suggestion("Gone|Set")
    window.tick(CARD)
    assert capsys.readouterr().err == "KeyError in suggestionBypass = Gone|Set : {}\n"
    assert window.foundCard == "Not Found"
    assert not window.suggestionBypass and not window.suggestionWidget.isVisible()


@pytest.mark.parametrize("in_place", [False, True])
def test_a_pick_survives_a_change_of_table(window, in_place):
    entry = row(off_by(12, HASH))
    window.hashList = table(entry)
    ticks_until_suggested(window)
    if in_place:
        window.hashList[0] = row(off_by(40, HASH), "Aardvark", "Other")
    else:
        window.hashList = table()
    window.buttons()[0].click()
    window.tick(CARD)
    assert (window.foundSet, window.cardMatches) == ("Set", [entry])


def test_closing_a_box(window):
    window.suggestionWidget.show()
    window.close_suggestion_box(window.suggestionWidget)
    assert not window.suggestionWidget.isVisible()
