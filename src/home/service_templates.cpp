#include "home/service_templates.h"

#include "core/ads/ads_network.h"
#include "platform/engine/engine.h"

namespace ostrel::home {

void registerServiceTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::registerTemplate(kAdsTemplate, [] {
        GameObject* o = GameObject::create("PRF_Ads");
        o->add<AdsNetwork>();
        return o;
    });
    // The cross-promotion and daily-mission components come with their
    // features; until then the objects exist without them.
    Resources::registerTemplate(kPromoTemplate, [] { return GameObject::create("PRF_Promo"); });
    Resources::registerTemplate(kDailyTemplate, [] { return GameObject::create("PRF_Daily"); });
}

}  // namespace ostrel::home
