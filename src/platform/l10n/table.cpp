/*
 * Keeps the translations in memory and answers lookups from them. Tab-separated files are parsed
 * row by row into one map from term to a fixed array of texts, one slot per language; the current
 * language is an index into that array. Loading adds to what is there, so the order of files
 * decides which text wins. A lookup falls back from the current language to English and then to
 * the term itself.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>

#include "platform/l10n/l10n.h"
#include "platform/engine/log.h"

namespace ostrel::l10n {
namespace {
void log(const std::string& line) { ostrel::log::warn("l10n: " + line); }
}  // namespace
namespace {

namespace fs = std::filesystem;

// Must equal the number of codes in languageCodes(): indexOf returns that list's size for an
// unknown code, and its callers compare the result with this constant.
constexpr size_t kLanguages = 6;
constexpr size_t kEnglish = 0;
using Texts = std::array<std::string, kLanguages>;

struct State {
    std::map<std::string, Texts> table;
    size_t current = kEnglish;
};

State& state() {
    static State s;
    return s;
}

// Index of a code in languageCodes(), or kLanguages when it is not one.
size_t indexOf(const std::string& code) {
    const auto& codes = languageCodes();
    return static_cast<size_t>(std::find(codes.begin(), codes.end(), code) - codes.begin());
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        // At the last cell tab is npos, and substr cuts the huge count down to the end of the
        // line. Empty cells are kept, so two tabs in a row give an empty cell between them.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

// "\n", "\t" and "\\" inside a cell; any other backslash stays as written.
std::string unescape(const std::string& cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            char next = cell[i + 1];
            // Both characters are consumed together, so an escaped backslash followed by n yields
            // a backslash and an n, not a line break.
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += cell[i];
    }
    return out;
}

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

const std::vector<std::string>& languageCodes() {
    static const std::vector<std::string> codes = {"EN", "ES", "PT", "VI", "IN", "MS"};
    return codes;
}

bool loadTable(const fs::path& tsv) {
    std::ifstream in(tsv, std::ios::binary);
    if (!in) {
        log("cannot read translation table " + tsv.string());
        return false;
    }
    const std::string where = tsv.filename().string() + ":";
    bool clean = true;
    std::vector<size_t> columns;  // header column -> language index
    std::set<std::string> seen;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A UTF-8 byte order mark would otherwise stick to the first cell or hide a leading #.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.empty() || line[0] == '#' || isBlank(line)) continue;
        std::vector<std::string> cells = splitTabs(line);

        // The first row names the languages of the columns.
        if (columns.empty()) {
            // Cell 0 heads the term column and its text isn't checked. With ES and EN after it,
            // columns becomes {1, 0}, so the second cell of each row is stored as Spanish.
            for (size_t c = 1; c < cells.size(); ++c) {
                size_t lang = indexOf(cells[c]);
                if (lang == kLanguages) {
                    log(where + std::to_string(number) + ": unknown language \"" + cells[c] + "\" in the header");
                    return false;
                }
                columns.push_back(lang);
            }
            if (columns.empty()) {
                log(where + std::to_string(number) + ": the header names no language");
                return false;
            }
            continue;
        }

        // A row needs a cell for each header column, if only an empty one. A short or long row, or
        // one with an empty term, is skipped and loading goes on.
        if (cells.size() != columns.size() + 1 || cells[0].empty()) {
            log(where + std::to_string(number) + ": " + std::to_string(cells.size()) + " columns where " +
                std::to_string(columns.size() + 1) + " belong; row skipped");
            clean = false;
            continue;
        }
        if (!seen.insert(cells[0]).second) {
            log(where + std::to_string(number) + ": term \"" + cells[0] + "\" appears twice; the later row wins");
            clean = false;
        }
        Texts& texts = state().table[cells[0]];
        // Only the languages in this header are written; texts from an earlier table stay in the
        // other slots. An empty cell does overwrite, and translate then falls back.
        for (size_t c = 0; c < columns.size(); ++c) texts[columns[c]] = unescape(cells[c + 1]);
    }
    if (columns.empty()) {
        log(where + " the table has no header");
        return false;
    }
    return clean;
}

bool loadDirectory(const fs::path& dir) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".tsv") files.push_back(it->path());
    if (ec) {
        log("cannot list translation tables in " + dir.string() + ": " + ec.message());
        return false;
    }
    // Directory listing order is unspecified; sorting makes the same file win each time when two
    // define one term.
    std::sort(files.begin(), files.end());
    bool ok = true;
    // loadTable stands first so that a failed file doesn't stop the later ones from loading.
    for (const auto& f : files) ok = loadTable(f) && ok;
    return ok;
}

void clearTable() { state().table.clear(); }

void setLanguage(const std::string& code) {
    size_t lang = indexOf(code);
    if (lang == kLanguages) {
        log("unknown language \"" + code + "\"; using EN");
        lang = kEnglish;
    }
    state().current = lang;
}

const std::string& language() { return languageCodes()[state().current]; }

std::string translate(const std::string& term) {
    auto it = state().table.find(term);
    if (it == state().table.end()) return term;
    const Texts& texts = it->second;
    if (!texts[state().current].empty()) return texts[state().current];
    if (!texts[kEnglish].empty()) return texts[kEnglish];
    return term;
}

std::vector<std::string> terms() {
    std::vector<std::string> out;
    for (const auto& [term, texts] : state().table) out.push_back(term);
    return out;
}

std::string cell(const std::string& term, const std::string& code) {
    auto it = state().table.find(term);
    size_t lang = indexOf(code);
    if (it == state().table.end() || lang == kLanguages) return {};
    return it->second[lang];
}

}  // namespace ostrel::l10n
