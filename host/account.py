"""The account side of the window: who signs in, and what the user is told of it."""

from pathlib import Path

import config
import passwords
from forms import Field, ask
from tesmar import TesmarMixin

SIGN_IN_FIELDS = [
    Field("E-mail address", r"[^@\s]+@[^@\s]+"),
    Field("Name"),
    Field("Password", secret=True),
]


class Account(TesmarMixin):
    validVersion = validBackend = False
    scannedCardCount = 0
    keeps_password = True
    openInstallerFlag = backendlessWorker = None

    def read_token(self):
        """On the first start there is no identity to read, so this asks for one."""
        if super().read_token():
            return True
        self.adopt_identity(*ask(self, "Sign in, or create an account", SIGN_IN_FIELDS))
        return super().read_token()

    def adopt_identity(self, email, name, password):
        self.userEmail, self.userName, self.userHash = email, name, password
        passwords.remember(email, password)
        # A session that was left behind would sign in without testing this password.
        Path(config.resources, "backendToken.p").unlink(missing_ok=True)
        self.create_token()

    def receive_login_signal(self, response):
        super().receive_login_signal(response)
        if self.validBackend:
            self.accountLabel.setText(self.userEmail)
            # Only a fresh login has tested the password; a resumed session has not.
            tested = "objectId" in getattr(self.backendlessWorker, "loginResponse", {})
            if tested and self.keeps_password:
                passwords.keep(self.userEmail)
        else:
            self.accountLabel.setText(
                f"Not signed in: {response.get('message')}. "
                "In the Account menu, reconnect or clear the login."
            )

    def log_out(self):
        """Reports the cards that no heartbeat has, and waits until that is done."""
        if self.backendlessWorker:
            self.backendlessWorker.logout_operation(self.scannedCardCount)
            self.backendlessWorker.backendlessQThread.wait()
