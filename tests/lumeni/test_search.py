import cv2
import gmpy2
import numpy as np
import pytest

import config

from . import reference, scenes
from .reference import GREEN, RED, YELLOW, marked, off_by
from .scanner import row, table

CARD = scenes.film(scenes.card(), angle=7, lean=8)
HASH = reference.filmed_hash(CARD)
POSES = {
    "upright": {},
    "upside down": {"angle": 180},
    "on its left": {"angle": 90},
    "on its right": {"angle": 270},
    "tilted": {"angle": 20, "lean": 20},
    "sleeved": {"angle": -5},
}


@pytest.mark.parametrize("game", ["MTG", "PKM", "YGO"])
@pytest.mark.parametrize("pose", POSES)
def test_each_card_is_named_and_counted_once(window, game, pose):
    cards = [scenes.card(art=seed) for seed in range(12)]
    window.scanningGame = game
    window.hashList = table(
        *(row(reference.art_hash(c, game), f"#{n}") for n, c in enumerate(cards))
    )
    window.actionSleeved_Cards.setChecked(pose == "sleeved")
    for number in 3, 3, 8:
        image = scenes.sleeved(cards[number]) if pose == "sleeved" else cards[number]
        window.tick(scenes.film(image, **POSES[pose]), times=5)
        window.tick(scenes.bare_table(), times=2)
        assert window.findCard
    assert [call[1] for call in window.calls if call[0] == "show"] == ["#3", "#3", "#8"]
    assert window.scannedCardCount == 3


@pytest.mark.parametrize(
    "angle, sleeved, upside_down", [(7, False, False), (95, True, True), (265, False, False)]
)
def test_an_accepted_card_leaves_the_window_right_to_the_pixel(window, angle, sleeved, upside_down):
    frame = scenes.film(scenes.card(), angle=angle, lean=8)
    outline = reference.largest_outline(frame)
    dst = reference.card_image(frame, outline)
    if sleeved:
        dst = cv2.resize(dst[15:-15, 10:-10], (480, 680))
    preview = reference.preview(frame, outline)
    if upside_down:
        preview = cv2.flip(preview, -1)
    entry = row(gmpy2.mpz(reference.art_hash(dst, upside_down=upside_down)))
    window.hashList = table(entry)
    window.detectionThreshold = 0
    window.actionSleeved_Cards.setChecked(sleeved)

    handled = window.search(frame)

    assert window.oldFrame is handled and np.array_equal(handled, marked(frame, [GREEN, GREEN]))
    assert np.array_equal(window.frame, handled[:, :, ::-1])
    assert np.array_equal(window.searchedPolys, [outline])
    assert np.array_equal(window.M, reference.transform(outline, (480, 680)))
    assert np.array_equal(window.dst, dst) and np.array_equal(window.previewImage, preview)
    assert np.array_equal(window.foundCardHash, reference.phash(dst))
    names = "topLeft", "topRight", "botRight", "botLeft"
    assert window.cardCorners == dict(zip(names, map(tuple, outline[:, :, 0])))
    assert window.cardMatches == [entry] and window.matchedCardHash is entry[0]
    fitted = cv2.resize(preview[:, :, ::-1], (239, 340), interpolation=cv2.INTER_AREA)
    assert np.array_equal(window.previewPixmap, fitted)
    assert window.cardPixmap.pixelColor(120, 20).getRgb()[:3] == tuple(fitted[20, 120])
    assert window.cardPreview.pixmap().size().toTuple() == (239, 340)


def test_marks_of_moving_unknown_and_skipped_frames(window):
    outlines = [reference.largest_outline(CARD)]
    window.frameSkipEnabled = True
    for dots, tried in [
        ([RED], []),
        ([RED], []),
        ([GREEN, YELLOW], outlines),
        ([YELLOW], outlines),
        ([GREEN, YELLOW], outlines),
    ]:
        assert np.array_equal(window.tick(CARD), marked(CARD, dots, tried))
        assert np.array_equal(window.searchedPolys, tried)
    assert not hasattr(window, "dst") and not hasattr(window, "previewImage")


@pytest.mark.parametrize("part", [np.s_[20:, 30:], np.s_[::-1, :, ::-1]], ids=["slice", "flipped"])
def test_marks_reach_a_host_frame_of_any_layout(window, part):
    window.oldFrame = original = np.ascontiguousarray(CARD[part])
    whole = CARD.copy()
    window.spoofBufferFrame = whole[part]
    window.videoFeed()
    outlines = [reference.largest_outline(original)]
    assert np.array_equal(whole[part], marked(original, [GREEN, YELLOW], outlines))


def test_shapes_that_are_no_cards(window, capsys):
    frame = scenes.bare_table()
    skewed = [(100, 100), (400, 100), (500, 500), (200, 500)]
    triangle = [(600, 100), (900, 100), (750, 400)]
    for corners in skewed, triangle:
        cv2.fillPoly(frame, [np.int32(corners)], (0, 0, 0))
    cv2.rectangle(frame, (230, 200), (380, 400), (255, 255, 255), -1)  # inside the skewed one
    cv2.rectangle(frame, (600, 600), (1200, 630), (0, 0, 0), -1)  # too thin
    cv2.rectangle(frame, (1100, 100), (1150, 150), (0, 0, 0), -1)  # too small
    assert config.maxInteriorAngleDeviation < 14
    window.search(frame)
    # With sharp corners, both sides of the one edge are tried.
    assert np.allclose(np.reshape(window.searchedPolys, (-1, 4, 2)), [skewed] * 2, atol=2)
    assert capsys.readouterr().out == "Interior Angle Too Great\n" * 2
    assert not window.scannedLastFrame


@pytest.mark.parametrize(
    "upside_down, distance, outcome",
    [
        (False, 11, "accepted"),
        (False, 12, 12),
        (False, 14, 14),
        (False, 15, "nothing"),
        (True, 10, "accepted"),
        (True, 11, 12),
        (True, 15, 16),
        (True, 16, "nothing"),
    ],
)
def test_limits_of_the_lookup(window, upside_down, distance, outcome):
    probe = reference.filmed_hash(CARD, upside_down=upside_down)
    window.hashList = table(row(off_by(distance, probe)))
    window.search(CARD)
    if window.cardGuesses:
        recorded, _, matched = window.cardGuesses["Card|Set"]["data"]
        assert (recorded, matched, type(matched)) == (outcome, probe, gmpy2.mpz)
    else:
        assert outcome == ("accepted" if window.scannedCardCount else "nothing")


def test_matches_come_best_first_then_in_table_order(window):
    window.scanningGame = "YGO"
    upright, turned = (reference.filmed_hash(CARD, "YGO", way) for way in (False, True))
    hashes = off_by(3, upright), off_by(1, turned), upright ^ (3 << 78), off_by(1, upright)
    window.hashList = table(*map(row, hashes, "abcd"))
    seen = []
    window.proceed_with_matches = lambda matches: seen.extend(matches) or ("x", "y")
    window.search(CARD)
    assert [(match[0], match[1][1]) for match in seen] == [(1, "d"), (2, "b"), (2, "c"), (3, "a")]


def test_the_index_follows_every_change_to_the_table(window):
    def named():
        window.findCard = True
        window.search(CARD)
        return window.foundCard

    window.hashList = table(*(row(gmpy2.mpz(n), f"#{n}") for n in range(1000)))
    assert named() == "Not Found"
    window.hashList[700, 0] = gmpy2.mpz(HASH)
    assert named() == "#700"
    # A freed integer's address is the first to be used again.
    window.hashList[700, 0] = None
    window.hashList[700, 0] = gmpy2.mpz(5)
    window.hashList[20, 0] = np.uint64(HASH)
    assert named() == "#20"
    window.hashList[20, 1] = "Renamed"
    window.hashList = np.asfortranarray(window.hashList)[::-2][::-1][:5]
    assert named() == "Not Found"
    window.hashList[3] = row(HASH, "Renamed")
    assert named() == "Renamed"


@pytest.mark.parametrize(
    "bad, error",
    [
        (table(row("123")), TypeError),
        (table(row(gmpy2.xmpz(1))), TypeError),
        (table(row(-1)), ValueError),
        (table(row(1))[:, :6], ValueError),
        (np.zeros((2, 7)), TypeError),
        (None, TypeError),
    ],
)
def test_a_malformed_table_raises_every_time(window, bad, error):
    window.hashList = bad
    for _ in range(2):
        with pytest.raises(error):
            window.search(CARD)


def test_a_game_row_switches_the_game_once_and_is_no_card(window):
    window.hashList = table(row(HASH, "_P_KM_", "_GAMES_"), row(off_by(2, HASH)))
    window.change_game = lambda game: window.calls.append(game)
    window.search(CARD)
    window.hashList[0, 1] = "_MTG"
    window.search(CARD)
    assert window.calls == ["PKM"] and window.findCard and not window.cardGuesses
