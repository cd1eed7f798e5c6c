// No identifier in the sources starts with an underscore and a capital
// letter: the language reserves those names. Object names, published field
// names and operation names the harness uses ("_Pregame") are strings and
// may; comments may name them too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// The code of a source file with comments, string and character literals blanked.
std::string codeOf(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, 2, "//") == 0) {
            size_t j = s.find('\n', i);
            i = j == std::string::npos ? s.size() : j;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t j = s.find("*/", i + 2);
            i = j == std::string::npos ? s.size() : j + 2;
        } else if (s.compare(i, 2, "R\"") == 0 && (i == 0 || !(std::isalnum((unsigned char)s[i - 1]) || s[i - 1] == '_'))) {
            size_t open = s.find('(', i);
            std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            size_t j = s.find(close, open);
            i = j == std::string::npos ? s.size() : j + close.size();
        } else if (s[i] == '"' || s[i] == '\'') {
            char q = s[i++];
            while (i < s.size() && s[i] != q) i += s[i] == '\\' ? 2 : 1;
            ++i;
        } else {
            out += s[i++];
            continue;
        }
        out += ' ';
    }
    return out;
}

TEST(ReservedNames, NoIdentifierStartsWithAnUnderscoreAndACapital) {
    const std::regex reserved(R"((^|[^\w])(_[A-Z]\w*))");
    std::string found;
    for (const char* dir : {"src", "server", "tests", "bench", "tools"}) {
        fs::path root = fs::path(OSTREL_SOURCE_DIR) / dir;
        if (!fs::exists(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            auto ext = e.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string code = codeOf(text.str());
            for (std::sregex_iterator it(code.begin(), code.end(), reserved), end; it != end; ++it)
                found += fs::relative(e.path(), OSTREL_SOURCE_DIR).string() + ": " + (*it)[2].str() + "\n";
        }
    }
    EXPECT_EQ(found, "") << "rename these (docs/ARCHITECTURE.md, Names)";
}

}  // namespace
