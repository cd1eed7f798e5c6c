// Reading the horoscope feed: each RSS item filed under the zodiac sign its
// title names, its description made plain text of a bounded size.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace ostrel::vibe {

inline constexpr int kSignCount = 12;
extern const std::array<const char*, kSignCount> namesOfSigns;
extern const std::array<const char*, kSignCount> birthOfSigns;

// The first sign, in table order, whose name occurs in the title (both in
// lower case); Aries (0) when none does.
int IDOfZodiacByTittle(const std::string& title);

// Text from outside shown as text: tags removed (line breaks kept for
// <br> and the ends of paragraphs), entities decoded, runs of spaces
// folded, at most maxBytes of UTF-8 (cut at a character, then "...").
inline constexpr std::size_t kMaxProphetBytes = 2000;
std::string plainFeedText(const std::string& html, std::size_t maxBytes = kMaxProphetBytes);

// The text of every sign from an RSS document; a later item for a sign
// replaces an earlier one, a sign no item names stays empty. nullopt when
// the document is not RSS.
std::optional<std::array<std::string, kSignCount>> readHoroscopes(const std::string& xml);

}  // namespace ostrel::vibe
