// The module's own functions and classes, called by name so that a host may replace them.
#pragma once

#include "bridge/define.h"
#include "tesmar/account/worker.h"

namespace tesmar {

struct ClientModule : View {
    using View::View;
    Client create(const py::bytes& applicationId, const py::bytes& secretKey,
                  std::pair<int, int> timeOut) const {
        return call<Client>("Backendless", applicationId, secretKey, py::arg("time_out") = timeOut);
    }
};

struct OwnNames : View {
    OwnNames() : View(bridge::thisModule()) {}

    Attribute<ClientModule> Backendless{*this, "Backendless"};

    Client init_backendless() const { return call<Client>("init_backendless", py::none()); }
    RequestThread BackendlessThread() const { return call<RequestThread>("BackendlessThread"); }
    Worker BackendlessWorker(const py::object& email, const py::object& password) const {
        return call<Worker>("BackendlessWorker", email, password);
    }
};

}  // namespace tesmar
