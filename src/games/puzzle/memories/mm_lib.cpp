/*
 * Turns two tables, who stands in each stage's photo and where that photo is, into ready
 * multiple-choice rows. parseStages maps names to roster indices; buildLib derives a stage's
 * questions from those indices and appends them through addQuestion, which keeps the parallel
 * columns equally long. Nothing is random: the stage number sets the order of the absent members
 * and the slot of every right answer but the count's, so the same tables give the same quiz.
 */
#include "games/puzzle/memories/mm_lib.h"

#include <algorithm>
#include <cstdlib>

#include "core/save/temp_save.h"
#include "games/puzzle/frame/level_table.h"
#include "platform/l10n/l10n.h"

namespace ostrel::mm {
namespace {

// The key ends in the roster index, so the MM_Colour entries have to follow the roster's order.
std::string colourOf(int member) { return l10n::translate("MM_Colour" + std::to_string(member)); }

std::string withName(const std::string& term, const std::string& name) {
    std::string text = l10n::translate(term);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

// The right answer goes to button `slot`; the others keep their order.
void addQuestion(MMLib& lib, const std::string& question, const std::string& right,
                 const std::vector<std::string>& others, int slot) {
    // Needs at least three others; further ones are ignored. With A, B, C and slot 2 the buttons
    // read A, B, right, C.
    std::vector<std::string> answers(others.begin(), others.begin() + 3);
    answers.insert(answers.begin() + slot, right);
    lib.allQuestions.push_back(question);
    lib.allA0.push_back(answers[0]);
    lib.allA1.push_back(answers[1]);
    lib.allA2.push_back(answers[2]);
    lib.allA3.push_back(answers[3]);
    lib.allCorrect.push_back(slot);
}

}  // namespace

// k is clamped to 0..3, but row is used as given and must exist.
const std::string& MMLib::answer(int row, int k) const {
    const std::vector<std::string>* cols[] = {&allA0, &allA1, &allA2, &allA3};
    return (*cols[std::clamp(k, 0, 3)])[size_t(row)];
}

std::vector<std::vector<int>> parseStages(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& roster) {
    std::vector<std::vector<int>> stages;
    for (const std::string& line : lines) {
        // A skipped line takes no stage number. A line whose names are all unknown still adds an
        // empty stage, so later stages keep their place beside links.
        if (line.empty() || line[0] == '#') continue;
        std::vector<int> members;
        for (const std::string& name : puzzle::splitLiteral(line, " ")) {
            auto it = std::find(roster.begin(), roster.end(), name);
            if (it != roster.end()) members.push_back(int(it - roster.begin()));
        }
        stages.push_back(std::move(members));
    }
    return stages;
}

MMLib buildLib(const std::vector<std::vector<int>>& stages, const std::vector<std::string>& links,
               const std::vector<std::string>& roster) {
    MMLib lib;
    const int count = int(std::min(stages.size(), links.size()));
    const int rosterSize = int(roster.size());
    for (int s = 0; s < count; ++s) {
        const std::vector<int>& in = stages[size_t(s)];
        // in[1] below needs two members, and a roster of five leaves enough wrong names. A skipped
        // stage adds neither rows nor a link, so the library stays aligned while later stages move
        // down.
        if (in.size() < 2 || rosterSize < 5) continue;
        std::vector<int> out;
        for (int k = 0; k < rosterSize; ++k) {
            // Starting at s varies who comes first. With a roster of 7, s = 3 and members 3 and 5
            // present, out is 4, 6, 0, 1, 2, and 4 becomes the missing one asked for.
            int m = (k + s) % rosterSize;
            if (std::find(in.begin(), in.end(), m) == in.end()) out.push_back(m);
        }
        if (out.empty()) continue;
        auto names = [&](std::vector<int> ms, int skip) {
            std::vector<std::string> n;
            for (int m : ms)
                if (m != skip) n.push_back(roster[size_t(m)]);
            return n;
        };
        // Others for "who": the rest of the photo first, then the missing.
        std::vector<int> everyone = in;
        everyone.insert(everyone.end(), out.begin(), out.end());
        const int k = int(in.size());
        // How many: the four counts nearest the right one.
        std::vector<int> counts;
        for (int n = 1; n <= 8; ++n) counts.push_back(n);
        // Stable, so of two equally near counts the lower wins: k = 3 keeps 3, 2, 4, 1, shown as 1
        // to 4 with the right one in slot 2.
        std::stable_sort(counts.begin(), counts.end(), [k](int a, int b) { return std::abs(a - k) < std::abs(b - k); });
        counts.resize(4);
        std::sort(counts.begin(), counts.end());
        std::vector<std::string> otherCounts;
        int countSlot = 0;
        for (int i = 0; i < 4; ++i) {
            if (counts[size_t(i)] == k)
                countSlot = i;
            else
                otherCounts.push_back(std::to_string(counts[size_t(i)]));
        }
        addQuestion(lib, l10n::translate("MM_QCount"), std::to_string(k), otherCounts, countSlot);
        addQuestion(lib, l10n::translate("MM_QLeft"), roster[size_t(in.front())], names(everyone, in.front()),
                    (s + 1) % 4);
        addQuestion(lib, l10n::translate("MM_QRight"), roster[size_t(in.back())], names(everyone, in.back()),
                    (s + 2) % 4);
        std::vector<std::string> present = names(in, -1);
        while (present.size() < 3) present.push_back(roster[size_t(out[present.size() % out.size()])]);
        addQuestion(lib, l10n::translate("MM_QMissing"), roster[size_t(out.front())], present, (s + 3) % 4);
        // The second from the left.
        const int wearer = in[1];
        std::vector<std::string> colours;
        for (int m : everyone)
            if (m != wearer) colours.push_back(colourOf(m));
        addQuestion(lib, withName("MM_QWore", roster[size_t(wearer)]), colourOf(wearer), colours, s % 4);
        lib.allLinks.push_back(links[size_t(s)]);
    }
    return lib;
}

MMLib loadLib() {
    std::vector<std::string> roster(tempSave::members.begin(), tempSave::members.end());
    return buildLib(parseStages(puzzle::readLevelRows("puzzle/memories"), roster),
                    puzzle::readLevelRows("online/memories_photos"), roster);
}

}  // namespace ostrel::mm
