// The five databases of card data, and the files that each consists of.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tesmar {

struct Database {
    /// Its entry in `hashDates.yml`.
    std::string_view key;
    std::string_view mainFile;
};

inline constexpr std::array<Database, 5> kDatabases{{{"MTG", "mtgHashes.dta"},
                                                     {"MTG_Sets", "mtgSets.dta"},
                                                     {"PKM", "pkmHashes.dta"},
                                                     {"YGO", "ygoHashes.dta"},
                                                     {"MTG_NN", "mtgSets.rbm"}}};

struct DataFile {
    std::string name;
    std::string_view serverFolder = "/kelm/hashes/";

    std::string serverPath() const { return std::string(serverFolder) + name; }
};

/// A main file and its companions in the order of fetching; none for any other name.
std::vector<DataFile> filesOf(const std::string& mainFile);

}  // namespace tesmar
