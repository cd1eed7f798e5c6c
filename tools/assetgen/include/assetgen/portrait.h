#pragma once
// Portraits of the seven members, drawn in the app's flat style. Each member
// has a look of their own that differs where the photo games look: face
// shape, skin, hair, eye shape and colour, brows, nose, lips, an accessory
// and the colour they wear. See tools/assetgen/PORTRAITS.md.
//
//   Image a = portrait(3, Pose{}, Crop::Bust, 600, 600);          // one member
//   Image b = portraitBlend(1, 5, 0.5f, Pose{}, Crop::Head, 512, 512);  // two mixed
//   Image g = groupPhoto({{2, face}, {6, face2}}, 1050, 700, "nt4", extra);
#include <cstdint>
#include <string>
#include <vector>

#include "assetgen/image.h"

namespace assetgen {

inline constexpr int kPortraitMembers = 7;

// What makes a member recognisable. Every number is a choice among a few
// drawn variants or a proportion of the face; colours are 0xRRGGBBAA.
struct MemberLook {
    int member = 0;          // roster index 0..6
    float faceWidth = 1;     // of the face ellipse, in head units
    float faceLength = 1.25f;
    float jaw = 0.5f;        // 0 pointed chin .. 1 square jaw
    uint32_t skin = 0;
    int hairStyle = 0;       // 0 crop, 1 long, 2 bob, 3 spikes, 4 swoop, 5 curls, 6 buns
    uint32_t hair = 0;
    int eyeShape = 0;        // 0 almond, 1 round, 2 narrow, 3 cat, 4 droopy, 5 big, 6 monolid
    uint32_t iris = 0;
    int browShape = 0;       // 0 straight thick, 1 thin arch, 2 angled, 3 bushy, 4 soft, 5 short, 6 high
    int noseShape = 0;       // 0 button, 1 long, 2 wide, 3 pointed, 4 upturned, 5 broad, 6 small
    int lipShape = 0;        // 0 full, 1 thin, 2 wide, 3 bow, 4 pout, 5 heart, 6 straight
    uint32_t lips = 0;
    int accessory = 0;       // 0 glasses, 1 freckles, 2 mole, 3 brow slit, 4 nose stud, 5 star, 6 hoops
    uint32_t outfit = 0;     // the colour the member wears
};

// The look of member 0..6 (other numbers wrap).
const MemberLook& memberLook(int member);
// A face between two members: proportions and colours mixed by t (0 = a,
// 1 = b), each drawn variant taken from whichever side is nearer.
MemberLook blendLooks(const MemberLook& a, const MemberLook& b, float t);

// How the member holds the head.
struct Pose {
    float tilt = 0;     // degrees, counter-clockwise as seen
    float turn = 0;     // -1 looking to the picture's left .. 1 to its right
    float smile = 0.4f; // 0 calm .. 1 wide smile
};

// How much of the member the picture frames.
enum class Crop {
    Face,   // the face fills the picture
    Head,   // head and hair
    Bust,   // head and shoulders
    Waist,  // from the waist up
};

// Parts of the face a window can show.
enum class Feature { Eyes, LeftEye, RightEye, Nose, Lips, Face, Head };

// Where a head goes in a picture: the centre of the face, the face's half
// width in pixels, and the tilt.
struct HeadPlacement {
    float cx = 0, cy = 0;  // pixels, y down
    float unit = 100;      // the face's half width
    float tilt = 0;        // degrees, counter-clockwise as seen
};

// A rectangle turned about its centre, in pixels (y down), angle
// counter-clockwise as seen.
struct TurnedBox {
    float cx = 0, cy = 0, w = 0, h = 0, angle = 0;
};

// The rectangle of a feature for a head placed so.
TurnedBox featureBox(const Pose& pose, const HeadPlacement& at, Feature f);
// The placement that puts feature f's centre at (cx, cy) with the pose's
// tilt, sized so the feature just fills w x h.
HeadPlacement placeFeature(const Pose& pose, Feature f, float cx, float cy, float w, float h);

// One member alone, on a backdrop in their colour. Same arguments, same
// pixels.
Image portrait(int member, const Pose& pose, Crop crop, int w, int h);
Image portrait(const MemberLook& look, const Pose& pose, Crop crop, int w, int h);
// A blend of two members (blendLooks) as one portrait.
Image portraitBlend(int a, int b, float t, const Pose& pose, Crop crop, int w, int h);

// A member placed by hand in a larger picture (group photos, level
// photos): the body is drawn below the head down to the picture's edge.
struct Figure {
    MemberLook look;
    Pose pose;
    HeadPlacement at;
};
// Figures drawn back to front on a backdrop picked by `name`.
Image scene(const std::string& name, int w, int h, const std::vector<Figure>& figures);

}  // namespace assetgen
