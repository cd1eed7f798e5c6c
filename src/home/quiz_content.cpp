#include "home/quiz_content.h"

#include <sstream>

#include "home/unlock_game.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ostrel {
namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t from = 0;
    while (true) {
        size_t tab = line.find('\t', from);
        cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) break;
        from = tab + 1;
    }
    return cells;
}

}  // namespace

void loadQuizContent(UnlockGame& quiz, const std::string& path) {
    auto text = Resources::text(path);
    if (!text) log::warn("quiz content '" + path + "' not found");
    parseQuizContent(quiz, text.value_or(""));
}

void parseQuizContent(UnlockGame& quiz, const std::string& text) {
    constexpr int n = UnlockGame::kQuestions;
    quiz.libQuestions.assign(n, "?");
    std::vector<std::string>* columns[4] = {&quiz.libA0, &quiz.libA1, &quiz.libA2, &quiz.libA3};
    for (auto* c : columns) c->assign(n, "?");
    if (text.empty()) return;
    std::istringstream in(text);
    std::string line;
    int row = 0;
    while (std::getline(in, line) && row < n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto cells = splitTabs(line);
        if (cells.size() != 5) {
            log::warn("quiz content row " + std::to_string(row) + " has " + std::to_string(cells.size()) +
                      " cells, not 5");
        }
        if (cells.size() > 0) quiz.libQuestions[row] = cells[0];
        for (int i = 0; i < 4 && i + 1 < int(cells.size()); ++i) (*columns[i])[row] = cells[i + 1];
        ++row;
    }
    if (row < n) log::warn("quiz content has " + std::to_string(row) + " questions, not 7");
}

}  // namespace ostrel
