#include "tesmar/updates/download_dialog.h"

#include "tesmar/updates/download.h"

namespace tesmar {
namespace {

constexpr std::chrono::seconds kTimeout{10};
constexpr std::chrono::milliseconds kEventTime{5};
constexpr std::string_view kDownloading = "Downloading";

void restart(const qt::ProgressDialog& dialog, std::string_view label) {
    dialog.setMaximum(100);
    dialog.setValue(0);
    dialog.setLabelText(label);
}

/// Tells whether to go on. Ask before each new value: on reaching 100, Qt forgets a cancel.
bool handleEvents(const qt::ProgressDialog& dialog) {
    qt::processEvents(kEventTime);
    return !dialog.wasCanceled();
}

}  // namespace

DownloadDialog::DownloadDialog(qt::ProgressDialog dialog) : dialog_(std::move(dialog)) {
    dialog_.setWindowTitle(kDownloading);
    dialog_.setAutoClose(false);
    dialog_.show();
    qt::processEvents(kEventTime);
}

DownloadDialog DownloadDialog::forCardData() {
    const auto dialog = qt::ProgressDialog::create();
    dialog.setWindowIcon(Settings().applicationIcon());
    restart(dialog, kDownloading);
    return DownloadDialog(dialog);
}

DownloadDialog DownloadDialog::forInstaller(const Window& window) {
    return DownloadDialog(qt::ProgressDialog::createOver(window));
}

DownloadDialog::~DownloadDialog() {
    try {
        dialog_.close();
        dialog_.deleteLater();
    } catch (py::error_already_set& error) {
        error.discard_as_unraisable("closing the download dialog");
    }
}

bool downloadWithDialog(const std::string& url, const std::filesystem::path& target,
                        const qt::ProgressDialog& dialog, std::string_view label) {
    if (dialog.wasCanceled()) return false;
    restart(dialog, label);
    if (!handleEvents(dialog)) return false;

    const http::Request request{url, kTimeout, Settings().caBundle()};
    const py::gil_scoped_release unlocked;
    return download(request, target, [&](std::optional<int> percent) {
        const py::gil_scoped_acquire locked;
        if (percent) dialog.setValue(*percent);
        return handleEvents(dialog);
    });
}

}  // namespace tesmar
