#include "tesmar/scanlog/batch.h"

#include <algorithm>
#include <numeric>
#include <random>

#include <nlohmann/json.hpp>

namespace tesmar {
namespace {

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// The script expects names as they would stand in SQL.
std::string nameText(const std::string& name) {
    return replaced(name, "'", "''");
}

std::string priceText(const std::string& price) {
    return replaced(price, "nan", "0.0");
}

/// Members and items are joined here because the library puts no blank after ":" and ",".
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string member(const std::string& key, const std::string& value) {
    return '"' + key + "\": " + nlohmann::json(value).dump(-1, ' ', /*ensure_ascii=*/true);
}

std::string recordJson(const ScanRecord& record, const std::string& email) {
    const std::vector members{member("Cardname", nameText(record.cardName)),
                              member("Edition", nameText(record.edition)),
                              member("Foil", record.foil ? "1" : "0"),
                              member("Qty", record.quantity),
                              member("buyPrice", priceText(record.buyPrice)),
                              member("sellPrice", priceText(record.sellPrice)),
                              member("Email", email)};
    return '{' + joined(members) + '}';
}

}  // namespace

std::vector<std::size_t> randomOrder(std::size_t count) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, std::random_device());
    return order;
}

std::string batchJson(const std::vector<ScanRecord>& records, const std::string& email) {
    std::vector<std::string> objects;
    for (const ScanRecord& record : records) objects.push_back(recordJson(record, email));
    return '[' + joined(objects) + ']';
}

bool confirmsBatch(std::string_view reply) {
    return reply.find("inserted rows:") != std::string_view::npos;
}

std::string withoutSecret(std::string text, std::string_view secret) {
    return secret.empty() ? text : replaced(std::move(text), secret, "***");
}

}  // namespace tesmar
