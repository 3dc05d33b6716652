"""Remembers what has been published, to skip unchanged work and to keep dates rising."""

import hashlib
import json
from datetime import date, timedelta

from atomic import write_atomically

LEDGER_FILE = ".published.json"


class Ledger:
    """For each data key: the signature of its pictures, its files' digests and its date."""

    def __init__(self, site):
        self._site = site
        try:
            self._entries = json.loads((site / LEDGER_FILE).read_bytes())
        except (FileNotFoundError, ValueError):
            self._entries = {}

    def is_current(self, key, signature):
        entry = self._entries.get(key)
        if entry is None or entry["signature"] != signature:
            return False
        return all(self._holds(name, digest) for name, digest in entry["files"].items())

    def record(self, key, signature, files):
        """Notes a freshly built database; true when it differs from the one published before."""
        digests = {name: _digest(content) for name, content in files.items()}
        entry = self._entries.setdefault(key, {})
        changed = entry.get("files") != digests
        if changed:
            entry["date"] = _next_date(entry.get("date"))
        entry.update(signature=signature, files=digests)
        return changed

    def date(self, key):
        return self._entries[key]["date"]

    def save(self):
        write_atomically(self._site / LEDGER_FILE, json.dumps(self._entries, indent=1).encode())

    def _holds(self, name, digest):
        path = self._site / name
        return path.is_file() and _digest(path.read_bytes()) == digest


def _digest(content):
    return hashlib.sha256(content).hexdigest()


def _next_date(previous):
    """Clients compare whole days, so a second change on one day borrows the next day's date."""
    earliest = date.fromisoformat(previous) + timedelta(days=1) if previous else date.min
    return max(date.today(), earliest).isoformat()
