import numpy as np
import pytest

from . import reference, scenes
from .scanner import row, table

CARD = scenes.film(scenes.card())
HEADER = "game,cardName,edition,rarity,colortype,artHash\n"


def start_registering(window, game):
    window.registerCardImageDataDict = dict(
        game=game, cardName="Æther, Mine", edition="Own", rarity="Rare", colortype="Red"
    )
    window.registerCardImageBuffer = []
    window.registerCardImageFlag = True
    window.oldFrame = CARD
    window.tick(CARD, times=4)


@pytest.mark.parametrize("game", ["MTG", "YGO"])
def test_the_fifth_equal_sighting_is_saved_and_then_recognised(window, databases, game):
    art_hash = reference.filmed_hash(CARD, game)
    window.scanningGame = game
    window.hashList = table(row(1))
    earlier = window.customRegisteredImages
    earlier.loc[0] = ["PKM", "Old", "Own", "", "", 2**64 - 1]
    window.customRegisteredImages = earlier.astype({"artHash": np.uint64})

    start_registering(window, game)
    assert not list(databases.iterdir()) and not window.scannedLastFrame
    window.tick(CARD)

    assert (databases / "userHashes.csv").read_text(encoding="utf-8") == (
        f'{HEADER}PKM,Old,Own,,,{2**64 - 1}\n{game},"Æther, Mine",Own,Rare,Red,{art_hash}\n'
    )
    assert list(window.customRegisteredImages["artHash"]) == [str(2**64 - 1), str(art_hash)]
    assert list(window.hashList[1]) == [art_hash, "Æther, Mine", "Own", "Rare", 0, "Red", ""]
    assert window.statusBar.currentMessage() == "Image Registered"
    assert window.registeredImagesChanged and not window.registerCardImageFlag
    window.tick(CARD)
    assert window.calls == [("show", "Æther, Mine", "Own")]


def test_an_image_of_another_game_is_only_filed(window, databases):
    start_registering(window, "PKM")
    window.tick(CARD)
    assert len(window.hashList) == 0 and len(window.customRegisteredImages) == 1
    assert (databases / "userHashes.csv").read_text().startswith(HEADER + "PKM,")


def test_a_failed_write_changes_nothing_and_ends_the_registration(window, databases):
    (databases / "userHashes.csv").write_text("earlier")
    (databases / ".userHashes.csv.part").mkdir()  # in the way of the draft
    tables = window.hashList, window.customRegisteredImages
    start_registering(window, "MTG")
    with pytest.raises(OSError, match="userHashes.csv"):
        window.tick(CARD)
    assert (databases / "userHashes.csv").read_text() == "earlier"
    assert window.hashList is tables[0] and window.customRegisteredImages is tables[1]
    assert tables[1].empty and not window.statusBar.currentMessage()
    assert not window.registerCardImageFlag and not hasattr(window, "registeredImagesChanged")
