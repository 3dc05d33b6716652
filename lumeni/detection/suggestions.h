// The suggestion box: from the votes of near misses to the card that the user picks.
#pragma once

#include "lumeni/window.h"

namespace lumeni {

/// Adds a vote for each match. Gives what to suggest, once the votes are enough.
std::vector<Suggestion> countVotes(const Window& window, const std::vector<CardMatch>& matches);

void showSuggestions(const Window& window, const std::vector<Suggestion>& suggestions);

/// Notes the user's pick, for the next tick to follow.
void acceptSuggestion(const Window& window, const py::object& key);

/// Settles the picked card, from the images kept when the suggestions were shown.
Identity followSuggestion(const Window& window);

void closeSuggestionBox(const Window& window, const qt::Widget& widget);

}  // namespace lumeni
