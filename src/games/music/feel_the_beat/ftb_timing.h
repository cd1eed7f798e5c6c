// The timing file of a rhythm song: one note a line, the time in seconds
// from the start of the audio at which the note reaches the ship. Also the
// countdown's time format.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::ftb {

// Times are held at most this long (a day; no song comes near it).
constexpr double kMaxTimingSeconds = 86400.0;

// Decimal digits with at most one '.', nothing else; false otherwise. A
// longer time than kMaxTimingSeconds reads as that limit.
bool parseTimingLine(std::string_view line, float& seconds);
// One time per line (LF, CR or CR LF; the last line may end without a
// break). A line that does not parse counts as 0.
std::vector<float> parseTimingText(std::string_view text);
// True for text a timing file can hold: valid UTF-8 without NUL bytes.
bool readableAsText(std::string_view bytes);

// Whole minutes, ":", seconds with two digits; the total is rounded to whole
// seconds first, so 185.2 s shows "3:05" and 179.6 s "3:00".
std::string DisplayTimeInMinuteAndSecond(double seconds);

}  // namespace ostrel::ftb
