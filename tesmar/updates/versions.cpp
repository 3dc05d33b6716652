#include "tesmar/updates/versions.h"

#include <ranges>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tesmar {
namespace {

const char* latestMember(Platform platform) {
    if (platform == Platform::kMacOs) return "proOsxVersion";
    return platform == Platform::kWindows64 ? "pro64version" : "proVersion";
}

}  // namespace

BuildNumber::BuildNumber(const std::vector<std::uint64_t>& components) {
    for (const std::uint64_t component : components) append(std::to_string(component));
}

BuildNumber::BuildNumber(std::string_view version) {
    if (version.empty()) throw std::invalid_argument("a version is empty");
    for (const auto component : std::views::split(version, '.')) {
        append({component.begin(), component.end()});
    }
}

void BuildNumber::append(std::string_view component) {
    if (component.empty() || component.find_first_not_of("0123456789") != std::string_view::npos) {
        throw std::invalid_argument("a version has a component that is not a number");
    }
    digits_ += component;
    if (component.size() == 1) digits_ += '0';
    digits_.erase(0, std::min(digits_.find_first_not_of('0'), digits_.size() - 1));
}

std::strong_ordering BuildNumber::operator<=>(const BuildNumber& other) const {
    if (digits_.size() != other.digits_.size()) return digits_.size() <=> other.digits_.size();
    return digits_ <=> other.digits_;
}

PublishedVersions parseVersions(std::string_view json, Platform platform) {
    const auto document = nlohmann::json::parse(json);
    return {.latest = BuildNumber(document.at(latestMember(platform)).get<std::string>()),
            .forced = BuildNumber(document.at("forcedProVersion").get<std::string>())};
}

}  // namespace tesmar
