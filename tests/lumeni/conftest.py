import pytest

from .scanner import Scanner


@pytest.fixture
def window(databases):
    scanner = Scanner()
    yield scanner
    scanner.close()
