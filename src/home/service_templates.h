// The templates of the three persistent service objects that the home
// screen creates once a run: adverts, cross-promotion and daily missions.
// Each feature adds its component to its template's builder as it lands.
#pragma once
#include <string>

namespace ostrel::home {

inline const std::string kAdsTemplate = "Services/Adnetworks";
inline const std::string kPromoTemplate = "Services/MyPROMO";
inline const std::string kDailyTemplate = "Services/DailyMissions";

// Registers the three templates (once; later calls do nothing).
void registerServiceTemplates();

}  // namespace ostrel::home
