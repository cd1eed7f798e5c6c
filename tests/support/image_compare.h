// Decoding encoded pictures and comparing their pixels, for tests of the
// generated photos. Header-only: its users link SDL2 and SDL2_image.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace ostrel::test {

// The picture as 24-bit RGB, or null when the bytes are no picture.
inline SDL_Surface* decodeRgb(const std::string& bytes) {
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!s) return nullptr;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    return rgb;
}

// Sum of the channel differences of one pixel of two RGB pictures.
inline int diffAt(SDL_Surface* a, SDL_Surface* b, int x, int y) {
    auto* pa = static_cast<std::uint8_t*>(a->pixels) + y * a->pitch + x * 3;
    auto* pb = static_cast<std::uint8_t*>(b->pixels) + y * b->pitch + x * 3;
    return std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]);
}

}  // namespace ostrel::test
