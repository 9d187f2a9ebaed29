/*
 * Turns lower-case text into handwriting coverage in two stages. LayOut places each letter's
 * designed strokes along a running pen position, slants them, nudges every point with
 * position-keyed noise and smooths each stroke into a dense Catmull-Rom polyline. ScriptCoverage
 * then stretches those centre lines so the thickest outlined stroke just fits the area. For each
 * pixel centre it takes the distance to the nearest segment, less a pressure-varied half pen
 * width, to give ink and outline coverage. Fixed seeds make the same text and sizes give the same
 * pixels.
 */
#include "script_letters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "noise.h"

namespace {

// Letters are designed with an x-height of 10 units, the baseline at y = 0 and
// y growing downward, so ascenders reach about -19 and descenders about +8.
struct Point {
    double x;
    double y;
};

using Stroke = std::vector<Point>;

struct ScriptGlyph {
    char letter;
    // Added to the pen position after the letter; exit strokes may reach close to it, as 'a' ends
    // at x 9.5 of 10.5.
    double advance;
    std::vector<Stroke> strokes;
};

// A point at the x-height, y = -10, shifts right by 3 units; a descender at y = +8 shifts left by
// 2.4.
constexpr double kSlant = 0.3;    // x gained per unit of height
constexpr double kTremor = 0.22;  // units of wobble at each pen point
// Each span between neighbouring points becomes 8 pieces, so a 15-point stroke gives 14 * 8 + 1 =
// 113 polyline points.
constexpr int kStepsPerSegment = 8;
constexpr std::uint64_t kTremorSeed = 0x3D17A5;
constexpr std::uint64_t kPressureSeed = 0x6B2C91;
constexpr double kPressureSwing = 0.18;  // how much wider or thinner the pen draws
// The widest the pen can draw; ScriptCoverage reserves this much margin so no ink spills past the
// area.
constexpr double kMostPressure = 1.0 + kPressureSwing;

// Each letter: how far the pen moves on afterwards, then its strokes, each the
// points that the pen passes through in order.
const std::vector<ScriptGlyph>& Glyphs() {
    // clang-format off
    static const std::vector<ScriptGlyph> glyphs = {
        {' ', 5.0, {}},
        {'a', 10.5, {{{7, -8}, {5, -10}, {2, -9.5}, {0, -6}, {0.3, -2}, {2.3, 0}, {5, -1}, {6.8, -4.5}, {7.3, -10},
                      {7, -4}, {7.5, -0.5}, {9.5, -1}}}},
        {'b', 9.5, {{{1, -19}, {0.5, -10}, {0, 0}, {0.3, -4}, {2, -8.5}, {4.5, -10}, {7, -8}, {7.5, -4}, {5.5, -0.5},
                     {2.5, 0}, {0.5, -1.5}}}},
        {'d', 10.5, {{{7, -8}, {5, -10}, {2, -9.5}, {0, -6}, {0.3, -2}, {2.3, 0}, {5, -1}, {6.8, -4.5}, {7.5, -12},
                      {8, -19}, {7.5, -11}, {7, -4}, {7.5, -0.5}, {9.5, -1}}}},
        {'e', 9.0, {{{0.5, -4}, {4, -4.5}, {6.5, -6.5}, {6, -9.2}, {3.5, -10}, {1, -8.5}, {0, -5}, {0.5, -1.5}, {3, 0},
                     {6, -0.5}, {8, -2.5}}}},
        {'h', 10.5, {{{1, -19}, {0.5, -10}, {0, 0}, {0.5, -5}, {2, -8.5}, {4.5, -10}, {6.5, -9}, {7, -5}, {7, -1},
                      {8, 0}, {9.5, -1}}}},
        {'n', 10.5, {{{0.5, -10}, {0.3, -5}, {0, 0}, {0.5, -5}, {2, -8.5}, {4.5, -10}, {6.5, -9}, {7, -5}, {7, -1},
                      {8, 0}, {9.5, -1}}}},
        {'t', 8.0, {{{2.5, -17}, {2, -8}, {2, -2}, {3, 0}, {5.5, -0.5}, {7, -2}},
                    {{0, -10}, {3, -10.3}, {6.5, -10.6}}}},
        {'u', 10.0, {{{0.5, -10}, {0, -5}, {0.5, -1.5}, {2.5, 0}, {5, -1}, {7, -5}, {7.5, -10}, {7, -4}, {7.5, -0.5},
                      {9, -0.5}}}},
        {'y', 10.0, {{{0.3, -10}, {0, -5}, {1, -1.5}, {3, -0.5}, {5.5, -2}, {7, -6}, {7.5, -10}, {7.3, -3}, {7, 3},
                      {5.5, 7}, {2.5, 8}, {0.5, 6.5}, {1.5, 4}, {5, 1.5}, {9.5, -1}}}},
    };
    // clang-format on
    return glyphs;
}

// Linear search; upper case and any letter not listed throw.
const ScriptGlyph& GlyphFor(char letter) {
    for (const ScriptGlyph& glyph : Glyphs()) {
        if (glyph.letter == letter) {
            return glyph;
        }
    }
    throw std::invalid_argument("no script glyph for this letter");
}

// Returns p1 at t = 0 and p2 at t = 1, so the smoothed curve passes through every designed point.
Point CatmullRom(Point p0, Point p1, Point p2, Point p3, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    auto blend = [&](double a, double b, double c, double d) {
        return 0.5 *
               (2.0 * b + (c - a) * t + (2.0 * a - 5.0 * b + 4.0 * c - d) * t2 + (3.0 * b - a - 3.0 * c + d) * t3);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

// A pen stroke as a dense polyline through its points.
Stroke Smooth(const Stroke& points) {
    Stroke path;
    // Needs at least one point; a one-point stroke yields just that point.
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // At the ends the missing neighbour is replaced by the end point itself, giving the first
        // and last spans a tangent.
        const Point& p0 = points[i == 0 ? 0 : i - 1];
        const Point& p3 = points[i + 1 == last ? last : i + 2];
        // t runs from 0 to 7/8; each span's end is the next span's start, and the final point is
        // added after the loop.
        for (int step = 0; step < kStepsPerSegment; ++step) {
            path.push_back(CatmullRom(p0, points[i], points[i + 1], p3, static_cast<double>(step) / kStepsPerSegment));
        }
    }
    path.push_back(points[last]);
    return path;
}

// Every stroke of the text in design units, slanted, each pen point nudged a
// little as an unsteady hand would.
std::vector<Stroke> LayOut(std::string_view text) {
    std::vector<Stroke> strokes;
    double pen = 0.0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const ScriptGlyph& glyph = GlyphFor(text[index]);
        for (std::size_t s = 0; s < glyph.strokes.size(); ++s) {
            Stroke placed;
            for (std::size_t p = 0; p < glyph.strokes[s].size(); ++p) {
                const Point& design = glyph.strokes[s][p];
                // Unique per pen point while a letter has under 4 strokes of under 16 points; 't'
                // at index 3, stroke 1, point 2 gives 210. Rows 0 and 1 give independent x and y
                // wobble.
                const auto key = static_cast<std::int64_t>(index * 64 + s * 16 + p);
                const double x = pen + design.x - design.y * kSlant + kTremor * HashSigned(kTremorSeed, key, 0);
                const double y = design.y + kTremor * HashSigned(kTremorSeed, key, 1);
                placed.push_back({x, y});
            }
            strokes.push_back(Smooth(placed));
        }
        // A space has no strokes and only moves the pen.
        pen += glyph.advance;
    }
    return strokes;
}

double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - (a.x + t * dx);
    const double ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

PenStrokes ScriptCoverage(std::string_view text, int width, int height, Area area, PenWidths pen) {
    std::vector<Stroke> strokes = LayOut(text);

    // Fit the centre lines so that the outlined strokes just fill the area.
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    for (const Stroke& stroke : strokes) {
        for (const Point& p : stroke) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    // Half the thickest ink plus the outline: ink 2 and outline 1 reserve 1.18 + 1 = 2.18 pixels
    // on each side.
    const double reach = pen.ink * 0.5 * kMostPressure + pen.outline;
    // Width and height scale separately, so the writing is stretched to fill the area exactly
    // rather than keeping its proportions.
    const double scaleX = (area.right - area.left - 2.0 * reach) / (maxX - minX);
    const double scaleY = (area.bottom - area.top - 2.0 * reach) / (maxY - minY);
    for (Stroke& stroke : strokes) {
        for (Point& p : stroke) {
            p = {area.left + reach + (p.x - minX) * scaleX, area.top + reach + (p.y - minY) * scaleY};
        }
    }

    PenStrokes result{Coverage(width, height), Coverage(width, height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels outside the area, widened by one on the left and top, get no value written
            // here.
            if (x < area.left - 1 || x > area.right || y < area.top - 1 || y > area.bottom) {
                continue;
            }
            const Point centre{x + 0.5, y + 0.5};
            // Distance beyond the ink's edge; the pen presses harder in places.
            double nearest = std::numeric_limits<double>::max();
            for (std::size_t s = 0; s < strokes.size(); ++s) {
                const Stroke& stroke = strokes[s];
                for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
                    // Pressure follows one row of noise along each stroke, one lattice cell every
                    // 6 segments, with the seed shifted per stroke; it ranges from about 0.82 to
                    // 1.18.
                    const double pressure = 1.0 + kPressureSwing * ValueNoise(kPressureSeed + s, i / 6.0, 0.5);
                    const double edge = DistanceToSegment(centre, stroke[i], stroke[i + 1]) - pen.ink * 0.5 * pressure;
                    nearest = std::min(nearest, edge);
                }
            }
            // A one-pixel ramp around the edge: nearest -0.5 gives 1, 0 gives 0.5, 0.5 gives 0.
            // The outline uses the same ramp pushed out by pen.outline.
            result.ink.At(x, y) = Clamp01(0.5 - nearest);
            result.outline.At(x, y) = Clamp01(0.5 + pen.outline - nearest);
        }
    }
    return result;
}
