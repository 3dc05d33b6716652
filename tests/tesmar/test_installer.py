import sys
from pathlib import Path

import pytest
from PySide2.QtCore import Qt

from . import faults
from .published import files_in
from .user import progress_dialogs

INSTALLER = "KelmPro_Installer_x64.exe"


@pytest.fixture
def downloads(window):
    return Path.home() / "Downloads"


def assert_nothing_is_left(window, user, downloads):
    assert not files_in(downloads) and not progress_dialogs() and not user.boxes
    assert not hasattr(window, "openInstallerFlag")


@pytest.mark.parametrize(
    "platform, source, first_name, ending",
    [
        ("win32", INSTALLER, "KelmPro_Current.exe", "\nInstaller will open on exit."),
        ("darwin", "Kelm-Installer.dmg", "Kelm-Installer.dmg", ""),
    ],
)
def test_each_download_gets_a_free_name(
    window, user, network, downloads, configure, monkeypatch, platform, source, first_name, ending
):
    monkeypatch.setattr(sys, "platform", platform)
    configure(isOsx=platform == "darwin")
    names = [first_name] + [f"KelmPro_Current ({number}){source[-4:]}" for number in (1, 2)]
    for name in names:
        network.faults[source] = faults.without_length(name.encode())
        window.launch_update_downloader()
        assert window.openInstallerFlag == str(downloads / name)
        text = f"Installer downloaded to:\n{downloads / name}{ending}"
        assert user.boxes[-1][:2] == ("Complete", text)
    assert files_in(downloads) == {name: name.encode() for name in names}
    assert set(network.urls) == {f"localhost/kelm/{source}"} and not progress_dialogs()


@pytest.mark.parametrize("fault", [faults.error_page, faults.short_body, faults.cut_body])
def test_a_failure_is_raised_and_leaves_nothing(window, user, network, downloads, fault):
    network.faults[INSTALLER] = fault
    with pytest.raises(OSError, match=INSTALLER):
        window.launch_update_downloader(forced=True)
    assert_nothing_is_left(window, user, downloads)


def test_a_cancel_leaves_nothing(window, user, network, downloads):
    def under_way():
        (dialog,) = progress_dialogs()
        assert dialog.parent() is window and dialog.windowModality() == Qt.WindowModal
        return dialog.value() > 0

    network.faults[INSTALLER] = faults.stalled_body
    user.cancels_when = lambda: progress_dialogs() and under_way()
    window.launch_update_downloader()
    assert_nothing_is_left(window, user, downloads)
