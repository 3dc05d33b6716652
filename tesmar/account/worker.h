// The login worker, which lives on the GUI thread and owns the client and its update thread.
#pragma once

#include "tesmar/account/threads.h"

namespace tesmar {

struct Worker : bridge::qt::Object {
    using Object::Object;
    Attribute<Client> backendless{*this, "backendless"};
    Attribute<py::object> email{*this, "email"};
    Attribute<py::object> password{*this, "password"};
    Attribute<RequestThread> backendlessQThread{*this, "backendlessQThread"};
    Attribute<Reply> loginResponse{*this, "loginResponse"};
    /// The stored count, for as long as cards that were sent on top of it are unconfirmed; else
    /// None. Meanwhile the client may refresh `userData` with a total that includes them.
    Attribute<py::object> heldCardCount{*this, "_heldCardCount"};

    Attribute<bridge::qt::Signal> loginSignal{*this, "loginSignal"};
    Attribute<bridge::qt::Signal> updateSignal{*this, "updateSignal"};
    Attribute<bridge::qt::Signal> registrationSignal{*this, "registrationSignal"};

    bridge::Slot login{*this, "login"};
    bridge::Slot update_card_count_callback{*this, "update_card_count_callback"};
    void update_card_count(const py::dict& payload) const { call("update_card_count", payload); }

    /// What the unconfirmed cards are counted on top of.
    py::object storedCardCount() const {
        return heldCardCount().is_none() ? backendless().userData().cardCount() : heldCardCount();
    }
};

/// A new client, made with the application's credentials.
Client initBackendless(const py::object& ignored);

namespace worker {

void construct(const Worker& worker, const py::object& email, const py::object& password);
/// Resumes the saved session or logs in afresh, registering the account if it is unknown.
void login(const Worker& worker);
/// Sends `payload`, unless a request is running.
void updateCardCount(const Worker& worker, const py::object& payload);
void updateCardCountCallback(const Worker& worker, const py::object& response);
/// Starts the last update. The host waits for `backendlessQThread` afterwards.
void logoutOperation(const Worker& worker, const py::object& unconfirmedCards);

}  // namespace worker
}  // namespace tesmar
