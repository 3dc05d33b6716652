// The texts that go to the scan-log script and come back from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tesmar {

/// A scanned card, with its numbers as the host writes them.
struct ScanRecord {
    std::string cardName;
    std::string edition;
    bool foil;
    std::string quantity;
    std::string buyPrice;
    std::string sellPrice;
};

/// The indexes from 0 to `count` - 1, shuffled.
std::vector<std::size_t> randomOrder(std::size_t count);

/// A JSON array in plain ASCII, with an object of strings for each record.
std::string batchJson(const std::vector<ScanRecord>& records, const std::string& email);

bool confirmsBatch(std::string_view reply);

/// `text` made fit for the console. Error pages tend to quote the address that was asked for.
std::string withoutSecret(std::string text, std::string_view secret);

}  // namespace tesmar
