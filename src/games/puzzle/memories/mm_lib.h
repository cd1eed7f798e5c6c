// The Memories content table: five questions a stage with four answers
// each, the right answer's index, and each stage's photo address. The
// questions are made from the same description the photo is drawn from
// (content/puzzle/memories.txt: the members left to right, one stage a
// line), so every answer can be seen in the photo.
#pragma once
#include <string>
#include <vector>

namespace ostrel::mm {

inline constexpr int kQuestionsPerStage = 5;

struct MMLib {
    // Question q of stage s is row 5 × s + q.
    std::vector<std::string> allQuestions, allA0, allA1, allA2, allA3;
    std::vector<int> allCorrect;
    std::vector<std::string> allLinks;  // one a stage

    int stages() const { return int(allLinks.size()); }
    const std::string& answer(int row, int k) const;
};

// "Faye Dario Coen" -> roster indices; names that are not on the roster are
// left out. Lines starting with "#" are notes.
std::vector<std::vector<int>> parseStages(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& roster);

// The five questions of each stage (texts in the current language), and
// the addresses. Stages beyond the shorter of the two lists are dropped.
MMLib buildLib(const std::vector<std::vector<int>>& stages, const std::vector<std::string>& links,
               const std::vector<std::string>& roster);

// The packaged tables: "puzzle/memories" and "online/memories_photos".
MMLib loadLib();

}  // namespace ostrel::mm
