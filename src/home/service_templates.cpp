/*
 * Registers builders that each create a game object, add one service component and return it; the
 * banner's template is registered along with them.
 */
#include "home/service_templates.h"

#include "core/ads/ads_network.h"
#include "home/daily/daily_mission.h"
#include "home/promo/banner.h"
#include "home/promo/my_promotion.h"
#include "platform/engine/engine.h"

namespace ostrel::home {

void registerServiceTemplates() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a second call returns at once and the banner template is
    // not registered again either.
    done = true;
    Resources::registerTemplate(kAdsTemplate, [] {
        GameObject* o = GameObject::create("PRF_Ads");
        o->add<AdsNetwork>();
        return o;
    });
    Resources::registerTemplate(kPromoTemplate, [] {
        GameObject* o = GameObject::create("PRF_Promo");
        o->add<MyPromotion>();
        return o;
    });
    Resources::registerTemplate(kDailyTemplate, [] {
        GameObject* o = GameObject::create("PRF_Daily");
        o->add<DailyMission>();
        return o;
    });
    // The banner that screens outside the home module clone.
    registerBannerTemplate();
}

}  // namespace ostrel::home
