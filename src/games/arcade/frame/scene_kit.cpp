#include "games/arcade/frame/scene_kit.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "core/save/temp_save.h"
#include "games/arcade/frame/end_panel.h"
#include "platform/engine/engine.h"
#include "platform/l10n/l10n.h"
#include "platform/render/camera.h"
#include "platform/render/procedural.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel::arcade {
namespace {

constexpr int kPanelCanvasOrder = 10;
constexpr int kEndCanvasOrder = 20;
constexpr int kLoadingCanvasOrder = 30;
// Behind the instructions' title and "tap to start": keeps light text
// readable over any play field.
constexpr Color kBandColour{0.08f, 0.05f, 0.2f, 0.62f};

// Shows an int in a text whenever it changes (no text work on other frames).
class ScoreDisplay : public Behaviour<ScoreDisplay, "ScoreDisplay"> {
public:
    const int* score = nullptr;
    Ref<ui::Text> text;
    void update() override {
        if (!score || !text || *score == shown_) return;
        shown_ = *score;
        text->text = std::to_string(shown_);
    }
    void onEnable() override { shown_ = kNothingShown; }
    template <class F>
    void fields(F& f) {
        f.refs(text);
    }

private:
    // Not a score any game reaches (a distance game's score may be -1).
    static constexpr int kNothingShown = std::numeric_limits<int>::min();
    int shown_ = kNothingShown;
};

// Breathes a text's alpha so the player's eye goes to it.
class Pulse : public Behaviour<Pulse, "Pulse"> {
public:
    Ref<ui::Text> text;
    float period = 1.4f;  // seconds
    void update() override {
        if (!text) return;
        t_ += Time::unscaledDeltaTime();
        text->color.a = 0.7f + 0.3f * (0.5f + 0.5f * std::cos(t_ * 6.2831853f / period));
    }
    template <class F>
    void fields(F& f) {
        f.refs(text);
    }

private:
    float t_ = 0;
};

// Stars behind the play field drift down at a fraction of the camera's
// climb and wrap around, so height reads as depth.
class StarDrift : public Behaviour<StarDrift, "StarDrift"> {
public:
    float factor = 0.25f;
    float span = 10;  // world units the stars repeat over
    void lateUpdate() override {
        GameObject* cam = gameObject().parent();
        if (!cam) return;
        float y = cam->worldPosition().y * factor;
        float off = std::fmod(y, span);
        // Two copies of the field lie one span apart, so the view is always
        // covered by one of them.
        transform().localPosition.y = -off;
    }
};

std::shared_ptr<render::Sprite> gradientSprite(Color top, Color bottom) {
    return render::Sprite::whole(render::Texture::fromImage(render::verticalGradient(4, 256, top, bottom)), "sky");
}

GameObject* screenCanvas(const std::string& name, int order) { return ui::makeCanvas(name, order); }

}  // namespace

std::shared_ptr<render::Sprite> sprite(const std::string& path) { return Resources::load<render::Sprite>(path); }

std::shared_ptr<render::Sprite> plainSprite() {
    static std::shared_ptr<render::Sprite> plain = render::Sprite::whole(
        render::Texture::fromImage(render::verticalGradient(4, 4, {1, 1, 1, 1}, {1, 1, 1, 1})), "plain");
    return plain;
}

std::shared_ptr<render::Sprite> roundSprite(const std::string& path) {
    static std::unordered_map<std::string, std::shared_ptr<render::Sprite>> cut;
    if (auto it = cut.find(path); it != cut.end()) return it->second;
    auto tex = Resources::load<render::Texture>(path);
    if (!tex) return nullptr;
    // Cut when first drawn: a run that never shows the disc never decodes the photo.
    auto disc = render::Sprite::whole(
        render::Texture::lazy(tex->width(), tex->height(), [tex] { return render::cutToDisc(tex->pixels()); }),
        path + "#round");
    cut[path] = disc;
    return disc;
}

const std::vector<std::shared_ptr<render::Sprite>>& memberDiscs() {
    static std::vector<std::shared_ptr<render::Sprite>> discs;
    if (discs.empty())
        for (int i = 0; i < tempSave::kMemberCount; ++i)
            if (auto s = roundSprite("Members/m" + std::to_string(i))) discs.push_back(s);
    return discs;
}

GameObject* makeCamera(Vec3 position, float halfHeight, SkyLook look) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().localPosition = position;
    auto* c = cam->add<render::Camera>();
    c->orthographicSize = halfHeight;
    c->background = look.bottom;

    // The sky fills the view whatever the aspect (a portrait phone is narrower
    // than 9:16 at most by a little; the sky is twice as wide as tall).
    GameObject* sky = GameObject::create("Sky", cam);
    sky->transform().localPosition = {0, 0, 20};
    auto* sr = sky->add<render::SpriteRenderer>();
    sr->sprite = gradientSprite(look.top, look.bottom);
    sr->size = {halfHeight * 4, halfHeight * 2.2f};
    sr->sortingOrder = -100;
    sr->raycastTarget = false;

    GameObject* stars = GameObject::create("Stars", cam);
    stars->transform().localPosition = {0, 0, 19};
    auto* drift = stars->add<StarDrift>();
    drift->span = halfHeight * 2;
    auto dot = sprite("Sprites/circle");
    // Two copies of one field of stars, one span apart, so the drift wraps.
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < look.stars; ++i) {
            GameObject* st = GameObject::create("Star", stars);
            // A fixed scatter (not the game's random draws).
            float fx = std::fmod(i * 0.6180339f + 0.13f, 1.f), fy = std::fmod(i * 0.4142135f + 0.37f, 1.f);
            st->transform().localPosition = {(fx - 0.5f) * halfHeight * 1.2f,
                                             (fy - 0.5f) * halfHeight * 2 + copy * halfHeight * 2, 0};
            auto* r = st->add<render::SpriteRenderer>();
            r->sprite = dot;
            float size = 0.03f + 0.05f * std::fmod(i * 0.7548776f, 1.f);
            r->size = {size, size};
            r->color = {1, 1, 1, 0.35f + 0.5f * std::fmod(i * 0.5698403f, 1.f)};
            r->sortingOrder = -90;
            r->raycastTarget = false;
        }
    return cam;
}

GameObject* makePregamePanel(const std::string& panelName, const std::string& title, const std::string& howTo,
                             std::shared_ptr<render::Sprite> picture) {
    const auto& t = ui::theme();
    GameObject* panel = screenCanvas(panelName, kPanelCanvasOrder);

    // A soft band behind the title keeps it readable over the play field.
    GameObject* band = ui::makeImage(panel, "TitleBand", kBandColour, {660, 100}, 50);
    ui::rectOf(band)->setAnchor({0.5f, 1}).setPosition({0, -230});
    band->get<ui::Image>()->raycastTarget = false;
    GameObject* titleText = ui::makeText(panel, "Title", title, ui::TextStyle::Title, {640, 90});
    ui::rectOf(titleText)->setAnchor({0.5f, 1}).setPosition({0, -230});
    titleText->get<ui::Text>()->color = t.palette.textOnColor;
    titleText->get<ui::Text>()->bold = true;

    // The card sits under the title and leaves the bottom of the play field,
    // where play begins, in sight.
    float cardHeight = picture ? 360.f : 220.f;
    GameObject* card = ui::makePanel(panel, "HowTo", {600, cardHeight});
    ui::rectOf(card)->setAnchor({0.5f, 1}).setPosition({0, -300 - cardHeight / 2});
    card->get<ui::Image>()->color = {1, 1, 1, 0.96f};
    if (picture) {
        GameObject* pic = ui::makeImage(card, "Picture", picture, {130, 130});
        ui::rectOf(pic)->setAnchor({0.5f, 1}).setPosition({0, -90});
    }
    GameObject* how = ui::makeText(card, "Text", howTo, ui::TextStyle::Body, {540, 170});
    ui::rectOf(how)->setAnchor({0.5f, 0}).setPosition({0, 105});
    how->get<ui::Text>()->bestFit = true;

    // "Tap to start" on the same soft band: the accent colour reads on any
    // sky, the light and warm ones too. Games with a start control hide the
    // band, text and all.
    GameObject* tapBand = ui::makeImage(panel, "TapToStart", kBandColour, {660, 80}, 40);
    ui::rectOf(tapBand)->setAnchor({0.5f, 1}).setPosition({0, -300 - cardHeight - 70});
    tapBand->get<ui::Image>()->raycastTarget = false;
    GameObject* tap = ui::makeText(tapBand, "Text", l10n::translate("Arcade_TapToStart"), ui::TextStyle::Heading,
                                   {620, 70});
    tap->get<ui::Text>()->color = t.palette.accent;
    tap->get<ui::Text>()->bold = true;
    tap->get<ui::Text>()->wrap = false;  // one line on the band, smaller if it must
    tap->add<Pulse>()->text = tap->get<ui::Text>();
    return panel;
}

GameObject* makeLoadingPanel(const std::string& panelName) {
    GameObject* panel = screenCanvas(panelName, kLoadingCanvasOrder);
    ui::makePanel(panel, "Dim", {0, 0}, ui::PanelStyle::Overlay);
    GameObject* txt = ui::makeText(panel, "Text", l10n::translate("Loading"), ui::TextStyle::Heading, {600, 80});
    txt->get<ui::Text>()->color = ui::theme().palette.textOnColor;
    return panel;
}

GameObject* makeScoreDisplay(GameObject* playLayout, const int& score, const std::string& textName) {
    const auto& t = ui::theme();
    GameObject* canvas = GameObject::create("PlayUI", playLayout);
    canvas->add<ui::Canvas>()->sortingOrder = 1;
    GameObject* pill = ui::makeImage(canvas, "ScorePill", Color{1, 1, 1, 0.9f}, {200, 96}, 40);
    ui::rectOf(pill)->setAnchor({0.5f, 1}).setPosition({0, -90});
    pill->get<ui::Image>()->shadowOffset = t.shadowOffset;
    pill->get<ui::Image>()->shadowColor = t.palette.shadow;
    pill->get<ui::Image>()->raycastTarget = false;
    GameObject* txt = ui::makeText(pill, textName, "0", ui::TextStyle::Title, {200, 96});
    txt->get<ui::Text>()->color = t.palette.primary;
    txt->get<ui::Text>()->bold = true;
    auto* d = canvas->add<ScoreDisplay>();
    d->score = &score;
    d->text = txt->get<ui::Text>();
    return txt;
}

GameObject* makeEndPanel(const std::string& panelName, std::function<void()> onReplay, const std::string& replayName) {
    GameObject* canvas = screenCanvas("EndCanvas", kEndCanvasOrder);
    return buildEndGamePanel(canvas, panelName, std::move(onReplay), replayName);
}

}  // namespace ostrel::arcade
