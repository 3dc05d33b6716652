#include "lumeni/detection/suggestions.h"

#include "bridge/console.h"

namespace lumeni {
namespace {

void vote(const CardGuesses& guesses, const CardMatch& match) {
    const std::string key = match.row().name() + "|" + match.row().edition();
    if (const std::optional<CardGuess> known = guesses.find(key)) {
        known->setTally(withVote(known->tally(), match.distance()));
        return;
    }
    const CardGuess guess{py::dict()};
    guess.setTally(firstVote(match.distance()));
    guess.firstMatch.set(match);
    guesses.insert(key, guess);
}

}  // namespace

std::vector<Suggestion> countVotes(const Window& window, const std::vector<CardMatch>& matches) {
    window.suggestionBypass.set(false);
    const CardGuesses guesses = window.cardGuesses();
    for (const CardMatch& match : matches) vote(guesses, match);

    std::vector<Guess> standings;
    for (const auto& [key, guess] : guesses.entries()) {
        // The key cannot give the name back: a name may hold "|" itself.
        standings.push_back({key, guess.firstMatch().row().name(), guess.tally()});
    }
    return suggest(std::move(standings), window.frameSkipEnabled());
}

void showSuggestions(const Window& window, const std::vector<Suggestion>& suggestions) {
    if (window.bufferCard()) window.add_card();
    const qt::Layout layout = window.suggestionLayout();
    layout.clear();
    for (const Suggestion& suggestion : suggestions) {
        const auto button = qt::PushButton::create(suggestion.label);
        button.onClick([window, key = suggestion.key] { window.accept_suggestion(key); });
        layout.addWidget(button);
    }
    window.suggestionWidget().show();
    window.suggestedCard.set(std::nullopt);
}

void acceptSuggestion(const Window& window, const py::object& key) {
    window.suggestedCard.setObject(key);
    window.suggestionBypass.set(true);
}

Identity followSuggestion(const Window& window) {
    const std::optional<std::string> key = window.suggestedCard();
    const std::optional<CardGuess> guess = window.cardGuesses().find(key);
    if (!guess) {
        bridge::writeError("KeyError in suggestionBypass = " + key.value_or("None") + " : " +
                           bridge::printedForm(window.cardGuesses.object()) + "\n");
    }
    window.suggestionWidget().hide();
    window.suggestionBypass.set(false);
    return guess ? window.proceed_with_matches({guess->firstMatch()}) : Identity{};
}

void closeSuggestionBox(const Window& /*window*/, const qt::Widget& widget) {
    widget.close();
}

}  // namespace lumeni
