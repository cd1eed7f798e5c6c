#include "platform/render/draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/sdl/backend.h"
#include "platform/render/texture.h"

namespace ostrel::render {
namespace {
// The clip regions in force, innermost last. Levels keep their storage when
// popped, so masks pushed and popped every frame allocate nothing.
struct ClipStack {
    std::vector<std::vector<Vec2>> levels;
    size_t depth = 0;
    bool empty() const { return depth == 0; }
    const std::vector<Vec2>& back() const { return levels[depth - 1]; }
};
ClipStack& clipStack() {
    static ClipStack s;
    return s;
}
struct Command {
    std::shared_ptr<const Texture> tex;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
};
// Commands are kept from frame to frame and refilled, so a steady frame
// draws without allocating.
struct FrameList {
    Color clear{0, 0, 0, 1};
    std::vector<Command> commands;
    size_t used = 0;
};
FrameList& frameList() {
    static FrameList f;
    return f;
}

// Appends to the frame list; runs of one texture share a command.
void record(const Texture* tex, const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices) {
    FrameList& f = frameList();
    if (f.used == 0 || f.commands[f.used - 1].tex.get() != tex) {
        if (f.used == f.commands.size()) f.commands.emplace_back();
        Command& c = f.commands[f.used++];
        c.tex = tex ? tex->shared_from_this() : nullptr;
        c.verts.assign(verts.begin(), verts.end());
        c.indices.assign(indices.begin(), indices.end());
        return;
    }
    Command& c = f.commands[f.used - 1];
    int base = int(c.verts.size());
    c.verts.insert(c.verts.end(), verts.begin(), verts.end());
    for (int i : indices) c.indices.push_back(base + i);
}

// Scratch buffers of the drawing calls, reused call after call.
template <class T>
std::vector<T>& scratch(int slot) {
    static std::vector<T> buffers[4];
    buffers[slot].clear();
    return buffers[slot];
}
const std::vector<int> kQuadIndices{0, 1, 2, 0, 2, 3};
const std::vector<int> kCentredQuadIndices{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};

long& triangleCount() {
    static long n = 0;
    return n;
}

float cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Orders a convex polygon so that its inside is on the left of every edge
// (positive cross product).
void orient(std::vector<Vec2>& poly) {
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(poly.begin(), poly.end());
}

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {{mix(a.pos.x, b.pos.x), mix(a.pos.y, b.pos.y)},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)}};
}

// Sutherland-Hodgman against one edge of the clip polygon, into `out`.
template <class P, class Pos, class Mix>
void clipEdge(const std::vector<P>& in, std::vector<P>& out, Vec2 a, Vec2 b, Pos pos, Mix mix) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const P& cur = in[i];
        const P& nxt = in[(i + 1) % in.size()];
        float dc = cross(a, b, pos(cur)), dn = cross(a, b, pos(nxt));
        if (dc >= 0) out.push_back(cur);
        if ((dc >= 0) != (dn >= 0)) out.push_back(mix(cur, nxt, dc / (dc - dn)));
    }
}

// `poly` clipped by every edge of the convex `clip`, through a second buffer
// of the caller's, so the buffers' storage is reused call after call.
template <class P, class Pos, class Mix>
void clipByPolygon(std::vector<P>& poly, std::vector<P>& spare, const std::vector<Vec2>& clip, Pos pos, Mix mix) {
    for (size_t e = 0; e < clip.size() && !poly.empty(); ++e) {
        clipEdge(poly, spare, clip[e], clip[(e + 1) % clip.size()], pos, mix);
        poly.swap(spare);
    }
}

bool inside(const std::vector<Vec2>& clip, Vec2 p) {
    for (size_t i = 0; i < clip.size(); ++i)
        if (cross(clip[i], clip[(i + 1) % clip.size()], p) < 0) return false;
    return true;
}

SDL_Vertex toSdl(const Vertex& v) {
    auto c8 = [](float f) { return Uint8(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
    return {{v.pos.x, v.pos.y}, {c8(v.color.r), c8(v.color.g), c8(v.color.b), c8(v.color.a)}, {v.uv.x, v.uv.y}};
}

// A convex polygon in pixels with a one-pixel soft fringe, so curved edges
// do not look jagged.
void fillConvexSoft(const std::vector<Vec2>& pts, Color c) {
    size_t n = pts.size();
    if (n < 3) return;
    Vec2 centre{0, 0};
    for (auto& p : pts) centre = centre + p;
    centre = centre * (1.f / n);
    std::vector<Vertex>& v = scratch<Vertex>(1);
    std::vector<int>& idx = scratch<int>(1);
    v.push_back({centre, c, {}});
    Color clear = c;
    clear.a = 0;
    // The soft edge runs along each corner's outward normal (the mean of its
    // two edges' normals), so it is equally wide all round: measured from the
    // centre instead, it would thin out along long sides and at corners.
    auto edgeNormal = [&](size_t i) -> Vec2 {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        Vec2 d = b - a;
        float len = d.length();
        if (len < 1e-4f) return {0, 0};
        Vec2 nrm{d.y / len, -d.x / len};
        Vec2 mid = (a + b) * 0.5f - centre;
        return nrm.x * mid.x + nrm.y * mid.y < 0 ? Vec2{-nrm.x, -nrm.y} : nrm;
    };
    Vec2 before = edgeNormal(n - 1);
    for (size_t i = 0; i < n; ++i) {
        const Vec2& p = pts[i];
        Vec2 after = edgeNormal(i);
        Vec2 d = before + after;
        float len = d.length();
        if (len < 1e-4f) {
            d = p - centre;  // both edges empty: fall back to the centre's direction
            len = d.length();
        }
        Vec2 out = len > 1e-4f ? p + d * (0.9f / len) : p;
        Vec2 in = len > 1e-4f ? p - d * (0.5f / len) : p;
        v.push_back({in, c, {}});
        v.push_back({out, clear, {}});
        if (after.x != 0 || after.y != 0) before = after;
    }
    for (size_t i = 0; i < n; ++i) {
        int a = 1 + int(i) * 2, b = 1 + int((i + 1) % n) * 2;
        idx.insert(idx.end(), {0, a, b});
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    drawTriangles(nullptr, v, idx);
}

// Outline of a rounded rectangle in local space, counter-clockwise.
void roundedOutline(const Rect& r, float radius, int seg, std::vector<Vec2>& pts) {
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    const float pi = 3.14159265f;
    Vec2 centres[4] = {{r.xMax() - radius, r.y + radius},
                       {r.xMax() - radius, r.yMax() - radius},
                       {r.x + radius, r.yMax() - radius},
                       {r.x + radius, r.y + radius}};
    // With the radius at half a side (a pill), neighbouring corners meet in
    // one point: it is kept once, since a repeated point leaves a sliver in
    // the fill that shows as a dark line across the shape.
    auto same = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };
    for (int k = 0; k < 4; ++k) {
        float a0 = -pi / 2 + k * pi / 2;
        for (int i = 0; i <= seg; ++i) {
            float a = a0 + (pi / 2) * i / seg;
            Vec2 p{centres[k].x + std::cos(a) * radius, centres[k].y + std::sin(a) * radius};
            if (pts.empty() || !same(pts.back(), p)) pts.push_back(p);
        }
    }
    if (pts.size() > 1 && same(pts.back(), pts.front())) pts.pop_back();
}

int segmentsFor(const Affine2& m, float radius) {
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    return std::clamp(int(radius * scale / 3.f), 3, 16);
}

struct SpriteUv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
SpriteUv uvOf(const Sprite* s) {
    if (!s || !s->texture) return {};
    float tw = float(s->texture->width()), th = float(s->texture->height());
    return {s->region.x / tw, s->region.y / th, s->region.xMax() / tw, s->region.yMax() / th};
}
}  // namespace

long takeTriangleCount() {
    long n = triangleCount();
    triangleCount() = 0;
    return n;
}

void pushClip(const std::vector<Vec2>& polygon) {
    auto& s = clipStack();
    if (s.depth == s.levels.size()) s.levels.emplace_back();
    std::vector<Vec2>& poly = s.levels[s.depth];
    poly.assign(polygon.begin(), polygon.end());
    orient(poly);
    if (s.depth > 0) {
        // Intersect with the region already in force.
        static std::vector<Vec2> spare;
        clipByPolygon(poly, spare, s.levels[s.depth - 1], [](Vec2 p) { return p; },
                      [](Vec2 a, Vec2 b, float t) { return a + (b - a) * t; });
    }
    ++s.depth;
}

void popClip() {
    if (!clipStack().empty()) --clipStack().depth;
}
void resetClip() { clipStack().depth = 0; }
bool clipped() { return !clipStack().empty(); }

void beginFrameList(Color clear) {
    FrameList& f = frameList();
    f.clear = clear;
    for (size_t i = 0; i < f.used; ++i) {
        f.commands[i].tex.reset();
        f.commands[i].verts.clear();
        f.commands[i].indices.clear();
    }
    f.used = 0;
}

size_t frameListCommands() { return frameList().used; }

void rasterizeFrameList() {
    SDL_Renderer* r = sdl::renderer();
    if (!r) return;
    Color bg = frameList().clear;
    SDL_SetRenderDrawColor(r, Uint8(bg.r * 255), Uint8(bg.g * 255), Uint8(bg.b * 255), 255);
    SDL_RenderClear(r);
    for (size_t i = 0; i < frameList().used; ++i) {
        const Command& c = frameList().commands[i];
        SDL_Texture* t = c.tex ? sdl::uploaded(*c.tex) : nullptr;
        if (c.tex && !t) continue;
        SDL_RenderGeometry(r, t, c.verts.data(), int(c.verts.size()), c.indices.data(), int(c.indices.size()));
    }
}

void drawTriangles(const Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices) {
    if (indices.empty()) return;
    std::vector<SDL_Vertex>& out = scratch<SDL_Vertex>(0);
    std::vector<int>& outIdx = scratch<int>(0);
    if (clipStack().empty()) {
        for (auto& v : verts) out.push_back(toSdl(v));
        outIdx.assign(indices.begin(), indices.end());
    } else {
        const auto& clip = clipStack().back();
        if (clip.size() < 3) return;  // an empty region hides everything
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vertex& a = verts[indices[i]];
            const Vertex& b = verts[indices[i + 1]];
            const Vertex& c = verts[indices[i + 2]];
            int base = int(out.size());
            if (inside(clip, a.pos) && inside(clip, b.pos) && inside(clip, c.pos)) {
                out.push_back(toSdl(a));
                out.push_back(toSdl(b));
                out.push_back(toSdl(c));
                outIdx.insert(outIdx.end(), {base, base + 1, base + 2});
                continue;
            }
            static std::vector<Vertex> poly, spare;
            poly.assign({a, b, c});
            clipByPolygon(poly, spare, clip, [](const Vertex& v) { return v.pos; }, lerp);
            if (poly.size() < 3) continue;
            for (auto& v : poly) out.push_back(toSdl(v));
            for (size_t k = 1; k + 1 < poly.size(); ++k)
                outIdx.insert(outIdx.end(), {base, base + int(k), base + int(k) + 1});
        }
        if (outIdx.empty()) return;
    }
    triangleCount() += long(outIdx.size() / 3);
    record(tex, out, outIdx);
}

void drawQuad(const Affine2& m, const Rect& l, const Sprite* sprite, Color tint, bool flipX, bool flipY) {
    SpriteUv uv = uvOf(sprite);
    if (flipX) std::swap(uv.u0, uv.u1);
    if (flipY) std::swap(uv.v0, uv.v1);
    auto p = corners(m, l);
    std::vector<Vertex>& v = scratch<Vertex>(0);
    v.insert(v.end(), {{p[0], tint, {uv.u0, uv.v1}},
                       {p[1], tint, {uv.u1, uv.v1}},
                       {p[2], tint, {uv.u1, uv.v0}},
                       {p[3], tint, {uv.u0, uv.v0}}});
    const Texture* tex = sprite ? sprite->texture.get() : nullptr;
    if (tex && (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f)) {
        // SDL draws a two-triangle textured rectangle as a rotated copy and
        // gets quarter turns wrong (a quad turned 90 degrees comes out
        // mirrored); four triangles around the centre are drawn as given.
        Vertex mid{{(p[0].x + p[2].x) * 0.5f, (p[0].y + p[2].y) * 0.5f}, tint,
                   {(uv.u0 + uv.u1) * 0.5f, (uv.v0 + uv.v1) * 0.5f}};
        v.push_back(mid);
        drawTriangles(tex, v, kCentredQuadIndices);
        return;
    }
    drawTriangles(tex, v, kQuadIndices);
}

void drawGradientRect(const Affine2& m, const Rect& l, Color bottom, Color top) {
    auto p = corners(m, l);
    std::vector<Vertex>& v = scratch<Vertex>(0);
    v.insert(v.end(), {{p[0], bottom, {}}, {p[1], bottom, {}}, {p[2], top, {}}, {p[3], top, {}}});
    drawTriangles(nullptr, v, kQuadIndices);
}

void drawRoundedRect(const Affine2& m, const Rect& l, float radius, Color c) {
    if (radius <= 0.5f) {
        drawQuad(m, l, nullptr, c);
        return;
    }
    std::vector<Vec2>& outline = scratch<Vec2>(2);
    roundedOutline(l, radius, segmentsFor(m, radius), outline);
    for (auto& p : outline) p = m.apply(p);
    fillConvexSoft(outline, c);
}

void drawEllipse(const Affine2& m, const Rect& l, Color c) {
    int seg = std::clamp(segmentsFor(m, std::max(l.w, l.h) * 0.5f) * 4, 16, 72);
    std::vector<Vec2>& pts = scratch<Vec2>(2);
    Vec2 ctr = l.center();
    for (int i = 0; i < seg; ++i) {
        float a = 2 * 3.14159265f * i / seg;
        pts.push_back(m.apply({ctr.x + std::cos(a) * l.w * 0.5f, ctr.y + std::sin(a) * l.h * 0.5f}));
    }
    fillConvexSoft(pts, c);
}

void drawRadialFill(const Affine2& m, const Rect& l, const Sprite* sprite, Color tint, float amount,
                    bool clockwise) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0) return;
    if (amount >= 1) {
        drawQuad(m, l, sprite, tint);
        return;
    }
    SpriteUv uv = uvOf(sprite);
    Vec2 c = l.center();
    float hw = l.w * 0.5f, hh = l.h * 0.5f;
    const float twoPi = 2 * 3.14159265f;
    float end = amount * twoPi;
    // Angles from the top, measured in the fill direction; the rectangle's
    // corners are added so its edges stay straight.
    float corner = std::atan2(hw, hh);
    std::vector<float>& angles = scratch<float>(0);
    angles.push_back(0);
    for (float a : {corner, twoPi / 2 - corner, twoPi / 2 + corner, twoPi - corner})
        if (a < end) angles.push_back(a);
    angles.push_back(end);
    auto vertexAt = [&](Vec2 local) {
        float fx = l.w > 0 ? (local.x - l.x) / l.w : 0, fy = l.h > 0 ? (local.y - l.y) / l.h : 0;
        return Vertex{m.apply(local), tint, {uv.u0 + (uv.u1 - uv.u0) * fx, uv.v1 + (uv.v0 - uv.v1) * fy}};
    };
    std::vector<Vertex>& v = scratch<Vertex>(0);
    v.push_back(vertexAt(c));
    for (float a : angles) {
        float dx = std::sin(a) * (clockwise ? 1.f : -1.f), dy = std::cos(a);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        v.push_back(vertexAt({c.x + dx * t, c.y + dy * t}));
    }
    std::vector<int>& idx = scratch<int>(1);
    for (size_t i = 1; i + 1 < v.size(); ++i) idx.insert(idx.end(), {0, int(i), int(i) + 1});
    drawTriangles(sprite ? sprite->texture.get() : nullptr, v, idx);
}

void drawLine(Vec2 a, Vec2 b, float width, Color c) {
    Vec2 d = b - a;
    float len = d.length();
    if (len < 1e-4f) return;
    Vec2 n{-d.y / len * width * 0.5f, d.x / len * width * 0.5f};
    std::vector<Vertex>& v = scratch<Vertex>(0);
    v.insert(v.end(), {{a + n, c, {}}, {b + n, c, {}}, {b - n, c, {}}, {a - n, c, {}}});
    drawTriangles(nullptr, v, kQuadIndices);
}

}  // namespace ostrel::render
