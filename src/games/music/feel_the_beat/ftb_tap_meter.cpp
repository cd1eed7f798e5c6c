#include "games/music/feel_the_beat/ftb_tap_meter.h"

#include <algorithm>
#include <cmath>

namespace ostrel::ftb {
namespace {
// Where a click's taps start, in beats before it.
constexpr double kEarly = 0.3;
// Taps within this of the median always count, however steady the rest are:
// a player's own spread is a few tens of milliseconds.
constexpr double kMinSpread = 0.040;

// The median of the values, which it reorders.
double median(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
}  // namespace

TapMeter::TapMeter(double firstClick, double beat, int clicks)
    : first_(firstClick), beat_(beat), distance_(size_t(std::max(clicks, 0))), marks_(distance_.size()) {
    scratch_.reserve(distance_.size());
    clear();
}

void TapMeter::clear() {
    std::fill(marks_.begin(), marks_.end(), Mark::None);
    taps_ = kept_ = offsetMs_ = 0;
}

bool TapMeter::addTap(double seconds) {
    const double beats = (seconds - first_) / beat_;
    const int click = int(std::floor(beats + kEarly));
    if (click < 0 || click >= clicks() || marks_[size_t(click)] != Mark::None) return false;
    distance_[size_t(click)] = seconds - clickTime(click);
    marks_[size_t(click)] = Mark::Kept;
    ++taps_;
    measure();
    return true;
}

void TapMeter::measure() {
    auto tapped = [&](auto&& each) {
        for (size_t i = 0; i < marks_.size(); ++i)
            if (marks_[i] != Mark::None) each(i);
    };
    scratch_.clear();
    tapped([&](size_t i) { scratch_.push_back(distance_[i]); });
    const double mid = median(scratch_);
    // The spread: the median distance from the median.
    scratch_.clear();
    tapped([&](size_t i) { scratch_.push_back(std::abs(distance_[i] - mid)); });
    const double window = std::max(kMinSpread, 3 * median(scratch_));

    scratch_.clear();
    tapped([&](size_t i) {
        const bool keep = std::abs(distance_[i] - mid) <= window;
        marks_[i] = keep ? Mark::Kept : Mark::Dropped;
        if (keep) scratch_.push_back(distance_[i]);
    });
    kept_ = int(scratch_.size());
    offsetMs_ = kept_ ? int(std::lround(median(scratch_) * 1000)) : 0;
}

}  // namespace ostrel::ftb
