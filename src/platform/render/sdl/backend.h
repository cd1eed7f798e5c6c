// The SDL side of the render module: what its own drawing code and the other
// SDL backends (input reads the window's size) reach. Game and UI code use
// the interfaces in the folder above and never include this.
#pragma once
#include <SDL.h>

namespace ostrel::render {
class Texture;
}

namespace ostrel::render::sdl {

// The window (null headless) and the renderer that draws the canvas.
SDL_Window* window();
SDL_Renderer* renderer();
// The texture's pixels on the current renderer, uploaded on first use and
// again after the renderer is made anew. Null without a renderer.
SDL_Texture* uploaded(const Texture& texture);

}  // namespace ostrel::render::sdl
