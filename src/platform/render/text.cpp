/*
 * Turns a string and its settings into a texture. parseMarkup splits rich text into runs of one
 * style, layOut breaks the runs into words and spaces and places them on lines, and fittingSize
 * repeats the layout at smaller sizes when best fit is on. TextBlock::update then draws the pieces
 * with SDL_ttf into one image and works out where it sits in the box. measureText takes the same
 * path but stops after the layout. Fonts come from a cache shared by measuring and drawing, so
 * both use the same metrics.
 */
#include "platform/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/render/texture.h"

namespace ostrel::render {
namespace {

// ---- markup -------------------------------------------------------------

std::optional<Color> parseColor(const std::string& v) {
    std::string hex = v;
    if (!hex.empty() && hex[0] == '#') hex = hex.substr(1);
    // The length and the digits are checked before std::stoi runs, so it cannot throw. "#ff8000"
    // gives 255, 128, 0 with alpha 255; eight digits bring their own alpha.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (char ch : hex)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
    auto byte = [&](size_t i) { return uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)); };
    return Color::rgba8(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 255);
}

// The look of one piece after the run and the settings are combined. `size` is in final pixels; an
// empty colour is filled in only when the piece is drawn.
struct Style {
    bool bold = false, italic = false;
    int size = 0;
    std::optional<Color> color;
};

// One tag at s[i] == '<'; applies it and returns its length, or 0 when it is
// not a tag we know (then it is shown as text).
size_t applyTag(const std::string& s, size_t i, int& bold, int& italic, std::vector<std::optional<Color>>& colors,
                std::vector<int>& sizes) {
    size_t close = s.find('>', i);
    if (close == std::string::npos) return 0;
    std::string tag = s.substr(i + 1, close - i - 1);
    size_t len = close - i + 1;
    // Bold and italic are depth counters, so in <b><b>x</b>y</b> the y is still bold. A stray
    // closing tag stops at zero and cannot cancel a later opening tag.
    if (tag == "b") return ++bold, len;
    if (tag == "/b") return bold = std::max(0, bold - 1), len;
    if (tag == "i") return ++italic, len;
    if (tag == "/i") return italic = std::max(0, italic - 1), len;
    if (tag == "/color") {
        // Colours and sizes are stacks: closing a tag brings back the value of the tag around it.
        if (!colors.empty()) colors.pop_back();
        return len;
    }
    if (tag == "/size") {
        if (!sizes.empty()) sizes.pop_back();
        return len;
    }
    if (tag.rfind("color=", 0) == 0) {
        std::string v = tag.substr(6);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        auto c = parseColor(v);
        if (!c) return 0;
        colors.push_back(c);
        return len;
    }
    if (tag.rfind("size=", 0) == 0) {
        std::string v = tag.substr(5);
        // Four digits at most keep std::stoi in range; the clamp then turns size=9999 into 400.
        if (v.empty() || v.size() > 4 || !std::all_of(v.begin(), v.end(), ::isdigit)) return 0;
        sizes.push_back(std::clamp(std::stoi(v), 1, 400));
        return len;
    }
    return 0;
}

// ---- fonts --------------------------------------------------------------

std::string fontFile(bool bold, bool italic) {
    std::string name = "DejaVuSans";
    if (bold && italic) name += "-BoldOblique";
    else if (bold) name += "-Bold";
    else if (italic) name += "-Oblique";
    name += ".ttf";
    // The bundled font ships in the resource folder's assets/fonts. A program
    // that sets no resource roots (a test, a tool) finds it in the folder that
    // OSTREL_RESOURCES names.
    if (auto p = Resources::resolve("fonts/" + name)) return p->string();
    // An empty result means that no file was found; font() reports it.
    const char* dir = std::getenv("OSTREL_RESOURCES");
    if (!dir || !*dir) return {};
    std::filesystem::path file = std::filesystem::path(dir) / "assets" / "fonts" / name;
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? file.string() : std::string();
}

// Open fonts live as long as the process; they are closed at exit.
struct FontCache {
    // A TTF_Font is opened for one size, so the size is part of the key. Failed opens are kept as
    // null, which is why the destructor checks.
    std::map<std::tuple<bool, bool, int>, TTF_Font*> fonts;
    ~FontCache() {
        for (auto& [key, f] : fonts)
            if (f) TTF_CloseFont(f);
    }
};

// The cache owns the fonts, so callers must not close them, and they must cope with null. A failed
// open is stored too, so the error is logged once for a style and size rather than for every word.
TTF_Font* font(bool bold, bool italic, int size) {
    static FontCache fc;
    auto& cache = fc.fonts;
    size = std::clamp(size, 1, 400);
    auto key = std::make_tuple(bold, italic, size);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // SDL_ttf has to be started before a font is opened; doing it here spares callers a setup
    // step.
    if (TTF_WasInit() == 0) TTF_Init();
    std::string file = fontFile(bold, italic);
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size);
    if (!f) log::error("text: cannot open the font" + (file.empty() ? " (no fonts/ under the resource roots)" : ": " + std::string(TTF_GetError())));
    cache[key] = f;
    return f;
}

// ---- layout -------------------------------------------------------------

struct Piece {
    // A word or a stretch of spaces in one style; `x` counts from the start of its line, before
    // alignment.
    std::string text;
    Style style;
    float x = 0, w = 0;
};
// `height` and `ascent` are the largest among the line's pieces, so mixed sizes can share one
// baseline.
struct Line {
    std::vector<Piece> pieces;
    float width = 0, height = 0, ascent = 0;
};
struct Layout {
    std::vector<Line> lines;
    Vec2 size;
};

float widthOf(TTF_Font* f, const std::string& t) {
    int w = 0, h = 0;
    if (f && !t.empty()) TTF_SizeUTF8(f, t.c_str(), &w, &h);
    return float(w);
}

// Line widths (trailing spaces take no room for alignment) and the size of
// the whole text.
void measure(Layout& out, const TextSettings& s) {
    out.size = {};
    for (auto& line : out.lines) {
        // Spaces and words are placed as separate pieces, so dropping the all-space pieces at the
        // end leaves the width at the end of the last word.
        while (!line.pieces.empty() && line.pieces.back().text.find_first_not_of(' ') == std::string::npos)
            line.pieces.pop_back();
        line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().w;
        out.size.x = std::max(out.size.x, line.width);
        out.size.y += line.height * s.lineSpacing;
    }
    // The last line gets no extra spacing: three lines of 20 at spacing 1.5 add up to 90, less 10,
    // so 80.
    if (!out.lines.empty()) out.size.y -= out.lines.back().height * (s.lineSpacing - 1);
}

Layout layOut(const TextSettings& s, int size) {
    std::vector<TextRun> runs;
    if (s.rich) {
        runs = parseMarkup(s.text);
    } else {
        // Plain mode: line breaks are the only structure.
        size_t start = 0;
        // Turns true after the first line, so the first run starts without a break. "a\n\nb" gives
        // "a", an empty run and "b", the last two with breaks. Empty text still gives one run, and
        // with it a line height.
        bool brk = false;
        while (true) {
            size_t nl = s.text.find('\n', start);
            TextRun r;
            r.text = s.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            r.lineBreak = brk;
            runs.push_back(r);
            if (nl == std::string::npos) break;
            start = nl + 1;
            brk = true;
        }
    }
    // Sizes set by markup shrink along with the text: at a base size of 30 laid out at 15,
    // <size=60> becomes 30. The max avoids a division by zero.
    float scale = float(size) / float(std::max(1, s.size));
    Layout out;
    out.lines.emplace_back();
    bool wrap = s.wrap && s.width > 0;
    auto styleOf = [&](const TextRun& r) {
        Style st;
        // Markup can add bold or italic to the settings but cannot take them away.
        st.bold = r.bold || s.bold;
        st.italic = r.italic || s.italic;
        st.size = r.size > 0 ? std::max(1, int(std::lround(r.size * scale))) : size;
        st.color = r.color;
        return st;
    };
    // Appends one word or stretch of spaces after the last piece of the current line, opening a
    // new line first if the word would overflow.
    auto place = [&](const std::string& word, const Style& st, bool isSpace) {
        Line& line = out.lines.back();
        TTF_Font* f = font(st.bold, st.italic, st.size);
        float w = widthOf(f, word);
        float x = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().w;
        // Spaces never start a new line; they may hang over the edge and measure() drops them. A
        // word wider than the box stays whole on a line of its own. The half pixel absorbs
        // rounding, and fits() allows the same.
        if (wrap && !isSpace && !line.pieces.empty() && x + w > s.width + 0.5f) {
            out.lines.emplace_back();
            x = 0;
        }
        // Fetched again because emplace_back may have moved the lines, which leaves `line`
        // dangling.
        Line& cur = out.lines.back();
        if (isSpace && cur.pieces.empty() && out.lines.size() > 1) return;  // no space at a wrapped line's start
        cur.pieces.push_back({word, st, x, w});
        if (f) {
            cur.height = std::max(cur.height, float(TTF_FontLineSkip(f)));
            cur.ascent = std::max(cur.ascent, float(TTF_FontAscent(f)));
        }
    };
    for (auto& r : runs) {
        Style st = styleOf(r);
        if (r.lineBreak) out.lines.emplace_back();
        size_t i = 0;
        while (i < r.text.size()) {
            bool space = r.text[i] == ' ';
            // Takes the longest stretch that is all spaces or all non-spaces. A style change
            // inside a word also ends a stretch, so the line can wrap there.
            size_t j = i;
            while (j < r.text.size() && (r.text[j] == ' ') == space) ++j;
            place(r.text.substr(i, j - i), st, space);
            i = j;
        }
        // An empty line still has the height of its text.
        if (TTF_Font* f = font(st.bold, st.italic, st.size); f && out.lines.back().pieces.empty()) {
            out.lines.back().height = std::max(out.lines.back().height, float(TTF_FontLineSkip(f)));
            out.lines.back().ascent = std::max(out.lines.back().ascent, float(TTF_FontAscent(f)));
        }
    }
    measure(out, s);
    return out;
}

// A side of zero or less sets no limit.
bool fits(const Layout& l, const TextSettings& s) {
    return (s.height <= 0 || l.size.y <= s.height + 0.5f) && (s.width <= 0 || l.size.x <= s.width + 0.5f);
}

// Drops the last character of a piece (a whole UTF-8 sequence).
void dropLastCharacter(Piece& p) {
    // UTF-8 continuation bytes have the form 10xxxxxx. The loop steps back over them and the
    // resize then drops the lead byte as well: for a two-byte letter, n goes down by one and then
    // one more.
    size_t n = p.text.size();
    while (n > 0 && (static_cast<unsigned char>(p.text[n - 1]) & 0xC0) == 0x80) --n;
    p.text.resize(n > 0 ? n - 1 : 0);
}

// Cuts a line so that it and a closing ellipsis fit the width.
void cutWithEllipsis(Line& line, float width) {
    static const std::string kEllipsis = "\xE2\x80\xA6";
    if (line.pieces.empty()) return;
    // Copied before any cutting, as the piece it comes from may be removed.
    Style st = line.pieces.back().style;
    float dots = widthOf(font(st.bold, st.italic, st.size), kEllipsis);
    auto end = [&] { return line.pieces.empty() ? 0.f : line.pieces.back().x + line.pieces.back().w; };
    // Removes characters from the end until the rest and the dots fit: with a width of 100 and
    // dots of 12, the text may end at 88.5. Space-only pieces go too, so the dots follow a word.
    // If nothing fits, the dots stand alone.
    while (!line.pieces.empty() && (end() + dots > width + 0.5f ||
                                    line.pieces.back().text.find_first_not_of(' ') == std::string::npos)) {
        Piece& last = line.pieces.back();
        dropLastCharacter(last);
        if (last.text.empty()) {
            line.pieces.pop_back();
            continue;
        }
        // end() reads this width, so it must be measured anew after each cut or the loop would not
        // see the progress.
        last.w = widthOf(font(last.style.bold, last.style.italic, last.style.size), last.text);
    }
    line.pieces.push_back({kEllipsis, st, end(), dots});
}

// At the smallest size the text still overflows: keep the lines the box
// holds and close each cut line with an ellipsis.
void ellipsize(Layout& lay, const TextSettings& s) {
    // Counts the lines that fit the height; the first is kept even if it is too tall. Lines of 20
    // at spacing 1.5 reach 20, 50 and 80, so a height of 55 keeps two.
    size_t keep = lay.lines.size();
    if (s.height > 0) {
        float h = 0;
        keep = 0;
        for (auto& line : lay.lines) {
            h += line.height * (keep ? s.lineSpacing : 1);
            if (keep > 0 && h > s.height + 0.5f) break;
            ++keep;
        }
    }
    bool dropped = keep < lay.lines.size();
    lay.lines.resize(keep);
    for (size_t i = 0; i < lay.lines.size(); ++i) {
        Line& line = lay.lines[i];
        bool last = i + 1 == lay.lines.size();
        // The last kept line is cut even if it fits, to show that text follows. Without a box
        // width it is held to its own width, so the dots replace its final characters.
        if ((s.width > 0 && line.width > s.width + 0.5f) || (last && dropped))
            cutWithEllipsis(line, s.width > 0 ? s.width : line.width);
    }
    // Cutting changed the pieces, so the line widths and total size are out of date.
    measure(lay, s);
}

// Fills `lay` and returns the size used. Without best fit the first layout stands, even if it
// overflows.
int fittingSize(const TextSettings& s, Layout& lay) {
    int size = s.size;
    lay = layOut(s, size);
    if (!s.bestFit) return size;
    while (size > s.minSize && !fits(lay, s)) {
        // Each step takes off about 8 percent, rounded down: 30, 27, 24, 22. The layout is redone
        // each time because a smaller size also moves the line breaks.
        size = std::max(s.minSize, int(size * 0.92f));
        lay = layOut(s, size);
    }
    if (!fits(lay, s)) ellipsize(lay, s);
    return size;
}

// Copies glyph pixels into the text image, keeping the stronger alpha where
// neighbouring pieces touch (plain blending would darken the edges).
void merge(image::Image& dst, SDL_Surface* src, int ox, int oy) {
    for (int y = 0; y < src->h; ++y) {
        int dy = oy + y;
        // Glyphs can reach past the image, whose sides are capped, so pixels outside are skipped.
        if (dy < 0 || dy >= dst.h) continue;
        // Rows of a surface may be padded, so the step is the pitch and not w * 4.
        auto* s = static_cast<uint8_t*>(src->pixels) + y * src->pitch;
        for (int x = 0; x < src->w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= dst.w) continue;
            uint8_t* sp = s + x * 4;
            uint8_t* dp = dst.at(dx, dy);
            if (sp[3] > dp[3]) std::copy(sp, sp + 4, dp);
        }
    }
}

}  // namespace

std::vector<TextRun> parseMarkup(const std::string& s) {
    std::vector<TextRun> runs;
    int bold = 0, italic = 0;
    std::vector<std::optional<Color>> colors;
    std::vector<int> sizes;
    TextRun cur;
    bool pendingBreak = false;
    // Closes the current run and opens one with the style now in force, so the tag or break must
    // be applied before the call. A run with a break is kept even without text; otherwise blank
    // lines, or a break just before a tag, would be lost.
    auto flush = [&] {
        if (!cur.text.empty() || cur.lineBreak) runs.push_back(cur);
        cur = TextRun{};
        cur.bold = bold > 0;
        cur.italic = italic > 0;
        cur.color = colors.empty() ? std::nullopt : colors.back();
        cur.size = sizes.empty() ? 0 : sizes.back();
        cur.lineBreak = pendingBreak;
        pendingBreak = false;
    };
    // Nothing is stored yet; this only gives the first run its starting style.
    flush();
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            // A length of 0 falls through, and the '<' is added as an ordinary character.
            if (size_t n = applyTag(s, i, bold, italic, colors, sizes)) {
                flush();
                i += n;
                continue;
            }
        }
        if (s[i] == '\n') {
            pendingBreak = true;
            flush();
            ++i;
            continue;
        }
        cur.text += s[i++];
    }
    if (!cur.text.empty() || cur.lineBreak) runs.push_back(cur);
    // Neighbouring runs of one style read as one.
    std::vector<TextRun> merged;
    for (auto& r : runs) {
        // A run with a break never joins the one before it, but later runs of the same style can
        // join it.
        if (!merged.empty() && !r.lineBreak && merged.back().bold == r.bold && merged.back().italic == r.italic &&
            merged.back().color == r.color && merged.back().size == r.size)
            merged.back().text += r.text;
        else
            merged.push_back(r);
    }
    return merged;
}

std::string stripMarkup(const std::string& s) {
    std::string out;
    for (auto& r : parseMarkup(s)) {
        if (r.lineBreak) out += '\n';
        out += r.text;
    }
    return out;
}

// With best fit this is the size after shrinking and cutting. The layout is made anew on each
// call.
Vec2 measureText(const TextSettings& s) {
    Layout lay;
    fittingSize(s, lay);
    return lay.size;
}

void TextBlock::update(const TextSettings& s) {
    // Alpha is applied when drawing, so fades do not rebuild the image. The
    // comparison copies nothing: a text drawn every frame costs no allocation.
    if (last_) {
        // Lends the stored settings the new alpha for the comparison, then puts the old colour
        // back, so a change of alpha alone counts as no change.
        Color lastColor = last_->color;
        last_->color.a = s.color.a;
        bool same = *last_ == s;
        last_->color = lastColor;
        if (same) return;
        *last_ = s;  // into the kept storage
    } else {
        last_ = s;
    }
    last_->color.a = 1;

    Layout lay;
    usedSize_ = fittingSize(s, lay);
    content_ = lay.size;
    // At least as wide as the box, so lines have room to align; wider when a line overflows.
    float texW = std::max(s.width, lay.size.x);
    // A text longer than any screen (a huge answer shown as it came) is cut
    // at the size of a large texture rather than asking for gigabytes.
    constexpr int kMaxSide = 8192;
    // The lower bound of 1 gives empty text an image too.
    int iw = std::clamp(int(std::ceil(texW)), 1, kMaxSide), ih = std::clamp(int(std::ceil(lay.size.y)), 1, kMaxSide);
    image::Image img;
    try {
        img = image::Image::blank(iw, ih);
    } catch (const std::bad_alloc&) {
        log::warn("text image not made: no memory for " + std::to_string(iw) + "x" + std::to_string(ih));
        // The settings are already stored, so an update with the same text returns early instead
        // of trying again.
        texture_.reset();
        placement_ = {};
        return;
    }
    float align = s.hAlign == HAlign::Left ? 0.f : s.hAlign == HAlign::Center ? 0.5f : 1.f;
    float y = 0;
    for (auto& line : lay.lines) {
        // With texW 200 and a line of 120, centring starts at 40 and right alignment at 80.
        float lx = (texW - line.width) * align;
        for (auto& p : line.pieces) {
            if (p.text.find_first_not_of(' ') == std::string::npos) continue;
            TTF_Font* f = font(p.style.bold, p.style.italic, p.style.size);
            if (!f) continue;
            Color c = p.style.color.value_or(s.color);
            // The text's own colour is drawn at full alpha because its alpha is applied later; a
            // colour set by markup has its alpha baked in here.
            SDL_Color sc{Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(p.style.color ? c.a * 255 : 255)};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, p.text.c_str(), sc);
            if (!glyphs) continue;
            // The conversion makes a new surface in the image's byte order, so both surfaces need
            // freeing.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(glyphs);
            if (!rgba) continue;
            // The top of the piece, lowered so that baselines meet: a piece with ascent 20 on a
            // line with ascent 40 starts 20 down.
            float baseline = y + line.ascent - float(TTF_FontAscent(f));
            merge(img, rgba, int(std::lround(lx + p.x)), int(std::lround(baseline)));
            SDL_FreeSurface(rgba);
        }
        y += line.height * s.lineSpacing;
    }
    texture_ = Texture::fromImage(std::move(img));

    // An overflowing text spreads by its alignment: 140 centred in a box of 100 starts at -20.
    // Without a width the text hangs on x = 0, its left edge, middle or right edge there.
    float px = s.width > 0 ? (s.width - texW) * align : -texW * align;
    float py;
    // y runs up, so top alignment leaves the spare height below: a text of 40 in a box of 100 sits
    // at 60.
    if (s.vAlign == VAlign::Top) py = s.height - lay.size.y;
    else if (s.vAlign == VAlign::Middle) py = (s.height - lay.size.y) * 0.5f;
    else py = 0;
    placement_ = {px, py, float(iw), float(ih)};
}

}  // namespace ostrel::render
