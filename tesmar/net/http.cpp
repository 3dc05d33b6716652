#include "tesmar/net/http.h"

#include <exception>
#include <memory>
#include <utility>

#include <curl/curl.h>

namespace tesmar::http {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kUserAgent = "Kelm";  // some servers refuse a request without one
constexpr const char* kUncompressed = "identity";
constexpr std::chrono::milliseconds kIdleInterval{50};
constexpr long kMaxRedirects = 30;
/// Far more than any document needs, so that an endless reply cannot fill the memory.
constexpr std::size_t kMaxTextBytes = 1 << 20;

template <class T, auto kRelease>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;

template <class T>
T* allocated(T* pointer) {
    if (pointer == nullptr) throw std::bad_alloc();
    return pointer;
}

std::string describe(std::string_view url, std::string_view reason) {
    return std::string(url.substr(0, url.find('?'))) + ": " + std::string(reason);
}

constexpr bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

std::errc kindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return std::errc::timed_out;
        case CURLE_COULDNT_RESOLVE_HOST:
            return std::errc::host_unreachable;
        case CURLE_COULDNT_CONNECT:
            return std::errc::connection_refused;
        case CURLE_GOT_NOTHING:
        case CURLE_HTTP2_STREAM:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return std::errc::connection_reset;
        default:
            return std::errc::protocol_error;
    }
}

/// One request and its reply.
class Exchange {
public:
    Exchange(const Request& request, Sink& sink) : request_(request), sink_(sink) {
        setAddress();
        set(CURLOPT_PROTOCOLS_STR, "https");  // holds for redirects too
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_USERAGENT, kUserAgent);
        set(CURLOPT_ACCEPT_ENCODING, kUncompressed);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &Exchange::onBody);
        set(CURLOPT_WRITEDATA, this);
        if (request.caBundle) {
            set(CURLOPT_CAINFO, request.caBundle->string().c_str());
            curl_easy_setopt(easy_.get(), CURLOPT_CAPATH, nullptr);  // not every build has one
        }
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    void setForm(const std::string& encoded) { set(CURLOPT_COPYPOSTFIELDS, encoded.c_str()); }

    /// Waits by itself, as libcurl's own limits are on the whole time or on an average speed.
    void run() {
        check(curl_multi_add_handle(multi_.get(), easy_.get()));
        Clock::duration silence{};
        while (advance()) {
            if (silence >= request_.timeout) fail(CURLE_OPERATION_TIMEDOUT);
            const Clock::time_point start = Clock::now();
            const bool heard = awaitServer();
            silence = heard ? Clock::duration() : silence + (Clock::now() - start);
            if (!heard) sink_.idle();
        }
        int remaining = 0;
        const CURLcode result = curl_multi_info_read(multi_.get(), &remaining)->data.result;
        if (result != CURLE_OK) fail(result);
        beginOnce();
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(easy_.get(), option, value);
        if (result != CURLE_OK) fail(result);
    }

    template <class Value>
    Value info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(easy_.get(), what, &value);
        return value;
    }

    void setAddress() {
        const CURLUcode result = curl_url_set(url_.get(), CURLUPART_URL, request_.url.c_str(),
                                              CURLU_ALLOW_SPACE | CURLU_URLENCODE);
        if (result != CURLUE_OK) {
            throw failure(std::errc::invalid_argument, request_.url, curl_url_strerror(result));
        }
        set(CURLOPT_CURLU, url_.get());
    }

    /// Does what can be done without waiting, and tells whether there is more.
    bool advance() {
        int running = 0;
        check(curl_multi_perform(multi_.get(), &running));
        if (sinkError_) std::rethrow_exception(sinkError_);
        return running > 0;
    }

    bool awaitServer() {
        int events = 0;
        check(curl_multi_poll(multi_.get(), nullptr, 0, kIdleInterval.count(), &events));
        return events > 0;
    }

    void beginOnce() {
        if (std::exchange(begun_, true)) return;
        const auto length = info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        sink_.begin({.status = info<long>(CURLINFO_RESPONSE_CODE),
                     .length = length < 0 ? std::nullopt : std::optional<std::uint64_t>(length),
                     .compressed = isCompressed()});
    }

    bool isCompressed() const {
        constexpr int kLastRequest = -1;
        curl_header* encoding = nullptr;
        const CURLHcode result = curl_easy_header(easy_.get(), "Content-Encoding", 0, CURLH_HEADER,
                                                  kLastRequest, &encoding);
        return result == CURLHE_OK && curl_strequal(encoding->value, kUncompressed) == 0;
    }

    static std::size_t onBody(char* bytes, std::size_t /*one*/, std::size_t size, void* self) {
        Exchange& exchange = *static_cast<Exchange*>(self);
        try {
            exchange.beginOnce();
            exchange.sink_.write({bytes, size});
            return size;
        } catch (...) {
            exchange.sinkError_ = std::current_exception();  // it must not unwind libcurl's frames
            return 0;
        }
    }

    void check(CURLMcode result) const {
        if (result == CURLM_OK) return;
        throw failure(std::errc::io_error, request_.url, curl_multi_strerror(result));
    }

    [[noreturn]] void fail(CURLcode code) const {
        const std::errc kind = kindOf(code);
        const bool broken = kind == std::errc::connection_reset || kind == std::errc::timed_out;
        if (broken && isSuccess(info<long>(CURLINFO_RESPONSE_CODE))) {
            throw ConnectionLost(std::make_error_code(kind),
                                 describe(request_.url, curl_easy_strerror(code)));
        }
        throw failure(kind, request_.url, curl_easy_strerror(code));
    }

    const Request& request_;
    Sink& sink_;
    Owned<CURLU, curl_url_cleanup> url_{allocated(curl_url())};
    Owned<CURL, curl_easy_cleanup> easy_{allocated(curl_easy_init())};
    Owned<CURLM, curl_multi_cleanup> multi_{allocated(curl_multi_init())};
    bool begun_ = false;
    std::exception_ptr sinkError_;
};

struct TextSink final : Sink {
    explicit TextSink(std::string_view address) : url(address) {}

    void write(std::string_view bytes) override {
        text += bytes;
        if (text.size() > kMaxTextBytes) throw failure(std::errc::message_size, url, "the reply");
    }

    std::string_view url;
    std::string text;
};

}  // namespace

void get(const Request& request, Sink& sink) {
    Exchange(request, sink).run();
}

std::string getText(const Request& request) {
    TextSink reply(request.url);
    get(request, reply);
    return std::move(reply.text);
}

std::string postForm(const Request& request, std::string_view field, std::string_view value) {
    TextSink reply(request.url);
    Exchange exchange(request, reply);
    exchange.setForm(escaped(field) + "=" + escaped(value));
    exchange.run();
    return std::move(reply.text);
}

std::string escaped(std::string_view text) {
    if (text.empty()) return {};  // libcurl would look for a terminator
    const Owned<char, curl_free> encoded(
        allocated(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))));
    return encoded.get();
}

std::system_error failure(std::errc kind, std::string_view url, std::string_view reason) {
    return {std::make_error_code(kind), describe(url, reason)};
}

}  // namespace tesmar::http
