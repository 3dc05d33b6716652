"""The CSV file of every card that was scanned."""

import csv
import io
import os
from datetime import datetime

COLUMNS = ["Time", "Game", "Cardname", "Edition", "Language", "Qty", "Buy Value", "Sell Value"]


class Ledger:
    """Rows that could not be written stay in `unsaved`, and go out with the next attempt."""

    def __init__(self, path):
        self.path = path
        self.unsaved = ""

    def append(self, card):
        """Raises OSError."""
        values = {**card, "Time": datetime.now().isoformat(" ", "seconds")}
        self.unsaved += _line(values[column] for column in COLUMNS)
        self.save()

    def save(self):
        if not self.unsaved:
            return
        with open(self.path, "a+b", buffering=0) as file:
            length = file.tell()
            data = (_lead_in(file, length) + self.unsaved).encode()
            try:
                while data:
                    data = data[file.write(data) :]
                os.fsync(file.fileno())
            except OSError:
                file.truncate(length)  # half a row would spoil the next one too
                raise
        self.unsaved = ""


def _lead_in(file, length):
    """The header of a new file, or the last line break that an editor has dropped."""
    if not length:
        return _line(COLUMNS)
    file.seek(length - 1)
    return "" if file.read(1) in b"\r\n" else csv.excel.lineterminator


def _line(values):
    line = io.StringIO()
    csv.writer(line).writerow("" if value != value else value for value in values)  # NaN: no price
    return line.getvalue()
