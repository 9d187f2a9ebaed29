/*
 * Renders capitals as anti-aliased coverage by point sampling. Each letter is a union of polygons
 * and half-ring bowls in units where the cap height is 100. SlabLetterCoverage sets the letters
 * side by side with a fixed gap, maps sixteen sample points per pixel into those units and counts
 * how many fall inside any letter. The row of letters is stretched to the area's width, and the
 * cap height to its height.
 */
#include "slab_letters.h"

#include <stdexcept>
#include <vector>

namespace {

// Letters are designed in units of a cap height of 100, y growing downward.
constexpr double kCapHeight = 100.0;
// Added only between letters: "VE" puts E at 92 + 6 = 98 and spans 176 units.
constexpr double kLetterGap = 6.0;
// 4 by 4 samples per pixel, so coverage comes in steps of 1/16.
constexpr int kSubsamples = 4;

struct Point {
    double x;
    double y;
};

using Quad = std::vector<Point>;

// The right half of an elliptical ring: the bowls of D and R.
struct Bowl {
    Point centre;
    // Outer radii bound the ring and inner radii its hole; D's bowl at x 48 reaches 48 + 42 = 90,
    // its width.
    double outerRadiusX;
    double outerRadiusY;
    double innerRadiusX;
    double innerRadiusY;
};

struct SlabGlyph {
    char letter;
    double width;
    std::vector<Quad> quads;
    std::vector<Bowl> bowls;
};

// Corners in order around the edge, the order InsideQuad needs to walk the edges.
Quad Box(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// Each letter: its width, then its straight parts (stems, bars, slanted strokes
// and the slab serifs), then its bowls.
const std::vector<SlabGlyph>& Glyphs() {
    // clang-format off
    static const std::vector<SlabGlyph> glyphs = {
        {'V', 92, {{{8, 0}, {36, 0}, {56, 100}, {38, 100}}, {{64, 0}, {80, 0}, {54, 100}, {44, 100}},
                   Box(0, 0, 44, 14), Box(56, 0, 92, 14)},
                  {}},
        {'E', 78, {Box(10, 0, 36, 100), Box(0, 0, 74, 17), Box(36, 41, 60, 57), Box(0, 83, 78, 100),
                   Box(60, 0, 74, 32), Box(54, 31, 62, 67), Box(62, 64, 78, 100)},
                  {}},
        {'L', 72, {Box(10, 0, 36, 100), Box(0, 0, 48, 15), Box(0, 83, 72, 100), Box(58, 60, 72, 100)},
                  {}},
        {'D', 90, {Box(10, 0, 36, 100), Box(0, 0, 48, 17), Box(0, 83, 48, 100)},
                  {{{48, 50}, 42, 50, 18, 33}}},
        {'R', 90, {Box(10, 0, 36, 100), Box(0, 0, 50, 17), Box(36, 43, 50, 60), {{42, 52}, {66, 52}, {84, 90}, {60, 90}},
                   Box(0, 84, 48, 100), Box(56, 84, 90, 100)},
                  {{{50, 30}, 34, 30, 14, 13}}},
        {'A', 98, {{{12, 100}, {28, 100}, {50, 0}, {38, 0}}, {{62, 100}, {88, 100}, {62, 0}, {46, 0}},
                   Box(36, 0, 62, 10), Box(28, 60, 64, 74), Box(0, 85, 40, 100), Box(52, 85, 98, 100)},
                  {}},
        {'X', 94, {{{6, 0}, {34, 0}, {88, 100}, {60, 100}}, {{60, 0}, {76, 0}, {34, 100}, {18, 100}},
                   Box(0, 0, 42, 14), Box(54, 0, 86, 14), Box(8, 86, 46, 100), Box(52, 86, 94, 100)},
                  {}},
    };
    // clang-format on
    return glyphs;
}

// Linear search; lower case and unlisted letters throw.
const SlabGlyph& GlyphFor(char letter) {
    for (const SlabGlyph& glyph : Glyphs()) {
        if (glyph.letter == letter) {
            return glyph;
        }
    }
    throw std::invalid_argument("no slab glyph for this letter");
}

// Even-odd ray test: the result flips at each edge that straddles p's row and crosses it to the
// right of p. The straddle test skips horizontal edges, so the division never sees b.y == a.y.
bool InsideQuad(const Quad& quad, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = quad.size() - 1; i < quad.size(); j = i++) {
        const Point& a = quad[i];
        const Point& b = quad[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool InsideBowl(const Bowl& bowl, Point p) {
    // Only the half at or right of the centre belongs to the bowl.
    if (p.x < bowl.centre.x) {
        return false;
    }
    const double ox = (p.x - bowl.centre.x) / bowl.outerRadiusX;
    const double oy = (p.y - bowl.centre.y) / bowl.outerRadiusY;
    const double ix = (p.x - bowl.centre.x) / bowl.innerRadiusX;
    const double iy = (p.y - bowl.centre.y) / bowl.innerRadiusY;
    // Inside the outer ellipse but outside the inner one: for D, (80, 50) gives scaled distances
    // 32/42 ≈ 0.76 outer and 32/18 ≈ 1.78 inner, so it is ink.
    return ox * ox + oy * oy <= 1.0 && ix * ix + iy * iy > 1.0;
}

bool InsideGlyph(const SlabGlyph& glyph, Point p) {
    for (const Quad& quad : glyph.quads) {
        if (InsideQuad(quad, p)) {
            return true;
        }
    }
    for (const Bowl& bowl : glyph.bowls) {
        if (InsideBowl(bowl, p)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Coverage SlabLetterCoverage(std::string_view word, int width, int height, Area area) {
    struct Placed {
        const SlabGlyph* glyph;
        double left;
    };
    std::vector<Placed> placed;
    double pen = 0.0;
    for (char letter : word) {
        if (pen > 0.0) {
            pen += kLetterGap;
        }
        const SlabGlyph& glyph = GlyphFor(letter);
        placed.push_back({&glyph, pen});
        pen += glyph.width;
    }

    // The two directions stretch independently: "VE" (176 units) across 352 pixels gives 0.5 units
    // per pixel, whatever the area's height.
    const double unitsPerPixelX = pen / (area.right - area.left);
    const double unitsPerPixelY = kCapHeight / (area.bottom - area.top);
    Coverage coverage(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSubsamples; ++sy) {
                for (int sx = 0; sx < kSubsamples; ++sx) {
                    const double px = x + (sx + 0.5) / kSubsamples;
                    const double py = y + (sy + 0.5) / kSubsamples;
                    const Point unit{(px - area.left) * unitsPerPixelX, (py - area.top) * unitsPerPixelY};
                    // Samples above or below the capitals cannot hit a letter.
                    if (unit.y < 0.0 || unit.y > kCapHeight) {
                        continue;
                    }
                    for (const Placed& p : placed) {
                        if (InsideGlyph(*p.glyph, {unit.x - p.left, unit.y})) {
                            ++hits;
                            // One hit per sample, even if it falls inside two letters.
                            break;
                        }
                    }
                }
            }
            // For example, 12 of 16 samples inside gives 0.75.
            coverage.At(x, y) = static_cast<double>(hits) / (kSubsamples * kSubsamples);
        }
    }
    return coverage;
}
