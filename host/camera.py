"""Opening the camera or a film, and driving the window's ticks."""

import traceback

import cv2
from PySide2 import QtCore

from lumeni import QVideoCaptureThread

CAMERA_SIZE = {"width": 1280, "height": 720}
CAMERA_POLL_MS = 10
USUAL_FRAME_RATE = 30
MESSAGE_MS = 10000


class Camera(QtCore.QObject):
    """`source` is a camera's number or a film's path."""

    ended = QtCore.Signal()

    def __init__(self, window, source):
        super().__init__(window)
        self._window = window
        self._source = source
        self._is_film = not isinstance(source, int)
        self._thread = window.videoThread = QVideoCaptureThread(window)
        self._thread.frameRecieved.connect(window.recieve_frame_from_thread)
        self._handled = window.videoThreadResponse = (False, None)
        self.timer = QtCore.QTimer(self, interval=CAMERA_POLL_MS, timerType=QtCore.Qt.PreciseTimer)
        self.timer.timeout.connect(self._tick)

    def start(self):
        """Raises OSError, with advice, if there is nothing to read from."""
        capture = self._thread.captureObject
        if self._is_film:
            capture.open(str(self._source))
            rate = capture.get(cv2.CAP_PROP_FPS) or USUAL_FRAME_RATE
            self.timer.setInterval(round(1000 / rate))
            trouble = f"The film {self._source} cannot be played. Check its name and format."
        else:
            self._thread.connect_to_device(self._source)
            self._thread.set_properties(**CAMERA_SIZE)
            trouble = (
                f"Camera {self._source} cannot be opened. Plug it in and close other programs that "
                "use it, or name another with --camera; then start again."
            )
        if not capture.isOpened():
            raise OSError(trouble)
        self._thread.start()
        self.timer.start()

    def stop(self):
        self.timer.stop()
        self._thread.stop()
        self._thread.wait()
        self._thread.captureObject.release()

    def _tick(self):
        window = self._window
        # A frame that was handled carries our marks, and would pass for a still picture.
        if window.videoThreadResponse is self._handled:
            return self._read_again_after_an_error()
        # A film's next card will not wait for the scanner, as a hand would.
        if self._is_film and window.languageThreadRunning:
            return
        success, frame = self._handled = window.videoThreadResponse
        if not success:
            return self._end()

        height, width = frame.shape[:2]
        window.frameArea, window.framePerimiter = width * height, 2 * (width + height)
        self._thread.wait()  # it has delivered; only when it has ended does the tick restart it
        try:
            window.videoFeed()
        except Exception as error:
            traceback.print_exc()
            window.statusBar.showMessage(f"Scanning error: {error}", MESSAGE_MS)

    def _read_again_after_an_error(self):
        """A read that raises ends the thread without a response."""
        if self._thread.isRunning():
            return
        QtCore.QCoreApplication.sendPostedEvents(None, QtCore.QEvent.MetaCall)
        if self._window.videoThreadResponse is self._handled:
            self._window.statusBar.showMessage("A picture could not be read.", MESSAGE_MS)
            self._thread.start()

    def _end(self):
        if self._is_film:
            self.timer.stop()
            self._window.statusBar.showMessage("The film has ended.")
            self.ended.emit()
        else:
            message = "No picture from the camera. Check its cable, then start the program again."
            self._window.statusBar.showMessage(message, MESSAGE_MS)
            self._thread.wait()
            self._thread.start()
