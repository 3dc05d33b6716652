// The games whose cards are laid out and ranked in a way of their own.
#pragma once

#include <string_view>

namespace lumeni {

enum class Game { kMtg, kPkm, kYgo, kOther };

constexpr Game gameOf(std::string_view code) {
    if (code == "MTG") return Game::kMtg;
    if (code == "PKM") return Game::kPkm;
    if (code == "YGO") return Game::kYgo;
    return Game::kOther;
}

}  // namespace lumeni
