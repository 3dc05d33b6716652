"""The card side of the window: the card in hand, its edition, and the list of those scanned."""

import math

from PySide2 import QtCore, QtGui, QtWidgets

from card_data import editions_in
from forms import Cancelled, Field, ask
from lumeni import VideoFeedMixin

REGISTRATION_FIELDS = {
    "cardName": Field("Card name"),
    "edition": Field("Edition"),
    "rarity": Field("Rarity", ".*"),
    "colortype": Field("Colour or type", ".*"),
}
NO_CARDS = (
    "No {game} cards are known, so none can be named. Choose another game under Cards > Game, "
    "or restart the program and download the card data."
)


class Cards(VideoFeedMixin):
    findCard = languageDetectionInitialized = True
    scanRefractoryPeriod = scannedLastFrame = suggestionBypass = registerCardImageFlag = False
    languageThreadRunning = waitingOnCustomer = touchDemoWindowOpened = False
    spoofVideoFeed = sklearnNeeded = False
    bufferCard = None

    @property
    def customerWindowOpen(self):
        return self.customerWindow.isVisible()

    @property
    def activeSetList(self):
        return [name for name in self.editions if name not in self.preferences.inactiveSets]

    @property
    def hashList(self):
        return self._hash_list

    @hashList.setter
    def hashList(self, table):
        """Also set by `lumeni`, when an image has been registered."""
        self._hash_list = table
        self.editions = editions_in(table)
        self.noCardsLabel.setText(NO_CARDS.format(game=self.scanningGame))
        self.noCardsLabel.setVisible(not self.editions)

    def change_game(self, game):
        self.scanningGame = game
        self.hashList = self.cardData.table(game, self.customRegisteredImages)
        self.cardGuesses = {}
        self.gameLabel.setText(game)

    def add_card_to_buffer(self):
        if self.detectLanguageCheckBox.isChecked():
            self.currentCardLanguageComboBox.setCurrentIndex(0)  # until the detector answers
        self.bufferCard = {
            "Game": self.scanningGame,
            "Cardname": self.foundCard,
            "Language": self.currentCardLanguageComboBox.currentText(),
            "Foil": False,
            "Qty": 1,
        }
        self._set_edition(self.foundSet)
        if self.detectLanguageCheckBox.isChecked():
            self.launch_language_detection()  # `lumeni` starts none while nothing is buffered

    def show_sets(self):
        # Committing the card before this one has emptied the whole panel.
        self.cardPreview.setPixmap(QtGui.QPixmap.fromImage(self.cardPixmap))
        self.editionList.addItems([match[2] for match in self.cardMatches])
        self.editionList.setCurrentRow(0)

    def choose_edition(self, index):
        if self.bufferCard and index >= 0:
            self._set_edition(self.cardMatches[index][2])

    def choose_language(self):
        if self.bufferCard:
            self.bufferCard["Language"] = self.currentCardLanguageComboBox.currentText()

    def add_card(self):
        card, self.bufferCard = self.bufferCard, None
        self.loggingList.append(card)
        self._list_card(card)
        for widget in self.cardPreview, self.cardNameLabel, self.priceLabel, self.editionList:
            widget.clear()
        try:
            self.ledger.append(card)
        except OSError as error:
            self.statusBar.showMessage(f"The card is not saved yet; free the file: {error}")

    def register_image(self):
        try:
            answers = ask(self, "Register a card image", list(REGISTRATION_FIELDS.values()))
        except Cancelled:
            return
        details = dict(zip(REGISTRATION_FIELDS, answers))
        self.registerCardImageDataDict = {"game": self.scanningGame, **details}
        self.registerCardImageBuffer = []
        self.registerCardImageFlag = self.findCard = True
        self.suggestionWidget.hide()
        self.statusBar.showMessage("Lay the card upright under the camera, and leave it still.")

    def _set_edition(self, edition):
        name = self.bufferCard["Cardname"]
        buy, sell = self.cardData.prices(name, edition)
        self.bufferCard.update({"Edition": edition, "Buy Value": buy, "Sell Value": sell})
        self.cardNameLabel.setText(name)
        self.priceLabel.setText(f"Buy {_money(buy)}     Sell {_money(sell)}")

    def _list_card(self, card):
        texts = [card[key] for key in ("Cardname", "Edition", "Game", "Language")]
        prices = [_money(card["Buy Value"]), _money(card["Sell Value"])]
        item = QtWidgets.QTreeWidgetItem(texts + prices)
        for column in range(len(texts), item.columnCount()):
            item.setTextAlignment(column, QtCore.Qt.AlignRight | QtCore.Qt.AlignVCenter)
        self.scannedList.insertTopLevelItem(0, item)


def _money(amount):
    return "–" if math.isnan(amount) else f"{amount:.2f}"
