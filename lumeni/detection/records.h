// The records that the search leaves on the window, in the forms that the host reads.
#pragma once

#include <map>

#include "lumeni/detection/card_table.h"
#include "lumeni/detection/lookup.h"
#include "lumeni/detection/votes.h"
#include "lumeni/geometry/quad.h"

namespace lumeni {

/// The outcome of a search: the pair (card name, edition).
struct Identity {
    static constexpr const char* kNotFound = "Not Found";

    std::string name = kNotFound;
    std::string edition = kNotFound;

    bool isFound() const { return name != kNotFound; }
};

/// The triple (distance, row, the hash that matched). The row is a copy: a guess outlives its tick,
/// and the host may change the table in place.
struct CardMatch : View {
    using View::View;
    CardMatch(const Match& match, const CardTable& table, ArtHashes art)
        : View(py::make_tuple(match.distance, table.row(match.row).copy(),
                              match.upsideDown ? art.upsideDown : art.upright)) {}

    int distance() const { return item<int>(0, "a match's distance"); }
    HashRow row() const { return item<HashRow>(1, "a match's row"); }
    PackedHash probe() const { return item<PackedHash>(2, "a match's probe"); }

    /// Only the penalty in its distance tells.
    bool isUpsideDown() const {
        return distance() == lumeni::distance(row().artHash(), probe()) + kUpsideDownPenalty;
    }
};

/// The votes for one edition of one card.
struct CardGuess : View {
    using View::View;

    bridge::Item<int> votes{*this, "#"};
    bridge::Item<double> certainty{*this, "%"};
    bridge::Item<CardMatch> firstMatch{*this, "data"};

    Tally tally() const { return {votes(), certainty()}; }
    void setTally(Tally tally) const {
        votes.set(tally.votes);
        certainty.set(tally.certainty);
    }
};

/// The guesses so far, under the keys "name|edition".
struct CardGuesses : View {
    using View::View;
    CardGuesses() : View(py::dict()) {}

    std::optional<CardGuess> find(const std::optional<std::string>& key) const {
        return call<std::optional<CardGuess>>("get", key);
    }
    void insert(const std::string& key, const CardGuess& guess) const {
        object()[py::str(key)] = guess;
    }
    std::vector<std::pair<std::string, CardGuess>> entries() const {
        const py::list items = call<py::object>("items");
        return items.cast<std::vector<std::pair<std::string, CardGuess>>>();
    }
};

/// The exact corners by name, each as (x, y).
using CornerRecord = std::map<std::string, std::pair<int, int>>;

/// What the host knows of the card whose image is being registered.
struct Registration : View {
    using View::View;
    bridge::Item<std::string> game{*this, "game"};
    bridge::Item<py::object> cardName{*this, "cardName"};
    bridge::Item<py::object> edition{*this, "edition"};
    bridge::Item<py::object> rarity{*this, "rarity"};
    bridge::Item<py::object> colortype{*this, "colortype"};
    bridge::Item<PackedHash> artHash{*this, "artHash"};
};

/// The list of the hashes seen while registering.
struct RegistrationBuffer : View {
    using View::View;
    void append(PackedHash hash) const { call("append", hash); }
    int count(PackedHash hash) const { return call<int>("count", hash); }
};

/// The pandas table of the user's own images.
struct RegisteredImages : View {
    using View::View;

    /// A copy with one more row, and with every art hash as decimal text.
    RegisteredImages with(const Registration& image) const {
        const Pandas pd = Libraries().pd();
        const py::object row = pd.dataFrame(py::list(py::make_tuple(image)));
        const py::object table = pd.concatenate(object(), row);
        table["artHash"] = table["artHash"].attr("astype")("str");
        return RegisteredImages(table);
    }
    std::string toCsv() const { return call<std::string>("to_csv", py::arg("index") = false); }
};

}  // namespace lumeni

template <>
struct bridge::Conversion<lumeni::Identity> {
    static lumeni::Identity load(py::handle value) {
        const auto [name, edition] = unpackPair(value);
        return {as<std::string>(name, "a card name"), as<std::string>(edition, "an edition")};
    }
    static py::object cast(const lumeni::Identity& card) {
        return py::make_tuple(card.name, card.edition);
    }
};
