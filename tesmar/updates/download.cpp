#include "tesmar/updates/download.h"

#include "base/atomic_file.h"

namespace tesmar {
namespace {

using Clock = std::chrono::steady_clock;

/// The other successes bring no file, or only a piece of one.
constexpr long kStatusOk = 200;
constexpr std::size_t kChunkBytes = 51200;
constexpr std::chrono::milliseconds kReportInterval{20};

struct Cancelled {};

class FileSink final : public http::Sink {
public:
    FileSink(std::string_view url, const std::filesystem::path& target, const Progress& progress)
        : url_(url), file_(target), progress_(progress) {}

    void begin(const http::Head& head) override {
        if (head.status != kStatusOk) refuse("status " + std::to_string(head.status));
        if (head.compressed) refuse("a compressed reply, which may not be whole");
        length_ = head.length.value_or(0);
    }

    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const std::string_view fitting = bytes.substr(0, kChunkBytes - chunk_.size());
            chunk_ += fitting;
            bytes.remove_prefix(fitting.size());
            if (chunk_.size() == kChunkBytes) storeChunk();
        }
    }

    void idle() override { report(); }

    void finish() {
        storeChunk();
        file_.commit();
    }

private:
    [[noreturn]] void refuse(std::string_view reason) const {
        throw http::failure(std::errc::protocol_error, url_, reason);
    }

    void storeChunk() {
        file_.write(chunk_);
        stored_ += chunk_.size();
        chunk_.clear();
        if (percent() != reportedPercent_ || Clock::now() >= nextReport_) report();
    }

    std::optional<int> percent() const {
        if (length_ == 0) return std::nullopt;
        return static_cast<int>(stored_ * 100 / length_);
    }

    void report() {
        reportedPercent_ = percent();
        if (!progress_(reportedPercent_)) throw Cancelled();
        nextReport_ = Clock::now() + kReportInterval;
    }

    std::string_view url_;
    base::AtomicFile file_;
    const Progress& progress_;
    std::string chunk_;
    std::uint64_t length_ = 0;  // 0 when unknown
    std::uint64_t stored_ = 0;
    std::optional<int> reportedPercent_;
    Clock::time_point nextReport_;
};

}  // namespace

bool download(const http::Request& request, const std::filesystem::path& target,
              const Progress& progress) try {
    FileSink sink(request.url, target, progress);
    http::get(request, sink);
    sink.finish();
    return true;
} catch (const Cancelled&) {
    return false;
}

}  // namespace tesmar
