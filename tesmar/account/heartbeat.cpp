#include "tesmar/account/heartbeat.h"

#include "bridge/console.h"
#include "bridge/integers.h"
#include "tesmar/account/card_count.h"

namespace tesmar {
namespace {

std::int64_t wholeNumber(const py::object& value) {
    return bridge::as<std::int64_t>(bridge::toInteger(value), "a count");
}

CardCount cardCountOf(const Window& window) {
    return {.stored = wholeNumber(window.backendlessWorker().storedCardCount()),
            .unconfirmed = window.scannedCardCount()};
}

void holdWhileUnconfirmed(const Worker& worker, const CardCount& count) {
    worker.heldCardCount.set(count.unconfirmed == 0 ? py::none() : bridge::toPython(count.stored));
}

/// A tick that came during the request has built a later total, which was never sent.
std::int64_t confirmedTotal(const Window& window, const Reply& response) {
    const py::object total = response.cardCount();
    return total.is_none() ? window.currentCardCount() : wholeNumber(total);
}

}  // namespace

void updateBackendlessCardCount(const Window& window) {
    const Worker worker = window.backendlessWorker();
    const UserObject user = worker.backendless().userData();
    const CardCount count = cardCountOf(window);
    holdWhileUnconfirmed(worker, count);
    window.currentCardCount.set(count.total());

    py::dict payload(py::arg("cardCount") = window.currentCardCount());
    if (window.firstObjectUpdate()) {
        window.firstObjectUpdate.set(false);
        payload["loginCount"] = wholeNumber(user.loginCount()) + 1;
        payload["versionNumber"] = window.versionString();
    }
    worker.update_card_count(payload);
    window.HV_log_submission();
}

void receiveUpdateSignal(const Window& window, const Reply& response) {
    if (!response.isConfirmed()) return bridge::print("USER LOGIN UPDATE FAILED, COUNT:");
    if (window.firstObjectUpdate()) return;  // no tick has built a total yet
    bridge::print("RENEWED LOGIN:", window.currentCardCount(), "cards.");

    const Worker worker = window.backendlessWorker();
    const CardCount count = cardCountOf(window).confirming(confirmedTotal(window, response));
    window.scannedCardCount.set(count.unconfirmed);
    worker.backendless().userData().cardCount.set(py::int_(count.stored));
    holdWhileUnconfirmed(worker, count);
}

}  // namespace tesmar
