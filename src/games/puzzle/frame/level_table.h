// Level tables are content: one row a line, split on literal separators
// ("_LVL_", "_spots_", "_com_", "_") and holding decimal numbers. Rows may
// be edited by hand, so every read can fail; a failed one is reported with
// reportBadRow and never crashes the game.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ostrel::puzzle {

// Splits at every whole occurrence of sep; "a__b" split at "_" gives
// "a", "", "b". An empty text gives one empty piece.
std::vector<std::string> splitLiteral(const std::string& text, const std::string& sep);

// A decimal number with an optional sign and fraction ("-110", "12.5");
// nothing else, not even spaces, is accepted.
std::optional<double> parseDecimal(const std::string& text);
// A number a row may hold as a place, a size or a count: one far beyond any
// photo (or past a float or an int) places nothing and is refused.
inline constexpr double kFarthestInRow = 1e6;
inline bool withinRow(double v) { return v >= -kFarthestInRow && v <= kFarthestInRow; }

// The non-empty lines of a packaged text resource ("puzzle/find_differences"),
// CR LF or LF; empty when the resource is missing.
std::vector<std::string> readLevelRows(const std::string& resourcePath);

// Logs "<game>: level row N rejected (why): row" and opens the
// level-error dialog: "Try again" reloads the scene, "Quit" goes home.
void reportBadRow(const std::string& game, int level, const std::string& row, const std::string& why);

}  // namespace ostrel::puzzle
