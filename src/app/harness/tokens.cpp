/*
 * Reads one script line from left to right. The constructor stores the line without its comment
 * and trailing space, and each read then skips space, takes its piece and moves pos_ past it, so
 * callers must ask in the order of the script. word() gives an empty string at the end of the
 * line, while name(), integer() and number() throw std::runtime_error when nothing is left.
 */
#include "app/harness/tokens.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace ostrel::app {

Tokens::Tokens(const std::string& line) {
    // A '#' at the start of a word begins a comment.
    bool inQuote = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') inQuote = !inQuote;
        // In "frames 3 # wait" the comment is cut, but "a#1" and a '#' inside quotes stay.
        if (c == '#' && !inQuote && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) break;
        s_ += c;
    }
    while (!s_.empty() && std::isspace(static_cast<unsigned char>(s_.back()))) s_.pop_back();
}

// Looks at the whole stored line, not at what is left after pos_.
bool Tokens::empty() const {
    for (char c : s_)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

void Tokens::skipSpace() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
}

std::string Tokens::word() {
    skipSpace();
    size_t start = pos_;
    while (pos_ < s_.size() && !std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    return s_.substr(start, pos_ - start);
}

std::string Tokens::name() {
    skipSpace();
    if (pos_ < s_.size() && s_[pos_] == '"') {
        size_t end = s_.find('"', pos_ + 1);
        if (end == std::string::npos) {
            throw std::runtime_error("unclosed quote");
        }
        // A pair of quotes with nothing between them gives an empty name, which is not treated as
        // missing.
        std::string n = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        return n;
    }
    std::string w = word();
    if (w.empty()) throw std::runtime_error("a name is missing");
    return w;
}

int Tokens::integer() {
    std::string w = word();
    int v = 0;
    // The whole word must be used up: "-3" is read, while "3x", "+3" and a value too large for int
    // throw.
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (w.empty() || ec != std::errc() || p != w.data() + w.size())
        throw std::runtime_error("'" + w + "' is not a whole number");
    return v;
}

float Tokens::number() {
    std::string w = word();
    char* end = nullptr;
    float v = std::strtof(w.c_str(), &end);
    if (w.empty() || *end != '\0') throw std::runtime_error("'" + w + "' is not a number");
    return v;
}

std::string Tokens::rest() {
    skipSpace();
    std::string r = s_.substr(pos_);
    pos_ = s_.size();
    return r;
}

}  // namespace ostrel::app
