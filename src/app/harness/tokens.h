// Splits a script line into words. A name may be written in double quotes
// when it holds spaces ("POSITION 3"); the rest of a line is taken as it is.
#pragma once
#include <string>

namespace ostrel::app {

class Tokens {
public:
    explicit Tokens(const std::string& line);
    bool empty() const;
    std::string word();   // next word
    std::string name();   // next word, or a "quoted name"
    int integer();
    float number();
    std::string rest();   // the rest of the line, trimmed

private:
    void skipSpace();
    std::string s_;
    size_t pos_ = 0;
};

}  // namespace ostrel::app
