"""Brings a site folder, laid out as the web server's URL paths, up to date."""

import json
from pathlib import Path

import yaml
from atomic import write_atomically

from .databases import CLASSIFIER_FILE, HASHES, plan_databases
from .ledger import Ledger
from .pictures import find_pictures, signature

OLDEST_ALLOWED_VERSION = "0.0.0"  # Publishing cards never locks an older program out.


def publish(cards_folder, site_folder, version):
    """Publishes the cards, with `version` (numbers, such as (1, 0, 0)) as the latest release.

    Returns the data keys of the databases that changed. Raises CardFolderError, leaving the
    site as it was, when the folder needs mending.
    """
    site = Path(site_folder)
    databases = plan_databases(find_pictures(Path(cards_folder)))
    ledger = Ledger(site)
    files, changed = _build_outdated(databases, ledger)

    # Data first: a client that sees a new date must get the new files.
    _write(site, files)
    ledger.save()
    _write(site, _documents({key: ledger.date(key) for key in databases}, version))
    if "MTG_NN" not in databases:
        (site / CLASSIFIER_FILE).unlink(missing_ok=True)
    return changed


def _build_outdated(databases, ledger):
    files, changed = {}, []
    for key, database in databases.items():
        sources = signature(database.sources)
        if not ledger.is_current(key, sources):
            built = database.build()
            files.update(built)
            if ledger.record(key, sources, built):
                changed.append(key)
    return files, changed


def _documents(dates, version):
    latest = ".".join(map(str, version))
    versions = dict.fromkeys(("proVersion", "pro64version", "proOsxVersion"), latest)
    versions["forcedProVersion"] = OLDEST_ALLOWED_VERSION
    return {
        f"{HASHES}/hashDates.yml": yaml.safe_dump(dates).encode(),
        "kelm/versions.json": json.dumps(versions, indent=1).encode(),
    }


def _write(site, files):
    for name, content in files.items():
        path = site / name
        path.parent.mkdir(parents=True, exist_ok=True)
        write_atomically(path, content)
