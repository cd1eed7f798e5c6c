/*
 * Describes the Tricky Quest blocks as data, so that a level can create, set up and connect them
 * by name. Each BlockDef holds a type name, a function that adds the component, and lists of
 * settings, events and operations. An argument goes from text through parseValue into a Value of
 * the declared kind, which the entry's function then applies to the component. parseValue fills
 * only the names of objects; the setters read v.objects, so the names must be resolved between the
 * two steps. The level's root and the operations on plain objects have tables of their own.
 */
#include "games/puzzle/tricky_quest/tq_blocks.h"

#include <charconv>

#include "games/puzzle/tricky_quest/tk_drag.h"
#include "games/puzzle/tricky_quest/tk_logic.h"
#include "games/puzzle/tricky_quest/tk_motion.h"
#include "games/puzzle/tricky_quest/tk_taps.h"
#include "games/puzzle/tricky_quest/tricky_level.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace ostrel::tricky {

using namespace TrickyQuestUtils;

// The phrases are worded to end the message of parseValue, as in "'abc' is not a whole number".
const char* nameOf(ValueKind k) {
    switch (k) {
        case ValueKind::None: return "nothing";
        case ValueKind::Bool: return "true or false";
        case ValueKind::Int: return "a whole number";
        case ValueKind::Float: return "a number";
        case ValueKind::Pair: return "two numbers x,y";
        case ValueKind::Text: return "a text";
        case ValueKind::Object: return "an object's name";
        case ValueKind::Objects: return "object names separated by commas";
    }
    return "?";
}

namespace {

// Accepts the text only if all of it is one number. std::from_chars skips no leading spaces, takes
// no plus sign and ignores the locale, so " 1", "+1" and "1,5" all fail.
bool number(std::string_view s, float& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    // The second test refuses trailing characters: "1.5x" parses as 1.5 but stops before the x.
    return r.ec == std::errc() && r.ptr == end;
}

// Keeps empty parts and trims nothing: "a,,b" gives three parts, the middle one empty, and an
// empty text gives one empty part. parseValue relies on this to notice a missing name.
std::vector<std::string> splitCommas(std::string_view s) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        size_t at = s.find(',', from);
        out.emplace_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

// Typed helpers for the catalogue below.
template <class C>
C& as(Component& c) {
    // The cast is not checked at run time. The component must really be a C, which holds as long
    // as an entry's functions get only components made by the same entry's adder.
    return static_cast<C&>(c);
}
// The class is fixed by the template argument, so the table can hold one kind of function for all
// the blocks.
template <class C>
std::function<Component*(GameObject&)> adder() {
    return [](GameObject& o) -> Component* { return o.add<C>(); };
}
// The member pointer is a template argument too, so each event gets a plain function of its own
// that returns a reference to the live event, to which listeners can be added.
template <class C, TKEvent C::*E>
TKEvent& eventOf(Component& c) {
    return as<C>(c).*E;
}

}  // namespace

// Gives the value, or nullopt with the reason in why. On success why is left as it was, so it
// means something only after a failure.
std::optional<Value> parseValue(ValueKind k, std::string_view text, std::string& why) {
    Value v;
    switch (k) {
        case ValueKind::None:
            if (!text.empty()) {
                why = "takes no argument";
                return std::nullopt;
            }
            return v;
        case ValueKind::Bool:
            // Only these two spellings count; "True" or "1" leads to the message at the end.
            if (text == "true" || text == "false") {
                v.b = text == "true";
                return v;
            }
            break;
        case ValueKind::Int: {
            const char* end = text.data() + text.size();
            // "12" is taken whole, "12.5" stops at the point and is refused, and a number too
            // large for the type fails through r.ec.
            auto r = std::from_chars(text.data(), end, v.i);
            if (!text.empty() && r.ec == std::errc() && r.ptr == end) return v;
            break;
        }
        case ValueKind::Float:
            if (number(text, v.f)) return v;
            break;
        case ValueKind::Pair: {
            auto parts = splitCommas(text);
            // "30,-4.5" gives x 30 and y -4.5. "1,2,3" has three parts and is refused, and so is
            // "1, 2", because of the space before the 2.
            if (parts.size() == 2 && number(parts[0], v.pair.x) && number(parts[1], v.pair.y)) return v;
            break;
        }
        case ValueKind::Text:
            // Any text will do, even an empty one, and its commas and spaces are kept.
            v.text = std::string(text);
            return v;
        case ValueKind::Object:
        case ValueKind::Objects:
            v.names = splitCommas(text);
            // Both object kinds need every name to be non-empty, so "a," is refused here with a
            // reason of its own.
            for (auto& n : v.names)
                if (n.empty()) {
                    why = "an empty object name";
                    return std::nullopt;
                }
            // A single object must be exactly one name: "a,b" is fine for Objects but goes on to
            // the message below for Object.
            if (k == ValueKind::Object && v.names.size() != 1) break;
            return v;
    }
    // Shared by each case that left the switch with break; the cases with a reason of their own
    // have returned already.
    why = "'" + std::string(text) + "' is not " + nameOf(k);
    return std::nullopt;
}

// A linear search with an exact, case-sensitive match, like the two lookups after it. The pointer
// leads into this BlockDef's own list, so it is good only as long as the definition lives.
const SettingDef* BlockDef::setting(std::string_view name) const {
    for (auto& s : settings)
        if (name == s.name) return &s;
    return nullptr;
}
const EventDef* BlockDef::event(std::string_view name) const {
    for (auto& e : events)
        if (name == e.name) return &e;
    return nullptr;
}
const OperationDef* BlockDef::operation(std::string_view name) const {
    for (auto& o : operations)
        if (name == o.name) return &o;
    return nullptr;
}

namespace {
// Null when no object was given; the callers below pass the null on or test for it.
GameObject* firstObject(const Value& v) { return v.objects.empty() ? nullptr : v.objects[0]; }
template <class T>
std::vector<Ref<T>> refsOf(const Value& v) {
    // Keeps the order and the length of the list. An object without a T becomes an empty Ref and
    // is not dropped, so TKTapOrder's sequence keeps its places, and a TKMultiDrag with such an
    // item never becomes draggable.
    std::vector<Ref<T>> out;
    for (GameObject* o : v.objects) {
        // A GameObject is taken as it is, while any other T is a component to be looked up on the
        // object.
        if constexpr (std::is_same_v<T, GameObject>)
            out.emplace_back(o);
        else
            out.emplace_back(o ? o->get<T>() : nullptr);
    }
    return out;
}
using K = ValueKind;
}  // namespace

const std::vector<BlockDef>& blocks() {
    // Built once, on the first call, and shared from then on. The parts of an entry go by
    // position: type, adder, settings, events, operations; an empty {} holds the place of a list
    // with nothing in it. The quoted names are what the lookups match, and some differ from the
    // C++ members, as _SucessTap does from sucessTap, so renaming a member does not change them
    // but editing a string does.
    static const std::vector<BlockDef> all = {
        {"TKConditionTap",
         adder<TKConditionTap>(),
         {{"myConditionMet", K::Bool, [](Component& c, const Value& v) { as<TKConditionTap>(c).myConditionMet = v.b; }}},
         {{"_SucessTap", eventOf<TKConditionTap, &TKConditionTap::sucessTap>},
          {"_FailTap", eventOf<TKConditionTap, &TKConditionTap::failTap>}},
         {{"ChangeCondi", K::Bool, [](Component& c, const Value& v) { as<TKConditionTap>(c).ChangeCondi(v.b); }},
          {"TapMe", K::None, [](Component& c, const Value&) { as<TKConditionTap>(c).TapMe(); }}}},
        {"TKDrag",
         adder<TKDrag>(),
         {{"dragAble", K::Bool, [](Component& c, const Value& v) { as<TKDrag>(c).dragAble = v.b; }},
          {"backToLast", K::Bool, [](Component& c, const Value& v) { as<TKDrag>(c).backToLast = v.b; }},
          {"hMoveOnly", K::Bool, [](Component& c, const Value& v) { as<TKDrag>(c).hMoveOnly = v.b; }},
          {"vMoveOnly", K::Bool, [](Component& c, const Value& v) { as<TKDrag>(c).vMoveOnly = v.b; }},
          {"toANewPosi", K::Bool, [](Component& c, const Value& v) { as<TKDrag>(c).toANewPosi = v.b; }},
          {"theNewPosi", K::Pair, [](Component& c, const Value& v) { as<TKDrag>(c).theNewPosi = v.pair; }},
          {"pstToGetBack", K::Pair, [](Component& c, const Value& v) { as<TKDrag>(c).pstToGetBack = v.pair; }}},
         {{"_EventReach", eventOf<TKDrag, &TKDrag::eventReach>},
          {"_EventNotReach", eventOf<TKDrag, &TKDrag::eventNotReach>}},
         {{"ChangeDragable", K::Bool, [](Component& c, const Value& v) { as<TKDrag>(c).ChangeDragable(v.b); }}}},
        {"TKInput",
         adder<TKInput>(),
         {{"theIP", K::Object,
           [](Component& c, const Value& v) {
               GameObject* o = firstObject(v);
               // An object without a text input leaves the Ref empty, and ClickSubmit then raises
               // the wrong event whatever the answer.
               as<TKInput>(c).theIP = o ? o->get<ui::TextInput>() : nullptr;
           }},
          {"theRes", K::Text, [](Component& c, const Value& v) { as<TKInput>(c).theRes = v.text; }}},
         {{"_EVComplete", eventOf<TKInput, &TKInput::evComplete>}, {"_EVWrong", eventOf<TKInput, &TKInput::evWrong>}},
         {{"ClickSubmit", K::None, [](Component& c, const Value&) { as<TKInput>(c).ClickSubmit(); }}}},
        {"TKMultiCondition",
         adder<TKMultiCondition>(),
         {{"_AmountOfCondi", K::Int, [](Component& c, const Value& v) { as<TKMultiCondition>(c).amountOfCondi = v.i; }},
          {"callSuccessImmediately", K::Bool,
           [](Component& c, const Value& v) { as<TKMultiCondition>(c).callSuccessImmediately = v.b; }}},
         {{"_EVSucces", eventOf<TKMultiCondition, &TKMultiCondition::evSucces>},
          {"_EVFail", eventOf<TKMultiCondition, &TKMultiCondition::evFail>}},
         {{"ResetCount", K::None, [](Component& c, const Value&) { as<TKMultiCondition>(c).ResetCount(); }},
          {"MoreCondiMet", K::None, [](Component& c, const Value&) { as<TKMultiCondition>(c).MoreCondiMet(); }},
          {"CheckTheCondi", K::None, [](Component& c, const Value&) { as<TKMultiCondition>(c).CheckTheCondi(); }}}},
        {"TKMultiDrag",
         adder<TKMultiDrag>(),
         {{"myItems", K::Objects, [](Component& c, const Value& v) { as<TKMultiDrag>(c).myItems = refsOf<TKDrag>(v); }},
          {"onlyMoveWhenAllTouch", K::Bool,
           [](Component& c, const Value& v) { as<TKMultiDrag>(c).onlyMoveWhenAllTouch = v.b; }}},
         {},
         {{"ResetIt", K::None, [](Component& c, const Value&) { as<TKMultiDrag>(c).ResetIt(); }}}},
        {"TKRotation",
         adder<TKRotation>(),
         {{"INeedToCheck", K::Int, [](Component& c, const Value& v) { as<TKRotation>(c).INeedToCheck = v.i; }},
          {"needCheckRotation", K::Bool,
           [](Component& c, const Value& v) { as<TKRotation>(c).needCheckRotation = v.b; }}},
         {{"_TriggerUpsideDown", eventOf<TKRotation, &TKRotation::triggerUpsideDown>},
          {"_Trigger90CCW", eventOf<TKRotation, &TKRotation::trigger90CCW>},
          {"_TriggerFaceDown", eventOf<TKRotation, &TKRotation::triggerFaceDown>},
          {"_TriggerNormal", eventOf<TKRotation, &TKRotation::triggerNormal>}},
         {{"ChangeNeedCheck", K::Bool, [](Component& c, const Value& v) { as<TKRotation>(c).ChangeNeedCheck(v.b); }}}},
        {"TKShake",
         adder<TKShake>(),
         {{"delayToReEnable", K::Float, [](Component& c, const Value& v) { as<TKShake>(c).delayToReEnable = v.f; }},
          {"conditionMeet", K::Bool, [](Component& c, const Value& v) { as<TKShake>(c).conditionMeet = v.b; }}},
         {{"_EVShakeDetect", eventOf<TKShake, &TKShake::evShakeDetect>},
          {"_EVCondiShakeSuccess", eventOf<TKShake, &TKShake::evCondiShakeSuccess>},
          {"_EVCondiShakeFalse", eventOf<TKShake, &TKShake::evCondiShakeFalse>}},
         {{"ChangeMeetCondition", K::Bool,
           [](Component& c, const Value& v) { as<TKShake>(c).ChangeMeetCondition(v.b); }},
          {"CheckShakeWithCondi", K::None, [](Component& c, const Value&) { as<TKShake>(c).CheckShakeWithCondi(); }},
          {"CallActiveShadetec", K::Bool, [](Component& c, const Value& v) { as<TKShake>(c).CallActiveShadetec(v.b); }}}},
        {"TKTapCount",
         adder<TKTapCount>(),
         {{"_TargetAmount", K::Int, [](Component& c, const Value& v) { as<TKTapCount>(c).targetAmount = v.i; }},
          {"theTalk", K::Object,
           [](Component& c, const Value& v) {
               GameObject* o = firstObject(v);
               // Without a text component the Ref is empty, and the counter works on without
               // showing its caption.
               as<TKTapCount>(c).theTalk = o ? o->get<ui::Text>() : nullptr;
           }}},
         {{"_EVTrick", eventOf<TKTapCount, &TKTapCount::evTrick>},
          {"_EVWrong", eventOf<TKTapCount, &TKTapCount::evWrong>},
          {"_EVComplete", eventOf<TKTapCount, &TKTapCount::evComplete>}},
         {{"ResetAtStart", K::None, [](Component& c, const Value&) { as<TKTapCount>(c).ResetAtStart(); }},
          {"ATap", K::None, [](Component& c, const Value&) { as<TKTapCount>(c).ATap(); }},
          {"MakeWrongCount", K::None, [](Component& c, const Value&) { as<TKTapCount>(c).MakeWrongCount(); }},
          {"ClickDone", K::None, [](Component& c, const Value&) { as<TKTapCount>(c).ClickDone(); }}}},
        {"TKTapOrder",
         adder<TKTapOrder>(),
         {{"_CorrectOrder", K::Objects,
           [](Component& c, const Value& v) { as<TKTapOrder>(c).correctOrder = refsOf<GameObject>(v); }},
          {"stillShowTheTapped", K::Bool,
           [](Component& c, const Value& v) { as<TKTapOrder>(c).stillShowTheTapped = v.b; }}},
         {{"_EVComplete", eventOf<TKTapOrder, &TKTapOrder::evComplete>},
          {"_EVAWrong", eventOf<TKTapOrder, &TKTapOrder::evaWrong>}},
         {{"ResetIt", K::None, [](Component& c, const Value&) { as<TKTapOrder>(c).ResetIt(); }},
          {"anObjectTapped", K::Object,
           [](Component& c, const Value& v) { as<TKTapOrder>(c).anObjectTapped(firstObject(v)); }}}},
        {"TKTouching",
         adder<TKTouching>(),
         {},
         {{"_EVMouseDown", eventOf<TKTouching, &TKTouching::evMouseDown>},
          {"_EVMouseUp", eventOf<TKTouching, &TKTouching::evMouseUp>}},
         {}},
        {"TKTrigger",
         adder<TKTrigger>(),
         {{"correctOnes", K::Objects,
           [](Component& c, const Value& v) { as<TKTrigger>(c).correctOnes = refsOf<GameObject>(v); }},
          {"hideReached", K::Bool, [](Component& c, const Value& v) { as<TKTrigger>(c).hideReached = v.b; }}},
         {{"_EVEnterCorrect", eventOf<TKTrigger, &TKTrigger::evEnterCorrect>},
          {"_EVEnterWrong", eventOf<TKTrigger, &TKTrigger::evEnterWrong>},
          {"_EVExitCorrect", eventOf<TKTrigger, &TKTrigger::evExitCorrect>},
          {"_EVExitWrong", eventOf<TKTrigger, &TKTrigger::evExitWrong>}},
         {}},
    };
    return all;
}

// Finds a block by its exact type name, or gives null. The pointer stays good for the rest of the
// run, since the list is static and constant.
const BlockDef* findBlock(std::string_view type) {
    for (auto& b : blocks())
        if (type == b.type) return &b;
    return nullptr;
}

// The level's own component, described in the same form as a block but kept out of blocks(), so
// findBlock gives null for "TrickyLevel". It has no settings, only events and operations.
const BlockDef& levelRootBlock() {
    static const BlockDef root = {
        "TrickyLevel",
        adder<TrickyLevel>(),
        {},
        {{"_EVWhenStart", eventOf<TrickyLevel, &TrickyLevel::evWhenStart>},
         {"_EVWhenComplete", eventOf<TrickyLevel, &TrickyLevel::evWhenComplete>}},
        {{"CompleteTheRound", K::Float, [](Component& c, const Value& v) { as<TrickyLevel>(c).CompleteTheRound(v.f); }},
         {"AWrongAction", K::None, [](Component& c, const Value&) { as<TrickyLevel>(c).AWrongAction(); }}}};
    return root;
}

// Operations that belong to any object and not to a block. An entry holds no function, only the
// argument kind and an ObjectOp value, so carrying it out is up to the code that reads the table.
const std::vector<ObjectOpDef>& objectOperations() {
    static const std::vector<ObjectOpDef> ops = {
        {"show", K::None, ObjectOp::Show}, {"hide", K::None, ObjectOp::Hide}, {"say", K::Text, ObjectOp::Say}};
    return ops;
}

// Gives null for an unknown name, so a caller can tell these operations from others by asking
// here.
const ObjectOpDef* findObjectOperation(std::string_view name) {
    for (auto& o : objectOperations())
        if (name == o.name) return &o;
    return nullptr;
}

}  // namespace ostrel::tricky
