/*
 * Composes JPEG photos of roster members out of drawn figures. A name is hashed with fnv1a, and
 * slices of the hash choose tilt, turn, smile and the like, so these choices repeat for the same
 * name. Pictures with placed people build a Figure for each, from a look, a pose and a place, and
 * hand the list to assetgen::scene; single heads and portraits go to assetgen::portrait. Covers
 * and windows come in frame units with the origin at the centre and y up, and are turned into
 * pixels first.
 */
#include "server/lib/portrait_photos.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <assetgen/portrait.h>

#include "server/lib/hash.h"

namespace ostrel::server {
namespace {

using assetgen::Feature;

std::string jpeg(const assetgen::Image& img) {
    auto bytes = assetgen::encodeJpeg(img, 90);
    return std::string(bytes.begin(), bytes.end());
}

Feature featureNamed(const std::string& f, bool rightEye) {
    if (f == "eyes") return Feature::Eyes;
    if (f == "eye") return rightEye ? Feature::RightEye : Feature::LeftEye;
    if (f == "nose") return Feature::Nose;
    if (f == "lips") return Feature::Lips;
    return Feature::Face;
}

// A rectangle turned by 180 degrees is the same rectangle: the head takes
// the nearer upright tilt.
double uprightTilt(double angle) {
    double a = std::fmod(angle, 180.0);
    if (a < 0) a += 180;
    // Keeps the result above -90 and up to 90: 170 becomes -10, -100 becomes 80, and 90 stays 90.
    return a > 90 ? a - 180 : a;
}

}  // namespace

std::string puzzlePhotoJpeg(const std::string& name, const PuzzleWindow* window, int fallbackMember) {
    const uint32_t h = fnv1a(name);
    assetgen::Pose pose;
    pose.turn = float(int(h % 9) - 4) / 10.f;  // -0.4 .. 0.4
    pose.smile = float((h >> 8) % 10) / 10.f;
    // With no window there is no spot to fill, so a plain head of fallbackMember, without any
    // turn, is drawn.
    if (!window) {
        pose.turn = 0;
        pose.tilt = float(int((h >> 4) % 21) - 10);
        return jpeg(assetgen::portrait(fallbackMember, pose, assetgen::Crop::Head, kPuzzlePhotoW, kPuzzlePhotoH));
    }
    const double ppu = kPuzzlePhotoW / kPuzzleFrameW;
    pose.tilt = float(uprightTilt(window->angle));
    // From a centre origin to a top-left one: x shifts by half the frame, and y is subtracted
    // because pixels count downwards.
    float cx = float((window->x + kPuzzleFrameW / 2) * ppu), cy = float((kPuzzleFrameH / 2 - window->y) * ppu);
    assetgen::Figure fig{assetgen::memberLook(window->member), pose, {}};
    // One hash bit picks the side for "eye"; the named feature, not the head as a whole, is what
    // is fitted to the window.
    fig.at = assetgen::placeFeature(pose, featureNamed(window->feature, (h >> 12) % 2 == 1), cx, cy,
                                    float(window->w * ppu), float(window->h * ppu));
    return jpeg(assetgen::scene(name, kPuzzlePhotoW, kPuzzlePhotoH, {fig}));
}

std::string nameTagPhotoJpeg(const std::string& name, const std::vector<NameTagCover>& covers) {
    const double ppu = kNameTagPhotoW / kNameTagFrameW;
    const uint32_t h = fnv1a(name);
    std::vector<assetgen::Figure> figures;
    // Roster members already in the picture, so that an extra does not double someone on a cover.
    bool present[7] = {};
    double meanW = 0, meanY = 0;
    for (const auto& c : covers) {
        assetgen::Pose pose;
        pose.tilt = float(int((h >> (figures.size() * 3)) % 13) - 6);
        pose.smile = 0.7f;
        float cx = float((c.x + kNameTagFrameW / 2) * ppu), cy = float((kNameTagFrameH / 2 - c.y) * ppu);
        // The face fills the cover; hair and clothes show round it.
        assetgen::Figure fig{assetgen::memberLook(c.member), pose, {}};
        fig.at = assetgen::placeFeature(pose, Feature::Face, cx, cy, float(c.w * ppu * 0.92), float(c.h * ppu * 0.92));
        figures.push_back(fig);
        if (c.member >= 0 && c.member < 7) present[c.member] = true;
        meanW += c.w / covers.size();
        meanY += c.y / covers.size();
    }
    // Up to two others stand in the gaps, a little behind and higher.
    std::vector<double> taken;
    for (const auto& c : covers) taken.push_back(c.x);
    int next = int(h % 7);
    int extras = 0;
    // Tries centres from left to right, a quarter of a mean cover apart. Without covers meanW is 0
    // and x would never advance, hence the guard.
    for (double x = -kNameTagFrameW / 2 + meanW * 0.5; meanW > 0 && extras < 2 && x < kNameTagFrameW / 2 - meanW * 0.3;
         x += meanW * 0.25) {
        // With a mean width of 100, a cover at 0 rules out centres from -105 to 105. Extras join
        // taken, so they keep that distance from each other too.
        bool clear = std::all_of(taken.begin(), taken.end(), [&](double t) { return std::abs(t - x) > meanW * 1.05; });
        if (!clear) continue;
        while (present[next % 7]) ++next;
        present[next % 7] = true;
        taken.push_back(x);
        ++extras;
        assetgen::Pose pose;
        pose.tilt = float(int((h >> (7 + extras)) % 11) - 5);
        pose.smile = 0.8f;
        float cx = float((x + kNameTagFrameW / 2) * ppu), cy = float((kNameTagFrameH / 2 - meanY - meanW * 0.2) * ppu);
        assetgen::Figure fig{assetgen::memberLook(next % 7), pose, {}};
        fig.at = assetgen::placeFeature(pose, Feature::Face, cx, cy, float(meanW * ppu * 0.8), float(meanW * ppu));
        figures.push_back(fig);
    }
    // Back to front: whoever stands higher in the picture is further back.
    std::stable_sort(figures.begin(), figures.end(),
                     [](const assetgen::Figure& a, const assetgen::Figure& b) { return a.at.cy < b.at.cy; });
    return jpeg(assetgen::scene(name, kNameTagPhotoW, kNameTagPhotoH, figures));
}

std::string memberPortraitJpeg(const std::string& name, int member, int w, int h) {
    const uint32_t h32 = fnv1a(name);
    assetgen::Pose pose;
    pose.tilt = float(int(h32 % 17) - 8);
    pose.turn = float(int((h32 >> 5) % 9) - 4) / 10.f;
    pose.smile = float((h32 >> 9) % 11) / 10.f;
    static const assetgen::Crop crops[] = {assetgen::Crop::Bust, assetgen::Crop::Waist, assetgen::Crop::Head};
    // A member outside 0..6 is pulled to the nearest valid index; the name alone picks the crop,
    // so one member can appear in several framings.
    return jpeg(assetgen::portrait(std::clamp(member, 0, 6), pose, crops[(h32 >> 13) % 3], w, h));
}

// Returned as pixels, not JPEG, because differencePhoto paints its spots on the picture before
// encoding; both photos of a pair start from the same name and size.
assetgen::Image groupPhoto(const std::string& name, int w, int h) {
    const uint32_t h32 = fnv1a(name);
    // One to three people, so the search below always finds a free one among the seven.
    const int count = 1 + int(h32 % 3);
    std::vector<assetgen::Figure> figures;
    bool taken[7] = {};
    int next = int((h32 >> 2) % 7);
    const float slot = float(w) / float(count);
    // The tighter of width and height decides. At 720 by 540, one person gets min(302.4, 183.6) =
    // 183.6 and three get min(100.8, 183.6) = 100.8.
    const float face = std::min(slot * 0.42f, float(h) * 0.34f);
    for (int i = 0; i < count; ++i) {
        while (taken[next % 7]) ++next;
        taken[next % 7] = true;
        assetgen::Pose pose;
        pose.tilt = float(int((h32 >> (4 + 3 * i)) % 15) - 7);
        pose.turn = float(int((h32 >> (6 + 2 * i)) % 7) - 3) / 10.f;
        pose.smile = 0.5f + float((h32 >> (9 + i)) % 6) / 10.f;
        // A little up and down between neighbours, as people stand.
        const float cy = float(h) * (0.40f + (i % 2 == 1 ? 0.05f : 0.f));
        assetgen::Figure fig{assetgen::memberLook(next % 7), pose, {}};
        fig.at = assetgen::placeFeature(pose, Feature::Face, slot * (float(i) + 0.5f), cy, face, face * 1.25f);
        figures.push_back(fig);
    }
    std::stable_sort(figures.begin(), figures.end(),
                     [](const assetgen::Figure& a, const assetgen::Figure& b) { return a.at.cy < b.at.cy; });
    return assetgen::scene(name, w, h, figures);
}

std::string groupPhotoJpeg(const std::string& name, int w, int h) { return jpeg(groupPhoto(name, w, h)); }

std::string memoriesPhotoJpeg(const std::string& name, const std::vector<int>& members, int w, int h) {
    const uint32_t hash = fnv1a(name);
    std::vector<assetgen::Figure> figures;
    // At least 1, so an empty list gives a scene without figures instead of a division by zero.
    const float n = float(std::max<size_t>(members.size(), 1));
    // At 1000 by 600, two members give min(150, 96) = 96 and four give min(75, 96) = 75, so a
    // crowd shrinks to fit.
    const float unit = std::min(float(w) / n * 0.3f, float(h) * 0.16f);
    for (size_t i = 0; i < members.size(); ++i) {
        const uint32_t k = hash >> (3 * i);
        assetgen::Pose pose;
        pose.tilt = float(int(k % 11) - 5);
        pose.smile = 0.5f + float((k >> 4) % 5) / 10.f;
        // Alternate heights, so neighbours do not hide each other.
        const float cx = float(w) * (float(i) + 0.5f) / n;
        const float cy = float(h) * (i % 2 ? 0.44f : 0.4f);
        // Placed directly by centre and unit, without placeFeature, so the tilt must be given here
        // again besides the pose.
        figures.push_back({assetgen::memberLook(members[i]), pose, {cx, cy, unit, pose.tilt}});
    }
    return jpeg(assetgen::scene(name, w, h, figures));
}

namespace {
// "faye2_4" -> the roster index of Faye: the part before "_", digits out.
int mashupMember(const std::string& photoID, const std::vector<std::string>& roster) {
    std::string name;
    for (char ch : photoID.substr(0, photoID.find('_')))
        if (ch < '0' || ch > '9') name += char(std::tolower(static_cast<unsigned char>(ch)));
    for (size_t m = 0; m < roster.size(); ++m) {
        std::string r = roster[m];
        std::transform(r.begin(), r.end(), r.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        if (r == name) return int(m);
    }
    // A name not on the roster falls back to the first member.
    return 0;
}
}  // namespace

std::string mashupFaceJpeg(const std::string& name, const std::string& fileStem,
                           const std::vector<std::string>& roster) {
    const uint32_t h = fnv1a(name);
    assetgen::Pose pose;
    pose.tilt = float(int(h % 13) - 6);
    pose.turn = float(int((h >> 4) % 7) - 3) / 10.f;
    pose.smile = float((h >> 8) % 10) / 10.f;
    const auto dash = fileStem.find('-');
    if (dash == std::string::npos)
        return jpeg(assetgen::portrait(mashupMember(fileStem, roster), pose, assetgen::Crop::Head, 512, 512));
    // Half and half: colours and proportions mixed, and the drawn parts
    // shared out, hair, eyes and brows from one member, nose, lips, the
    // accessory and clothes from the other, so both can be told.
    int a = mashupMember(fileStem.substr(0, dash), roster), b = mashupMember(fileStem.substr(dash + 1), roster);
    // A hash bit swaps the two, so which one lends the hair and eyes varies with the name.
    if ((h >> 12) % 2) std::swap(a, b);
    const assetgen::MemberLook& top = assetgen::memberLook(a);
    assetgen::MemberLook look = assetgen::blendLooks(top, assetgen::memberLook(b), 0.5f);
    // Must follow the blend: these fields replace the mixed values with those of top, while the
    // others stay as blendLooks left them.
    look.hairStyle = top.hairStyle;
    look.hair = top.hair;
    look.eyeShape = top.eyeShape;
    look.iris = top.iris;
    look.browShape = top.browShape;
    pose.turn = 0;
    return jpeg(assetgen::portrait(look, pose, assetgen::Crop::Head, 512, 512));
}

}  // namespace ostrel::server
