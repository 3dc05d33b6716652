// The HTTPS client. Certificates are always verified, and no redirect may leave HTTPS. Replies are
// asked for uncompressed, because libcurl takes half a compressed stream for the whole.
//
// Failures are thrown as `std::system_error`. Their texts name the address without its query,
// which may hold a secret.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tesmar::http {

struct Request {
    std::string url;
    /// How long the server may stay silent, at any point of the exchange.
    std::chrono::milliseconds timeout;
    /// The certificates to trust; none stands for the system's.
    std::optional<std::filesystem::path> caBundle;
};

/// The reply had begun, but its body was cut off, stalled or shorter than announced.
struct ConnectionLost : std::system_error {
    using std::system_error::system_error;
};

/// What a reply says of itself before its body.
struct Head {
    long status;
    std::optional<std::uint64_t> length;
    /// The server has compressed the body although it was asked not to.
    bool compressed;
};

/// Receives a reply as it arrives. Whatever it throws ends the exchange and reaches the caller.
class Sink {
public:
    virtual ~Sink() = default;

    /// Called once, before the body, for the reply that all redirects have led to.
    virtual void begin(const Head& /*head*/) {}
    virtual void write(std::string_view bytes) = 0;
    /// Called several times a second while the server is silent.
    virtual void idle() {}
};

void get(const Request& request, Sink& sink);

/// The body of a short reply, whatever its status.
std::string getText(const Request& request);

/// Posts a form of one field, and gives the body of the reply, whatever its status.
std::string postForm(const Request& request, std::string_view field, std::string_view value);

/// `text` percent-encoded, for use in a query.
std::string escaped(std::string_view text);

/// An error about the exchange with `url`.
std::system_error failure(std::errc kind, std::string_view url, std::string_view reason);

}  // namespace tesmar::http
