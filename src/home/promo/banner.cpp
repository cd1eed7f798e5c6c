/*
 * Builds the banner's object tree, hands its parts to a MyAd component and leaves the news,
 * promotion and note layers hidden. MyAd switches layers on once it is given an item. The same
 * builder serves direct placement under a parent and the registered template, which is built with
 * no parent.
 */
#include "home/promo/banner.h"

#include "home/promo/my_ad.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::home {

GameObject* buildBanner(GameObject* parent, const std::string& name) {
    const auto& t = ui::theme();
    GameObject* root = GameObject::create(name, parent);
    ui::rectOf(root)->setSize(kBannerSize);
    // Clear, but it catches the tap over the whole strip.
    auto* hit = root->add<ui::Image>();
    hit->color = {1, 1, 1, 0};
    root->add<ui::Button>();

    GameObject* news = ui::makePanel(root, "_BannerNews", {0, 0});
    ui::rectOf(news)->stretch();
    // The layers let taps pass, so that the root's clear image and its button receive them.
    news->get<ui::Image>()->raycastTarget = false;
    // This colour is also the fallback look: MyAd remembers it before the first picture and
    // restores it for items without one.
    GameObject* thumb = ui::makeImage(news, "_NewsThumb", t.palette.backgroundTop, {224, 168}, 18);
    thumb->get<ui::Image>()->raycastTarget = false;
    ui::rectOf(thumb)->setAnchor({0, 0.5f}).setPosition({128, 0});
    GameObject* title = ui::makeText(news, "_NewsTitls", "", ui::TextStyle::Body, {0, 0}, ui::TextAnchor::MiddleLeft);
    // With a centred pivot the thumbnail spans 128 ± 112, so 16 to 240, and the left inset of 258
    // leaves a gap of 18.
    ui::rectOf(title)->stretch(258, 52, 26, 18);
    auto* tt = title->get<ui::Text>();
    tt->rich = false;  // headlines come from outside
    tt->bold = true;
    tt->bestFit = true;
    tt->minSize = 18;
    tt->color = t.palette.text;

    GameObject* game = ui::makeImage(root, "_BannerGame", t.palette.secondary, {0, 0}, t.cornerRadius);
    ui::rectOf(game)->stretch();
    game->get<ui::Image>()->raycastTarget = false;

    GameObject* note = ui::makeImage(root, "_BannerNote", t.palette.accent, {300, 40}, 20);
    note->get<ui::Image>()->raycastTarget = false;
    ui::rectOf(note)->setAnchor({1, 1}).setPivot({1, 1}).setPosition({-14, -12});
    // MyAd::setNote finds this label by the name "Text"; under another name the note would appear
    // without its wording.
    GameObject* noteText = ui::makeText(note, "Text", "", ui::TextStyle::Caption, {0, 0});
    ui::rectOf(noteText)->stretch(10, 2, 10, 2);
    noteText->get<ui::Text>()->bold = true;
    noteText->get<ui::Text>()->fontSize = 20;
    noteText->get<ui::Text>()->wrap = false;
    noteText->get<ui::Text>()->bestFit = true;
    noteText->get<ui::Text>()->color = t.palette.text;

    // MyAd's awake looks for the button on this same object, so the button is added first.
    auto* ad = root->add<MyAd>();
    ad->bannerNews = news;
    ad->newsThumb = thumb->get<ui::Image>();
    ad->newsTitls = title->get<ui::Text>();
    ad->bannerGame = game->get<ui::Image>();
    ad->bannerNote = note;
    news->setActive(false);
    game->setActive(false);
    note->setActive(false);
    return root;
}

void registerBannerTemplate() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::registerTemplate(kBannerTemplate, [] { return buildBanner(nullptr); });
}

}  // namespace ostrel::home
