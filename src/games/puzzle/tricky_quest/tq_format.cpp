/*
 * Reads the text of a level into a LevelPlan, or gives one error with its source and line. Reader
 * takes the text line by line: it cuts the comment, splits the rest into words and hands them to
 * the method for the first word. Each statement is checked against the plan built so far, so an
 * object must stand above the lines that name it, and a block above the bindings that use it.
 * References between objects, components and bindings are kept as indexes into the plan's lists,
 * which therefore only grow. The first failure ends the reading, and a last check looks at the
 * file as a whole.
 */
#include "games/puzzle/tricky_quest/tq_format.h"

#include <charconv>
#include <cmath>

#include "platform/engine/resources.h"

namespace ostrel::tricky {
namespace {

constexpr size_t kMaxObjects = 120;
constexpr float kMaxOffset = 1000;  // canvas units from the frame's centre
constexpr float kMaxSize = 2000;

// Names without a number; member0 to member6 are handled in isArt.
const char* const kArts[] = {"circle", "coin", "diamond", "heart",  "note",       "orb",    "planet",
                             "ring",   "ship", "square",  "star",   "star_empty", "triangle"};
const char* const kStyles[] = {"primary", "secondary", "accent", "success", "danger", "ghost"};
// makeQuestion picks a hint text for each of these and treats whatever it does not test for as
// "facedown", so a word added here must be added there too.
const char* const kKeys[] = {"shake", "upside", "left", "facedown"};

template <size_t N>
bool oneOf(std::string_view s, const char* const (&list)[N]) {
    for (const char* v : list)
        if (s == v) return true;
    return false;
}

bool isArt(std::string_view s) {
    if (oneOf(s, kArts)) return true;
    // Exactly one digit from 0 to 6 may follow: "member6" passes, "member7" and "member10" do not.
    // artOf puts what follows the prefix into a path unchecked.
    return s.size() == 7 && s.substr(0, 6) == "member" && s[6] >= '0' && s[6] <= '6';
}

// Takes "#" with three or four two-digit hex pairs; alpha stays 255 when the fourth is absent.
// "#ff4f8b" gives 255, 79, 139, 255.
std::optional<Color> parseColor(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        auto r = std::from_chars(s.data() + 1 + i * 2, s.data() + 3 + i * 2, v[i], 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "4g" would
        // read as 4. Requiring the end pointer to reach the pair's end rejects it.
        if (r.ec != std::errc() || r.ptr != s.data() + 3 + i * 2) return std::nullopt;
    }
    return Color::rgba8(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]));
}

// A line cut into words; a double-quoted stretch (also after "key=") is
// one word without its quotes.
bool splitWords(std::string_view line, std::vector<std::string>& out, std::string& why) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string word;
        bool quoted = false;
        // A carriage return counts as a blank, so files with CRLF line ends read the same. Inside
        // quotes blanks belong to the word: question="Tap the sun" is the single word question=Tap
        // the sun.
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t' && line[i] != '\r'))) {
            // A quote only switches the state and is dropped; there is no escape, so a word cannot
            // contain one.
            if (line[i] == '"') {
                quoted = !quoted;
            } else {
                word += line[i];
            }
            ++i;
        }
        if (quoted) {
            why = "a quote is not closed";
            return false;
        }
        // A bare pair of quotes arrives here as an empty word and still counts as a word.
        out.push_back(std::move(word));
    }
    return true;
}

struct KeyValue {
    std::string key, value;
};

// Holds the state of one reading: the growing plan, the first error and what has been seen so far.
// None of it is reset, so each text needs a new Reader.
class Reader {
public:
    explicit Reader(const std::string& source) : source_(source) {}

    bool fail(int line, const std::string& what) {
        if (error_.empty()) error_ = source_ + ", line " + std::to_string(line) + ": " + what;
        return false;
    }
    const std::string& error() const { return error_; }

    bool read(std::string_view text) {
        int number = 0;
        size_t from = 0;
        std::vector<std::string> words;
        // The test is <= so that an empty text still counts as one line; after the last line, from
        // is set to size + 1, which ends the loop. Text ending in a newline gives one more, empty
        // line.
        while (from <= text.size()) {
            size_t end = text.find('\n', from);
            std::string_view line = text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
            from = end == std::string_view::npos ? text.size() + 1 : end + 1;
            // Blank and comment lines are counted too, so the number in an error matches the line
            // in the file.
            ++number;
            line = withoutComment(line);
            std::string why;
            if (!splitWords(line, words, why)) return fail(number, why);
            if (words.empty()) continue;
            if (!statement(number, words)) return false;
        }
        return finish(number);
    }

    // The plan so far; parseLevel moves it out once read has succeeded.
    LevelPlan level;

private:
    // A '#' that starts a word (outside quotes) starts a comment; colours
    // (color=#ff4f8b) keep theirs.
    static std::string_view withoutComment(std::string_view line) {
        // Comments are cut before splitWords runs, so quotes have to be followed here as well, or
        // a '#' inside a quoted text would cut it short.
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            bool wordStart = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
            if (!quoted && line[i] == '#' && wordStart) return line.substr(0, i);
        }
        // With an unclosed quote a later '#' stays in the line; splitWords then rejects the line
        // for the quote.
        return line;
    }

    // Relies on read having skipped lines without words, since w[0] is taken unchecked.
    bool statement(int n, const std::vector<std::string>& w) {
        const std::string& word = w[0];
        if (word == "level") return levelLine(n, w);
        if (word == "object") return objectLine(n, w);
        if (word == "component") return componentLine(n, w);
        if (word == "on") return bindingLine(n, w);
        if (word == "solve") return solveLine(n, w);
        return fail(n, "unknown statement '" + word + "' (level, object, component, on or solve)");
    }

    // Reads the words from index from onward as settings. The first '=' divides, so say=a=b gives
    // key "say" and value "a=b", and "key=" gives an empty value. A repeated key is an error, so
    // the order of settings does not matter to the callers.
    bool pairs(int n, const std::vector<std::string>& w, size_t from, std::vector<KeyValue>& out) {
        out.clear();
        for (size_t i = from; i < w.size(); ++i) {
            size_t eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) return fail(n, "'" + w[i] + "' is not a setting (key=value)");
            std::string key = w[i].substr(0, eq);
            for (auto& kv : out)
                if (kv.key == key) return fail(n, "'" + key + "' is set twice");
            out.push_back({key, w[i].substr(eq + 1)});
        }
        return true;
    }

    // May stand anywhere in the file, but only once. The question is required, the solution and
    // keys are optional.
    bool levelLine(int n, const std::vector<std::string>& w) {
        if (sawLevel_) return fail(n, "a second level line");
        sawLevel_ = true;
        std::vector<KeyValue> kv;
        if (!pairs(n, w, 1, kv)) return false;
        for (auto& [k, v] : kv) {
            if (k == "question") {
                level.question = v;
            } else if (k == "solution") {
                level.solution = v;
            } else if (k == "keys") {
                std::string why;
                // Borrows the object list parser just to split at the commas. These names are key
                // words, not objects, so checkNames is not called on them.
                auto list = parseValue(ValueKind::Objects, v, why);  // names separated by commas
                if (!list) return fail(n, "keys= " + why);
                for (auto& key : list->names)
                    if (!oneOf(key, kKeys))
                        return fail(n, "keys= takes shake, upside, left or facedown, not '" + key + "'");
                level.keys = list->names;
            } else {
                return fail(n, "the level has no setting '" + k + "' (question, solution, keys)");
            }
        }
        if (level.question.empty()) return fail(n, "the level needs question=");
        return true;
    }

    bool number(int n, const std::string& key, const std::string& text, float& out) {
        std::string why;
        auto v = parseValue(ValueKind::Float, text, why);
        // The finite test matters to the range checks in the callers: every comparison with NaN is
        // false, so a NaN would pass both f <= 0 and f > kMaxSize.
        if (!v || !std::isfinite(v->f)) return fail(n, key + "=" + text + " is not a number");
        out = v->f;
        return true;
    }

    // The kind is read before the settings because it decides both the default size and which
    // settings are accepted. The object joins the plan only at the end, so its index is its place
    // among the objects, and a line that fails leaves nothing behind.
    bool objectLine(int n, const std::vector<std::string>& w) {
        if (w.size() < 3) return fail(n, "an object needs a name and a kind (image, text, button, input)");
        ObjectPlan o;
        o.name = w[1];
        o.line = n;
        // A dot would confuse dotted(), which splits OBJECT.NAME there, and "level" is taken as
        // the root in bindings before objects are looked up.
        if (o.name == "level" || o.name.find('.') != std::string::npos)
            return fail(n, "'" + o.name + "' cannot name an object (no dots, not \"level\")");
        // Unique names let objectIndex stop at its first match.
        if (level.objectIndex(o.name) >= 0) return fail(n, "an object named '" + o.name + "' already exists");
        if (level.objects.size() >= kMaxObjects) return fail(n, "more than " + std::to_string(kMaxObjects) + " objects");
        const std::string& kind = w[2];
        if (kind == "image") {
            o.kind = ObjectKind::Image;
        } else if (kind == "text") {
            o.kind = ObjectKind::Text;
            o.size = {600, 80};
        } else if (kind == "button") {
            o.kind = ObjectKind::Button;
            o.size = {300, 96};
        } else if (kind == "input") {
            o.kind = ObjectKind::Input;
            o.size = {420, 88};
        } else {
            return fail(n, "unknown kind '" + kind + "' (image, text, button, input)");
        }
        std::vector<KeyValue> kv;
        if (!pairs(n, w, 3, kv)) return false;
        // A setting meant for another kind matches no branch and falls to the last one, so art= on
        // a text reports that a text has no such setting.
        for (auto& [k, v] : kv) {
            if (k == "x" || k == "y") {
                float f;
                if (!number(n, k, v, f)) return false;
                // The limit itself is allowed on either side: -1000 and 1000 pass, 1001 fails.
                if (std::abs(f) > kMaxOffset) return fail(n, k + "=" + v + " is off the screen");
                (k == "x" ? o.position.x : o.position.y) = f;
            } else if (k == "w" || k == "h") {
                float f;
                if (!number(n, k, v, f)) return false;
                // Zero is refused and 2000 is accepted.
                if (f <= 0 || f > kMaxSize) return fail(n, k + "=" + v + " is not a size from 0 to 2000");
                (k == "w" ? o.size.x : o.size.y) = f;
            } else if (k == "rot") {
                if (!number(n, k, v, o.rotation)) return false;
            } else if (k == "round") {
                if (!number(n, k, v, o.round)) return false;
            } else if (k == "hidden" || k == "oval" || k == "bold") {
                if (v != "true" && v != "false") return fail(n, k + "= must be true or false");
                (k == "hidden" ? o.hidden : k == "oval" ? o.oval : o.bold) = v == "true";
            } else if (k == "parent") {
                // The current object is not in the list yet, so it cannot name itself. Parents
                // from above only also means no cycles, and buildLevel can create the objects in
                // one pass.
                o.parent = level.objectIndex(v);
                if (o.parent < 0) return fail(n, "parent '" + v + "' is not an object above this line");
            } else if (k == "color") {
                o.color = parseColor(v);
                if (!o.color) return fail(n, "color=" + v + " is not #rrggbb or #rrggbbaa");
            } else if (k == "art" && o.kind == ObjectKind::Image) {
                if (!isArt(v)) return fail(n, "unknown art '" + v + "'");
                o.art = v;
            } else if ((k == "text" && o.kind == ObjectKind::Text) || (k == "label" && o.kind == ObjectKind::Button) ||
                       (k == "hint" && o.kind == ObjectKind::Input)) {
                // text=, label= and hint= all fill the term, which is translated when the level is
                // built; say= below fills the literal, shown as written and used only when the
                // term is empty.
                o.term = v;
            } else if (k == "say" && (o.kind == ObjectKind::Text || o.kind == ObjectKind::Button)) {
                o.literal = v;
            } else if (k == "size" && o.kind == ObjectKind::Text) {
                float f;
                if (!number(n, k, v, f)) return false;
                if (f < 8 || f > 400) return fail(n, "size=" + v + " is not a text size from 8 to 400");
                // The fraction is dropped after the range check: 24.9 becomes 24.
                o.fontSize = int(f);
            } else if (k == "style" && o.kind == ObjectKind::Button) {
                if (!oneOf(v, kStyles)) return fail(n, "unknown button style '" + v + "'");
                o.style = v;
            } else if (k == "limit" && o.kind == ObjectKind::Input) {
                float f;
                if (!number(n, k, v, f) || f < 0) return fail(n, "limit= must be a count of characters");
                o.limit = int(f);
            } else {
                return fail(n, "a " + kind + " has no setting '" + k + "'");
            }
        }
        level.objects.push_back(std::move(o));
        return true;
    }

    bool objectNamed(int n, const std::string& name, int& out) {
        out = level.objectIndex(name);
        if (out < 0) return fail(n, "no object named '" + name + "' above this line");
        return true;
    }

    // Values that name objects must name objects already declared.
    bool checkNames(int n, const Value& v) {
        // buildLevel later turns these names into objects without a check of its own, so an
        // unknown one must stop here. A value without names passes.
        for (auto& name : v.names) {
            int i;
            if (!objectNamed(n, name, i)) return false;
        }
        return true;
    }

    bool componentLine(int n, const std::vector<std::string>& w) {
        if (w.size() < 3) return fail(n, "a component needs an object and a block type");
        ComponentPlan c;
        c.line = n;
        if (!objectNamed(n, w[1], c.object)) return false;
        c.block = findBlock(w[2]);
        if (!c.block) return fail(n, "unknown block '" + w[2] + "'");
        // One block of a type per object. buildLevel finds a drag, tap or trigger component by its
        // type on the object and compares it with the one just added, which needs this rule.
        // Comparing pointers is enough, as both come from findBlock.
        for (auto& other : level.components)
            if (other.object == c.object && other.block == c.block)
                return fail(n, "'" + w[1] + "' already has a " + w[2]);
        std::vector<KeyValue> kv;
        if (!pairs(n, w, 3, kv)) return false;
        for (auto& [k, v] : kv) {
            const SettingDef* def = c.block->setting(k);
            if (!def) return fail(n, std::string(c.block->type) + " has no setting '" + k + "'");
            std::string why;
            // The catalogue's kind for this setting decides how the text is read; the definition
            // is kept beside the value so that buildLevel can apply it without another lookup.
            auto value = parseValue(def->kind, v, why);
            if (!value) return fail(n, k + ": " + why);
            if (!checkNames(n, *value)) return false;
            c.settings.push_back({def, std::move(*value)});
        }
        level.components.push_back(std::move(c));
        return true;
    }

    // "NAME.MEMBER" into its halves.
    bool dotted(int n, const std::string& word, std::string& object, std::string& member) {
        size_t dot = word.find('.');
        // Exactly one dot with text on both sides: "sun.tap" passes, while "sun", ".tap", "sun."
        // and "a.b.c" fail.
        if (dot == std::string::npos || dot == 0 || dot + 1 == word.size() ||
            word.find('.', dot + 1) != std::string::npos)
            return fail(n, "'" + word + "' is not OBJECT.NAME");
        object = word.substr(0, dot);
        member = word.substr(dot + 1);
        return true;
    }

    bool bindingLine(int n, const std::vector<std::string>& w) {
        // "on sun.tap -> level.CompleteTheRound" is four words and an argument makes five, so an
        // argument with blanks in it must be quoted.
        if (w.size() < 4 || w.size() > 5 || w[2] != "->")
            return fail(n, "a binding reads: on SOURCE.EVENT -> TARGET.OPERATION [ARGUMENT]");
        BindingPlan b;
        b.line = n;
        std::string obj, member;
        if (!dotted(n, w[1], obj, member)) return false;
        if (!sourceOf(n, obj, member, b)) return false;
        if (!dotted(n, w[3], obj, member)) return false;
        if (!targetOf(n, obj, member, w.size() == 5 ? w[4] : std::string(), b)) return false;
        // Remembered for finish(). Only the level root's operation counts, not one of the same
        // name on an object's block.
        if (b.target == -1 && b.operation && std::string_view(b.operation->name) == "CompleteTheRound") sawComplete_ = true;
        level.bindings.push_back(std::move(b));
        return true;
    }

    // Fills the source half of a binding in one of three forms: -1 with a root event, an object
    // with no event for a tap, or an object with an event and the index of its component.
    // buildLevel tells them apart by the sign of source and by whether event is set.
    bool sourceOf(int n, const std::string& obj, const std::string& event, BindingPlan& b) {
        if (obj == "level") {
            b.source = -1;
            b.event = levelRootBlock().event(event);
            if (!b.event) return fail(n, "the level has no event '" + event + "' (_EVWhenStart, _EVWhenComplete)");
            return true;
        }
        if (!objectNamed(n, obj, b.source)) return false;
        // Tested before the blocks, so a block's own event called "tap" could not be reached.
        // Marking the object here, after its line was read, is what makes makeObject give it a tap
        // source.
        if (event == kTapEvent) {
            level.objects[size_t(b.source)].tappable = true;
            return true;
        }
        // Goes on after a match in order to find a second block with the same event; the file has
        // no way to say which one is meant, so that is an error.
        for (size_t i = 0; i < level.components.size(); ++i) {
            const ComponentPlan& c = level.components[i];
            if (c.object != b.source) continue;
            if (const EventDef* e = c.block->event(event)) {
                if (b.event) return fail(n, "two blocks of '" + obj + "' raise '" + event + "'; put one on another object");
                b.event = e;
                b.sourceComponent = int(i);
            }
        }
        if (!b.event) return fail(n, "'" + obj + "' raises no event '" + event + "' (add its block first)");
        return true;
    }

    bool argument(int n, ValueKind kind, const std::string& name, const std::string& text, BindingPlan& b) {
        // A missing argument and a quoted empty one look alike here, both being empty text. They
        // are refused before parsing for every kind but None, so the message can name the
        // operation.
        if (kind != ValueKind::None && kind != ValueKind::Text && text.empty())
            return fail(n, name + " needs " + nameOf(kind));
        if (kind == ValueKind::Text && text.empty()) return fail(n, name + " needs a text");
        std::string why;
        auto v = parseValue(kind, text, why);
        if (!v) return fail(n, name + ": " + why);
        if (!checkNames(n, *v)) return false;
        b.arg = std::move(*v);
        return true;
    }

    bool targetOf(int n, const std::string& obj, const std::string& op, const std::string& arg, BindingPlan& b) {
        if (obj == "level") {
            b.target = -1;
            b.operation = levelRootBlock().operation(op);
            if (!b.operation) return fail(n, "the level has no operation '" + op + "' (CompleteTheRound, AWrongAction)");
            return argument(n, b.operation->arg, op, arg, b);
        }
        if (!objectNamed(n, obj, b.target)) return false;
        // show, hide and say come before the blocks' operations, so a block's operation of the
        // same name would be hidden. With objectOp set, operation stays unset and buildLevel takes
        // its other path.
        if (const ObjectOpDef* o = findObjectOperation(op)) {
            b.objectOp = o;
            return argument(n, o->arg, op, arg, b);
        }
        for (size_t i = 0; i < level.components.size(); ++i) {
            const ComponentPlan& c = level.components[i];
            if (c.object != b.target) continue;
            if (const OperationDef* d = c.block->operation(op)) {
                if (b.operation) return fail(n, "two blocks of '" + obj + "' have '" + op + "'; put one on another object");
                b.operation = d;
                // The index holds in buildLevel too, since it creates the components in the order
                // of this list.
                b.targetComponent = int(i);
            }
        }
        if (!b.operation) return fail(n, "'" + obj + "' has no operation '" + op + "' (add its block first)");
        return argument(n, b.operation->arg, op, arg, b);
    }

    // Checks the form of a step and that its objects are declared above; the arguments are stored
    // as the words they were, numbers included.
    bool solveLine(int n, const std::vector<std::string>& w) {
        if (w.size() < 2) return fail(n, "solve needs an action");
        SolveStep s;
        s.line = n;
        s.action = w[1];
        s.args.assign(w.begin() + 2, w.end());
        struct Shape {
            const char* action;
            const char* args;  // o object, n number, t text (the rest)
        };
        // One letter per value, in order: "hold" takes an object and then a number, and "shake"
        // takes nothing.
        static const Shape shapes[] = {{"tap", "o"},       {"hold", "on"},    {"drag", "oo"}, {"drag2", "oooo"}, {"dragby", "onn"}, {"press2", "oo"}, {"down", "o"}, {"up", "o"}, {"tilt", "nnn"},
                                       {"shake", ""},      {"turn", "nnnn"},  {"type", "ot"}, {"wait", "n"}};
        const Shape* shape = nullptr;
        for (auto& sh : shapes)
            if (s.action == sh.action) shape = &sh;
        if (!shape) return fail(n, "unknown solve action '" + s.action + "'");
        std::string_view want = shape->args;
        // A tap may carry a count as well: "tap sun 3" has two values against the single "o", and
        // the loop below checks the extra one as a number.
        bool optionalCount = s.action == "tap" && s.args.size() == 2;
        // "type name big red sun" becomes the two values "name" and "big red sun". The words are
        // joined by single spaces, so wider gaps survive only inside quotes.
        if (s.action == "type" && s.args.size() > 2) {
            // The rest of the line is the text.
            for (size_t i = 2; i < s.args.size(); ++i) s.args[1] += " " + s.args[i];
            s.args.resize(2);
        }
        if (s.args.size() != want.size() && !optionalCount)
            return fail(n, "solve " + s.action + " takes " + std::to_string(want.size()) + " values");
        // A 't' value is accepted as it is; only objects and numbers are checked.
        for (size_t i = 0; i < s.args.size(); ++i) {
            char k = i < want.size() ? want[i] : 'n';
            float f;
            int idx;
            if (k == 'o' && !objectNamed(n, s.args[i], idx)) return false;
            if (k == 'n' && !number(n, s.action, s.args[i], f)) return false;
        }
        level.solve.push_back(std::move(s));
        return true;
    }

    bool finish(int lastLine) {
        if (!sawLevel_) return fail(1, "the file has no level line");
        if (!sawComplete_) return fail(lastLine, "nothing calls level.CompleteTheRound, so the level cannot be solved");
        return true;
    }

    std::string source_, error_;
    bool sawLevel_ = false, sawComplete_ = false;
};

}  // namespace

// Exact match, case included. The -1 for "not found" is also what a binding stores for the level
// root, so callers must test the result before keeping it.
int LevelPlan::objectIndex(std::string_view name) const {
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].name == name) return int(i);
    return -1;
}

// Gives either a plan with an empty error or no plan with the message, never a half-read plan.
LevelLoad parseLevel(std::string_view text, const std::string& source) {
    Reader r(source);
    if (!r.read(text)) return {std::nullopt, r.error()};
    return {std::move(r.level), {}};
}

std::string levelResource(int n) { return "TrickQuest/Tricky" + std::to_string(n); }

// The resource path doubles as the source name in errors. A missing resource is reported without a
// line number, since nothing was read.
LevelLoad loadLevel(int n) {
    std::string path = levelResource(n);
    auto text = Resources::text(path);
    if (!text) return {std::nullopt, path + " is missing"};
    return parseLevel(*text, path);
}

}  // namespace ostrel::tricky
