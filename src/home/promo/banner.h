// The banner's look: a 648 × 200 strip (MyAd on the object "MyAd") with the
// news layout (thumbnail and headline), the promotion picture and a small
// note label in the corner. Screens outside the home module (the
// end-of-game panel) clone it from the template kBannerTemplate.
#pragma once
#include <string>

#include "platform/engine/types.h"

namespace ostrel {
class GameObject;
}

namespace ostrel::home {

inline const std::string kBannerTemplate = "UI/MyAd";
inline constexpr Vec2 kBannerSize{648, 200};

GameObject* buildBanner(GameObject* parent, const std::string& name = "MyAd");
// Registers kBannerTemplate (once; later calls do nothing).
void registerBannerTemplate();

}  // namespace ostrel::home
