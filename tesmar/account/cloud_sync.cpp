#include "tesmar/account/cloud_sync.h"

#include "base/atomic_file.h"
#include "bridge/console.h"
#include "tesmar/account/archive.h"
#include "tesmar/account/cloud_copies.h"
#include "tesmar/crypto/base64.h"
#include "tesmar/crypto/sha256.h"

namespace tesmar {
namespace {

namespace fs = std::filesystem;

/// The archive is unpacked in memory, which a small one could otherwise fill.
constexpr std::size_t kMaxUnpackedBytes = 512 << 20;

bool userAgrees(const Window& window, const std::string& question) {
    using enum qt::Button;
    return qt::showMessage(window, {.icon = qt::Icon::kQuestion,
                                    .title = "Sync Changes",
                                    .text = question,
                                    .buttons = {kYes, kNo}}) == kYes;
}

void syncPreferences(const Window& window, const Client& client) {
    const fs::path file = Settings().userResources() / "config.yml";
    const std::string localHash = preferencesHash(file);
    const std::string cloudHash = py::str(client.userData().configHash());
    bridge::print("Config:");
    bridge::print("local - ", localHash);
    bridge::print("cloud - ", "[" + cloudHash + "]");
    if (!cloudCopyDiffers(localHash, cloudHash)) return;
    if (!userAgrees(window, "Download preferences from server?")) return;

    const std::string content =
        decodeBase64(client.download_file(preferencesCopyPath(window.userEmail())));
    if (sha256Text(content) != cloudHash) {
        bridge::print("Server config is incorrect");
        return bridge::print(content);
    }
    bridge::print("Writing server config to file");
    fs::create_directories(fs::absolute(file).parent_path());
    base::writeAtomically(file, content);
}

/// False if the file may not be written. Any other failure to write it only skips the member.
bool extract(const ArchiveMember& member, const fs::path& folder) {
    const fs::path target = folder / confinedPath(member.name);
    fs::create_directories(member.isFolder() ? target : target.parent_path());
    try {
        if (!member.isFolder()) base::writeAtomically(target, member.content);
    } catch (const fs::filesystem_error& error) {
        if (error.code() == std::errc::permission_denied) return false;
        if (error.code() == std::errc::operation_not_permitted) return false;
        bridge::writeError("Skipped " + member.name + ": " + error.code().message() + "\n");
    }
    return true;
}

void extractAll(const Window& window, const std::string& archive, const fs::path& folder) {
    for (const ArchiveMember& member : unpackArchive(archive, kMaxUnpackedBytes)) {
        bridge::print("Extracting:", member.name);
        if (extract(member, folder)) continue;
        qt::showMessage(window,
                        {.title = "Error", .text = "Could not write changes - permission denied."});
        return;
    }
}

void syncPrices(const Window& window, const Client& client) {
    const fs::path folder = Settings().databases();
    const std::string localHash = pricesHash(folder);
    const std::string cloudHash = py::str(client.userData().priceHash());
    bridge::print("Prices:");
    bridge::print("local - ", localHash);
    bridge::print("cloud - ", cloudHash);
    if (!cloudCopyDiffers(localHash, cloudHash)) return;
    if (!userAgrees(window, "Download imported prices from server?")) return;

    const std::string copy = client.download_file(pricesCopyPath(window.userEmail()));
    if (copy.empty()) {
        return bridge::writeError("No price file contents for " + window.userEmail() + "\n");
    }
    extractAll(window, decodeBase64(copy), folder);
    bridge::print(pricesHash(folder));
}

}  // namespace

void syncFromCloud(const Window& window) {
    const Client client = window.backendlessWorker().backendless();
    syncPreferences(window, client);
    syncPrices(window, client);
}

void backendlessFileCallback(const Window& /*window*/, const py::object& response) {
    bridge::print(response);
}

}  // namespace tesmar
