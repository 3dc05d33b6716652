#include "tesmar/account/worker.h"

#include "base/files.h"
#include "bridge/console.h"
#include "tesmar/account/email.h"
#include "tesmar/account/own_names.h"
#include "tesmar/crypto/aes.h"
#include "tesmar/settings.h"

namespace tesmar {
namespace {

/// Seconds to wait for a connection, and then for data.
constexpr std::pair kClientTimeOut{4, 7};
/// What the service says of an unknown account, and of a wrong password too.
constexpr std::string_view kUnknownAccount = "Invalid login or password";

/// A session can outlast the stored identity that it was opened for.
bool isOtherAccount(const Reply& user, const Worker& worker) {
    const std::optional<std::string> email = user.text("email");
    return email && lowerCased(*email) != lowerCased(py::str(worker.email()));
}

std::optional<Reply> resumeSession(const Worker& worker) {
    const std::filesystem::path file = Settings().sessionFile();
    if (!base::isFile(file)) return std::nullopt;
    bridge::print("Trying last login...");

    const Client client = worker.backendless();
    if (!client.read_token(file)) return std::nullopt;
    const Reply reply = client.update_user_object(py::dict());
    if (reply.isError() || isOtherAccount(reply, worker)) {
        client.clear_login();
        return std::nullopt;
    }
    return reply;
}

void logInAfresh(const Worker& worker) {
    const Client client = worker.backendless();
    worker.loginResponse.set(client.login_user(worker.email(), worker.password()));
    if (worker.loginResponse().text("message") != kUnknownAccount) return;

    bridge::print("Registering user");
    if (!client.register_user(worker.email(), worker.password()).isConfirmed()) return;
    bridge::print("Registration successful");
    worker.registrationSignal().emit(true);
    worker.loginResponse.set(client.login_user(worker.email(), worker.password()));
}

}  // namespace

Client initBackendless(const py::object& /*ignored*/) {
    const Settings settings;
    const py::bytes applicationId = decrypt(settings.backendAppId(), settings.moduleKey());
    const py::bytes secretKey = decrypt(settings.backendSecretKey(), settings.moduleKey());
    return OwnNames().Backendless().create(applicationId, secretKey, kClientTimeOut);
}

void worker::construct(const Worker& worker, const py::object& email, const py::object& password) {
    worker.initialise();
    worker.backendless.set(OwnNames().init_backendless());
    worker.email.set(email);
    worker.password.set(password);
    worker.heldCardCount.set(py::none());
    worker.backendlessQThread.set(OwnNames().BackendlessThread());
    worker.backendlessQThread().callbackSignal().connect(worker.update_card_count_callback);
}

void worker::login(const Worker& worker) {
    if (const std::optional<Reply> user = resumeSession(worker)) {
        bridge::print("Success!");
        return worker.loginSignal().emit(*user);
    }
    bridge::print("Failed to renew existing session.");
    logInAfresh(worker);
    worker.loginSignal().emit(worker.loginResponse());
}

void worker::updateCardCount(const Worker& worker, const py::object& payload) try {
    const RequestThread thread = worker.backendlessQThread();
    thread.worker.set(worker.backendless());
    thread.payload.set(payload);
    if (!thread.isRunning()) thread.start();
} catch (const py::error_already_set& error) {
    if (!error.matches(PyExc_AssertionError)) throw;
    bridge::print(py::repr(error.value()));
}

void worker::updateCardCountCallback(const Worker& worker, const py::object& response) {
    worker.updateSignal().emit(response);
}

void worker::logoutOperation(const Worker& worker, const py::object& unconfirmedCards) {
    // No event is handled meanwhile, so no reply can move cards into the stored count.
    worker.backendlessQThread().wait();

    const Client client = worker.backendless();
    if (!client.userData.exists() || !client.userData().hasCardCount()) {
        return bridge::print("Skipping logout operation");
    }
    const py::object stored = worker.storedCardCount();
    const py::dict payload(py::arg("cardCount") = unconfirmedCards + stored);
    worker.heldCardCount.set(stored);
    bridge::print("Logging out -", payload);
    worker.update_card_count(payload);
}

}  // namespace tesmar
