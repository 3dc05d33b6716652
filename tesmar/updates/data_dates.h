// `hashDates.yml`, which gives each database's date: the server's copy and the local one.
#pragma once

#include <filesystem>
#include <map>

#include "tesmar/updates/databases.h"

namespace tesmar {

/// Dates by the keys of `kDatabases`, as "YYYY-MM-DD", so that their order is the calendar's.
/// A value that is no date reads as 1 January 2017.
using DataDates = std::map<std::string_view, std::string>;

/// Throws unless `yaml` is a mapping.
DataDates parseServerDates(const std::string& yaml);

/// The folder of card data, with the local copy in it.
class DataFolder {
public:
    /// Creates the folder if it is missing.
    explicit DataFolder(std::filesystem::path folder);

    std::filesystem::path file(std::string_view name) const { return folder_ / name; }

    /// The local dates. A copy that cannot be read is replaced by one without entries.
    DataDates readOrResetDates() const;

    /// The databases on the server that are undated, older or missing here.
    std::vector<Database> outdated(const DataDates& server, const DataDates& local) const;

    /// These two keep the other entries. They throw, changing nothing, if the copy is unreadable.
    void recordDate(const std::string& key, const std::string& date) const;
    void forgetDate(const std::string& key) const;

private:
    std::filesystem::path datesFile() const { return file("hashDates.yml"); }
    void resetDates() const;

    std::filesystem::path folder_;
};

}  // namespace tesmar
