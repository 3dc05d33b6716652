#include "tesmar/updates/data_dates.h"

#include <chrono>
#include <regex>

#include <yaml-cpp/yaml.h>

#include "base/atomic_file.h"
#include "base/files.h"

namespace tesmar {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFallbackDate = "2017-01-01";
/// yaml-cpp's tag for a scalar that stood in quotes.
constexpr const char* kQuotedTag = "!";

std::string twoDigits(const std::string& number) {
    return number.size() == 1 ? "0" + number : number;
}

std::string dateIn(const std::string& text) {
    static const std::regex pattern(R"((\d{4})-(\d\d?)-(\d\d?))");
    std::smatch parts;
    if (!std::regex_match(text, parts, pattern)) return kFallbackDate;
    const auto date =
        std::chrono::year(std::stoi(parts[1])) / std::stoi(parts[2]) / std::stoi(parts[3]);
    if (!date.ok()) return kFallbackDate;
    return parts.str(1) + "-" + twoDigits(parts[2]) + "-" + twoDigits(parts[3]);
}

/// YAML sets a time of day off from its date by white space or a "T".
std::string dateBeforeTimeIn(const std::string& text) {
    return dateIn(text.substr(0, text.find_first_of(" \t\r\nT")));
}

YAML::Node parseMapping(const std::string& yaml) {
    const YAML::Node document = YAML::Load(yaml);
    if (!document.IsMap()) throw std::invalid_argument("hashDates.yml holds no mapping");
    return document;
}

DataDates parseDates(const std::string& yaml, std::string (*readDate)(const std::string&)) {
    const YAML::Node document = parseMapping(yaml);
    DataDates dates;
    for (const Database& database : kDatabases) {
        if (const YAML::Node value = document[std::string(database.key)]) {
            dates[database.key] = readDate(value.Scalar());
        }
    }
    return dates;
}

/// Keeps quotes, which yaml-cpp would drop: without them, other readers take text for a date.
void writeMapping(const fs::path& file, const YAML::Node& document) {
    YAML::Emitter yaml;
    yaml << YAML::BeginMap;
    for (const auto& entry : document) {
        yaml << entry.first;
        if (entry.second.IsScalar() && entry.second.Tag() == kQuotedTag) {
            yaml << YAML::DoubleQuoted << entry.second.Scalar();
        } else {
            yaml << entry.second;
        }
    }
    yaml << YAML::EndMap;
    base::writeAtomically(file, std::string(yaml.c_str()) + "\n");
}

}  // namespace

DataDates parseServerDates(const std::string& yaml) {
    return parseDates(yaml, dateIn);
}

DataFolder::DataFolder(fs::path folder) : folder_(std::move(folder)) {
    if (fs::create_directories(folder_)) resetDates();
}

DataDates DataFolder::readOrResetDates() const {
    try {
        return parseDates(base::readFile(datesFile()), dateBeforeTimeIn);
    } catch (const std::exception&) {
        resetDates();
        return {};
    }
}

std::vector<Database> DataFolder::outdated(const DataDates& server, const DataDates& local) const {
    std::vector<Database> found;
    for (const Database& database : kDatabases) {
        const std::string_view key = database.key;
        if (!server.contains(key)) continue;
        const bool current = local.contains(key) && local.at(key) >= server.at(key);
        if (!current || !base::isFile(file(database.mainFile))) found.push_back(database);
    }
    return found;
}

void DataFolder::recordDate(const std::string& key, const std::string& date) const {
    YAML::Node document = parseMapping(base::readFile(datesFile()));
    YAML::Node value(date);
    value.SetTag(kQuotedTag);
    document.remove(key);  // assigning would also change an entry that is an alias of this one
    document[key] = value;
    writeMapping(datesFile(), document);
}

void DataFolder::forgetDate(const std::string& key) const {
    YAML::Node document = parseMapping(base::readFile(datesFile()));
    if (document.remove(key)) writeMapping(datesFile(), document);
}

void DataFolder::resetDates() const {
    writeMapping(datesFile(), YAML::Node(YAML::NodeType::Map));
}

}  // namespace tesmar
