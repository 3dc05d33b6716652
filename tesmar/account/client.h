// The host's client of the account service, and what it answers.
#pragma once

#include "bridge/view.h"

namespace tesmar {

using bridge::Attribute;
using bridge::View;

/// A user object, or an error with "code" or "message".
struct Reply : View {
    using View::View;

    bool isError() const { return has("code") || has("message"); }
    bool isLoggedIn() const { return has("objectId"); }
    bool isConfirmed() const { return has("updated"); }
    /// The total that the service holds after this request, if the reply names it.
    py::object cardCount() const { return call<py::object>("get", "cardCount"); }
    /// The text of an entry, if there is one.
    std::optional<std::string> text(const char* key) const {
        if (!has(key)) return std::nullopt;
        return py::str(item<py::object>(key, key));
    }

private:
    bool has(const char* key) const { return call<py::object>("keys").contains(key); }
};

struct UserObject : View {
    using View::View;
    bridge::Item<py::object> cardCount{*this, "cardCount"};
    bridge::Item<py::object> loginCount{*this, "loginCount"};
    bridge::Item<py::object> configHash{*this, "configHash"};
    bridge::Item<py::object> priceHash{*this, "priceHash"};

    bool hasCardCount() const { return object().contains("cardCount"); }
    /// A copy, in the mapping's own order.
    py::dict properties() const { return {call<py::object>("items")}; }
};

/// Its requests release the interpreter lock while they wait.
struct Client : View {
    using View::View;
    /// Missing until the first login.
    Attribute<UserObject> userData{*this, "userData"};

    bool read_token(const std::filesystem::path& file) const {
        return call<bool>("read_token", file);
    }
    void create_token(const std::filesystem::path& file) const { call("create_token", file); }
    void clear_login() const { call("clear_login"); }

    Reply login_user(const py::object& email, const py::object& password) const {
        return call<Reply>("login_user",
                           py::dict(py::arg("login") = email, py::arg("password") = password));
    }
    Reply register_user(const py::object& email, const py::object& password) const {
        return call<Reply>("register_user",
                           py::dict(py::arg("email") = email, py::arg("password") = password));
    }
    Reply update_user_object(const py::object& changes) const {
        return call<Reply>("update_user_object", changes);
    }

    /// Base64 text; empty if nothing is stored there.
    std::string download_file(const std::string& path) const {
        return call<std::optional<std::string>>("download_file", path).value_or("");
    }
    Reply upload_file(const py::object& path, const py::object& base64) const {
        return call<Reply>("upload_file", py::arg("server_path") = path,
                           py::arg("b64_input") = base64);
    }
};

}  // namespace tesmar
