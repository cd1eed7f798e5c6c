// The app's look: one palette, one corner radius, one set of type sizes,
// and builders that every scene uses for its panels, buttons, texts and
// images, so the home screen, the games and the dialogs look like one app.
//
//   GameObject* canvas = ui::makeCanvas("Canvas");
//   GameObject* card = ui::makePanel(canvas, "_Pregame", {640, 520});
//   ui::makeText(card, "Title", "Ready?", ui::TextStyle::Title);
//   ui::makeButton(card, "StartGame()", "Play", [this] { startGame(); });
//
// Builders create objects centred in their parent; place them further with
// ui::rectOf(obj)->setAnchor(...).setPosition(...).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"

namespace ostrel::ui {

struct Palette {
    Color primary = Color::rgba8(255, 79, 139);       // candy pink
    Color primaryDark = Color::rgba8(214, 52, 110);
    Color secondary = Color::rgba8(124, 92, 255);     // violet
    Color secondaryDark = Color::rgba8(93, 66, 214);
    Color accent = Color::rgba8(255, 201, 60);        // sunshine
    Color accentDark = Color::rgba8(230, 160, 20);
    Color success = Color::rgba8(46, 196, 166);       // mint
    Color danger = Color::rgba8(255, 90, 95);
    Color background = Color::rgba8(255, 244, 250);
    Color backgroundTop = Color::rgba8(232, 226, 255);
    Color surface = Color::rgba8(255, 255, 255);
    Color surfaceAlt = Color::rgba8(247, 241, 255);
    Color text = Color::rgba8(43, 35, 80);            // deep indigo
    Color textMuted = Color::rgba8(122, 115, 150);
    Color textOnColor = Color::rgba8(255, 255, 255);
    Color outline = Color::rgba8(235, 221, 242);
    Color shadow{0.17f, 0.1f, 0.35f, 0.16f};
};

enum class ButtonStyle { Primary, Secondary, Accent, Success, Danger, Ghost };
enum class PanelStyle { Card, Tinted, Sheet, Overlay };
enum class TextStyle { Title, Heading, Body, Caption, Button };

struct Theme {
    Palette palette;
    float cornerRadius = 28;   // cards and panels
    float buttonRadius = 24;
    float buttonHeight = 96;
    float buttonWidth = 360;
    float shadowOffset = 6;
    int titleSize = 56, headingSize = 40, bodySize = 30, captionSize = 24, buttonSize = 34;

    int sizeOf(TextStyle s) const;
    Color fillOf(ButtonStyle s) const;
    Color lipOf(ButtonStyle s) const;   // the darker edge below a button
    Color labelOf(ButtonStyle s) const;
    Color fillOf(PanelStyle s) const;
};

const Theme& theme();
Theme& editTheme();

// A screen-covering canvas (a new root object).
GameObject* makeCanvas(const std::string& name, int sortingOrder = 0);
// The soft background gradient of the app, filling its parent.
GameObject* makeBackground(GameObject* parent, const std::string& name = "Background");
GameObject* makePanel(GameObject* parent, const std::string& name, Vec2 size, PanelStyle style = PanelStyle::Card);
// A button with a label; size {0, 0} is the theme's button size.
GameObject* makeButton(GameObject* parent, const std::string& name, const std::string& label,
                       std::function<void()> onClick, ButtonStyle style = ButtonStyle::Primary, Vec2 size = {0, 0});
// A text; height 0 fits one line of its style. It keeps to its box: a text
// too long for it shrinks, down to 3/5 of its size, then ends in an ellipsis.
GameObject* makeText(GameObject* parent, const std::string& name, const std::string& text,
                     TextStyle style = TextStyle::Body, Vec2 size = {600, 0},
                     TextAnchor align = TextAnchor::MiddleCenter);
// Makes the text of a makeText object a bold single line in a colour;
// returns its Text for further settings.
Text* boldLabel(GameObject* textObject, Color color);
// An image of a sprite (size {0, 0} = its pixel size), or of a colour.
GameObject* makeImage(GameObject* parent, const std::string& name, std::shared_ptr<render::Sprite> sprite,
                      Vec2 size = {0, 0});
GameObject* makeImage(GameObject* parent, const std::string& name, Color color, Vec2 size = {100, 100},
                      float cornerRadius = 0);
GameObject* makeSlider(GameObject* parent, const std::string& name, float minValue, float maxValue, float value,
                       std::function<void(float)> onChange, Vec2 size = {480, 56});
GameObject* makeDropdown(GameObject* parent, const std::string& name, std::vector<std::string> options,
                         std::function<void(int)> onChange, Vec2 size = {480, 88});
GameObject* makeTextInput(GameObject* parent, const std::string& name, const std::string& placeholder,
                          std::function<void(const std::string&)> onChange, Vec2 size = {480, 88});
// A vertical (or horizontal) scroll view; its content ("Content") stacks
// its children and grows with them.
GameObject* makeScrollView(GameObject* parent, const std::string& name, Vec2 size, bool vertical = true);
GameObject* scrollContent(GameObject* scrollView);

}  // namespace ostrel::ui
