// The Song word level table and the board's arithmetic. A row is the
// song's resource name, "_", and the title ("s12_Birdsong"); the board
// shows the title in capitals, wrapped by words into lines, and a grid of
// tiles holding the answer's letters (the title without spaces) and a few
// decoys that never repeat an answer letter.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ostrel::cw {

inline constexpr int kDefNameInLine = 9;    // line length, in characters
inline constexpr int kShortLine = 7;        // for answers of fewer than 10 letters
inline constexpr int kMinLettersInLine = 7; // tiles per row; the tile count of short titles
inline constexpr int kMaxTiles = 24;
inline constexpr float kGapBetween = 1.1f;  // a slot or tile takes its size times this

struct LevelRow {
    std::string resource;   // "s12": the clip is "Songs/" + resource
    std::string fullName;   // the title in capitals
    std::string noSpace;    // the answer: fullName without spaces
};

struct RowResult {
    std::optional<LevelRow> row;
    std::string why;  // set when row is empty
};

// "s<number>_<words of letters separated by single spaces>".
RowResult parseRow(const std::string& text);

// The line length for a title: 9, or 7 for answers under 10 letters, raised
// to the longest word.
int lineLength(const std::string& fullName, int answerLength);

// The greedy wrap by words: a word that would make the line longer than
// `length` starts the next line (the first line has one character less
// room); a longer word stands alone.
std::vector<std::string> wrapTitle(const std::string& fullName, int length);

// 7 tiles for answers under 5 letters, otherwise 4 more than the answer, at
// most 24; an answer longer than that gets one tile per letter and no decoy.
int tileCount(int answerLength);

// The tile letters in a fresh shuffle: every answer letter once per
// occurrence, then decoys (capitals not in the answer) up to `count`.
std::vector<char> tileLetters(const std::string& answer, int count);

// The packaged table "puzzle/song_word".
std::vector<std::string> loadRows();

}  // namespace ostrel::cw
