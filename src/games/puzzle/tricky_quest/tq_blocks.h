// The catalogue of Tricky Quest blocks as a level file names them: for each
// block type its settings, its events and its operations, with the kind of
// value each takes. The level loader checks a file against it; the level
// builder adds the components, applies the settings and binds the events
// through it. The object kinds' own event ("tap") and operations ("show",
// "hide", "say") and the level root's are listed here as well.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/puzzle/tricky_quest/tk_event.h"
#include "platform/engine/engine.h"

namespace ostrel::tricky {

using TrickyQuestUtils::TKEvent;

enum class ValueKind { None, Bool, Int, Float, Pair, Text, Object, Objects };
const char* nameOf(ValueKind k);

// A setting's or argument's value, parsed; objects are resolved by the builder.
struct Value {
    bool b = false;
    int i = 0;
    float f = 0;
    Vec2 pair;
    std::string text;
    std::vector<std::string> names;  // Object (one) and Objects
    std::vector<GameObject*> objects;
};

// Parses text as a value of kind k (objects by name only); the reason on failure.
std::optional<Value> parseValue(ValueKind k, std::string_view text, std::string& why);

struct SettingDef {
    const char* name;
    ValueKind kind;
    std::function<void(Component&, const Value&)> apply;
};
struct EventDef {
    const char* name;
    TKEvent& (*of)(Component&);
};
struct OperationDef {
    const char* name;
    ValueKind arg;
    std::function<void(Component&, const Value&)> call;
};
struct BlockDef {
    const char* type;
    std::function<Component*(GameObject&)> add;
    std::vector<SettingDef> settings;
    std::vector<EventDef> events;
    std::vector<OperationDef> operations;

    const SettingDef* setting(std::string_view name) const;
    const EventDef* event(std::string_view name) const;
    const OperationDef* operation(std::string_view name) const;
};

const std::vector<BlockDef>& blocks();
const BlockDef* findBlock(std::string_view type);

// The level root (named "level" in a file): the TrickyLevel's events and operations.
const BlockDef& levelRootBlock();

// Operations every object of a level has.
enum class ObjectOp { Show, Hide, Say };
struct ObjectOpDef {
    const char* name;
    ValueKind arg;
    ObjectOp op;
};
const std::vector<ObjectOpDef>& objectOperations();
const ObjectOpDef* findObjectOperation(std::string_view name);
// The event every object has: a tap on it.
constexpr const char* kTapEvent = "tap";

}  // namespace ostrel::tricky
