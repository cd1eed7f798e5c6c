/*
 * Plays a test script against the running app. runText splits the text into lines and hands them
 * one by one to execute, which reads the arguments through Tokens, acts through glue or the
 * engine, and moves the app on with stepFrame. A failed check throws Failure, which runText turns
 * into the FAIL line and status 1, so no line after the first failure runs. line_ and shotAhead_
 * are set before a line is executed, because the failure message and frames() depend on them.
 */
#include "app/harness/script_runner.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/harness/tokens.h"
#include "app/platform_glue.h"
#include "app/runtime.h"
#include "platform/engine/engine.h"
#include "platform/net/http.h"
#include "platform/prefs/store.h"

namespace ostrel::app {
namespace {
// Turns script seconds into frames, so "wait 0.5" runs 60 of them. It has to agree with the 1/120
// s per frame that the usage text gives for headless runs.
constexpr double kFps = 120.0;

// Gives the stored value as text whichever type it has: for an int key holding 7, getString yields
// its default "\x01", so the result is "7" by way of getInt. A string "7" reads the same, so a
// pref expectation does not tell the two types apart.
std::string describeValue(const prefs::Store& s, const std::string& key) {
    if (!s.has(key)) return "<none>";
    // An int reads as the default for a string key and the other way round.
    constexpr int sentinel = -2147483647;
    int v = s.getInt(key, sentinel);
    std::string str = s.getString(key, "\x01");
    if (str != "\x01") return str;
    return std::to_string(v);
}

// The component field published under that name on the object, if any.
std::optional<std::string> readField(GameObject* o, const std::string& field) {
    // Null is accepted so that "print field" can pass in the result of findNamed unchecked.
    if (!o) return std::nullopt;
    for (auto& c : o->components()) {
        std::string v;
        // The first component that answers wins, in the order components() lists them.
        if (c->readField(field, v)) return v;
    }
    return std::nullopt;
}

// Objects named so that are shown in the hierarchy, in hierarchy order.
std::vector<GameObject*> shown(const std::string& name) {
    std::vector<GameObject*> out;
    for (auto* o : World::get().findAll(name, true))
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

// "NAME@K" names the K-th shown object of that name (from 0); K is split off.
std::string splitIndex(const std::string& target, int& k) {
    k = 0;
    // Digits must run from the last '@' to the end of the name: "Row@2" gives "Row" with k = 2,
    // while "Row@" and "a@b" come back whole with k = 0.
    auto at = target.rfind('@');
    if (at == std::string::npos || at + 1 >= target.size() ||
        target.find_first_not_of("0123456789", at + 1) != std::string::npos)
        return target;
    // Only digits get this far, so stoi can fail only on a number too large for int, which runText
    // reports as bad arguments.
    k = std::stoi(target.substr(at + 1));
    return target.substr(0, at);
}

// The named object as the harness means it: the first (or K-th) shown one,
// else any of that name.
GameObject* findNamed(const std::string& target) {
    int k = 0;
    std::string name = splitIndex(target, k);
    auto list = shown(name);
    if (static_cast<int>(list.size()) > k) return list[static_cast<size_t>(k)];
    // A number above 0 asks for one particular shown object, so a hidden one does not stand in for
    // it: with two rows shown, "Row@2" gives null. For 0 a hidden object will do, which lets a
    // script read its text or fields.
    if (k > 0) return nullptr;
    return World::get().findIncludingInactive(name);
}

// Climbs from the hit object through its parents, because a touch may land on a child of the
// target. A null hit gives false.
bool isWithin(GameObject* hit, GameObject* target) {
    for (GameObject* o = hit; o; o = o->parent())
        if (o == target) return true;
    return false;
}

// Lets a one-line command ask for text that has line breaks: a backslash followed by n becomes a
// break, and other backslashes stay as written.
std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}
}  // namespace

int ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        out_ << "FAIL line 0: cannot read script " << path << "\n";
        return 1;
    }
    // The script is read whole before it starts, since runText has to look ahead for the last
    // shot.
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(ss.str());
}

int ScriptRunner::runText(const std::string& text) {
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // getline cuts at the line feed only, so a file with CRLF line ends leaves the '\r'
            // behind.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Blank lines are kept too, so that line_ matches the line numbers of the file.
            lines.push_back(line);
        }
    }
    // Frames are drawn only where a later screenshot may show them.
    size_t lastShot = 0;
    // Holds a line number counted from 1; 0 means the script has no shot.
    for (size_t i = 0; i < lines.size(); ++i)
        if (Tokens(lines[i]).word() == "shot") lastShot = i + 1;
    line_ = 0;
    log::resetErrorCount();
    // The count may already be above zero, so the run remembers where it starts and looks only for
    // a change.
    requiredMessageErrors_ = missingReceiverCount();
    // The destructor covers the early returns as well. Without it, recording could stay off after
    // the run, because frames() leaves it as its last frame needed it.
    struct RecordAgain {
        ~RecordAgain() { glue::setFrameRecording(true); }
    } recordAgain;
    try {
        for (const std::string& line : lines) {
            ++line_;
            shotAhead_ = static_cast<size_t>(line_) < lastShot;
            execute(line);
            // Compared after each line, so the failure names the command during which the count
            // changed.
            if (missingReceiverCount() != requiredMessageErrors_)
                fail("a message that needs a receiver found none (see the log)");
        }
    } catch (const Failure& f) {
        out_ << "FAIL line " << line_ << ": " << f.what << "\n";
        out_.flush();
        return 1;
    } catch (const std::exception& e) {
        // Tokens, stoi and stod report unreadable arguments with standard exceptions. One that
        // escapes from app code during a frame would end here too, under the same wording.
        out_ << "FAIL line " << line_ << ": bad arguments: " << e.what() << "\n";
        out_.flush();
        return 1;
    }
    out_ << "ok: " << expectations_ << " expectations\n";
    out_.flush();
    return 0;
}

// Does not return. Code after a fail() may rely on its check having passed, as press does when it
// dereferences c.
void ScriptRunner::fail(const std::string& what) { throw Failure{what}; }

// Of the frames a command runs, only its last can be the one a screenshot
// shows, and only if one comes later in the script.
void ScriptRunner::frames(int n) {
    // Zero or a negative n runs nothing. With n = 3 and a shot ahead, recording goes off, off, on.
    // A drag calls frames(1) for each step, so each of its frames is the last of its own call and
    // is recorded.
    for (int i = 0; i < n; ++i) {
        glue::setFrameRecording(shotAhead_ && i == n - 1);
        stepFrame();
    }
}

// A tap presses in one frame and releases in the next, as a finger does.
void ScriptRunner::tapAt(float x, float y) {
    glue::pointerDown(0, {x, y});
    // Without a frame here the press and the release would fall into the same one.
    frames(1);
    glue::pointerUp(0, {x, y});
    frames(1);
}

void ScriptRunner::execute(const std::string& raw) {
    Tokens t(raw);
    // Lines that hold only a comment end here as well, since Tokens has already dropped it.
    if (t.empty()) return;
    const std::string cmd = t.word();

    if (cmd == "load") {
        std::string scene = t.name();
        if (!enterScene(scene)) fail("no scene named '" + scene + "'");
        frames(1);
    } else if (cmd == "frames") {
        frames(t.integer());
    } else if (cmd == "wait") {
        // Rounds to the nearest frame: 0.25 s is 30 frames, while 0.004 s is 0.48 of a frame and
        // runs none.
        frames(static_cast<int>(std::lround(t.number() * kFps)));
    } else if (cmd == "clock") {
        std::string amount = t.word();
        // "clock +90" moves the wall clock on by 90 seconds without running a frame.
        if (amount.empty() || amount[0] != '+') fail("clock needs +SECONDS");
        WallClock::advance(std::stod(amount.substr(1)));  // std::invalid_argument ends the run as a failure
    } else if (cmd == "tap") {
        // Each read consumes a word, so reads must keep the order of the script. Declarators in
        // one statement run left to right; arguments of one function call need not.
        float x = t.number(), y = t.number();
        tapAt(x, y);
    } else if (cmd == "hold" || cmd == "drag" || cmd == "hold2") {
        std::vector<float> v;
        // hold takes X Y SECONDS, while drag and hold2 take two points and then the seconds, so
        // the time is the last value in each case.
        int count = cmd == "hold" ? 3 : 5;
        for (int i = 0; i < count; ++i) v.push_back(t.number());
        // At least one frame, so "hold 10 20 0" still keeps the press and the release apart, and a
        // drag makes at least one move.
        int n = std::max(1, static_cast<int>(std::lround(v.back() * kFps)));
        if (cmd == "hold") {
            glue::pointerDown(0, {v[0], v[1]});
            frames(n);
            glue::pointerUp(0, {v[0], v[1]});
        } else if (cmd == "hold2") {
            glue::pointerDown(0, {v[0], v[1]});
            glue::pointerDown(1, {v[2], v[3]});
            frames(n);
            glue::pointerUp(0, {v[0], v[1]});
            glue::pointerUp(1, {v[2], v[3]});
        } else {
            glue::pointerDown(0, {v[0], v[1]});
            frames(1);
            for (int i = 1; i <= n; ++i) {
                // Splits the way evenly, with f = 1 on the last step: going from x = 0 to 100 with
                // n = 4 visits 25, 50, 75 and 100.
                float f = static_cast<float>(i) / static_cast<float>(n);
                glue::pointerMove(0, {v[0] + (v[2] - v[0]) * f, v[1] + (v[3] - v[1]) * f});
                frames(1);
            }
            glue::pointerUp(0, {v[2], v[3]});
        }
        // The frame in which the release is seen, shared by all three commands.
        frames(1);
    } else if (cmd == "press") {
        int k = 0;
        std::string target = splitIndex(t.name(), k);
        // Only shown objects count here; there is no fallback to hidden ones as in findNamed.
        auto list = shown(target);
        if (static_cast<int>(list.size()) <= k)
            fail("press: no shown object '" + target + "'" + (k ? " number " + std::to_string(k) : ""));
        GameObject* o = list[static_cast<size_t>(k)];
        // Has to come before centerOf, since scrolling can move the object and the tap must use
        // its new place.
        glue::scrollIntoView(o);
        auto c = glue::centerOf(o);
        if (!c) fail("press: '" + target + "' has no place on screen");
        // Something else may lie over the target. The press then fails and names what is in the
        // way instead of tapping that.
        GameObject* hit = glue::hitTest(*c);
        if (!isWithin(hit, o))
            fail("press: a tap on '" + target + "' would hit '" + (hit ? hit->name() : std::string("nothing")) + "'");
        tapAt(c->x, c->y);
    } else if (cmd == "key") {
        std::string k = t.word();
        if (k != "back") fail("unknown key '" + k + "'");
        glue::backKey();
        frames(1);
    } else if (cmd == "tilt") {
        float x = t.number(), y = t.number(), z = t.number();
        // Runs no frame, so it is the frames of later commands that can react to it.
        glue::tilt({x, y, z});
    } else if (cmd == "type") {
        std::string name = t.name();
        auto* o = findNamed(name);
        if (!o || !glue::typeInto(o, t.rest())) fail("type: no text input '" + name + "'");
        frames(1);
    } else if (cmd == "choose") {
        std::string name = t.name();
        int k = t.integer();
        auto* o = findNamed(name);
        if (!o || !glue::chooseOption(o, k)) fail("choose: no option " + std::to_string(k) + " in '" + name + "'");
        frames(1);
    } else if (cmd == "dialog") {
        int i = t.integer();
        // Asked first, so that a missing dialog and a missing button give different messages.
        if (!glue::openDialogTitle()) fail("dialog: no dialog is open");
        if (!glue::pressDialogButton(i)) fail("dialog: the dialog has no button " + std::to_string(i));
        frames(1);
    } else if (cmd == "set") {
        if (t.word() != "pref") fail("set what? (set pref KEY int|str VALUE)");
        std::string key = t.name(), type = t.word();
        if (type == "int")
            prefs::current().setInt(key, t.integer());
        else if (type == "str")
            prefs::current().setString(key, t.rest());
        else
            fail("set pref: type must be int or str");
    } else if (cmd == "net") {
        std::string m = t.word();
        if (m != "off" && m != "on") fail("net on|off");
        // The script says whether the net is on, the call whether it is off, so "off" passes true.
        // The server command turns it round in the same way.
        net::setOffline(m == "off");
    } else if (cmd == "server") {
        std::string m = t.word();
        if (m != "off" && m != "on") fail("server on|off");
        net::setServerDown(m == "off");
    } else if (cmd == "ads") {
        std::string m = t.word();
        if (!glue::setAdverts(m)) fail("ads ready|none|skip");
    } else if (cmd == "shot") {
        std::string file = t.rest();
        // No frame is run here, so the commands before it must have run the one to be shown.
        if (!glue::saveScreenshot(file)) fail("shot: could not write " + file);
    } else if (cmd == "expect") {
        ++expectations_;
        std::string what = t.word();
        if (what == "scene") {
            std::string want = t.name();
            if (Scenes::activeName() != want) fail("scene is '" + Scenes::activeName() + "', expected '" + want + "'");
        } else if (what == "active" || what == "inactive") {
            std::string name = t.name();
            // The name is used whole: unlike in press or "expect text", an "@K" ending is not
            // split off here, nor in count.
            bool on = !shown(name).empty();
            if (on != (what == "active")) fail("'" + name + "' is " + (on ? "shown" : "not shown"));
        } else if (what == "text" || what == "text~") {
            std::string name = t.name();
            std::string want = unescape(t.rest());
            GameObject* o = findNamed(name);
            // A missing object and an object without text both give null and share one failure
            // message.
            auto got = o ? glue::shownText(o) : std::nullopt;
            if (!got) fail("no text on '" + name + "'");
            // A shown "Level 12" passes text~ with "12", but passes text only with "Level 12".
            bool okText = what == "text" ? *got == want : got->find(want) != std::string::npos;
            if (!okText) fail("text of '" + name + "' is '" + *got + "', expected " + (what == "text" ? "" : "a piece ") + "'" + want + "'");
        } else if (what == "pref") {
            std::string key = t.name(), want = t.rest();
            std::string got = describeValue(prefs::current(), key);
            if (got != want) fail("pref " + key + " = " + got + ", expected " + want);
        } else if (what == "nopref") {
            std::string key = t.name();
            if (prefs::current().has(key)) fail("pref " + key + " exists: " + describeValue(prefs::current(), key));
        } else if (what == "dialog") {
            std::string want = t.rest();
            auto title = glue::openDialogTitle();
            if (!title) fail("no dialog is open, expected '" + want + "'");
            if (*title != want) fail("dialog is '" + *title + "', expected '" + want + "'");
        } else if (what == "fits") {
            std::string over;
            // Gathers all the texts before failing, so that one run names each of them.
            for (GameObject* o : glue::overflowingTexts())
                over += (over.empty() ? "" : ", ") + o->name() + " '" + glue::shownText(o).value_or("") + "'";
            if (!over.empty()) fail("texts larger than their box: " + over);
        } else if (what == "nodialog") {
            if (auto title = glue::openDialogTitle()) fail("dialog '" + *title + "' is open");
        } else if (what == "field") {
            std::string name = t.name(), field = t.name(), want = t.rest();
            auto* o = findNamed(name);
            if (!o) fail("no object '" + name + "'");
            auto got = readField(o, field);
            if (!got) fail("'" + name + "' publishes no field " + field);
            if (*got != want) fail("field " + field + " of '" + name + "' is " + *got + ", expected " + want);
        } else if (what == "count") {
            std::string name = t.name();
            int want = t.integer();
            int got = static_cast<int>(shown(name).size());
            if (got != want) fail(std::to_string(got) + " shown objects named '" + name + "', expected " + std::to_string(want));
        } else {
            fail("unknown expectation '" + what + "'");
        }
    } else if (cmd == "print") {
        std::string what = t.word();
        if (what == "pref") {
            std::string key = t.name();
            out_ << "pref " << key << " = " << describeValue(prefs::current(), key) << "\n";
        } else if (what == "field") {
            std::string name = t.name(), field = t.name();
            auto got = readField(findNamed(name), field);
            out_ << "field " << name << " " << field << " = " << (got ? *got : "<none>") << "\n";
        } else if (what == "text") {
            std::string name = t.name();
            auto* o = findNamed(name);
            auto got = o ? glue::shownText(o) : std::nullopt;
            out_ << "text " << name << " = " << (got ? *got : "<none>") << "\n";
        } else {
            fail("print pref|field|text");
        }
        out_.flush();
    } else {
        fail("unknown command '" + cmd + "'");
    }
}

}  // namespace ostrel::app
