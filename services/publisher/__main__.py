"""The publisher's command line."""

import argparse
import sys
from pathlib import Path

import config

from . import CardFolderError, publish
from .pictures import LAYOUT


def main():
    parser = argparse.ArgumentParser(
        prog="python3 -m services.publisher",
        description="Make the card data that the web server offers from a folder of pictures.",
    )
    parser.add_argument("cards", type=Path, help=f"folder of pictures, laid out as {LAYOUT}")
    parser.add_argument("site", type=Path, help="folder that the web server offers")
    arguments = parser.parse_args()
    try:
        changed = publish(arguments.cards, arguments.site, config.VERSION_NUMBER)
    except (CardFolderError, OSError) as error:
        sys.exit(str(error))
    except KeyboardInterrupt:
        sys.exit("Interrupted before all was published.")
    print("Published " + ", ".join(changed) if changed else "Nothing has changed.")


if __name__ == "__main__":
    main()
