// Chroma by Goertzel filters: the song is heard (resampled to 11025 Hz at the
// listening's rate and direction, box-filtered against aliasing), then each
// frame's energy at four octaves of semitones is folded into twelve bins.
#include "assetgen/fingerprint.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace assetgen {

namespace {

constexpr int kRate = 11025;
constexpr int kOctaves = 4;

std::vector<float> heard(const Pcm& pcm, const Listening& how) {
    const size_t frames = pcm.channels > 0 ? pcm.samples.size() / pcm.channels : 0;
    const double step = how.pitch * pcm.rate / kRate;  // source frames per output sample
    const int span = std::max(1, int(std::fabs(step)));
    std::vector<float> out(size_t(std::max(0.0, how.seconds) * kRate));
    double pos = how.from * pcm.rate;
    for (auto& o : out) {
        double sum = 0;
        for (int k = 0; k < span; ++k) {
            long i = long(pos) + (step < 0 ? -k : k);
            if (i < 0 || size_t(i) >= frames) continue;
            for (int c = 0; c < pcm.channels; ++c) sum += pcm.samples[size_t(i) * pcm.channels + c];
        }
        o = float(sum / (span * std::max(1, pcm.channels) * 32768.0));
        pos += step;
    }
    return out;
}

} // namespace

Chroma chromaOf(const Pcm& pcm, const Listening& how) {
    Chroma c;
    c.frameSeconds = how.frameSeconds;
    std::vector<float> x = heard(pcm, how);
    const size_t len = size_t(how.frameSeconds * kRate);
    if (len < 16) return c;
    std::vector<float> window(len);
    for (size_t i = 0; i < len; ++i) window[i] = float(0.5 - 0.5 * std::cos(2 * dsp::kPi * i / (len - 1)));
    // Sped-up listening moves everything up: follow the melody's register.
    const double lowMidi = 45 + 12 * std::log2(std::max(std::fabs(how.pitch), 0.25));
    std::vector<double> coeff(12 * kOctaves);
    for (size_t p = 0; p < coeff.size(); ++p) {
        double hz = 440 * std::pow(2.0, (lowMidi + p - 69) / 12);
        coeff[p] = hz < kRate / 2.0 ? 2 * std::cos(2 * dsp::kPi * hz / kRate) : 0;
    }
    const int base = int(std::lround(lowMidi));
    for (size_t at = 0; at + len <= x.size(); at += len) {
        std::array<float, 12> bins{};
        for (size_t p = 0; p < coeff.size(); ++p) {
            if (coeff[p] == 0) continue;
            double s1 = 0, s2 = 0;
            for (size_t i = 0; i < len; ++i) {
                double s0 = x[at + i] * window[i] + coeff[p] * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            double power = s1 * s1 + s2 * s2 - coeff[p] * s1 * s2;
            bins[size_t((base + int(p)) % 12)] += float(std::sqrt(std::max(power, 0.0)));
        }
        // Centred, so a frame says which pitch classes stand out, not how
        // loud the mix is (drums spread over every bin).
        float mean = 0;
        for (float b : bins) mean += b / 12;
        for (float& b : bins) b -= mean;
        double norm = 0;
        for (float b : bins) norm += double(b) * b;
        norm = std::sqrt(norm);
        for (float& b : bins) b = norm > 1e-9 ? float(b / norm) : 0.f;
        c.frames.push_back(bins);
    }
    return c;
}

double chromaDistance(const Chroma& a, const Chroma& b, int maxShift) {
    double best = 1;
    const int na = int(a.frames.size()), nb = int(b.frames.size());
    for (int shift = -maxShift; shift <= maxShift; ++shift)
        for (int t = 0; t < 12; ++t) {
            double sum = 0;
            int count = 0;
            for (int i = 0; i < na; ++i) {
                int j = i + shift;
                if (j < 0 || j >= nb) continue;
                double dot = 0;
                for (int k = 0; k < 12; ++k) dot += a.frames[i][k] * b.frames[j][(k + t) % 12];
                sum += 1 - dot;
                ++count;
            }
            if (count > 0) best = std::min(best, sum / count);
        }
    return best;
}

} // namespace assetgen
