/*
 * Builds the content checker's screen in code: MyBugTest sits on its own root object, and a
 * separate canvas holds the title, two buttons that start its checks and a masked panel with the
 * report label. The checker is made before the widgets because the button handlers capture its
 * pointer, and it receives the label last, through txtLOG.
 */
#include "home/checker/checker_scene.h"

#include "home/checker/my_bug_test.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/theme.h"

namespace ostrel::home {

void buildCheckerScene() {
    const auto& t = ui::theme();
    GameObject* root = GameObject::create("MyBugTest");
    auto* checker = root->add<MyBugTest>();
    GameObject* canvas = ui::makeCanvas("Canvas");
    ui::makeBackground(canvas);

    GameObject* title = ui::makeText(canvas, "Title", "Content checker", ui::TextStyle::Title);
    // Anchored to the top centre with y pointing up, so -80 lies 80 units below the top edge.
    ui::rectOf(title)->setAnchor({0.5f, 1}).setPosition({0, -80});
    GameObject* photos = ui::makeButton(canvas, "LetCheckAllReward()", "Check photos",
                                        [checker] { checker->LetCheckAllReward(); }, ui::ButtonStyle::Primary,
                                        {320, 96});
    ui::rectOf(photos)->setAnchor({0.5f, 1}).setPosition({-170, -190});
    GameObject* songs = ui::makeButton(canvas, "LetCheckAllSong()", "Check songs",
                                       [checker] { checker->LetCheckAllSong(); }, ui::ButtonStyle::Secondary,
                                       {320, 96});
    ui::rectOf(songs)->setAnchor({0.5f, 1}).setPosition({170, -190});

    GameObject* sheet = ui::makePanel(canvas, "Report", {0, 0});
    // The buttons end 238 units down (190 plus half of 96), so a top margin of 270 leaves 32 units
    // between them and the report.
    ui::rectOf(sheet)->stretch(24, 270, 24, 24);
    sheet->add<ui::Mask>();  // a long report runs out of sight at the bottom
    GameObject* log = ui::makeText(sheet, "txtLOG", "", ui::TextStyle::Caption, {0, 0}, ui::TextAnchor::UpperLeft);
    ui::rectOf(log)->stretch(24, 20, 24, 20);
    auto* text = log->get<ui::Text>();
    text->rich = false;  // file names and titles as they are
    text->fontSize = 20;
    text->color = t.palette.text;
    checker->txtLOG = text;
}

}  // namespace ostrel::home
