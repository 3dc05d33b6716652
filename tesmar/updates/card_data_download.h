// Fetching a database of card data, file by file.
#pragma once

#include "tesmar/window.h"

namespace tesmar {

/// True for a whole file; false after a cancel or a lost connection. Other errors are printed
/// and thrown.
bool requestsChunker(const Window& window, const std::filesystem::path& target,
                     const std::string& url, const qt::ProgressDialog& dialog,
                     const std::string& label);

/// True once all of the database's files are in place and its date is recorded; false at the
/// first failure; none if `fileName` is no database's main file.
std::optional<bool> downloadGame(const Window& window, const std::string& fileName,
                                 const std::string& key, const std::string& date,
                                 const std::optional<qt::ProgressDialog>& dialog);

}  // namespace tesmar
