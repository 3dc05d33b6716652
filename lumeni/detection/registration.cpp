#include "lumeni/detection/registration.h"

#include "base/atomic_file.h"
#include "bridge/console.h"

namespace lumeni {
namespace {

using namespace std::chrono_literals;

constexpr int kEqualSightingsNeeded = 5;
constexpr const char* kRegisteredImagesFile = "userHashes.csv";

CardTable tableWith(const CardTable& table, const Registration& image) {
    CardTable longer =
        table.withRow(py::make_tuple(image.artHash(), image.cardName(), image.edition(),
                                     image.rarity(), 0, image.colortype(), ""));
    bridge::print(table.shape());
    bridge::print(std::pair(1, HashRow::kFields));
    bridge::print(longer.shape());
    return longer;
}

void saveImage(const Window& window, PackedHash artHash) {
    // Also when saving fails, or it would fail again on every frame.
    window.registerCardImageFlag.set(false);

    const Registration image = window.registerCardImageDataDict();
    image.artHash.set(artHash);
    bridge::print(image);
    std::optional<CardTable> table;
    if (image.game() == window.scanningGame()) table = tableWith(window.hashList(), image);
    const RegisteredImages images = window.customRegisteredImages().with(image);

    // The file first: the window never holds a registration that the disk does not.
    base::writeAtomically(Libraries().config().databases() / kRegisteredImagesFile, images.toCsv());
    if (table) window.hashList.set(*table);
    window.customRegisteredImages.set(images);
    window.statusBar().showMessage("Image Registered", 3000ms);
    window.registeredImagesChanged.set(true);
}

}  // namespace

void collectForRegistration(const Window& window, PackedHash artHash) {
    bridge::print(artHash);
    const RegistrationBuffer seen = window.registerCardImageBuffer();
    seen.append(artHash);
    if (seen.count(artHash) >= kEqualSightingsNeeded) saveImage(window, artHash);
}

}  // namespace lumeni
