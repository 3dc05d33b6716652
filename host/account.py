"""The account side of the window: who signs in, and what the user is told of it."""

import sys
from contextlib import suppress
from pathlib import Path

import config
import passwords
from forms import Cancelled, Field, ask
from tesmar import TesmarMixin
from threads import await_answer

SIGN_IN_FIELDS = [
    Field("E-mail address", r"[^@\s]+@[^@\s]+"),
    Field("Name"),
    Field("Password", secret=True),
]
REFUSED_PASSWORD = "Invalid login or password"


class Account(TesmarMixin):
    validVersion = validBackend = False
    scannedCardCount = 0
    keeps_password = True
    openInstallerFlag = backendlessWorker = None

    def read_token(self):
        """Asks for what is not stored: the identity, or its password. Raises `Cancelled`."""
        if not self.isVisible():
            raise Cancelled("closed during the update check")
        if not super().read_token():
            email, name, password = ask(self, "Sign in, or create an account", SIGN_IN_FIELDS)
            passwords.forget(email)  # or a refused stranger would get the kept one at a restart
            self.adopt_identity(email, name, password)
            super().read_token()
        self.userHash = self.userHash or passwords.ask_for(self.userEmail)
        return True

    def delete_token(self):
        if self.keeps_password:
            passwords.forget(self.userEmail)
        super().delete_token()

    def log_in_backendless(self):
        super().log_in_backendless()
        self.actionReconnect.triggered.disconnect()
        self.actionReconnect.triggered.connect(lambda: self._reconnect())

    def _reconnect(self):
        with suppress(Cancelled):
            if self._last_fresh_login().get("message") == REFUSED_PASSWORD:
                self.backendlessWorker.password = passwords.ask_for(self.userEmail)
            self.backendlessWorker.login()

    def _last_fresh_login(self):
        """The reply to it; empty if there has been none."""
        return getattr(self.backendlessWorker, "loginResponse", {})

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
            tested = "objectId" in self._last_fresh_login()
            if tested and self.keeps_password:
                passwords.keep(self.userEmail)
        else:
            self.accountLabel.setText(
                f"Not signed in: {response.get('message')}. "
                "In the Account menu, reconnect or clear the login."
            )

    def log_out(self):
        """Reports the cards that no heartbeat has, and waits until that is done."""
        if not self.backendlessWorker:
            return
        thread = self.backendlessWorker.backendlessQThread
        await_answer(thread)  # so that an earlier reply is not taken for this one
        replies = []
        self.backendlessWorker.updateSignal.connect(replies.append)
        cards = self.scannedCardCount
        self.backendlessWorker.logout_operation(cards)
        await_answer(thread)
        if cards and not any("updated" in reply for reply in replies):
            print(f"The account did not get {cards} of the cards scanned.", file=sys.stderr)
