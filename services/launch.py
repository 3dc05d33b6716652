"""Opens the scanner: on the demo's film, on your own cards, or against real servers."""

import argparse
import os
import sys
import tempfile
from pathlib import Path

from PySide2 import QtCore

import config
import main as host
import passwords

from . import demo
from .demo import autoplay
from .local import LocalServices
from .publisher import CardFolderError

DEMO_EMAIL = "demo@example.com"
EPILOG = """\
Without options, plays the demo against local services. Without a display too, plays it off screen
in a fresh folder, checks the result and exits. Data is kept in $XDG_DATA_HOME/kelm (by default
~/.local/share/kelm), under demo, own or hosted."""


def parse_arguments():
    parser = argparse.ArgumentParser(
        "scripts/run", description=__doc__, epilog=EPILOG, allow_abbrev=False
    )
    source = parser.add_mutually_exclusive_group()
    source.add_argument("--camera", dest="source", metavar="N", type=int, help="scan with camera N")
    source.add_argument("--video", dest="source", metavar="FILE", type=Path, help="scan a film")
    cards = parser.add_mutually_exclusive_group()
    cards.add_argument(
        "--cards",
        metavar="FOLDER",
        type=Path,
        help="know the cards pictured in FOLDER/GAME/Edition/Card name.jpg (GAME: MTG, PKM or YGO)",
    )
    cards.add_argument(
        "--servers",
        metavar="FILE",
        type=Path,
        help="start no local services; use those in this YAML file (see docs/hosting.md)",
    )
    parser.add_argument("--data", metavar="FOLDER", type=Path, help="keep the data here instead")
    for option, purpose in [  # `tesmar` reads these for itself
        ("--noLogging", "do not start the scan log's own timer (the heartbeat still sends it)"),
        ("--testUpdater", "offer the installer although the program is current"),
        ("--tmkDeckTest", "show the deck-registration menu to the deck-test account"),
    ]:
        parser.add_argument(option, action="store_true", help=purpose)

    arguments = parser.parse_args()
    if (arguments.source is None) != (arguments.cards is None and arguments.servers is None):
        parser.error("--camera or --video goes together with --cards or --servers")
    return arguments


def has_display():
    return sys.platform != "linux" or any(map(os.environ.get, ["DISPLAY", "WAYLAND_DISPLAY"]))


def usual_folder(arguments):
    name = "hosted" if arguments.servers else "own" if arguments.cards else "demo"
    return Path(os.environ.get("XDG_DATA_HOME") or Path.home() / ".local/share", "kelm", name)


def claim(folder):
    """Two programs on one folder would overwrite each other's files."""
    try:
        folder.mkdir(parents=True, exist_ok=True)
    except OSError as error:
        sys.exit(f"Cannot make the data folder {folder}: {error.strerror}.")
    lock = QtCore.QLockFile(str(folder / "lock"))
    lock.setStaleLockTime(0)
    if not lock.tryLock():
        if lock.error() != QtCore.QLockFile.LockFailedError:
            sys.exit(f"Cannot write in the data folder {folder}.")
        sys.exit(f"The scanner is already running on {folder}. Close it, or use --data.")
    print(f"Data folder: {folder}")
    return lock


def run_hosted(folder, servers_file, source):
    try:
        window = host.open_window(folder, config.read_mapping(servers_file), source)
    except (OSError, ValueError) as error:
        sys.exit(f"Cannot start with {servers_file}: {error}. See docs/hosting.md.")
    host.run(window)


def run_own(folder, cards, source):
    services = LocalServices(folder / "Services")
    try:
        services.publish(cards)
    except (CardFolderError, OSError) as error:
        sys.exit(str(error))
    with services.running() as servers:
        host.run(host.open_window(folder, servers, source))


def make_demo(folder):
    """The film comes last, so that its being there tells that all is."""
    cards, film = folder / "Demo" / "cards", folder / "Demo" / "film.avi"
    if not film.exists():
        print("Drawing and filming the demo's cards...")
        config.use_folder(folder)
        demo.draw_cards(cards)
        demo.write_prices(folder / "Databases" / "Local_Prices.csv")
        demo.shoot_film(cards, film)
    return cards, film


def run_demo(folder, unattended):
    cards, film = make_demo(folder)
    services = LocalServices(folder / "Services")
    services.publish(cards)
    with services.running() as servers:
        window = host.open_window(folder, servers, film)
        window.keeps_password = False  # the demo leaves the user's keyring alone
        passwords.remember(DEMO_EMAIL, services.keys["demoPassword"])
        if not (folder / "token.p").exists():
            window.adopt_identity(DEMO_EMAIL, "Demo", services.keys["demoPassword"])
        window.change_preferences(game=demo.FIRST_GAME)
        if unattended:
            autoplay.Viewer(window, folder / "screenshot.png")
        host.run(window)
    if unattended:
        if faults := autoplay.check(window.ledger.path, services.database, DEMO_EMAIL):
            sys.exit("\n".join(faults))
        print(f"The account and the scan log agree. Screenshot: {folder / 'screenshot.png'}")


def main():
    arguments = parse_arguments()
    unattended = not has_display()
    if unattended:
        if arguments.source is not None or arguments.data:
            sys.exit("There is no display. Without one, only the demo runs, in a fresh folder.")
        os.environ.update(QT_QPA_PLATFORM="offscreen", BROWSER="true")
        arguments.data = Path(tempfile.mkdtemp(prefix="kelm-demo-"))

    folder = (arguments.data or usual_folder(arguments)).resolve()
    lock = claim(folder)
    try:
        if arguments.servers:
            run_hosted(folder, arguments.servers, arguments.source)
        elif arguments.cards:
            run_own(folder, arguments.cards, arguments.source)
        else:
            run_demo(folder, unattended)
    except KeyboardInterrupt:  # once the window is open, it takes Ctrl-C itself
        sys.exit("Interrupted while the cards were being prepared.")
    finally:
        lock.unlock()


if __name__ == "__main__":
    main()
