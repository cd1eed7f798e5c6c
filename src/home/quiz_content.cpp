/*
 * Spreads tab-separated rows over the quiz's question column and four answer columns, row q
 * becoming entry q of each. It has to run before the quiz is first played, because UnlockGame
 * copies the columns once.
 */
#include "home/quiz_content.h"

#include "core/save/temp_save.h"
#include "home/unlock_game.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ostrel {

void loadQuizContent(UnlockGame& quiz, const std::string& path) {
    auto text = Resources::text(path);
    if (!text) log::warn("quiz content '" + path + "' not found");
    parseQuizContent(quiz, text.value_or(""));
}

void parseQuizContent(UnlockGame& quiz, const std::string& text) {
    constexpr int n = UnlockGame::kQuestions;
    quiz.libQuestions.assign(n, "?");
    std::vector<std::string>* columns[4] = {&quiz.libA0, &quiz.libA1, &quiz.libA2, &quiz.libA3};
    // Placeholders go in first, so the early return and missing rows or cells leave "?" behind.
    for (auto* c : columns) c->assign(n, "?");
    if (text.empty()) return;
    const auto rows = tsvRows(text);
    int row = 0;
    for (; row < n && row < int(rows.size()); ++row) {
        const auto& cells = rows[std::size_t(row)];
        if (cells.size() != 5) {
            log::warn("quiz content row " + std::to_string(row) + " has " + std::to_string(cells.size()) +
                      " cells, not 5");
        }
        quiz.libQuestions[row] = cells[0];
        // A row of the wrong width is still used: with 3 cells, answers 0 and 1 are filled, 2 and
        // 3 keep "?", and cells past the fifth are ignored.
        for (int i = 0; i < 4 && i + 1 < int(cells.size()); ++i) (*columns[i])[row] = cells[i + 1];
    }
    if (row < n) log::warn("quiz content has " + std::to_string(row) + " questions, not 7");
}

}  // namespace ostrel
