"""What is on screen. Each widget becomes an attribute of the window."""

from PySide2.QtCore import Qt
from PySide2.QtWidgets import (
    QCheckBox,
    QComboBox,
    QGridLayout,
    QGroupBox,
    QHBoxLayout,
    QHeaderView,
    QLabel,
    QListWidget,
    QSizePolicy,
    QStatusBar,
    QTreeWidget,
    QVBoxLayout,
    QWidget,
)

from language import LANGUAGES

STYLE = """
#picture { background: #16181d; }
#notice { background: #ffe9a8; color: black; padding: 7px; }
#cardName { font-size: 19px; font-weight: bold; }
#suggestions QPushButton { padding: 7px; }
"""


def build(window):
    window.setStyleSheet(STYLE)
    window.cameraFeed = _picture()
    window.scannedList = _scanned_list()

    window.setCentralWidget(QWidget())
    grid = QGridLayout(window.centralWidget())
    grid.addWidget(window.cameraFeed, 0, 0)
    grid.addLayout(_controls(window), 1, 0)
    grid.addWidget(window.scannedList, 2, 0)
    grid.addWidget(_card_panel(window), 0, 1, 3, 1)
    grid.setRowStretch(0, 5)
    grid.setRowStretch(2, 2)

    _add_status_bar(window)
    window.customerWindow = _customer_window(window)


class _FittingLabel(QLabel):
    """Keeps a still picture whole when the label's size changes."""

    _picture = None

    def setPixmap(self, picture):
        self._picture = picture
        super().setPixmap(picture.scaled(self.size(), Qt.KeepAspectRatio, Qt.SmoothTransformation))

    def clear(self):
        self._picture = None
        super().clear()

    def resizeEvent(self, event):
        super().resizeEvent(event)
        if self._picture:
            self.setPixmap(self._picture)


def _picture(kind=QLabel):
    label = kind(objectName="picture", alignment=Qt.AlignCenter)
    # The picture is fitted to the label; the label must not grow to fit the picture.
    label.setSizePolicy(QSizePolicy.Ignored, QSizePolicy.Ignored)
    return label


def _plain_label(**properties):
    """For text from card data or from a server, which is not to be taken for markup."""
    return QLabel(textFormat=Qt.PlainText, **properties)


def _scanned_list():
    cards = QTreeWidget(rootIsDecorated=False, alternatingRowColors=True)
    cards.setHeaderLabels(["Scanned card", "Edition", "Game", "Language", "Buy", "Sell"])
    cards.header().setStretchLastSection(False)
    cards.header().setSectionResizeMode(QHeaderView.ResizeToContents)
    cards.header().setResizeContentsPrecision(0)  # the rows in view, however long the day
    for column in 0, 1:
        cards.header().setSectionResizeMode(column, QHeaderView.Stretch)
    for column in 4, 5:
        cards.headerItem().setTextAlignment(column, Qt.AlignRight | Qt.AlignVCenter)
    return cards


def _controls(window):
    window.enableScanningBox = QCheckBox("Scanning", enabled=False)
    window.detectLanguageCheckBox = QCheckBox("Detect language")
    window.x = QLabel("Reading the text...", visible=False)
    window.currentCardLanguageComboBox = QComboBox()
    window.currentCardLanguageComboBox.addItems(LANGUAGES)

    row = QHBoxLayout()
    row.addWidget(window.enableScanningBox)
    row.addStretch()
    for widget in window.x, window.detectLanguageCheckBox, window.currentCardLanguageComboBox:
        row.addWidget(widget)
    return row


def _card_panel(window):
    window.noCardsLabel = _plain_label(objectName="notice", wordWrap=True, visible=False)
    window.cardPreview = _picture(_FittingLabel)
    window.cardNameLabel = _plain_label(objectName="cardName", wordWrap=True)
    window.priceLabel = QLabel()
    window.editionList = QListWidget()
    window.suggestionWidget = QGroupBox("Is it one of these?", objectName="suggestions")
    window.suggestionLayout = QVBoxLayout(window.suggestionWidget)

    panel = QWidget(minimumWidth=340, maximumWidth=340)
    column = QVBoxLayout(panel)
    column.setContentsMargins(0, 0, 0, 0)
    column.addWidget(window.noCardsLabel)
    column.addWidget(window.cardPreview, 2)
    column.addWidget(window.cardNameLabel)
    column.addWidget(window.priceLabel)
    column.addWidget(window.editionList, 1)
    column.addWidget(window.suggestionWidget)
    window.suggestionWidget.hide()
    return panel


def _add_status_bar(window):
    window.statusBar = QStatusBar()
    window.setStatusBar(window.statusBar)
    window.gameLabel = _plain_label(minimumWidth=60)
    window.accountLabel = _plain_label(text="Not signed in")
    window.statusBar.addPermanentWidget(window.gameLabel)
    window.statusBar.addPermanentWidget(window.accountLabel)


def _customer_window(window):
    customer = QWidget(window, Qt.Window, windowTitle="Your cards")
    customer.videoFeed = _picture()
    QVBoxLayout(customer).addWidget(customer.videoFeed)
    customer.resize(800, 470)
    return customer
