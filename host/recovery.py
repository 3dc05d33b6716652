"""Carrying on after a damaged file, without losing it."""

import itertools


def read_or_set_aside(path, read, advice, problems):
    """`read(path)`, or None if the file is missing or damaged.

    A damaged file is renamed, so that nothing overwrites it, and `problems` gets a message.
    """
    try:
        return read(path)
    except FileNotFoundError:
        return None
    except Exception as error:  # damage shows as whatever the parser stumbles over
        names = (path.with_name(f"{path.name}.damaged-{n}") for n in itertools.count(1))
        kept = path.rename(next(name for name in names if not name.exists()))
        problems.append(f"{path.name} cannot be read ({error}).\nIt is kept as {kept}.\n{advice}")
        return None
