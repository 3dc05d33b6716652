"""The settings that `lumeni` and `tesmar` read from their host.

Folders and servers are set by the two functions here; what the user may change comes from
`config.yml`, through `preferences`.
"""

import sys
from pathlib import Path

import yaml

from passwords import account_password  # noqa: F401 (tesmar calls it here)

VERSION_NUMBER = (1, 0, 0)
VERSION_STRING = ".".join(map(str, VERSION_NUMBER))
isOsx = sys.platform == "darwin"
applicationIcon = None
DECK_REG = False

cloudSyncEnabled = True
maxInteriorAngleDeviation = 10

REQUIRED_SERVER_SETTINGS = (
    "webServerHost",
    "backendUrl",
    "moduleKey",
    "backendAppId",
    "backendSecretKey",
    "scanLogAccessValue",
)
OPTIONAL_SERVER_SETTINGS = {
    "caBundle": None,
    "priceDataAddress": None,
    "deckRegistrationAccounts": [],
    "deckTestAccount": "",
    "touchDemoAccounts": [],
}


def use_folder(folder):
    """Keeps all of the program's files in `folder`."""
    global resources, userResources
    resources = str(folder)
    userResources = str(Path(folder, "Preferences"))
    for subfolder in "Databases", "Docs", "Preferences", "Scans":
        Path(folder, subfolder).mkdir(parents=True, exist_ok=True)


def use_servers(settings):
    """Takes the servers' addresses and keys. They stay out of `config.yml`, which is synced."""
    if missing := [name for name in REQUIRED_SERVER_SETTINGS if name not in settings]:
        raise ValueError(f"it lacks {', '.join(missing)}")
    for name in (*REQUIRED_SERVER_SETTINGS, *OPTIONAL_SERVER_SETTINGS):
        globals()[name] = settings.get(name, OPTIONAL_SERVER_SETTINGS.get(name))


def read_mapping(path):
    """The mapping in a YAML file. An error says where it is, but quotes nothing."""
    try:
        mapping = yaml.safe_load(Path(path).read_bytes())
    except yaml.YAMLError as error:
        mark = getattr(error, "problem_mark", None)
        raise ValueError(
            f"line {mark.line + 1} is not YAML" if mark else "it is not YAML"
        ) from None
    if not isinstance(mapping, dict):
        raise ValueError("it should hold lines of the form 'name: value'")
    return mapping
