#include "app/platform_glue.h"

#include "platform/ads/ads.h"
#include "platform/engine/log.h"
#include "platform/utility/dialogs.h"

namespace ostrel::app::glue {

bool initFrontEnd(bool) { return true; }
void shutdownFrontEnd() {}
bool pumpEvents() { return true; }
void presentFrame() {}
bool saveScreenshot(const std::string&) {
    log::error("screenshots need the drawing module");
    return false;
}
void pointerDown(int, Vec2) {}
void pointerMove(int, Vec2) {}
void pointerUp(int, Vec2) {}
void backKey() {}
void tilt(Vec3) {}
std::optional<Vec2> centerOf(GameObject*) { return std::nullopt; }
GameObject* hitTest(Vec2) { return nullptr; }
bool scrollIntoView(GameObject*) { return false; }
std::optional<std::string> shownText(GameObject*) { return std::nullopt; }
bool typeInto(GameObject*, const std::string&) { return false; }
bool chooseOption(GameObject*, int) { return false; }
std::optional<std::string> openDialogTitle() {
    if (auto* d = utility::Dialogs::current()) return d->title;
    return std::nullopt;
}
bool pressDialogButton(int index) { return utility::Dialogs::press(index); }
bool setAdverts(const std::string& mode) {
    ads::Availability a;
    if (!ads::parseAvailability(mode, a)) return false;
    ads::setAvailability(a);
    return true;
}

}  // namespace ostrel::app::glue
