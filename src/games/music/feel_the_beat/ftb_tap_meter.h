// Measures how late a player's taps land against a click track. Each tap
// belongs to one click: from 30 % of a beat before it to 70 % after it, as
// the delays being measured make taps late far more often than early; a
// click keeps its first tap only. The offset is the median of the taps'
// distances from their clicks once the taps far from that median (a missed
// beat, a stray touch) are dropped.
#pragma once
#include <cstddef>
#include <vector>

namespace ostrel::ftb {

class TapMeter {
public:
    enum class Mark { None, Kept, Dropped };
    // Enough kept taps for the offset to be trusted.
    static constexpr int kSettledTaps = 8;

    TapMeter(double firstClick, double beat, int clicks);
    void clear();
    // A tap at this moment of the track, in seconds. False when it belongs
    // to no click or its click has its tap already.
    bool addTap(double seconds);

    int clicks() const { return int(distance_.size()); }
    double clickTime(int click) const { return first_ + click * beat_; }
    Mark mark(int click) const { return marks_[std::size_t(click)]; }
    int taps() const { return taps_; }
    int keptTaps() const { return kept_; }
    bool hasOffset() const { return kept_ > 0; }
    bool settled() const { return kept_ >= kSettledTaps; }
    // Milliseconds, positive when the taps come after the clicks.
    int offsetMs() const { return offsetMs_; }

private:
    void measure();
    double first_, beat_;
    std::vector<double> distance_;  // seconds, per click with a tap
    std::vector<Mark> marks_;
    std::vector<double> scratch_;
    int taps_ = 0, kept_ = 0, offsetMs_ = 0;
};

}  // namespace ostrel::ftb
