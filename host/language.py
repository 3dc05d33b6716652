"""Telling a card's language from its text, on a worker thread."""

import traceback

import cv2
import langdetect
import numpy as np
import tesserocr
from PySide2 import QtCore

# `lumeni` selects these by their place.
LANGUAGES = [
    "English",
    "Chinese (simplified)",
    "Chinese (traditional)",
    "French",
    "German",
    "Italian",
    "Japanese",
    "Korean",
    "Portuguese",
    "Russian",
    "Spanish",
]
TEXT_BOX = np.s_[850:1230, 90:870]  # of the preview
FEWEST_LETTERS = 20  # below this, the detector guesses

langdetect.DetectorFactory.seed = 0


class LanguageDetector(QtCore.QThread):
    """Emits `detected` once for each start, whatever happens: scanning waits for the answer."""

    detected = QtCore.Signal(object)

    def __init__(self, parent):
        super().__init__(parent)
        self.finished.connect(self._deliver)

    def set_image(self, image):
        self._image = image

    def run(self):
        self._answer = []
        try:
            self._answer = languages_of(self._image)
        except Exception:
            traceback.print_exc()

    @QtCore.Slot()
    def _deliver(self):
        self.wait()  # or the next card's start could find the thread still running
        self.detected.emit(self._answer)


def languages_of(preview):
    """Texts such as "fr:0.99", the likeliest first."""
    grey = cv2.cvtColor(preview[TEXT_BOX], cv2.COLOR_BGR2GRAY)
    height, width = grey.shape
    with tesserocr.PyTessBaseAPI(psm=tesserocr.PSM.SINGLE_BLOCK) as reader:
        reader.SetImageBytes(grey.tobytes(), width, height, 1, width)
        text = reader.GetUTF8Text()
    if sum(map(str.isalpha, text)) < FEWEST_LETTERS:
        return []
    # `lumeni` knows the Spanish item under the code "ca".
    return [str(guess).replace("es:", "ca:") for guess in langdetect.detect_langs(text)]
