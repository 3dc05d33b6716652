"""Replacing a file so that it holds all of its old content or all of its new."""

import os
import tempfile
from pathlib import Path


def write_atomically(path, data, mode=0o644):
    """Makes the bytes `data` the content of `path`, with the permissions `mode`."""
    path = Path(path)
    descriptor, draft = tempfile.mkstemp(dir=path.parent, prefix=f".{path.name}.")
    try:
        with open(descriptor, "wb") as file:
            file.write(data)
            file.flush()
            os.fsync(descriptor)
        os.chmod(draft, mode)
        os.replace(draft, path)
    except BaseException:
        os.unlink(draft)
        raise
