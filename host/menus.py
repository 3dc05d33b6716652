"""The menu bar."""

import webbrowser
from functools import partial
from pathlib import Path

import config
from preferences import GAMES, ROTATIONS


def build(window):
    bar = window.menuBar()
    _fill_cards_menu(window, bar.addMenu("&Cards"))
    _fill_camera_menu(window, bar.addMenu("Ca&mera"))
    _fill_account_menu(window, bar.addMenu("&Account"))
    window.menuDeck_Registration = bar.addMenu("&Deck Registration")
    window.menuDeck_Registration.menuAction().setVisible(False)
    _add(bar.addMenu("&Help"), "&Documentation", _open_documentation)


def _fill_cards_menu(window, menu):
    def choose_game(game):
        window.change_preferences(game=game)
        window.change_game(game)

    def toggle_set(edition):
        inactive = set(window.preferences.inactiveSets) ^ {edition}
        window.change_preferences(inactiveSets=sorted(inactive))

    def sets():
        return dict.fromkeys(window.editions, False) | dict.fromkeys(window.activeSetList, True)

    _add_choices(menu, "&Game", lambda: {g: g == window.scanningGame for g in GAMES}, choose_game)
    _add_choices(menu, "&Active Sets", sets, toggle_set)
    window.actionSleeved_Cards = _add_switch(window, menu, "&Sleeved Cards", "sleevedCards")
    _add(menu, "&Register Card Image...", window.register_image)
    menu.addSeparator()
    _add(menu, "&Quit", window.close).setShortcut("Ctrl+Q")


def _fill_camera_menu(window, menu):
    _add_choices(
        menu,
        "&Rotation",
        lambda: {degrees: degrees == window.preferences.rotation for degrees in ROTATIONS},
        lambda degrees: window.change_preferences(rotation=degrees),
    )
    window.actionInvert_Camera = _add_switch(window, menu, "&Invert Camera", "invertCamera")
    _add(menu, "&Customer Window", window.customerWindow.show)
    window.actionTouch_Demo = menu.addAction("Touch Demo")
    window.actionTouch_Demo_No_Prices = menu.addAction("Touch Demo (No Prices)")
    for action in window.actionTouch_Demo, window.actionTouch_Demo_No_Prices:
        action.setVisible(False)


def _fill_account_menu(window, menu):
    _add(menu, "Upload &Preferences", window.uploader.upload_preferences)
    _add(menu, "Upload P&rices", window.uploader.upload_prices)
    menu.addSeparator()
    window.actionReconnect = menu.addAction("Re&connect")
    _add(menu, "Clear &Login", window.delete_token)


def _open_documentation():
    webbrowser.open(Path(config.resources, "Docs", "KelmPro.html").as_uri())


def _add(menu, text, command):
    action = menu.addAction(text)
    action.triggered.connect(lambda: command())
    return action


def _add_switch(window, menu, text, preference):
    action = _add(menu, text, lambda: window.change_preferences(**{preference: action.isChecked()}))
    action.setCheckable(True)
    return action


def _add_choices(parent, title, choices, choose):
    """A submenu that is filled as it opens. `choices()` tells of each whether it is checked."""
    menu = parent.addMenu(title)
    menu.setStyleSheet("menu-scrollable: 1")

    def fill():
        menu.clear()
        for choice, checked in choices().items():
            action = _add(menu, str(choice).replace("&", "&&"), partial(choose, choice))
            action.setCheckable(True)
            action.setChecked(checked)

    menu.aboutToShow.connect(fill)
