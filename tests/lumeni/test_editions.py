import re
import time
from unittest.mock import Mock

import numpy as np
import pandas as pd
import pytest
from PySide2 import QtWidgets

from . import reference, scenes
from .reference import off_by
from .scanner import SET_HASH_COLUMNS, row, table


def filmed_text_hash(card):
    frame = scenes.film(card)
    return reference.text_box_hash(reference.preview(frame, reference.largest_outline(frame)))


@pytest.mark.parametrize("angle", [3, 183])
def test_filmed_reprints_are_told_apart_by_text_border_and_active_sets(window, angle):
    printings = {
        "First": scenes.card(text=1),
        "Reworded": scenes.card(text=2),
        "Whitened": scenes.card(text=1, border=245),
    }
    art = reference.art_hash(printings["First"])
    window.hashList = table(*(row(art, "Card", edition) for edition in printings))
    borders = ["Black", "Black", "White"]
    hashes = map(filmed_text_hash, printings.values())
    window.setHashes = pd.DataFrame(
        zip(["Card"] * 3, printings, hashes, borders), columns=SET_HASH_COLUMNS
    )

    def edition_of(card):
        window.findCard = True
        window.search(scenes.film(card, angle, onto=np.full((720, 1280, 3), 125, np.uint8)))
        return window.foundSet

    window.activeSetList = list(printings)
    assert [edition_of(card) for card in printings.values()] == list(printings)
    window.activeSetList.remove("First")
    assert edition_of(printings["First"]) == "Reworded"


def settle(window, rows, records=(), distance=0, inactive=(), brightness=0):
    """Rows are (edition, art distance[, name]); records (edition, text distance, border)."""
    window.frame = scenes.bare_table()
    window.dst = np.full((680, 480, 3), brightness, np.uint8)
    window.previewImage = np.zeros((1360, 960, 3), np.uint8)  # whose text box hashes to 0
    window.hashList = table(*(row(off_by(d, 0), *(name or ["Card"]), e) for e, d, *name in rows))
    window.setHashes = pd.DataFrame(
        [("Card", edition, off_by(d, 0), border) for edition, d, border in records],
        columns=SET_HASH_COLUMNS,
    )
    window.activeSetList = [entry[0] for entry in rows if entry[0] not in inactive]
    best = min(window.hashList, key=lambda entry: entry[0])
    name, edition = window.proceed_with_matches([(distance, best, 0)])
    editions = [entry[2] for entry in window.cardMatches]
    assert (name, edition) == (best[1], editions[0])
    return editions


def test_printings_are_ranked_by_border_then_by_their_closest_text_box(window):
    records = [("A", 9, "Black"), ("B", 8, "White"), ("B", 3, "Black"), ("C", 1, "White")]
    rows = [("A", 0), ("B", 0), ("C", 0), ("D", 6), ("E", 7), ("F", 20), ("G", 21), ("H", 0, "X")]
    assert settle(window, rows, records) == ["D", "B", "A", "E", "F", "C"]
    assert window.borderMatches == [True] * 3 + [False] * 3 and window.diffBorderIndex == 3

    assert settle(window, [("A", 0)]) == ["A"]
    assert len(window.borderMatches) == 6 and window.diffBorderIndex is None


def test_flaws_that_do_not_concern_the_card_do_not_cost_it(window, monkeypatch):
    monkeypatch.setattr("sys.stdout", None)
    frame = scenes.film(scenes.card())
    window.hashList = table(row(reference.filmed_hash(frame)))
    window.setHashes = pd.DataFrame([("Card", "Other", None, "Black")], columns=SET_HASH_COLUMNS)
    window.activeSetList = ["Set", np.nan]
    window.search(frame)
    assert window.scannedCardCount == 1


@pytest.mark.parametrize("brightness, first", [(120, "Dark"), (121, "Light")])
def test_where_a_border_turns_white(window, brightness, first):
    records = [("Dark", 0, "Black"), ("Light", 0, "White")]
    assert settle(window, [("Dark", 0), ("Light", 0)], records, brightness=brightness)[0] == first


@pytest.mark.parametrize(
    "game, edition, preferred",
    [
        ("MTG", "Dusk Prerelease Promos", False),
        ("MTG", "Arena League Promos 2", False),
        ("MTG", "Magic", False),
        ("MTG", "Magic Player Rewards 2", True),
        ("MTG", "Dusk 1st Edition", True),
        ("YGO", "Dusk 1st Edition", False),
        ("PKM", "Dusk Prerelease Promos", True),
    ],
)
def test_editions_that_yield_to_a_plain_one(window, game, edition, preferred):
    window.scanningGame = game
    assert (settle(window, [(edition, 0), ("Plain", 0)])[0] == edition) is preferred


def test_brackets_in_names_matter_to_one_game_only(window):
    rows = [("A", 0, "Mouse (1)"), ("B", 1, "Mouse (2)"), ("C", 1, "Mouse")]
    assert settle(window, rows) == ["A"]
    window.scanningGame = "PKM"
    assert settle(window, rows) == ["A", "B"]


@pytest.mark.parametrize("distance, editions", [(2, ["Own", "Next"]), (3, ["Next", "Own"])])
def test_without_a_fitting_border_the_matchs_recorded_distance_decides(window, distance, editions):
    assert (
        settle(window, [("Next", 3), ("Own", 2)], distance=distance, inactive=editions) == editions
    )


def test_the_set_symbol_puts_plausible_fitting_editions_first(window):
    scores = {"A": -20, "B": -3, "C": -1, "Inactive": 0, "White": 0, "Unrecorded": 0}
    window.HOG_INITIALIZED = True
    window.get_hog_histogram = lambda card: np.zeros((1, 1))
    window.MLP = Mock(predict_log_proba=lambda features: np.float64([list(scores.values())]))
    window.mlpLabels = pd.DataFrame({"EditionName": list(scores), "Values": 0})
    rows = [(edition, 0) for edition in ["A", *scores, "C"]]
    records = [(e, 0, "White" if e == "White" else "Black") for e in scores if e != "Unrecorded"]
    expected = ["C", "B", "A", "A", "Unrecorded", "Inactive", "White"]
    assert settle(window, rows, records, inactive=["Inactive"]) == expected


@pytest.mark.parametrize(
    "label, shape", [((1000, 1000), (1000, 704, 3)), ((500, 1000), (710, 500, 3)), ((9, 1), None)]
)
def test_the_preview_fits_its_label_or_is_left_out(window, label, shape):
    window.cardPreview.resize(*label)
    assert settle(window, [("A", 0)]) == ["A"]
    assert (window.previewPixmap.shape if hasattr(window, "previewPixmap") else None) == shape


@pytest.fixture
def polyglot(window):
    window.detectLanguageCheckBox.setChecked(True)
    window.languageDetectionInitialized = True
    window.languageWorker = window.languageThread = Mock()
    window.x = QtWidgets.QLabel()
    window.currentCardLanguageComboBox = QtWidgets.QComboBox()
    window.currentCardLanguageComboBox.addItems([f"item {index}" for index in range(11)])
    return window


def test_the_detector_starts_only_when_idle_and_a_card_is_buffered(polyglot):
    settle(polyglot, [("A", 0)])
    assert not polyglot.languageWorker.mock_calls and not polyglot.languageThreadRunning
    polyglot.bufferCard = {}
    settle(polyglot, [("A", 0)])
    polyglot.launch_language_detection()
    handed, started = polyglot.languageWorker.mock_calls
    assert handed.args[0] is polyglot.previewImage and started[0] == "start"
    assert polyglot.languageThreadRunning and polyglot.x.isVisible()
    assert not polyglot.currentCardLanguageComboBox.isEnabled()


@pytest.mark.parametrize(
    "answer, index",
    [
        ([], 0),
        (["fr:0.57", "en:0.42"], 3),
        ([7, "es:0.9", "pt:0.1"], 8),
        (["de"], 4),
        (["FR:1"], 0),
    ],
)
def test_the_detectors_answer_reaches_the_buffered_card(polyglot, capsys, answer, index):
    polyglot.bufferCard = {}
    settle(polyglot, [("A", 0)])
    polyglot.startTimeLanguage = time.time() - 200
    polyglot.set_language(answer)
    assert polyglot.bufferCard == {"Language": f"item {index}"}
    assert polyglot.currentCardLanguageComboBox.isEnabled() and not polyglot.x.isVisible()
    assert not polyglot.languageThreadRunning
    assert re.fullmatch(r"Total Time: 20\d\.\d\d?\n", capsys.readouterr().out)
