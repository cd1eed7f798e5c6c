/*
 * Checks and splits a level row, then does the arithmetic and letter picking that CW_Build lays
 * out. parseRow yields the title in two forms: the spaced one goes through lineLength and
 * wrapTitle to shape the lines, and the unspaced one through tileCount and tileLetters to make the
 * grid. Apart from the shuffles, the results depend on the arguments alone.
 */
#include "games/puzzle/song_word/cw_level.h"

#include <algorithm>
#include <cctype>

#include "core/save/randomize_global.h"
#include "games/puzzle/frame/level_table.h"

namespace ostrel::cw {

RowResult parseRow(const std::string& text) {
    const auto cut = text.find('_');
    if (cut == std::string::npos) return {std::nullopt, "no \"_\" between the song and the title"};
    LevelRow row;
    row.resource = text.substr(0, cut);
    const std::string title = text.substr(cut + 1);
    // The size test is needed because all_of is true for an empty range, so a bare "s" would
    // otherwise pass.
    if (row.resource.size() < 2 || row.resource[0] != 's' ||
        !std::all_of(row.resource.begin() + 1, row.resource.end(), [](unsigned char c) { return std::isdigit(c); }))
        return {std::nullopt, "the song is not \"s\" + a number"};
    // Emptiness is tested first, as front() and back() are undefined on an empty string.
    if (title.empty() || title.front() == ' ' || title.back() == ' ' || title.find("  ") != std::string::npos)
        return {std::nullopt, "the title is not words separated by single spaces"};
    for (char c : title) {
        if (c == ' ') {
            row.fullName += ' ';
            continue;
        }
        // isalpha follows the locale and may accept bytes above 127; the decoys and tile names
        // know only A to Z.
        if (!std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127)
            return {std::nullopt, "the title holds something other than letters"};
        char up = char(std::toupper(static_cast<unsigned char>(c)));
        row.fullName += up;
        row.noSpace += up;
    }
    return {row, {}};
}

int lineLength(const std::string& fullName, int answerLength) {
    int length = answerLength < 10 ? kShortLine : kDefNameInLine;
    // No word is ever split, so the line must hold the longest: "A BUTTERFLIES" gives 11 instead
    // of 9.
    for (const std::string& word : puzzle::splitLiteral(fullName, " ")) length = std::max(length, int(word.size()));
    return length;
}

std::vector<std::string> wrapTitle(const std::string& fullName, int length) {
    std::vector<std::string> lines;
    std::string current;
    for (const std::string& word : puzzle::splitLiteral(fullName, " ")) {
        std::string candidate = current + " " + word;
        // The first line still has its leading space here: at length 7, " RED SKY" counts 8 and
        // breaks into "RED" and "SKY". The test for an empty current keeps a long first word from
        // leaving a blank line above it.
        if (int(candidate.size()) > length && !current.empty()) {
            lines.push_back(current);
            candidate = word;
        }
        current = std::move(candidate);
    }
    lines.push_back(current);
    // Only the first line carries the space that led its first word, so it
    // has one character less room than the others.
    lines.front().erase(0, 1);
    return lines;
}

int tileCount(int answerLength) {
    if (answerLength < 5) return kMinLettersInLine;
    // 5 letters give 9 tiles, 22 give 24, and 26 give 26.
    return std::max(answerLength, std::min(answerLength + 4, kMaxTiles));
}

std::vector<char> tileLetters(const std::string& answer, int count) {
    std::vector<std::string> decoys;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (answer.find(c) == std::string::npos) decoys.push_back(std::string(1, c));
    // This shuffle chooses which decoys get in; the later one mixes them with the answer.
    RandomizeGlobal::shuffleStringArray(decoys);
    std::vector<std::string> letters;
    for (char c : answer) letters.push_back(std::string(1, c));
    // Decoys can run out before `count` is reached, so the result may be shorter and callers must
    // check its size.
    for (size_t k = 0; int(letters.size()) < count && k < decoys.size(); ++k) letters.push_back(decoys[k]);
    RandomizeGlobal::shuffleStringArray(letters);
    std::vector<char> out;
    for (const auto& l : letters) out.push_back(l[0]);
    return out;
}

std::vector<std::string> loadRows() { return puzzle::readLevelRows("puzzle/song_word"); }

}  // namespace ostrel::cw
