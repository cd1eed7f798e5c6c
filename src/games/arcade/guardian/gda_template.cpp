/*
 * Reads group layouts from a small line-based text format and refuses a bad file with a message
 * that names the file and line. loadGroupTemplates fetches the numbered texts and gives each to
 * parseGroupTemplate, which cuts off comments, splits a line into a word and key=value pairs,
 * checks them through Reader and adds to the layout. Reader keeps the first error, and its checks
 * return false on failure, so they chain with || and stop at the first problem.
 */
#include "games/arcade/guardian/gda_template.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "platform/engine/resources.h"

namespace ostrel::guardian {
namespace {

constexpr float kMaxSize = 6;     // an obstacle wider than the view is a typo
constexpr float kMaxOffset = 12;  // from the group's centre, either axis

// Views into the text being parsed, so a Field or Line must not outlive that text.
struct Field {
    std::string_view key, value;
};

struct Line {
    int number = 0;
    std::string_view word;
    std::vector<Field> fields;
};

// Dropping '\r' here matters because split does not treat it as a space; a file with Windows line
// ends would carry it into the last value.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

class Reader {
public:
    explicit Reader(const std::string& source) : source_(source) {}

    bool fail(int line, const std::string& what) {
        if (error_.empty()) error_ = source_ + ", line " + std::to_string(line) + ": " + what;
        return false;
    }
    const std::string& error() const { return error_; }

    // Splits "word key=value key=value"; false on a malformed pair.
    bool split(std::string_view text, int number, Line& out) {
        out = Line{number, {}, {}};
        size_t i = 0;
        auto nextWord = [&]() -> std::string_view {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            size_t from = i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
            return text.substr(from, i - from);
        };
        out.word = nextWord();
        for (std::string_view w = nextWord(); !w.empty(); w = nextWord()) {
            size_t eq = w.find('=');
            // Refuses a word without '=', one with no key such as '=3' and one with no value such
            // as 'x='. A second '=' is left in the value for later checks.
            if (eq == std::string_view::npos || eq == 0 || eq + 1 == w.size())
                return fail(number, "'" + std::string(w) + "' is not key=value");
            std::string_view key = w.substr(0, eq);
            for (const Field& f : out.fields)
                if (f.key == key) return fail(number, "'" + std::string(key) + "' is given twice");
            out.fields.push_back({key, w.substr(eq + 1)});
        }
        return true;
    }

    // Every key of the line is one of `allowed`.
    bool onlyKeys(const Line& l, std::initializer_list<std::string_view> allowed) {
        // Run before the values are read: a misspelt 'wdth=3' would otherwise pass unnoticed, with
        // w left at its default of 1.
        for (const Field& f : l.fields)
            if (std::find(allowed.begin(), allowed.end(), f.key) == allowed.end()) {
                std::string list;
                for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
                return fail(l.number, "'" + std::string(l.word) + "' has no setting '" + std::string(f.key) +
                                          "' (it takes " + list + ")");
            }
        return true;
    }

    const Field* find(const Line& l, std::string_view key) {
        for (const Field& f : l.fields)
            if (f.key == key) return &f;
        return nullptr;
    }

    // A number under `key`; `fallback` when absent, a failure when required.
    bool number(const Line& l, std::string_view key, float& out, std::optional<float> fallback = std::nullopt) {
        const Field* f = find(l, key);
        if (!f) {
            if (fallback) {
                out = *fallback;
                return true;
            }
            return fail(l.number, "'" + std::string(l.word) + "' needs " + std::string(key) + "=<number>");
        }
        float v = 0;
        // from_chars ignores the locale and stops at the first character it cannot use, so '1.5m'
        // parses but fails the end test. It also accepts 'inf' and 'nan', which the finite test
        // turns away.
        auto [end, ec] = std::from_chars(f->value.data(), f->value.data() + f->value.size(), v);
        if (ec != std::errc() || end != f->value.data() + f->value.size() || !std::isfinite(v))
            return fail(l.number, std::string(key) + "=" + std::string(f->value) + " is not a number");
        out = v;
        return true;
    }

    bool inRange(const Line& l, std::string_view key, float v, float lo, float hi) {
        if (v >= lo && v <= hi) return true;
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s must lie between %g and %g", std::string(key).c_str(), double(lo),
                      double(hi));
        return fail(l.number, buf);
    }

    bool color(const Line& l, std::optional<Color>& out) {
        const Field* f = find(l, "color");
        // No colour is not an error: out stays empty and makeGroup uses the group's tint.
        if (!f) return true;
        std::string_view v = f->value;
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // The length is settled before any digit is indexed, and ok stops the loop at the first
        // bad pair. '#ff8000' gives 255, then 8 * 16 + 0 = 128, then 0.
        bool ok = v.size() == 7 && v[0] == '#';
        int rgb[3] = {0, 0, 0};
        for (int k = 0; ok && k < 3; ++k) {
            int hi = hex(v[size_t(1 + 2 * k)]), lo = hex(v[size_t(2 + 2 * k)]);
            ok = hi >= 0 && lo >= 0;
            rgb[k] = hi * 16 + lo;
        }
        if (!ok) return fail(l.number, "color=" + std::string(v) + " is not #rrggbb");
        out = Color::rgba8(uint8_t(rgb[0]), uint8_t(rgb[1]), uint8_t(rgb[2]));
        return true;
    }

    // target=<n>, counted from 1 in the file; stored from 0. Checked against
    // the obstacles once the whole file is read.
    bool target(const Line& l, std::vector<int>& into, std::vector<int>& lines) {
        float t = 0;
        if (!number(l, "target", t)) return false;
        // Far past any group's obstacles (and past an int) is refused here,
        // before it is turned into an index.
        if (t < 1 || t > 1000 || t != std::floor(t)) return fail(l.number, "target must be an obstacle number from 1");
        // target=3 is stored as 2. The line number goes into the matching slot, so the later check
        // can name the line.
        into.push_back(int(t) - 1);
        lines.push_back(l.number);
        return true;
    }

private:
    std::string source_;
    std::string error_;
};

// Axis-aligned bounds of an obstacle, rotation included.
void boundsOf(const ObstacleLayout& o, Vec2& mn, Vec2& mx) {
    float hw = o.w / 2, hh = o.h / 2;
    if (o.shape == ObstacleShape::Box && o.rot != 0) {
        float r = o.rot * 3.14159265f / 180, c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
        // Each half size picks up part of the other through the turn: a 4 by 1 box at 90 degrees
        // has c = 0 and s = 1, so its halves go from 2 and 0.5 to 0.5 and 2.
        float ew = hw * c + hh * s, eh = hw * s + hh * c;
        hw = ew;
        hh = eh;
    }
    mn = {o.x - hw, o.y - hh};
    mx = {o.x + hw, o.y + hh};
}

// Two circles are compared by distance, with the larger of w and h as the diameter. Any other pair
// is compared by bounding boxes, which for a circle or a turned box also cover the empty corners.
// The comparisons are strict, so touching is allowed: two boxes 1 wide at x = 0 and x = 1 pass.
bool overlap(const ObstacleLayout& a, const ObstacleLayout& b) {
    if (a.shape == ObstacleShape::Circle && b.shape == ObstacleShape::Circle) {
        float dx = a.x - b.x, dy = a.y - b.y, r = (std::max(a.w, a.h) + std::max(b.w, b.h)) / 2;
        return dx * dx + dy * dy < r * r;
    }
    Vec2 amn, amx, bmn, bmx;
    boundsOf(a, amn, amx);
    boundsOf(b, bmn, bmx);
    return amn.x < bmx.x && bmn.x < amx.x && amn.y < bmx.y && bmn.y < amx.y;
}

}  // namespace

// Returns either a layout or an error. The three line lists run parallel to the target lists, so a
// bad target can be traced to its line.
TemplateResult parseGroupTemplate(std::string_view text, const std::string& source) {
    Reader rd(source);
    GroupLayout g;
    std::vector<int> forceLines, gravityLines, torqueLines;
    int plusLine = 0;
    int number = 0;
    auto refuse = [&rd] { return TemplateResult{std::nullopt, rd.error()}; };

    while (!text.empty()) {
        // Blank and comment lines count too, so messages match the line numbers an editor shows.
        ++number;
        size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (size_t hash = raw.find('#'); hash != std::string_view::npos) {
            // '#' starts a comment unless it opens a colour value ("color=#...").
            size_t at = hash;
            while (at != std::string_view::npos && at > 0 && raw[at - 1] == '=') at = raw.find('#', at + 1);
            // In 'circle x=0 y=1 color=#ff8000 # big' the first '#' follows '=' and stays; the
            // text is cut at the second.
            if (at != std::string_view::npos) raw = raw.substr(0, at);
        }
        raw = trim(raw);
        if (raw.empty()) continue;

        Line l;
        if (!rd.split(raw, number, l)) return refuse();
        if (l.word == "box" || l.word == "circle") {
            ObstacleLayout o;
            o.shape = l.word == "box" ? ObstacleShape::Box : ObstacleShape::Circle;
            o.line = number;
            // h falls back to w, so w has to be read first: 'box x=0 y=2 w=3' is 3 by 3. Ranges
            // are tested once all the numbers are in.
            if (!rd.onlyKeys(l, {"x", "y", "w", "h", "rot", "color"}) || !rd.number(l, "x", o.x) ||
                !rd.number(l, "y", o.y) || !rd.number(l, "w", o.w, 1.f) || !rd.number(l, "h", o.h, o.w) ||
                !rd.number(l, "rot", o.rot, 0.f) || !rd.color(l, o.color) ||
                !rd.inRange(l, "x", o.x, -kMaxOffset, kMaxOffset) ||
                !rd.inRange(l, "y", o.y, -kMaxOffset, kMaxOffset) || !rd.inRange(l, "w", o.w, 0.1f, kMaxSize) ||
                !rd.inRange(l, "h", o.h, 0.1f, kMaxSize))
                return refuse();
            for (const ObstacleLayout& other : g.obstacles)
                if (overlap(o, other)) {
                    rd.fail(number, "overlaps the obstacle on line " + std::to_string(other.line));
                    return refuse();
                }
            g.obstacles.push_back(o);
        } else if (l.word == "plus") {
            if (plusLine) {
                rd.fail(number, "a second 'plus' line (the first is line " + std::to_string(plusLine) + ")");
                return refuse();
            }
            plusLine = number;
            if (!rd.onlyKeys(l, {"delay", "step"}) || !rd.number(l, "delay", g.plus.delayStart, 0.f) ||
                !rd.number(l, "step", g.plus.stepBetween, 0.f) ||
                !rd.inRange(l, "delay", g.plus.delayStart, 0, 30) || !rd.inRange(l, "step", g.plus.stepBetween, 0, 30))
                return refuse();
        } else if (l.word == "force") {
            Vec2 f;
            // target() appends the index before fx and fy are read. A failure after that discards
            // the whole layout, so forceTargets and forces have equal lengths in a layout that is
            // returned.
            if (!rd.onlyKeys(l, {"target", "fx", "fy"}) || !rd.target(l, g.plus.forceTargets, forceLines) ||
                !rd.number(l, "fx", f.x, 0.f) || !rd.number(l, "fy", f.y, 0.f))
                return refuse();
            g.plus.forces.push_back(f);
        } else if (l.word == "gravity") {
            if (!rd.onlyKeys(l, {"target"}) || !rd.target(l, g.plus.gravityTargets, gravityLines)) return refuse();
        } else if (l.word == "torque") {
            float t = 0;
            if (!rd.onlyKeys(l, {"target", "torque"}) || !rd.target(l, g.plus.torqueTargets, torqueLines) ||
                !rd.number(l, "torque", t))
                return refuse();
            g.plus.torques.push_back(t);
        } else {
            rd.fail(number, "unknown line '" + std::string(l.word) +
                                "' (lines are box, circle, plus, force, gravity or torque)");
            return refuse();
        }
    }

    if (g.obstacles.empty()) {
        rd.fail(std::max(number, 1), "the group has no obstacles (add a box or circle line)");
        return refuse();
    }
    // A force, gravity or torque line may stand before the obstacle it names, so targets wait
    // until the count is final.
    const int count = int(g.obstacles.size());
    auto checkTargets = [&](const std::vector<int>& targets, const std::vector<int>& lines) {
        for (size_t i = 0; i < targets.size(); ++i)
            if (targets[i] >= count)
                return rd.fail(lines[i], "target " + std::to_string(targets[i] + 1) + " is past the last obstacle (" +
                                             std::to_string(count) + ")");
        return true;
    };
    if (!checkTargets(g.plus.forceTargets, forceLines) || !checkTargets(g.plus.gravityTargets, gravityLines) ||
        !checkTargets(g.plus.torqueTargets, torqueLines))
        return refuse();
    // Action lines count even without a plus line, which then leaves the timing at its defaults.
    g.plus.present = plusLine != 0 || !g.plus.empty();
    return {std::move(g), {}};
}

// The position in groups equals the number in the file name. Loading is all or nothing: when one
// text is missing or refused, the groups already read are dropped and error says why.
TemplateSet loadGroupTemplates(int count) {
    TemplateSet set;
    for (int n = 0; n < count; ++n) {
        std::string path = "Guardian/GDA_Group_" + std::to_string(n);
        auto text = Resources::text(path);
        if (!text) {
            set.error = path + " is missing";
            set.groups.clear();
            return set;
        }
        TemplateResult r = parseGroupTemplate(*text, path);
        if (!r.group) {
            set.error = r.error;
            set.groups.clear();
            return set;
        }
        set.groups.push_back(std::move(*r.group));
    }
    return set;
}

}  // namespace ostrel::guardian
