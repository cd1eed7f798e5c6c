/*
 * Turns a LevelPlan into live game objects in fixed passes: the objects first, then the components
 * on them, then the lists the trigger zones watch, and last the event bindings. Two vectors,
 * objects and comps, run parallel to the plan's own lists, so an index stored in the plan finds
 * its live counterpart. Indexes and names are not checked again here, so the plan must be one the
 * level parser accepted. Handlers hold their targets through Ref and do nothing once a target is
 * gone.
 */
#include "games/puzzle/tricky_quest/tq_build.h"

#include "games/puzzle/frame/scene_kit.h"
#include "games/puzzle/tricky_quest/tk_drag.h"
#include "games/puzzle/tricky_quest/tk_taps.h"
#include "games/puzzle/tricky_quest/tricky_level.h"
#include "platform/l10n/l10n.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "platform/ui/theme.h"

namespace ostrel::tricky {
namespace {

using ui::rectOf;

// A name not listed here, "primary" included, gives Primary.
ui::ButtonStyle styleOf(const std::string& s) {
    if (s == "secondary") return ui::ButtonStyle::Secondary;
    if (s == "accent") return ui::ButtonStyle::Accent;
    if (s == "success") return ui::ButtonStyle::Success;
    if (s == "danger") return ui::ButtonStyle::Danger;
    if (s == "ghost") return ui::ButtonStyle::Ghost;
    return ui::ButtonStyle::Primary;
}

// A term goes through translation and wins over a literal; a literal is shown exactly as the file
// has it.
std::string shownText(const ObjectPlan& o) { return o.term.empty() ? o.literal : l10n::translate(o.term); }

// The parser admits only member0 to member6 under this prefix, so "member3" becomes "Members/m3"
// while "star" becomes "Sprites/star".
std::shared_ptr<render::Sprite> artOf(const std::string& art) {
    if (art.rfind("member", 0) == 0) return puzzle::sprite("Members/m" + art.substr(6));
    return puzzle::sprite("Sprites/" + art);
}

GameObject* makeObject(const ObjectPlan& o, GameObject* parent) {
    GameObject* obj = nullptr;
    switch (o.kind) {
        case ObjectKind::Image: {
            auto sprite = o.art.empty() ? nullptr : artOf(o.art);
            obj = ui::makeImage(parent, o.name, ui::theme().palette.secondary, o.size, o.round);
            auto* img = obj->get<ui::Image>();
            img->sprite = sprite;
            // A colour from the file wins. Without one, a sprite gets white, which keeps its own
            // colours, and an image with no sprite gets the palette's secondary colour.
            img->color = o.color.value_or(sprite ? Color{1, 1, 1, 1} : ui::theme().palette.secondary);
            if (o.oval) img->shape = ui::ImageShape::Ellipse;
            img->raycastTarget = true;
            break;
        }
        case ObjectKind::Text: {
            obj = ui::makeText(parent, o.name, shownText(o), ui::TextStyle::Heading, o.size);
            auto* t = obj->get<ui::Text>();
            // Zero, which the parser refuses as a size=, leaves the Heading style's own size.
            if (o.fontSize) t->fontSize = o.fontSize;
            if (o.color) t->color = *o.color;
            t->bold = o.bold;
            t->raycastTarget = o.tappable;
            break;
        }
        case ObjectKind::Button:
            obj = ui::makeButton(parent, o.name, shownText(o), nullptr, styleOf(o.style), o.size);
            break;
        case ObjectKind::Input: {
            obj = ui::makeTextInput(parent, o.name, l10n::translate(o.term), nullptr, o.size);
            obj->get<ui::TextInput>()->characterLimit = o.limit;
            break;
        }
    }
    rectOf(obj)->setPosition(o.position);
    obj->transform().localRotation = o.rotation;
    // The parser sets tappable when a binding listens for this object's tap, perhaps many lines
    // after the object itself. A button already carries a ui::Button; the other kinds get one
    // here, and its click raises the event that buildLevel binds to.
    if (o.tappable) {
        auto* source = obj->add<TQTapSource>();
        auto* button = obj->get<ui::Button>();
        if (!button) {
            button = obj->add<ui::Button>();
            button->disabledWashOut = 0;
        }
        Ref<TQTapSource> self(source);
        button->onClick = [self] {
            if (TQTapSource* s = self.get()) s->tapped.raise();
        };
    }
    return obj;
}

// Names in a value become the objects they name.
Value resolved(const Value& v, const std::vector<GameObject*>& objects, const LevelPlan& plan) {
    // Works on a copy, so the plan stays unchanged, and appends one object per name in the same
    // order. An unknown name would give index -1 and read far outside the vector; the parser's
    // checkNames rules that out beforehand.
    Value out = v;
    for (auto& name : v.names) out.objects.push_back(objects[size_t(plan.objectIndex(name))]);
    return out;
}

void objectOperation(GameObject* o, ObjectOp op, const std::string& text) {
    switch (op) {
        case ObjectOp::Show: o->setActive(true); break;
        case ObjectOp::Hide: o->setActive(false); break;
        // The object's own Text takes the words; failing that, one found among its children does.
        // With neither, the operation does nothing.
        case ObjectOp::Say:
            if (auto* t = o->get<ui::Text>()) {
                t->text = text;
            } else if (auto* inner = o->getInChildren<ui::Text>(true)) {
                inner->text = text;
            }
            break;
    }
}

// The question on top, the desktop keys under it.
void makeQuestion(const LevelPlan& plan, GameObject* root) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* q = ui::makeText(root, "Question", l10n::translate(plan.question), ui::TextStyle::Heading, {660, 150});
    rectOf(q)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -10});
    q->get<ui::Text>()->color = p.text;
    q->get<ui::Text>()->bold = true;
    if (plan.keys.empty()) return;
    std::string lines;
    for (const std::string& key : plan.keys) {
        // The last branch stands for "facedown", the only other word the parser accepts. A new key
        // word needs its own branch here, or it would show the face-down hint.
        std::string term = key == "shake"    ? "TQ_Keys_Shake"
                           : key == "upside" ? "TQ_Keys_Upside"
                           : key == "left"   ? "TQ_Keys_Left"
                                             : "TQ_Keys_FaceDown";
        lines += (lines.empty() ? "" : "\n") + l10n::translate(term);
    }
    GameObject* k = ui::makeText(root, "Keys", lines, ui::TextStyle::Caption, {640, 36.f * float(plan.keys.size())});
    // The question starts 10 below the top and is 150 high, so it ends at 160; the keys begin 2
    // units under it.
    rectOf(k)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -162});
    k->get<ui::Text>()->color = p.textMuted;
    k->get<ui::Text>()->italic = true;
}

// Returned inactive, so it stays hidden until something activates it. The heading covers 10 to 46
// from the card's top and the body 50 to 170 of its 180, so a taller heading would run into the
// text.
GameObject* makeSolutionCard(const LevelPlan& plan, GameObject* root) {
    const ui::Palette& p = ui::theme().palette;
    GameObject* card = ui::makePanel(root, "mySolution", {660, 180}, ui::PanelStyle::Card);
    rectOf(card)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 8});
    card->get<ui::Image>()->color = p.accent;
    GameObject* head = ui::makeText(card, "SolutionHeading", l10n::translate("TQ_SolutionHeading"), ui::TextStyle::Caption,
                                    {620, 36});
    rectOf(head)->setAnchor({0.5f, 1}).setPivot({0.5f, 1}).setPosition({0, -10});
    head->get<ui::Text>()->bold = true;
    GameObject* body = ui::makeText(card, "SolutionText", l10n::translate(plan.solution), ui::TextStyle::Body, {620, 120});
    rectOf(body)->setAnchor({0.5f, 0}).setPivot({0.5f, 0}).setPosition({0, 10});
    body->get<ui::Text>()->color = p.text;
    card->get<ui::Image>()->raycastTarget = false;
    card->setActive(false);
    return card;
}

}  // namespace

TrickyLevel* buildLevel(const LevelPlan& plan, GameObject* frame, const BuildSounds& sounds) {
    GameObject* root = GameObject::create("TrickyLevel", frame);
    rectOf(root)->stretch();
    auto* level = root->add<TrickyLevel>();
    makeQuestion(plan, root);

    std::vector<GameObject*> objects;
    // A parent's index is always lower than its child's, because the parser accepts only parents
    // declared above, so the parent already exists here.
    for (const ObjectPlan& o : plan.objects)
        objects.push_back(makeObject(o, o.parent < 0 ? root : objects[size_t(o.parent)]));

    std::vector<Component*> comps;
    std::vector<Ref<GameObject>> movers;
    for (const ComponentPlan& c : plan.components) {
        GameObject* o = objects[size_t(c.object)];
        Component* comp = c.block->add(*o);
        // Comparing with comp tells whether this very line added the drag, not an earlier
        // component line on the same object; otherwise the object would join movers twice.
        if (auto* drag = o->get<TrickyQuestUtils::TKDrag>(); drag == comp) {
            drag->pstToGetBack = rectOf(o)->anchoredPosition;
            movers.emplace_back(o);
        }
        if (auto* count = o->get<TrickyQuestUtils::TKTapCount>(); count == comp)
            count->sound = {sounds.source, sounds.tap};
        if (auto* order = o->get<TrickyQuestUtils::TKTapOrder>(); order == comp)
            order->sound = {sounds.source, sounds.tap};
        for (auto& s : c.settings) s.def->apply(*comp, resolved(s.value, objects, plan));
        comps.push_back(comp);
    }
    // Needs its own pass after the loop above: a zone may be declared before some of the draggable
    // objects, and movers is complete only now.
    for (Component* c : comps)
        if (auto* zone = c->gameObject().get<TrickyQuestUtils::TKTrigger>(); zone == c) zone->watch(movers);

    for (const BindingPlan& b : plan.bindings) {
        TKEvent* event = nullptr;
        if (b.source < 0) {
            event = &b.event->of(*level);
        } else if (b.event) {
            event = &b.event->of(*comps[size_t(b.sourceComponent)]);
        } else {
            // A binding with a source object but no event is a tap. The TQTapSource exists because
            // the same binding made the parser mark the object tappable.
            event = &objects[size_t(b.source)]->get<TQTapSource>()->tapped;
        }
        Value arg = resolved(b.arg, objects, plan);
        if (b.objectOp) {
            Ref<GameObject> target(objects[size_t(b.target)]);
            ObjectOp op = b.objectOp->op;
            // Translated once, while the level is built, and captured by value; a later change of
            // language does not reach this handler.
            std::string text = op == ObjectOp::Say ? l10n::translate(arg.text) : std::string();
            event->add([target, op, text] {
                if (GameObject* o = target.get()) objectOperation(o, op, text);
            });
            continue;
        }
        Component* target = b.target < 0 ? static_cast<Component*>(level) : comps[size_t(b.targetComponent)];
        Ref<Component> ref(target);
        // The handler keeps a pointer into the block catalogue, so the catalogue must outlive the
        // level.
        const OperationDef* op = b.operation;
        event->add([ref, op, arg] {
            if (Component* c = ref.get()) op->call(*c, arg);
        });
    }

    if (!plan.solution.empty()) level->mySolution = makeSolutionCard(plan, root);
    return level;
}

}  // namespace ostrel::tricky
