import pytest

from services.demo import draw_cards
from services.publisher import publish


@pytest.fixture(scope="session")
def demo_cards(tmp_path_factory):
    folder = tmp_path_factory.mktemp("cards")
    draw_cards(folder)
    return folder


@pytest.fixture(scope="session")
def demo_hashes(demo_cards, tmp_path_factory):
    """The folder of the demo's published tables."""
    site = tmp_path_factory.mktemp("site")
    publish(demo_cards, site, (1, 0, 0))
    return site / "kelm/hashes"
