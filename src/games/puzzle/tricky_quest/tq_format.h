// The Tricky Quest level file, as a designer writes it by hand: one
// packaged text per level ("TrickQuest/Tricky0" .. "Tricky40"), one
// statement a line, `#` at the start of a word starting a comment, values
// with spaces in double quotes:
//
//   level     question=TQ_Q3 solution=TQ_S3 keys=shake
//   object    Cup image art=circle x=0 y=-80 w=160 h=160 color=#ff4f8b
//   object    Count text say="0" x=0 y=200 size=60
//   object    Done button label=TQ_Done x=0 y=-300 w=260 h=96
//   component Cup TKTapCount _TargetAmount=12 theTalk=Count
//   on level._EVWhenStart -> Cup.ResetAtStart
//   on Cup.tap -> Cup.ATap
//   on Cup._EVTrick -> Cup.MakeWrongCount
//   on Done.tap -> Cup.ClickDone
//   on Cup._EVComplete -> level.CompleteTheRound 0.5
//   on Cup._EVWrong -> level.AWrongAction
//   solve     tap Cup 12
//   solve     tap Done
//
// level:     question= the term of the question on top; solution= the term
//            of the answer the help sells (no solution: no help);
//            keys= shake, upside, left, facedown (one or more, separated
//            by commas): the desktop keys that stand in for the phone's
//            motion, a line each under the question.
// object:    NAME KIND, KIND one of image, text, button, input; then
//            x= y= (canvas units from the centre of the play frame, y up),
//            w= h=, rot= (degrees), parent= (an earlier object),
//            hidden=true. image: art= (a sprite: circle, coin, diamond,
//            heart, note, orb, planet, ring, ship, square, star, star_empty,
//            triangle, or member0 .. member6), color=#rrggbb[aa], round=
//            (corner radius), oval=true. text: text= (a term) or say= (as
//            written), size=, color=, bold=true. button: label= (a term),
//            style= primary | secondary | accent | success | danger | ghost.
//            input: hint= (a term), limit= (characters).
// component: OBJECT TYPE then the block's settings (tq_blocks.cpp).
// on:        SOURCE.EVENT -> TARGET.OPERATION [ARGUMENT]. "level" is the
//            root (events _EVWhenStart, _EVWhenComplete; operations
//            CompleteTheRound SECONDS, AWrongAction). Every object has the
//            event "tap" and the operations show, hide, say TERM.
// solve:     the way through, played by the tests: tap OBJ [TIMES],
//            hold OBJ SECONDS, down OBJ and up OBJ (a finger that stays
//            down between), drag OBJ ONTO, dragby OBJ DX DY (canvas units,
//            y down), drag2 OBJ ONTO OBJ ONTO (two fingers at once), press2
//            HELD TAPPED (hold one, tap the other), shake, turn X Y Z
//            SECONDS (then upright again), tilt X Y Z (kept), type INPUT
//            TEXT, wait SECONDS.
//
// A file that breaks a rule is refused with its line and what is wrong.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/puzzle/tricky_quest/tq_blocks.h"

namespace ostrel::tricky {

enum class ObjectKind { Image, Text, Button, Input };

struct ObjectPlan {
    std::string name;
    ObjectKind kind = ObjectKind::Image;
    int parent = -1;  // index of an earlier object; -1: the level root
    Vec2 position, size{120, 120};
    float rotation = 0;
    bool hidden = false;
    std::string art;        // image
    std::optional<Color> color;
    float round = 0;
    bool oval = false;
    std::string term, literal;  // text (term or literal), button label, input hint
    int fontSize = 0;           // 0: the kind's default
    bool bold = false;
    std::string style;          // button
    int limit = 0;              // input
    bool tappable = false;      // some binding listens to its taps
    int line = 0;
};

struct ComponentPlan {
    int object = 0;
    const BlockDef* block = nullptr;
    struct Setting {
        const SettingDef* def;
        Value value;
    };
    std::vector<Setting> settings;
    int line = 0;
};

// One end of a binding: the level root (object -1) or an object, with the
// component that owns the event or operation (none for the object's own).
struct BindingPlan {
    int source = -1;
    int sourceComponent = -1;      // index into LevelPlan::components; -1: the root, or the object's tap
    const EventDef* event = nullptr;  // null: the object's tap
    int target = -1;
    int targetComponent = -1;      // -1 with an object target: an object operation
    const OperationDef* operation = nullptr;
    const ObjectOpDef* objectOp = nullptr;
    Value arg;
    int line = 0;
};

struct SolveStep {
    std::string action;
    std::vector<std::string> args;
    int line = 0;
};

struct LevelPlan {
    std::string question, solution;
    std::vector<std::string> keys;
    std::vector<ObjectPlan> objects;
    std::vector<ComponentPlan> components;
    std::vector<BindingPlan> bindings;
    std::vector<SolveStep> solve;
    int objectIndex(std::string_view name) const;
};

struct LevelLoad {
    std::optional<LevelPlan> level;
    std::string error;  // "<source>, line N: what is wrong" when refused
};

// Reads and checks one level file; `source` names it in the error.
LevelLoad parseLevel(std::string_view text, const std::string& source);
// The packaged level n ("TrickQuest/Tricky" + n).
std::string levelResource(int n);
LevelLoad loadLevel(int n);

}  // namespace ostrel::tricky
