// Downloads as the user sees them: under a progress dialog that can cancel them.
#pragma once

#include "tesmar/window.h"

namespace tesmar {

/// A dialog that is on the screen for as long as this object lives.
class DownloadDialog {
public:
    static DownloadDialog forCardData();
    /// Blocks input to the window.
    static DownloadDialog forInstaller(const Window& window);

    DownloadDialog(const DownloadDialog&) = delete;
    DownloadDialog& operator=(const DownloadDialog&) = delete;
    ~DownloadDialog();

    const qt::ProgressDialog& get() const { return dialog_; }

private:
    explicit DownloadDialog(qt::ProgressDialog dialog);

    qt::ProgressDialog dialog_;
};

/// Runs `download` while it drives `dialog` and handles events. Gives false after a cancel; a
/// dialog that is cancelled already requests nothing.
bool downloadWithDialog(const std::string& url, const std::filesystem::path& target,
                        const qt::ProgressDialog& dialog, std::string_view label);

}  // namespace tesmar
