"""Output streams that cannot fail, since the terminal may be gone while cards are being saved."""

import sys
from contextlib import suppress


class _Forgiving:
    def __init__(self, stream):
        self._stream = stream

    def __getattr__(self, name):
        return getattr(self._stream, name)

    def write(self, text):
        with suppress(OSError):
            self._stream.write(text)
        return len(text)

    def flush(self):
        with suppress(OSError):
            self._stream.flush()


def forgive_dead_streams():
    sys.stdout, sys.stderr = (stream and _Forgiving(stream) for stream in (sys.stdout, sys.stderr))
