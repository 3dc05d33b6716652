"""Times ticks on 1920 by 1080 frames against their library calls, and watches their memory."""

import base64
import contextlib
import os
import pickle
import random
import statistics
import tempfile
import time
import warnings
from pathlib import Path

import gmpy2
import numpy as np
import pandas as pd
from PySide2 import QtCore, QtWidgets
from sklearn.neural_network import MLPClassifier

import config
from tests.lumeni import reference, scenes
from tests.lumeni.scanner import SET_HASH_COLUMNS, Scanner, row, table

from .library_calls import LibraryCalls

SIZE = (1920, 1080)
ROWS = 100_000
EDITIONS = [f"Edition {number}" for number in range(300)]
SAMPLES = 200
MEMORY_TICKS = 10_000
WARM_UP_TICKS = 1_000

EMPTY = scenes.bare_table(SIZE)
KNOWN, SIMILAR, UNKNOWN = (scenes.film(scenes.card(art), 6, 8, onto=EMPTY) for art in range(3))


class TimedScanner(Scanner):
    """A lookup begins with the reading of `hashList` and ends by setting `scannedLastFrame`."""

    lookup_began = 0

    @property
    def hashList(self):
        self.lookup_began = time.perf_counter()
        return self.cards

    @hashList.setter
    def hashList(self, cards):
        self.cards = cards

    def _lookup_ended(self, _):
        self.lookup_seconds = time.perf_counter() - self.lookup_began

    scannedLastFrame = property(fset=_lookup_ended)


def card_table(rows):
    known = [row(reference.filmed_hash(KNOWN), "Known", edition) for edition in EDITIONS[:5]]
    similar = row(reference.off_by(13, reference.filmed_hash(SIMILAR)), "Similar")
    others = (
        row(gmpy2.mpz(random.getrandbits(64)), f"Card {n // 4}", EDITIONS[n % len(EDITIONS)])
        for n in range(rows - len(known) - 1)
    )
    return table(*others, *known, similar)


def load_classifier(window):
    features = np.random.default_rng(0).random((len(EDITIONS), 2880))
    with warnings.catch_warnings(action="ignore"), tempfile.TemporaryDirectory() as folder:
        model = MLPClassifier(max_iter=1).fit(features, EDITIONS)
        config.resources = folder
        Path(folder, "Databases").mkdir()
        Path(folder, "Databases", "mtgSets.rbm").write_bytes(base64.b64encode(pickle.dumps(model)))
        window.init_hog()
    assert window.HOG_INITIALIZED


def make_window():
    window = TimedScanner(SIZE)
    window.cameraFeed.resize(960, 540)
    window.hashList = card_table(ROWS)
    records = [(r[1], r[2], gmpy2.mpz(random.getrandbits(80)), "Black") for r in window.hashList]
    window.setHashes = pd.DataFrame(records, columns=SET_HASH_COLUMNS)
    window.activeSetList = EDITIONS
    load_classifier(window)
    return window


def seconds_of(function):
    began = time.perf_counter()
    function()
    return time.perf_counter() - began


def time_tick(window, frame, expected):
    window.findCard = True
    window.oldFrame, window.spoofBufferFrame = frame, frame.copy()
    seconds = seconds_of(window.videoFeed)
    assert window.foundCard == expected and len(window.searchedPolys) == 1
    return seconds


def median_ms(seconds):
    return 1000 * statistics.median(seconds)


def tick_table(window):
    yield "| tick | ours | its library calls alone | ratio |\n|---|---|---|---|"
    for title, frame, expected, calls in [
        ("searches, no match", UNKNOWN, "Not Found", LibraryCalls(window, UNKNOWN).no_match),
        ("accepts a card", KNOWN, "Known", LibraryCalls(window, KNOWN).accept),
    ]:
        pairs = [(time_tick(window, frame, expected), seconds_of(calls)) for _ in range(SAMPLES)]
        ours, alone = map(median_ms, zip(*pairs))
        yield f"| {title} | {ours:.1f} ms | {alone:.1f} ms | {ours / alone:.2f} |"


def lookup_table(window):
    yield "\n| rows | lookup | share of a searching tick |\n|---|---|---|"
    usual = window.hashList
    window.suggestionsEnabled = False  # among a million random rows, some come near
    for rows in ROWS // 10, ROWS, ROWS * 10:
        window.hashList = card_table(rows)
        pairs = [
            (time_tick(window, UNKNOWN, "Not Found"), window.lookup_seconds) for _ in range(SAMPLES)
        ]
        tick, lookup = map(median_ms, zip(*pairs))
        yield f"| {rows:,} | {lookup:.2f} ms | {lookup / tick:.1%} |"
    window.hashList, window.suggestionsEnabled = usual, True


def resident_mb():
    return int(Path("/proc/self/statm").read_text().split()[1]) * os.sysconf("SC_PAGESIZE") / 1e6


def memory_line(window):
    """Known, suggested and unknown cards come and go."""
    film = [EMPTY] * 2 + [KNOWN] * 4 + [EMPTY] * 2 + [SIMILAR] * 9 + [UNKNOWN] * 3
    readings = []
    for tick in range(WARM_UP_TICKS + MEMORY_TICKS):
        if tick == WARM_UP_TICKS:
            window.scannedCardCount = 0
        window.tick(film[tick % len(film)])
        if window.suggestionWidget.isVisible():
            window.buttons()[0].click()
        window.calls.clear()
        QtCore.QCoreApplication.processEvents()
        QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.DeferredDelete)
        readings.append(resident_mb())
    first = statistics.median(readings[WARM_UP_TICKS : 2 * WARM_UP_TICKS])
    last = statistics.median(readings[-WARM_UP_TICKS:])
    yield (
        f"\nResident memory over {MEMORY_TICKS:,} ticks and {window.scannedCardCount:,} cards: "
        f"{first:.1f} MB at first, {last:.1f} MB at last."
    )


def main():
    random.seed(0)
    QtWidgets.QApplication([])
    with open(os.devnull, "w") as silence, contextlib.redirect_stdout(silence):
        window = make_window()
        lines = [*tick_table(window), *lookup_table(window), *memory_line(window)]
    print("\n".join(lines))


if __name__ == "__main__":
    main()
