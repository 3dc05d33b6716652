#include "tesmar/updates/databases.h"

namespace tesmar {

std::vector<DataFile> filesOf(const std::string& mainFile) {
    for (const std::string game : {"mtg", "pkm", "ygo"}) {
        if (mainFile != game + "Hashes.dta") continue;
        return {{mainFile},
                {game + "EditionDifflib.yml"},
                {game + "Difflib.csv"},
                {"Card Translations.csv"}};
    }
    if (mainFile == "mtgSets.dta") return {{"MKMID.db", "/kelm/MKM/"}, {mainFile}};
    if (mainFile == "mtgSets.rbm") return {DataFile{mainFile}};
    return {};
}

}  // namespace tesmar
