// The drawing surface: a resizable window that shows the reference canvas
// (720 x 1280 portrait, 1280 x 720 landscape) scaled to fit with letterboxing,
// or a headless offscreen image of exactly the canvas. Every frame is drawn
// into a canvas-sized image first, so a screenshot is exactly what a player
// sees in either mode.
//
//   render::Display::initHeadless();           // tests, --headless
//   render::installFrameHook();                // drawFrame() in the Render phase
//   ... World::get().step(1/120.) ...
//   render::saveScreenshot("frame.png");
#pragma once
#include <functional>
#include <string>

#include "platform/engine/types.h"

namespace ostrel::render {

class Display {
public:
    static bool initHeadless();
    // The window opens fit to the display's usable area and centred on it,
    // at the size the player last gave it when that was kept (below).
    static bool initWindow(const std::string& title, bool vsync = true);
    // Keeps the window's size in each orientation in this file between runs
    // (read when the window opens, written when it closes).
    static void keepWindowSizeIn(const std::string& file);
    static void shutdown();
    static bool ready();
    static bool headless();

    // Canvas size in reference units for the active scene's orientation.
    static Vec2 canvasSize();
    // Window coordinates (as the window's pointer events give them) to
    // canvas units, top-left origin, y down.
    static Vec2 windowToCanvas(Vec2 windowPoint);
};

// Draws the world (through the cameras), then the layers (the UI canvases)
// on top, and shows the frame in the window.
void drawFrame();
// Adds drawFrame() to the engine's Render phase once.
void installFrameHook();
// Layers drawn over the world in ascending order (the UI registers one).
void addLayer(int order, std::function<void()> draw);
// Writes the last drawn frame as PNG. False when nothing could be written.
bool saveScreenshot(const std::string& path);
// Colour of one pixel of the last drawn frame, canvas units (tests).
Color framePixel(int x, int y);
// Colour of the letterbox bars and of the canvas when no camera clears it.
void setBackground(Color c);
// Headless frames record what they draw only while this is on (the
// default). A run that knows no later screenshot or pixel read can see a
// frame turns it off for that frame; the last recorded frame stays the
// picture. Windows always draw.
void setFrameRecording(bool on);
// Whether this frame's drawing is kept; layers skip their drawing (not
// their layout) when it is not.
bool frameRecorded();

}  // namespace ostrel::render
