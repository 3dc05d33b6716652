#include "tesmar/scanlog/sender.h"

#include "bridge/console.h"
#include "bridge/errors.h"
#include "tesmar/net/web_server.h"
#include "tesmar/scanlog/batch.h"
#include "tesmar/settings.h"

namespace tesmar::sender {
namespace {

constexpr std::string_view kScriptPath = "/sksandbox/actions/admin/kelmCardScanLogger.php";
constexpr std::chrono::seconds kTimeout{3};

/// Whether the script confirmed the batch.
bool post(const Sender& sender) {
    std::string accessValue;
    const auto report = [&accessValue](const std::string& text) {
        bridge::print(withoutSecret(withoutSecret(text, http::escaped(accessValue)), accessValue));
    };
    try {
        accessValue = Settings().scanLogAccessValue();
        const WebServer server;
        const std::string url =
            server.prefixedUrl(kScriptPath) + "?&auth=" + http::escaped(accessValue);
        const std::string reply = server.postForm(url, "json", sender.jsonString(), kTimeout);
        report(reply);
        if (confirmsBatch(reply)) return true;
        report(reply);
    } catch (const std::exception&) {
        report(py::repr(bridge::currentError().value()));
    }
    return false;
}

}  // namespace

void construct(const Sender& sender, const py::object& parent) {
    sender.initialise(parent);
    sender.jsonString.set("{}");
    sender.active.set(true);
    sender.batchOpen.set(false);
    sender.postEnded.set(false);
}

void run(const Sender& sender) {
    if (!sender.active()) return;
    const bool confirmed = post(sender);
    sender.postEnded.set(true);
    sender.responseSignal().emit(confirmed);
}

void stop(const Sender& sender) {
    sender.active.set(false);
}

void handOver(const Sender& sender, const std::string& json) {
    sender.jsonString.set(json);
    sender.batchOpen.set(true);
    sender.postEnded.set(false);
    sender.start();
}

// `isRunning` alone is wrong twice: the thread can have ended with its signal still queued, and it
// can still be running when the host's slot asks for the next batch.
bool closeEndedBatch(const Sender& sender) {
    if (!sender.batchOpen() || (sender.isRunning() && !sender.postEnded())) return false;
    sender.wait();
    sender.batchOpen.set(false);
    bridge::qt::deliverQueuedSignals();
    return true;
}

bool isBusy(const Sender& sender) {
    return sender.batchOpen() || sender.isRunning();
}

}  // namespace tesmar::sender
