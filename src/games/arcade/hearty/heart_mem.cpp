#include "games/arcade/hearty/heart_mem.h"

#include <cmath>

#include "games/arcade/frame/canvas_kit.h"
#include "games/arcade/hearty/heart_control.h"

namespace ostrel {

// The angle is read back as the engine reports it, in [0, 360), and moved
// toward dtnAng along the number line: a picture tilted below zero reads
// 360 - |tilt| and turns the long way round.
void HeartMem::update() {
    if (!calledRotate) return;
    float now = arcade::normalizedDegrees(transform().localRotation);
    if (now == dtnAng) {
        calledRotate = false;
        return;
    }
    float step = rtSpeed * Time::deltaTime();
    float gap = dtnAng - now;
    transform().localRotation = std::fabs(gap) <= step ? dtnAng : now + (gap > 0 ? step : -step);
}

void HeartMem::HeartClick(int32_t theID) {
    if (hControl) hControl->AHeartClicked(theID);
}

void HeartMem::AllHeartHided() {
    for (auto& h : myHearts)
        if (GameObject* o = h.get()) o->setActive(false);
}

void HeartMem::ChangeMe(std::shared_ptr<render::Sprite> mImage, const std::vector<bool>& avaiHeart) {
    if (ui::Image* img = iMem.get()) img->sprite = std::move(mImage);
    for (size_t i = 0; i < myHearts.size(); ++i)
        if (GameObject* o = myHearts[i].get()) o->setActive(i < avaiHeart.size() && avaiHeart[i]);
}

void HeartMem::CallForAnge(float ttAng, float ttSpeed) {
    transform().localRotation = ttAng;
    dtnAng = -ttAng;
    rtSpeed = Random::range(ttSpeed - 1, ttSpeed + 1);
    calledRotate = true;
}

}  // namespace ostrel
