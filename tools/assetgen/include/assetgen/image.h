#pragma once
// Placeholder art: deterministic pictures, icons and sprites drawn in memory
// (no display needed). Pictures are the app's own image type, and the PNG
// and JPEG encoders are the app's image library.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image/codec.h"
#include "platform/image/image.h"

namespace assetgen {

using ostrel::image::Image;
using ostrel::image::encodeJpeg;
using ostrel::image::encodePng;

// A picture for any name: soft gradient in a palette colour picked from the
// name, a few geometric shapes. Same name and size, same bytes.
Image placeholderArt(const std::string& name, int w, int h);
// The same, with a big label (for example a member's initial) in the middle.
Image placeholderArt(const std::string& name, int w, int h, const std::string& label);

// A catalogue card icon: the title's initials over shapes of its own.
Image iconArt(int gameId, const std::string& title, int size);
// A member's portrait placeholder: the name's initial letter, big.
Image memberPortrait(int memberIndex, const std::string& name, int size);

// A photo of members for the web photo lists: one to three people, head
// and shoulders, each with a shirt that carries their initial, in front of
// a backdrop. Same name, size and members, same bytes.
Image memberPhoto(const std::string& name, int w, int h, const std::vector<std::string>& members);
// A webtoon strip: comic panels in black frames on white, stacked in rows
// (some split in two), with the members in them and speech balloons.
Image comicPage(const std::string& name, int w, int h, const std::vector<std::string>& members);

// A zodiac sign's badge (0 Aries .. 11 Pisces): its symbol on a disc.
Image zodiacBadge(int sign, int size);

// Kinds: "star", "star_empty", "heart", "coin", "planet", "orb", "ship",
// "note", and the plain shapes "circle", "ring", "square", "diamond",
// "triangle". Transparent background, antialiased edges, tinted by rgba
// (0xRRGGBBAA). An unknown kind gives a filled circle.
Image sprite(const std::string& kind, int size, uint32_t rgba);
const std::vector<std::string>& spriteKinds();
// The colour the build gives each sprite kind.
uint32_t defaultSpriteColour(const std::string& kind);

} // namespace assetgen
