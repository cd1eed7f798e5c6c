// Builds the daily-mission dialog of the home screen under its canvas, with
// DailyDisplay on the dialog's container ("myContainer"), and hands it to
// the home screen. The badge ("hIndi" with "hRemain") is the main screen's.
#pragma once

namespace ostrel {
class GameObject;
class HomeControl;
}  // namespace ostrel

namespace ostrel::home {

void buildDailyDialog(GameObject* canvas, HomeControl* hc);

}  // namespace ostrel::home
