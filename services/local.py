"""All of the services on this machine, for one folder of cards."""

import json
import secrets
import string
from contextlib import contextmanager

import config
from atomic import write_atomically

from .cipher import encipher
from .publisher import publish
from .server import Database, create_full_app, serve_over_tls

KEY_LENGTHS = {"moduleKey": 16, "appId": 36, "secretKey": 36, "accessValue": 15, "demoPassword": 20}
INSTALLERS = ["KelmPro_Installer_x64.exe", "KelmPro_Installer_x86.exe", "Kelm-Installer.dmg"]


class LocalServices:
    """Keeps the published files, the database and the keys in `folder`."""

    def __init__(self, folder):
        folder.mkdir(parents=True, exist_ok=True)
        self._site = folder / "site"
        self._database_file = folder / "accounts.db"
        self.database = Database(self._database_file)
        self.keys = _load_or_make_keys(folder / "keys.json")

    def publish(self, cards):
        publish(cards, self._site, config.VERSION_NUMBER)
        for name in INSTALLERS:  # something for --testUpdater to download
            write_atomically(self._site / "kelm" / name, b"A clone is updated with git pull.\n")

    @contextmanager
    def running(self):
        """Gives the settings with which a host reaches the services."""
        keys = self.keys
        app = create_full_app(
            self._site, self._database_file, keys["appId"], keys["secretKey"], keys["accessValue"]
        )
        key = keys["moduleKey"].encode()
        with serve_over_tls(app) as server:
            yield {
                "webServerHost": server.host,
                "backendUrl": f"https://{server.host}",
                "caBundle": server.ca_file,
                "moduleKey": key,
                "backendAppId": encipher(keys["appId"].encode(), key),
                "backendSecretKey": encipher(keys["secretKey"].encode(), key),
                "scanLogAccessValue": keys["accessValue"],
            }


def _load_or_make_keys(path):
    if not path.exists():
        alphabet = string.ascii_lowercase + string.digits
        keys = {
            name: "".join(secrets.choice(alphabet) for _ in range(length))
            for name, length in KEY_LENGTHS.items()
        }
        write_atomically(path, json.dumps(keys, indent=2).encode(), mode=0o600)
    return json.loads(path.read_bytes())
