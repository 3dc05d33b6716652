"""Trains the classifier that tells an MTG edition by its set symbol."""

import base64
import pickle
import warnings
from collections import defaultdict

import cv2
import lumeni
import numpy as np
from sklearn.exceptions import ConvergenceWarning
from sklearn.neural_network import MLPClassifier

SYMBOL_ROWS, SYMBOL_COLUMNS = (373, 421), (364, 459)  # Where the scanner looks.
MARGIN = 12  # Pixels kept around that box, for shifted copies to draw on.
SAMPLES_PER_EDITION = 64
HIDDEN_UNITS = 32
MAX_ITERATIONS = 200

# How far a filmed card may differ from its picture.
MAX_SHIFT = 4  # Pixels.
MAX_TURN = 1.5  # Degrees.
BLUR_RANGE = (0.4, 1.6)  # Sigma, in pixels.
GAIN_RANGE = (0.7, 1.15)
NOISE = 2.0  # Sigma, in grey levels.


class SymbolReader(lumeni.VideoFeedMixin):
    """Stands in for the window after `init_hog`, but looks at patches in place of whole cards."""

    y1, y2 = MARGIN, MARGIN + SYMBOL_ROWS[1] - SYMBOL_ROWS[0]
    x1, x2 = MARGIN, MARGIN + SYMBOL_COLUMNS[1] - SYMBOL_COLUMNS[0]
    HOG = cv2.HOGDescriptor((24, 18), (18, 18), (6, 6), (9, 9), 9, 1, 4.0, 0, 0.2, False, 64)


def train_classifier(pictures, progress):
    """The bytes of the classifier's file, from card faces of at least two editions."""
    editions = defaultdict(list)
    for picture in pictures:
        editions[picture.edition].append(picture)
    random = np.random.default_rng(0)  # The same pictures give the same file.
    features = [_samples(cards, random) for cards in progress(editions.values(), "Set symbols")]
    classifier = MLPClassifier(
        (HIDDEN_UNITS,), solver="lbfgs", alpha=0.1, max_iter=MAX_ITERATIONS, random_state=0
    )
    with warnings.catch_warnings():
        # Editions that share a symbol never separate; the rest of the fit is still good.
        warnings.simplefilter("ignore", ConvergenceWarning)
        classifier.fit(np.vstack(features), np.repeat(list(editions), SAMPLES_PER_EDITION))
    return base64.b64encode(pickle.dumps(classifier))


def _samples(pictures, random):
    """Feature rows for one edition: as many for each edition, so that none is favoured."""
    chosen = random.permutation(len(pictures))[:SAMPLES_PER_EDITION]
    patches = [_symbol_patch(pictures[index].read()) for index in chosen]
    copies = (_as_filmed(patches[n % len(patches)], random) for n in range(SAMPLES_PER_EDITION))
    reader = SymbolReader()
    return np.vstack([reader.get_hog_histogram(copy) for copy in copies])


def _symbol_patch(card):
    rows, columns = (slice(a - MARGIN, b + MARGIN) for a, b in (SYMBOL_ROWS, SYMBOL_COLUMNS))
    return card[rows, columns].copy()


def _as_filmed(patch, random):
    height, width = patch.shape[:2]
    move = cv2.getRotationMatrix2D((width / 2, height / 2), random.uniform(-MAX_TURN, MAX_TURN), 1)
    move[:, 2] += random.uniform(-MAX_SHIFT, MAX_SHIFT, 2)
    moved = cv2.warpAffine(patch, move, (width, height), borderMode=cv2.BORDER_REPLICATE)
    blurred = cv2.GaussianBlur(moved, (0, 0), random.uniform(*BLUR_RANGE))
    relit = blurred * random.uniform(*GAIN_RANGE) + random.normal(0, NOISE, (height, width, 1))
    return relit.clip(0, 255).astype(np.uint8)
