// The label under one of the wallet's two earn buttons: the wait as
// minutes:seconds without leading zeros ("1:20", "1:5", "0:9") on the engine
// clock, then a call back to the wallet that its offer is ready.
#pragma once
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace ostrel {

class FlowerManager;

class CountdownTxt : public Behaviour<CountdownTxt, "CountdownTxt"> {
public:
    Ref<ui::Text> myDisplay;    // default: the text on this object
    bool imCounting = false;
    bool imFree = true;         // the free gift's label; false for the video label
    double endTimeCount = 0;    // engine seconds at which the wait ends
    Ref<FlowerManager> cManager;

    void awake() override;
    void update() override { tick(); }
    // One frame of counting; the wallet calls it while the label is hidden.
    void tick();

    void CallCounting(float tleft);
    void CallStopCount();
    void ChangeText(const std::string& theString);

    // "m:s" of a wait in seconds, each part without leading zeros.
    static std::string format(double remaining);


    template <class F>
    void fields(F& f) {
        f.field("imCounting", imCounting);
        f.field("imFree", imFree);
        f.refs(myDisplay, cManager);
    }
private:
    void showRemaining();
};

}  // namespace ostrel
