#pragma once
// Names the generator reads from the text content, when it is there: game
// titles for the icons and member names for the portraits.
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Values of a table file under contentDir whose name starts with one of the
// stems (for example "catalogue" matches catalogue.tsv or catalogue.json),
// in index order. Empty when no such file is found or it does not parse.
std::vector<std::string> readNameTable(const std::filesystem::path& contentDir,
                                       const std::vector<std::string>& stems,
                                       const std::vector<std::string>& jsonFields);

// The catalogue's 39 titles as the app ships them, used without content.
const std::vector<std::string>& builtInGameTitles();

} // namespace assetgen
