"""What the user may change, kept in `config.yml`."""

from dataclasses import asdict, dataclass, field
from pathlib import Path

import yaml

import config
from atomic import write_atomically

GAMES = ("MTG", "PKM", "YGO")
ROTATIONS = (0, 90, 180, 270)


@dataclass
class Preferences:
    game: str = "MTG"
    inactiveSets: list = field(default_factory=list)  # so that a new set starts out active
    rotation: int = 0
    invertCamera: bool = False
    sleevedCards: bool = False
    detectLanguage: bool = True
    suggestions: bool = True
    frameSkip: bool = False
    cloudSync: bool = True
    detectionThreshold: int = 5  # on photographs at 1280 by 720, 6 names wrong cards
    kernelSize: int = 7  # and 3 misses outlines
    noiseTolerance: int = 12
    maxInteriorAngleDeviation: int = 10
    interscanDelayMilliseconds: int = 0
    idleTimeOutSeconds: int = 0  # 0 for never

    @staticmethod
    def path():
        return Path(config.userResources, "config.yml")

    @classmethod
    def load(cls):
        """Writes the defaults if there is no file. Raises OSError or ValueError for a bad one."""
        preferences = cls()
        if not cls.path().exists():
            preferences.save()
        for name, value in config.read_mapping(cls.path()).items():
            if name not in vars(preferences):
                raise ValueError(f"there is no setting called {name}")
            kind = type(getattr(preferences, name))
            if not isinstance(value, kind) or not _is_allowed(name, value):
                raise ValueError(f"{name} cannot be {value!r}")
            setattr(preferences, name, value)
        return preferences

    def save(self):
        text = yaml.safe_dump(asdict(self), sort_keys=False, allow_unicode=True)
        write_atomically(self.path(), text.encode())


def _is_allowed(name, value):
    choices = {"game": GAMES, "rotation": ROTATIONS, "kernelSize": range(1, 100)}
    if name in choices:
        return value in choices[name]
    if isinstance(value, list):
        return all(isinstance(item, str) for item in value)
    return 0 <= value < 2**31
