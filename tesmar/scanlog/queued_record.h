// A record in the host's queue of scanned cards.
#pragma once

#include "bridge/view.h"
#include "tesmar/scanlog/batch.h"

namespace tesmar {

struct QueuedRecord : bridge::View {
    using View::View;

    ScanRecord read() const {
        return {.cardName = item<std::string>("Cardname", "Cardname"),
                .edition = item<std::string>("Edition", "Edition"),
                .foil = item<bool>("Foil", "Foil"),
                .quantity = textOf("Qty"),
                .buyPrice = textOf("Buy Value"),
                .sellPrice = textOf("Sell Value")};
    }

private:
    std::string textOf(const char* key) const { return py::str(item<py::object>(key, key)); }
};

}  // namespace tesmar
