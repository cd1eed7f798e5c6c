/*
 * Turns an RSS document into one plain text per zodiac sign. readHoroscopes parses the document,
 * picks an index from an item's title and stores the description after plainFeedText has cleaned
 * it. The cleaning makes two passes, first markup to characters, then whitespace, and applies the
 * size cap last, so the cap counts only bytes that would be shown. The position of a sign in the
 * name table is its id everywhere, in the texts as well as in the panel.
 */
#include "online/vibe/horoscope_feed.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/net/rss.h"

namespace ostrel::vibe {

// The order is fixed: the same index picks the dates, the picture, the grid cell and the text of a
// sign.
const std::array<const char*, kSignCount> namesOfSigns = {
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
const std::array<const char*, kSignCount> birthOfSigns = {
    "March 21 - April 19",     "April 20 - May 20",       "May 21 - June 20",
    "June 21 - July 22",       "July 23 - August 22",     "August 23 - September 22",
    "September 23 - October 22", "October 23 - November 21", "November 22 - December 21",
    "December 22 - January 19", "January 20 - February 18", "February 19 - March 20"};

namespace {

std::string lower(std::string s) {
    // The cast is needed because tolower is undefined for negative values, which UTF-8 bytes above
    // 0x7F are where char is signed.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Writes one code point in one to four bytes: 0x20AC, for example, becomes E2 82 AC. Zero,
// surrogates and values past 0x10FFFF have no usable encoding here and become the replacement
// character U+FFFD.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The entity at text[i] ('&'), appended decoded; returns the index after it.
// Unknown or malformed entities stand as they are.
std::size_t decodeEntity(const std::string& text, std::size_t i, std::string& out) {
    std::size_t end = text.find(';', i);
    // A semicolon more than 10 bytes away is taken as ordinary punctuation, so a lone ampersand in
    // a sentence stays. The longest valid hexadecimal form without padding, "&#x10FFFF;", just
    // fits, with its semicolon at distance 9.
    if (end == std::string::npos || end - i > 10) {
        out += '&';
        return i + 1;
    }
    std::string name = text.substr(i + 1, end - i - 1);
    static const std::pair<const char*, const char*> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (auto [n, v] : named)
        if (name == n) {
            out += v;
            return end + 1;
        }
    if (name.size() > 1 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string digits = name.substr(hex ? 2 : 1);
        char* stop = nullptr;
        unsigned long cp = digits.empty() ? 0 : std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
        // strtoul must have used up the whole string, so "&#12ab;" is left as it stands.
        if (!digits.empty() && stop && *stop == '\0') {
            // Clamping before the narrowing cast keeps a huge number from wrapping round to a
            // valid code point; 0x110000 is out of range and ends as U+FFFD.
            appendUtf8(out, std::uint32_t(std::min(cp, 0x110000ul)));
            return end + 1;
        }
    }
    out += '&';
    return i + 1;
}

// Takes the inside of a tag, without its brackets. The name must end or be followed by a
// non-letter, so "br/" and "p class=x" match "br" and "p", while "pre" and "link" match nothing.
bool breaksLine(const std::string& tag) {
    std::string t = lower(tag);
    auto is = [&](const char* n) { return t.rfind(n, 0) == 0 && (t.size() == std::strlen(n) || !std::isalpha(static_cast<unsigned char>(t[std::strlen(n)]))); };
    return is("br") || is("/p") || is("p") || is("/div") || is("li") || is("/h1") || is("/h2") || is("/h3");
}

}  // namespace

// The lowered name may stand anywhere in the title: "Your LEO day" gives 4.
int IDOfZodiacByTittle(const std::string& title) {
    std::string t = lower(title);
    for (int i = 0; i < kSignCount; ++i)
        if (t.find(lower(namesOfSigns[std::size_t(i)])) != std::string::npos) return i;
    return 0;
}

std::string plainFeedText(const std::string& html, std::size_t maxBytes) {
    // 1. Tags out, entities decoded.
    std::string decoded;
    for (std::size_t i = 0; i < html.size();) {
        char c = html[i];
        if (c == '<') {
            std::size_t end = html.find('>', i);
            if (end == std::string::npos) break;  // an unfinished tag ends the text
            if (breaksLine(html.substr(i + 1, end - i - 1))) decoded += '\n';
            i = end + 1;
        } else if (c == '&') {
            // Entities are decoded in the same pass that removes tags, so "&lt;b&gt;" ends as the
            // visible text <b> and is not taken for a tag.
            i = decodeEntity(html, i, decoded);
        } else {
            decoded += c;
            ++i;
        }
    }
    // 2. Spaces folded, at most one empty line, no control characters.
    std::string out;
    // Counts line breaks since the last visible character. "a</p><p>b" gives two, hence one empty
    // line between a and b; further breaks are counted but not written.
    int newlines = 0;
    bool space = false;
    for (char c : decoded) {
        auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            space = false;
            if (!out.empty() && newlines < 2) out += '\n';
            ++newlines;
        } else if (std::isspace(u) || u < 0x20 || u == 0x7F) {
            // A space is only remembered here and written once a visible character follows, so
            // runs become one space and none is left at the start or end of a line.
            space = !out.empty() && newlines == 0;
        } else {
            if (space) out += ' ';
            space = false;
            newlines = 0;
            out += c;
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    // 3. The cap, never inside a character.
    if (out.size() > maxBytes) {
        // out[cut] is the first byte to be dropped. If it is a continuation byte, the loop steps
        // back to the lead byte, so the whole character goes. With a cap of 2000 and a two-byte
        // character at 1999, cut becomes 1999. The dots come on top of the cap.
        std::size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
        out += "...";
    }
    return out;
}

std::optional<std::array<std::string, kSignCount>> readHoroscopes(const std::string& xml) {
    auto items = net::parseRss(xml);
    if (!items) return std::nullopt;
    std::array<std::string, kSignCount> texts;
    for (const auto& item : *items) texts[std::size_t(IDOfZodiacByTittle(item.title))] = plainFeedText(item.description);
    return texts;
}

}  // namespace ostrel::vibe
