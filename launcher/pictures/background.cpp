#include "background.h"

#include <cmath>
#include <cstdint>

#include "noise.h"

namespace {

// The twill: tows two pixels high; on each tow row the lit tow shows as a short
// dash once every eight pixels, and each row down starts its dashes two pixels
// further left, so the dashes stack into stair-stepped bands rising to the right.
constexpr int kTowHeight = 2;
constexpr int kBandPeriod = 8;
constexpr double kDashLength = 4.0;

constexpr Rgb kGround{7.0, 4.0, 7.0};
constexpr Rgb kDash{48.0, 56.0, 54.0};
constexpr double kBrightestChannel = 96.0;

constexpr std::uint64_t kDashSeed = 0x7C4A1B;
constexpr std::uint64_t kSheenSeed = 0x51E3D2;
constexpr std::uint64_t kGrainSeed = 0x0A9F44;

// How strongly the lit tow shows at (x, y): 0 on bare ground, about 1 on a
// dash. Every dash gets its own length, offset and gain, and the grain varies
// from pixel to pixel, so no two stretches of cloth are alike.
double DashLight(int x, int y) {
    const int towRow = y / kTowHeight;
    const int along = x + towRow * kTowHeight;
    const int dash = along / kBandPeriod;
    const double phase = along - dash * kBandPeriod + 0.5;

    const double start = 0.3 * HashSigned(kDashSeed, dash, towRow * 3);
    const double end = kDashLength + 0.8 * HashSigned(kDashSeed, dash, towRow * 3 + 1);
    const double gain = 0.42 + 0.48 * HashUnit(kDashSeed, dash, towRow * 3 + 2);
    const double lit = SmoothStep(start - 0.7, start + 0.7, phase) * (1.0 - SmoothStep(end - 0.7, end + 0.7, phase));

    // The middle of a tow catches more light than its edges.
    const double acrossTow = (y % kTowHeight == 0) ? 1.0 : 0.8;
    return lit * gain * acrossTow;
}

}  // namespace

Canvas DrawBackground() {
    Canvas canvas(kBackgroundWidth, kBackgroundHeight);
    for (int y = 0; y < kBackgroundHeight; ++y) {
        for (int x = 0; x < kBackgroundWidth; ++x) {
            // Loose cloth does not lie perfectly flat: a gentle, patchy sheen,
            // with no overall direction, so there is no gradient or vignette.
            const double sheen = 1.0 + 0.18 * FractalNoise(kSheenSeed, x / 45.0, y / 45.0, 3);
            const double grain = 1.0 + 0.25 * HashSigned(kGrainSeed, x, y);
            const double light = DashLight(x, y) * sheen * grain;
            Rgb pixel = Mix(kGround, kDash, light);
            pixel = Add(pixel, 1.2 * HashSigned(kGrainSeed + 1, x, y));
            pixel.red = std::fmin(pixel.red, kBrightestChannel);
            pixel.green = std::fmin(pixel.green, kBrightestChannel);
            pixel.blue = std::fmin(pixel.blue, kBrightestChannel);
            canvas.At(x, y) = pixel;
        }
    }
    return canvas;
}
