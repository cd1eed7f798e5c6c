// What every Double Play stage's layout is built from: the stage object
// (a DPLGame and its stage component, hidden in the pool), the question pill,
// answer buttons and photo buttons, all tinted with the half's colour where
// they are decor.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/music/double_play/dpl_control.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace ostrel::DoublePlay {

constexpr Vec2 kStageSize{600, 520};  // a half's stage area, origin at its centre

struct StageKit {
    DPLControl* control = nullptr;
    GameObject* pool = nullptr;  // "_GPool"
    std::vector<std::shared_ptr<render::Sprite>> avatars;  // "mAvatar", roster order
    std::vector<std::string> names;                        // "libOfName", roster order
};

// The stage object named `name` in the pool, hidden, with its DPLGame added
// to the frame's stages.
DPLGame* makeStage(const StageKit& kit, const std::string& name, float duration, bool timeUpIsFail = true);
// The question at the top of a stage: a pill in the half's colour with a
// white text, whose storage is reserved for the labels the stage writes.
ui::Text* questionPill(DPLGame* game, float y, float width = 540, ui::TextStyle style = ui::TextStyle::Heading);
// A button in the half's colour with a white label.
GameObject* answerButton(DPLGame* game, GameObject* parent, const std::string& name, Vec2 size, Vec2 at,
                         std::function<void()> onClick, const std::string& label = "",
                         ui::TextStyle style = ui::TextStyle::Title);
// The label of a button made by answerButton.
ui::Text* labelOf(GameObject* button);
// A picture that is a button.
GameObject* photoButton(GameObject* parent, const std::string& name, std::shared_ptr<render::Sprite> picture,
                        Vec2 size, Vec2 at, std::function<void()> onClick);
// A plain image placed in its parent.
GameObject* placedImage(GameObject* parent, const std::string& name, std::shared_ptr<render::Sprite> sprite,
                        Color color, Vec2 size, Vec2 at, Vec2 pivot = {0.5f, 0.5f});
// A rectangle of plain colour placed in its parent.
GameObject* placedBlock(GameObject* parent, const std::string& name, Color color, Vec2 size, Vec2 at,
                        float radius = 0, Vec2 pivot = {0.5f, 0.5f});
// A trigger area on an object (canvas units).
void addTriggerArea(GameObject* o, Vec2 size, Vec2 offset = {0, 0});

// The eleven stages.
void buildMathStage(const StageKit& kit);
void buildBirthStage(const StageKit& kit);
void buildColorStage(const StageKit& kit);
void buildMemberStage(const StageKit& kit);
void buildCountTapStage(const StageKit& kit);
void buildNumOrderStage(const StageKit& kit);
void buildShowUpStage(const StageKit& kit);
void buildSongStage(const StageKit& kit);
void buildDropStage(const StageKit& kit);
void buildDinoStage(const StageKit& kit);
void buildRainStage(const StageKit& kit);

}  // namespace ostrel::DoublePlay
