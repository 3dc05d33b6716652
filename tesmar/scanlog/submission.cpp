#include "tesmar/scanlog/submission.h"

#include "base/atomic_file.h"
#include "bridge/console.h"
#include "bridge/errors.h"
#include "bridge/pickle.h"
#include "tesmar/scanlog/queued_record.h"

namespace tesmar {
namespace {

constexpr std::size_t kBatchSize = 25;

bool saveQueue(const Window& window) try {
    base::writeAtomically(window.autoSaveDirectory() / "AutoLogger.dat",
                          bridge::pickleAsText(window.loggingList()));
    return true;
} catch (const std::exception&) {
    bridge::writeError("LOGGING ERROR - " + bridge::currentErrorText() + "\n");
    return false;
}

void sendBatch(const Window& window) {
    const py::list queue = window.loggingList();
    const std::vector<std::size_t> order = randomOrder(std::min(queue.size(), kBatchSize));
    window.numLoggedCards.set(order.size());
    window.random_indices.set(order);

    std::vector<ScanRecord> batch;
    for (const std::size_t index : order) {
        batch.push_back(QueuedRecord(queue[index]).read());
        bridge::print("Attempting to log", batch.back().cardName, "-", batch.back().edition);
    }
    sender::handOver(window.submitLoggingListThread(), batchJson(batch, window.userEmail()));
}

}  // namespace

void hvLogSubmission(const Window& window, bool forced) {
    const Sender thread = window.submitLoggingListThread();
    // Without its sent records the queue can be back at `oldLogLength`, yet the file still has
    // them.
    if (sender::closeEndedBatch(thread)) saveQueue(window);

    const std::int64_t length = std::ssize(window.loggingList());
    window.newLogListLength.set(length);
    if (!forced && length == window.oldLogLength()) return;

    if (std::cmp_greater_equal(length, kBatchSize) || (forced && length > 0)) {
        saveQueue(window);
        if (!sender::isBusy(thread)) sendBatch(window);
        return;
    }
    bridge::print(length, "Queued cards to submit.");
    bridge::print("Dumping logfile of len:", length);
    if (saveQueue(window)) window.oldLogLength.set(length);
}

}  // namespace tesmar
