#include "tesmar/updates/card_data_download.h"

#include "base/files.h"
#include "bridge/console.h"
#include "bridge/errors.h"
#include "tesmar/net/web_server.h"
#include "tesmar/updates/data_dates.h"
#include "tesmar/updates/download_dialog.h"

namespace tesmar {

bool requestsChunker(const Window& /*window*/, const std::filesystem::path& target,
                     const std::string& url, const qt::ProgressDialog& dialog,
                     const std::string& label) try {
    return downloadWithDialog(url, target, dialog, label);
} catch (const http::ConnectionLost&) {
    return false;
} catch (const std::exception&) {
    bridge::printTraceback();
    throw;
}

std::optional<bool> downloadGame(const Window& window, const std::string& fileName,
                                 const std::string& key, const std::string& date,
                                 const std::optional<qt::ProgressDialog>& dialog) {
    if (!dialog)
        return downloadGame(window, fileName, key, date, DownloadDialog::forCardData().get());

    bridge::print("Downloading", fileName);
    const std::vector<DataFile> files = filesOf(fileName);
    if (files.empty()) return std::nullopt;

    const WebServer server;
    const std::filesystem::path databases = Settings().databases();
    try {
        const DataFolder folder(databases);
        // With the main file back and the date still good, a lost companion would stay lost.
        if (files.size() > 1 && !base::isFile(folder.file(fileName))) folder.forgetDate(key);
        for (const DataFile& file : files) {
            const std::string url = server.prefixedUrl(file.serverPath());
            if (!window.requests_chunker(folder.file(file.name), url, *dialog)) return false;
        }
        folder.recordDate(key, date);
        return true;
    } catch (const py::error_already_set&) {
        return false;  // `requests_chunker` has printed it
    } catch (const std::exception&) {
        bridge::printTraceback();
        return false;
    }
}

}  // namespace tesmar
