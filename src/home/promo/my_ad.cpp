#include "home/promo/my_ad.h"

#include "core/save/temp_save.h"
#include "home/promo/my_promotion.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/utility/browser.h"

namespace ostrel {
namespace {
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
// An empty banner lets taps through to what lies under it.
void catchTaps(GameObject& banner, bool on) {
    if (auto* hit = banner.get<ui::Image>()) hit->raycastTarget = on;
}
}  // namespace

void MyAd::awake() {
    // Set here rather than by the builder, so copies of a banner call
    // their own component.
    if (auto* b = gameObject().get<ui::Button>()) b->onClick = [this] { pickMe(); };
}

void MyAd::onEnable() {
    clear();
    // Asked from the sequence, not here: a banner that is built and hidden
    // again in the same frame (scene set-up) never shows, so it takes no item.
    startSequence(askForItem());
}

Task MyAd::askForItem() {
    co_await nextFrame();
    if (GameObject* service = World::get().find(tempSave::promoObjectName))
        if (auto* promo = service->get<MyPromotion>()) promo->CallToShowPromotion(this);
}

void MyAd::clear() {
    myURL.clear();
    iHaveLink = false;
    shownKind = "none";
    catchTaps(gameObject(), false);
    if (bannerGame) show(&bannerGame->gameObject(), false);
    show(bannerNews.get(), false);
    show(bannerNote.get(), false);
}

void MyAd::setNote(const std::string& text) {
    if (!bannerNote) return;
    if (GameObject* t = bannerNote->findDeep("Text"))
        if (auto* label = t->get<ui::Text>()) label->text = text;
    bannerNote->setActive(true);
}

void MyAd::ShowTheCross(std::shared_ptr<render::Sprite> thePhoto, const std::string& theLink) {
    if (bannerGame) {
        showPicture(bannerGame.get(), builtGame_, std::move(thePhoto));
        bannerGame->gameObject().setActive(true);
    }
    setNote("FREE TAMBORIL GAME");
    myURL = theLink;
    iHaveLink = true;
    shownKind = "cross";
    catchTaps(gameObject(), true);
}

void MyAd::ShowTheNews(std::shared_ptr<render::Sprite> thePhoto, const std::string& theTit,
                       const std::string& theLink) {
    show(bannerNews.get(), true);
    if (newsThumb) showPicture(newsThumb.get(), builtThumb_, std::move(thePhoto));
    if (newsTitls) newsTitls->text = theTit;
    setNote("TAMBORIL NEWS");
    myURL = theLink;
    iHaveLink = true;
    shownKind = "news";
    catchTaps(gameObject(), true);
}

// An item without a picture (still loading, or failed) shows the banner's
// own picture, never the one of the item before.
void MyAd::showPicture(ui::Image* image, Look& built, std::shared_ptr<render::Sprite> photo) {
    if (!built.kept) built = {true, image->sprite, image->color};  // still as built: nothing has shown yet
    if (photo) {
        image->sprite = std::move(photo);
        image->color = {1, 1, 1, 1};
    } else {
        image->sprite = built.sprite;
        image->color = built.color;
    }
}

void MyAd::pickMe() {
    if (myURL.size() <= 10) return;
    // The news site's own pages stay in the app; the browser functions open
    // http and https addresses only.
    const std::string site = services::newsSite();
    const bool onSite = myURL == site || myURL.rfind(site + "/", 0) == 0;
    if (onSite)
        utility::openInAppBrowser(myURL);
    else
        utility::openInSystemBrowser(myURL);
}

}  // namespace ostrel
