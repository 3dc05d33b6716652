#include "tesmar/account/heartbeat.h"

#include "bridge/console.h"
#include "bridge/integers.h"
#include "tesmar/account/card_count.h"

namespace tesmar {
namespace {

std::int64_t wholeNumber(const py::object& value) {
    return bridge::as<std::int64_t>(bridge::toInteger(value), "a count");
}

CardCount cardCountOf(const Window& window, const UserObject& user) {
    return {.stored = wholeNumber(user.cardCount()), .unconfirmed = window.scannedCardCount()};
}

}  // namespace

void updateBackendlessCardCount(const Window& window) {
    const Worker worker = window.backendlessWorker();
    const UserObject user = worker.backendless().userData();
    window.currentCardCount.set(cardCountOf(window, user).total());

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

    const UserObject user = window.backendlessWorker().backendless().userData();
    const CardCount count = cardCountOf(window, user).confirming(window.currentCardCount());
    window.scannedCardCount.set(count.unconfirmed);
    user.cardCount.set(py::int_(count.stored));
}

}  // namespace tesmar
