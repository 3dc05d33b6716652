"""Carrying on after a file is damaged or replaced, without losing it."""

import itertools
from contextlib import contextmanager

from atomic import write_atomically


def read_or_set_aside(path, read, advice, problems):
    """`read(path)`, or None if the file is missing or damaged.

    A damaged file is renamed, so that nothing overwrites it, and `problems` gets a message.
    """
    try:
        return read(path)
    except FileNotFoundError:
        return None
    except Exception as error:  # damage shows as whatever the parser stumbles over
        kept = path.rename(_unused_name(path, "damaged"))
        problems.append(f"{path.name} cannot be read ({error}).\nIt is kept as {kept}.\n{advice}")
        return None


@contextmanager
def keeping_replaced(paths, notices):
    """Whichever of `paths` the block changes stays beside it, and `notices` gets a message.

    The copies are made beforehand, so an OSError keeps the block from running.
    """
    copies = {}
    try:
        for path in paths:
            if path.is_file():
                copy = _unused_name(path, "replaced")
                write_atomically(copy, path.read_bytes())
                copies[path] = copy
        yield
    finally:
        for path, copy in copies.items():
            if path.is_file() and path.read_bytes() == copy.read_bytes():
                copy.unlink()
            else:
                notices.append(f"{path.name} was replaced. What it held is kept as {copy}.")


def _unused_name(path, reason):
    names = (path.with_name(f"{path.name}.{reason}-{n}") for n in itertools.count(1))
    return next(name for name in names if not name.exists())
