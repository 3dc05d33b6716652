"""The OpenCV and Qt calls that a tick cannot do without, made alone on prepared input."""

import cv2
import numpy as np
from PySide2 import QtCore, QtGui

from tests.lumeni import reference


def image_over(rgb):
    return QtGui.QImage(rgb, rgb.shape[1], rgb.shape[0], rgb.strides[0], QtGui.QImage.Format_RGB888)


def transform_grid(image):
    return cv2.dct(reference.shrunk(image, (8, 8)))


class LibraryCalls:
    """Nothing is decided, looked up or stored here, and only one of the two closings is made."""

    def __init__(self, window, frame):
        self.window = window
        self.frame = frame.copy()
        self.before = frame.copy()
        self.outline = reference.largest_outline(frame)
        self.to_card = reference.transform(self.outline, (480, 680))
        self.to_preview = reference.transform(self.outline, (960, 1360), 0.05)
        self.border = np.pad(np.zeros((672, 472), np.uint8), 4, constant_values=1)

    def no_match(self):
        self._search()
        cv2.polylines(self.before, [self.outline.reshape(4, 2)], True, (0, 0, 0), 2, cv2.LINE_AA)
        self._display()

    def accept(self):
        card = self._search()
        preview = cv2.warpPerspective(self.frame, self.to_preview, (960, 1360))
        grey = reference.grey(card)
        transform_grid(grey)
        cv2.mean(grey, self.border)
        reference.hog_features(card)
        reference.shrunk(preview[758:1300, 30:919], (10, 9))
        size = self.window.previewPixmap.shape[1::-1]
        fitted = cv2.resize(preview, size, interpolation=cv2.INTER_AREA)
        shown = image_over(cv2.cvtColor(fitted, cv2.COLOR_BGR2RGB))
        self.window.cardPreview.setPixmap(QtGui.QPixmap.fromImage(shown))
        transform_grid(cv2.warpPerspective(self.frame, self.to_card, (480, 680)))
        self._display()

    def _search(self):
        cv2.sumElems(cv2.absdiff(self.before, self.frame))
        edges = cv2.Canny(reference.grey(self.frame), 30, 150)
        kernel = self.window.dilationKernel
        closed = cv2.erode(cv2.dilate(edges, kernel), kernel)
        cv2.findContours(closed, cv2.RETR_LIST, cv2.CHAIN_APPROX_NONE)
        card = cv2.warpPerspective(self.frame, self.to_card, (480, 680))
        transform_grid(card[83:362, 58:421])
        transform_grid(cv2.flip(reference.grey(card[319:598, 59:422]), -1))
        return card

    def _display(self):
        label = self.window.cameraFeed
        image = image_over(cv2.cvtColor(self.frame, cv2.COLOR_BGR2RGB))
        scaled = image.scaled(label.width(), label.height(), QtCore.Qt.KeepAspectRatio)
        label.setPixmap(QtGui.QPixmap.fromImage(scaled))
