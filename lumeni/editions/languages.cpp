#include "lumeni/editions/languages.h"

#include <algorithm>
#include <array>

namespace lumeni {
namespace {

struct Language {
    std::string_view code;
    int boxIndex;
};

constexpr Language kEnglish{"en", 0};
constexpr std::array<Language, 6> kLanguages{
    {kEnglish, {"fr", 3}, {"de", 4}, {"it", 5}, {"pt", 8}, {"ca", 10}}};

}  // namespace

int languageBoxIndex(std::span<const std::string> answers) {
    for (const std::string_view answer : answers) {
        const std::string_view code = answer.substr(0, answer.find(':'));
        const auto known = std::ranges::find(kLanguages, code, &Language::code);
        if (known != kLanguages.end()) return known->boxIndex;
    }
    return kEnglish.boxIndex;
}

}  // namespace lumeni
