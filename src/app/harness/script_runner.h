// Runs a harness script: one command a line, '#' starts a comment. A failed
// expectation prints "FAIL line N: ..." and ends the run with status 1; a
// finished script prints "ok: N expectations" and ends with status 0.
#pragma once
#include <iosfwd>
#include <string>

namespace ostrel::app {

class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& out) : out_(out) {}
    int runFile(const std::string& path);
    int runText(const std::string& text);

private:
    struct Failure {
        std::string what;
    };
    void execute(const std::string& line);
    void frames(int n);
    void tapAt(float x, float y);
    void fail(const std::string& what);

    std::ostream& out_;
    int expectations_ = 0;
    int line_ = 0;
    int requiredMessageErrors_ = 0;
    bool shotAhead_ = true;  // a screenshot comes later in the script
};

}  // namespace ostrel::app
