import csv
import json
import re
import shutil
import sqlite3
from contextlib import closing
from datetime import date

import config
import cv2
import lumeni
import numpy as np
import pytest
import yaml

from services.publisher import CardFolderError, databases, publish
from services.publisher.pictures import find_pictures

VERSION = (1, 2, 3)
AWKWARD_NAME = 'Æther, "the" Vol. 2'


def add_picture(path, seed, border=0):
    art = np.random.default_rng(seed).integers(256, size=(20, 14, 3), dtype=np.uint8)
    card = cv2.copyMakeBorder(art, 1, 1, 1, 1, cv2.BORDER_CONSTANT, value=(border,) * 3)
    card = cv2.resize(card, (300, 420), interpolation=cv2.INTER_NEAREST)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(cv2.imencode(path.suffix, card)[1])


def rows(site, name):
    with open(site / "kelm/hashes" / name, encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file))


def dates(site):
    return yaml.safe_load((site / "kelm/hashes/hashDates.yml").read_text())


def contents(site):
    return {path: path.read_bytes() for path in site.rglob("*") if path.is_file()}


@pytest.fixture
def cards(tmp_path):
    folder = tmp_path / "cards"
    add_picture(folder / f"MTG/First/{AWKWARD_NAME}.jpg", 1)
    add_picture(folder / "MTG/First/Pale.PNG", 2, border=255)
    (folder / "MTG/First/._Pale.PNG").write_text("left by a file manager")
    return folder


@pytest.fixture
def site(cards, tmp_path):
    publish(cards, tmp_path / "site", VERSION)
    return tmp_path / "site"


def test_one_game_gives_every_file_that_clients_fetch(site):
    assert dates(site) == dict.fromkeys(("MTG", "MTG_Sets", "PKM", "YGO"), str(date.today()))
    assert {path.name for path in (site / "kelm/hashes").iterdir()} == {
        game + ending
        for game in ("mtg", "pkm", "ygo")
        for ending in ("Hashes.dta", "EditionDifflib.yml", "Difflib.csv")
    } | {"mtgSets.dta", "Card Translations.csv", "hashDates.yml"}
    assert json.loads((site / "kelm/versions.json").read_text())["pro64version"] == "1.2.3"
    with closing(sqlite3.connect(site / "kelm/MKM/MKMID.db")) as market:
        assert market.execute("SELECT * FROM products").fetchall() == []

    assert rows(site, "pkmHashes.dta") == []
    assert [row["cardName"] for row in rows(site, "mtgHashes.dta")] == ["Pale", AWKWARD_NAME]
    assert [row["border"] for row in rows(site, "mtgSets.dta")] == ["White", "Black"]


def test_a_card_back_is_hashed_as_each_table_is_searched(cards, site):
    add_picture(cards / "PKM/back.jpg", 3)
    assert publish(cards, site, VERSION) == ["MTG", "PKM", "YGO"]
    backs = [rows(site, f"{game}Hashes.dta")[-1] for game in ("mtg", "pkm", "ygo")]
    assert {(row["cardName"], row["edition"]) for row in backs} == {("PKM", "_GAMES_")}
    assert [int(row["artHash"]).bit_count() for row in backs] == [32, 32, 40]
    assert len({row["artHash"] for row in backs}) == 3


def test_only_changed_databases_get_later_dates(cards, site):
    def advanced_by(change):
        before = dates(site)
        change()
        publish(cards, site, VERSION)
        assert all(day >= before.get(key, "") for key, day in dates(site).items())
        return {key for key, day in dates(site).items() if day != before.get(key)}

    assert advanced_by(lambda: add_picture(cards / "YGO/Set/New.jpg", 4)) == {"YGO"}
    assert advanced_by(lambda: add_picture(cards / "YGO/Set/New.jpg", 5)) == {"YGO"}
    assert advanced_by(lambda: add_picture(cards / "YGO/Set/New.jpg", 5)) == set()
    assert advanced_by(lambda: shutil.rmtree(cards / "YGO")) == {"YGO"}
    assert advanced_by((site / "kelm/hashes/mtgSets.dta").unlink) == set()
    assert len(rows(site, "mtgSets.dta")) == 2


def test_an_unchanged_folder_is_not_read_again(cards, site, monkeypatch):
    monkeypatch.setattr(databases, "fingerprint", None)
    assert publish(cards, site, VERSION) == []


def test_the_classifier_comes_and_goes_with_a_second_edition(cards, site):
    seen = []
    for seed in (6, 7):
        add_picture(cards / "MTG/Second/Other.jpg", seed)
        publish(cards, site, VERSION)
        seen.append(dates(site)["MTG_NN"])
        shutil.rmtree(cards / "MTG/Second")
        publish(cards, site, VERSION)
        assert "MTG_NN" not in dates(site)
        assert not (site / "kelm/hashes/mtgSets.rbm").exists()
    assert seen[0] < seen[1]


@pytest.mark.parametrize(
    "name, content",
    [
        ("YGO/Set/Damaged.jpg", b"not a picture"),
        ("YGO/Set/Empty.png", b""),
        ("YGO/No edition.jpg", None),
        ("YGO/Set/Too/Deep.jpg", None),
    ],
)
def test_a_bad_picture_is_named_and_the_site_is_kept(cards, site, name, content):
    before = contents(site)
    add_picture(cards / "MTG/First/Good.jpg", 8)
    add_picture(cards / name, 9)
    if content is not None:
        (cards / name).write_bytes(content)
    with pytest.raises(CardFolderError, match=re.escape(name)):
        publish(cards, site, VERSION)
    assert contents(site) == before


def test_links_are_followed_and_what_is_skipped_is_named(cards, tmp_path, capsys):
    add_picture(tmp_path / "elsewhere/Linked.jpg", 3)
    (cards / "MTG/Second").symlink_to(tmp_path / "elsewhere")
    (cards / "MTG/Circle").symlink_to(cards / "MTG")
    (cards / "MTG/Gone").symlink_to(tmp_path / "gone")
    add_picture(cards / "MTG/First/Other.bmp", 4)
    add_picture(cards / "Magic/First/Lost.jpg", 5)
    assert [picture.name for picture in find_pictures(cards)] == ["Pale", AWKWARD_NAME, "Linked"]
    skipped = re.findall(r"Skipped .*/(.*):", capsys.readouterr().err)
    assert skipped == ["Circle", "Other.bmp", "Gone", "Magic"]


def test_a_name_that_is_not_utf_8_is_refused(cards):
    add_picture(cards / "MTG/First/\udcc6ther.jpg", 3)
    with pytest.raises(CardFolderError, match=r"\\xc6ther.jpg: its name is not UTF-8"):
        find_pictures(cards)


def test_a_mistyped_folder_does_not_empty_the_site(site, tmp_path):
    with pytest.raises(CardFolderError, match="No card pictures"):
        publish(tmp_path / "missing", site, VERSION)


def test_the_scanner_loads_the_classifier_and_reads_small_shifted_cards(
    demo_cards, demo_hashes, tmp_path, monkeypatch
):
    shutil.copytree(demo_hashes, tmp_path / "Databases")
    monkeypatch.setattr(config, "resources", str(tmp_path), raising=False)
    scanner = type("Scanner", (lumeni.VideoFeedMixin,), {"sklearnNeeded": False})()
    scanner.init_hog()
    assert scanner.HOG_INITIALIZED
    for picture in find_pictures(demo_cards):
        if picture.game == "MTG" and not picture.is_back:
            small = cv2.resize(picture.read(), (240, 340), interpolation=cv2.INTER_AREA)
            filmed = np.roll(cv2.resize(small, (480, 680)), (3, -3), axis=(0, 1))
            scores = scanner.MLP.predict_log_proba(scanner.get_hog_histogram(filmed))
            assert scanner.MLP.classes_[np.argmax(scores)] == picture.edition
