/*
 * Turns packaged level text into rows and numbers, treating bad content as an ordinary result.
 * readLevelRows cuts a resource into lines with splitLiteral, which works for any other separator
 * too, and parseDecimal reads one piece as a number. Failure shows in the return value, as an
 * empty list or no value; telling the log and the player is a separate call to reportBadRow.
 */
#include "games/puzzle/frame/level_table.h"

#include <cctype>
#include <charconv>

#include "core/save/my_utils.h"
#include "games/puzzle/frame/connection_error.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ostrel::puzzle {

std::vector<std::string> splitLiteral(const std::string& text, const std::string& sep) {
    std::vector<std::string> out;
    // An empty separator matches at every position without moving start, so the loop below would
    // not end.
    if (sep.empty()) return {text};
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sep, start);
        if (at == std::string::npos) break;
        out.push_back(text.substr(start, at - start));
        // Skipping the whole separator keeps matches from overlapping: "___" split at "__" gives
        // "" and "_".
        start = at + sep.size();
    }
    out.push_back(text.substr(start));
    return out;
}

std::optional<double> parseDecimal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // from_chars takes no leading '+' and no spaces; both are refused anyway.
    std::size_t i = text[0] == '-' ? 1 : 0;
    bool digits = false, dot = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            return std::nullopt;
        }
    }
    // A lone "-" or "." passes the character loop and is stopped here.
    if (!digits) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Digits alone are not enough: a number too large for a double fails with an out-of-range
    // error.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::vector<std::string> readLevelRows(const std::string& resourcePath) {
    std::vector<std::string> rows;
    auto text = Resources::text(resourcePath);
    if (!text) return rows;
    for (std::string line : splitLiteral(*text, "\n")) {
        // A line holding only CR becomes empty here and is dropped, like a blank one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) rows.push_back(line);
    }
    return rows;
}

void reportBadRow(const std::string& game, int level, const std::string& row, const std::string& why) {
    log::warn(game + ": level row " + std::to_string(level) + " rejected (" + why + "): " + row);
    showConnectionError(kLevelRowError, [](int button) {
        if (button == 0) {
            MyUtils::replayScene();
        } else {
            MyUtils::toHome();
        }
    });
}

}  // namespace ostrel::puzzle
