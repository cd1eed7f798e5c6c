// Immediate drawing into the current frame. Positions are canvas pixels
// (top-left origin, y down); shapes take a matrix from their local y-up
// space to those pixels. Everything is drawn as triangles, so rotated and
// scaled shapes are exact, and clipping to a convex polygon (masks, also
// rotated) is done on the triangles themselves.
#pragma once
#include <vector>

#include "platform/engine/transform.h"
#include "platform/render/geometry.h"

namespace ostrel::render {

class Texture;
struct Sprite;

struct Vertex {
    Vec2 pos;      // canvas pixels
    Color color;
    Vec2 uv;       // 0..1 in the texture
};

// Draws indexed triangles, clipped by the current clip polygon.
void drawTriangles(const Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices);

// Clipping: each push intersects the current region with a convex polygon.
void pushClip(const std::vector<Vec2>& convexPolygon);
void popClip();
void resetClip();
bool clipped();  // a clip region is in force

// A sprite (or a plain colour when sprite is null) over a local rectangle;
// the top of the rectangle (largest y) shows the top of the sprite.
void drawQuad(const Affine2& toPixels, const Rect& local, const Sprite* sprite, Color tint,
              bool flipX = false, bool flipY = false);
// A rectangle shaded from bottom to top.
void drawGradientRect(const Affine2& toPixels, const Rect& local, Color bottom, Color top);
void drawRoundedRect(const Affine2& toPixels, const Rect& local, float radius, Color c);
void drawEllipse(const Affine2& toPixels, const Rect& local, Color c);
// The part of a sprite (or colour) swept by a radial fill: amount 0..1 of a
// full turn starting at the top, clockwise or not.
void drawRadialFill(const Affine2& toPixels, const Rect& local, const Sprite* sprite, Color tint,
                    float amount, bool clockwise = true);
// Thin line of the given width in pixels.
void drawLine(Vec2 a, Vec2 b, float width, Color c);

// Number of triangles sent since the last call (bench, tests).
long takeTriangleCount();

// The frame list. Drawing calls record triangles (already clipped, holding
// their textures); the display rasterizes the list when it shows the frame
// or, offscreen, when someone reads the picture.
void beginFrameList(Color clear);
void rasterizeFrameList();
size_t frameListCommands();

}  // namespace ostrel::render
