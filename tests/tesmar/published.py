"""A site of made-up card data and releases."""

import json

import yaml

DATE = "2024-03-09"
SETS = {
    **{
        game.upper(): [
            f"{game}Hashes.dta",
            f"{game}EditionDifflib.yml",
            f"{game}Difflib.csv",
            "Card Translations.csv",
        ]
        for game in ["mtg", "pkm", "ygo"]
    },
    "MTG_Sets": ["MKMID.db", "mtgSets.dta"],
    "MTG_NN": ["mtgSets.rbm"],
}
DATA_FILES = {name for names in SETS.values() for name in names}


def content(name, date=DATE):
    return f"{name} of {date}".encode()


def files_in(folder):
    """Every file by its name, hidden ones included."""
    return {file.name: file.read_bytes() for file in folder.iterdir()}


def local_dates(databases):
    return yaml.safe_load((databases / "hashDates.yml").read_text())


class Published:
    def __init__(self, site):
        self.root = site / "kelm"
        self.dates = {}
        for key in SETS:
            self.database(key, DATE)
        self.versions()

    def file(self, path, data):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_bytes(data)

    def database(self, key, date):
        for name in SETS[key]:
            self.file(f"{'MKM' if name == 'MKMID.db' else 'hashes'}/{name}", content(name, date))
        self.dates[key] = date
        self.file("hashes/hashDates.yml", yaml.safe_dump(self.dates).encode())

    def versions(self, latest="1.5.2", forced="1.0.0", mac="1.5.2"):
        members = dict(proVersion=latest, pro64version=latest, proOsxVersion=mac)
        self.file("versions.json", json.dumps({**members, "forcedProVersion": forced}).encode())
