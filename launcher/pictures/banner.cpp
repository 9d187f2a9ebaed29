#include "banner.h"

#include <cmath>
#include <cstdint>

#include "coverage_ops.h"
#include "noise.h"
#include "script_letters.h"
#include "slab_letters.h"

namespace {

constexpr const char* kMakerName = "VELDRAX";
constexpr const char* kSubtitle = "tuned by hand";

// Where the lettering goes, outline included (the shadow falls a little
// further down and to the right).
constexpr Area kWordMarkArea{15.0, 15.0, 353.0, 72.0};
constexpr double kWordMarkOutline = 1.6;
constexpr int kShadowDx = 2;
constexpr int kShadowDy = 2;
constexpr Area kSubtitleArea{31.0, 75.0, 236.0, 121.0};
constexpr PenWidths kSubtitlePen{2.2, 1.3};

// Fine carbon weave: a light stripe on every fifth diagonal x + y, so the
// stripes rise to the right; the profile averages to zero around the tint.
constexpr int kStripePeriod = 5;
constexpr double kStripeProfile[kStripePeriod] = {0.30, 0.10, -0.08, -0.20, -0.12};
constexpr Rgb kTintLeft{70.0, 46.0, 44.0};
constexpr Rgb kTintRight{86.0, 85.0, 81.0};

constexpr Rgb kShadeTop{58.0, 58.0, 58.0};
constexpr Rgb kShadeBottom{66.0, 52.0, 53.0};
constexpr Rgb kOutline{246.0, 246.0, 244.0};
constexpr Rgb kMetalTop{252.0, 252.0, 252.0};
constexpr Rgb kMetalMiddle{196.0, 197.0, 200.0};
constexpr Rgb kMetalLow{168.0, 169.0, 172.0};
constexpr Rgb kMetalFoot{122.0, 122.0, 125.0};
constexpr Rgb kStreak{92.0, 92.0, 95.0};
constexpr Rgb kInk{139.0, 16.0, 24.0};
constexpr Rgb kEdgeLine{14.0, 11.0, 11.0};

constexpr std::uint64_t kWeaveSeed = 0x2F81C3;
constexpr std::uint64_t kShadeSeed = 0x94AD07;
constexpr std::uint64_t kErosionSeed = 0x1E6B5F;
constexpr std::uint64_t kStreakSeed = 0xC3770A;

// Brightness factor of the weave at (x, y), about 1 on average.
double Weave(int x, int y) {
    const int diagonal = x + y;
    const double stripe = kStripeProfile[diagonal % kStripePeriod];
    // Along a stripe the tows cross under and over: short stretches differ.
    // (The offset keeps the division on positive numbers.)
    const int stretch = (x - y + kBannerHeight) / 6;
    const double tow = 0.06 * HashSigned(kWeaveSeed, diagonal / kStripePeriod, stretch);
    const double grain = 0.04 * HashSigned(kWeaveSeed + 1, x, y);
    return 1.0 + stripe + tow + grain;
}

// The dark shapes at the right end. The band's centre line crosses the top
// edge 43 px from the right and runs down to the right at 45 degrees; the
// patch is an ellipse centred just beyond the bottom right corner.
constexpr double kBandTopX = 325.0;
constexpr double kBandCore = 6.0;  // half widths, square to the band
constexpr double kBandFade = 13.0;
constexpr double kPatchCentreX = 374.0;
constexpr double kPatchCentreY = 132.0;
constexpr double kPatchRadiusX = 84.0;
constexpr double kPatchRadiusY = 70.0;
constexpr double kShadeOpacity = 0.97;

// How much the dark shapes cover (x, y); their soft edges wander a little.
double Shade(int x, int y) {
    const double wobble = 2.5 * FractalNoise(kShadeSeed, x / 14.0, y / 14.0, 2);
    const double bandDistance = std::fabs((x - kBandTopX) - y) / std::sqrt(2.0) + wobble;
    const double band = 1.0 - SmoothStep(kBandCore, kBandFade, bandDistance);
    const double px = (x - kPatchCentreX) / kPatchRadiusX;
    const double py = (y - kPatchCentreY) / kPatchRadiusY;
    const double patchDistance = std::sqrt(px * px + py * py) + wobble / 30.0;
    const double patch = 1.0 - SmoothStep(0.72, 1.0, patchDistance);
    return std::fmax(band, patch) * kShadeOpacity;
}

void PaintGround(Canvas& canvas) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const double weave = Weave(x, y);
            const Rgb ground = Scale(Mix(kTintLeft, kTintRight, x / (canvas.Width() - 1.0)), weave);
            // The shapes let a little of the weave through.
            const Rgb shadeColour =
                Scale(Mix(kShadeTop, kShadeBottom, y / (canvas.Height() - 1.0)), 1.0 + (weave - 1.0) * 0.15);
            canvas.At(x, y) = Mix(ground, shadeColour, Shade(x, y));
        }
    }
}

// The letters with eaten-away edges: the crisp shapes softened, disturbed by
// noise and cut again.
Coverage ErodedLetters(const Coverage& crisp) {
    const Coverage soft = BoxBlur(BoxBlur(crisp, 1), 1);
    Coverage eroded(crisp.Width(), crisp.Height());
    for (int y = 0; y < crisp.Height(); ++y) {
        for (int x = 0; x < crisp.Width(); ++x) {
            const double pits = 0.22 * ValueNoise(kErosionSeed, x / 1.3, y / 1.3) +
                                0.14 * ValueNoise(kErosionSeed + 1, x / 4.0, y / 4.0);
            eroded.At(x, y) = Clamp01((soft.At(x, y) - 0.5 + pits) * 3.0 + 0.5);
        }
    }
    return eroded;
}

// Polished metal: bright above a horizon line, darker below it, and streaked
// with grey towards the foot of the letters.
Rgb Metal(int x, int y, Area letters) {
    const double height = (y + 0.5 - letters.top) / (letters.bottom - letters.top);
    Rgb metal = height < 0.48 ? Mix(kMetalTop, kMetalMiddle, SmoothStep(0.0, 0.48, height))
                              : Mix(kMetalLow, kMetalFoot, SmoothStep(0.48, 1.0, height));
    const double streakLine = Clamp01(ValueNoise(kStreakSeed, x / 1.7, 0.5) * 1.8 - 0.3);
    const double streakReach = 0.55 + 0.25 * ValueNoise(kStreakSeed + 1, x / 5.0, 0.5);
    const double streak =
        streakLine * SmoothStep(streakReach, 1.0, height) * (0.7 + 0.3 * ValueNoise(kStreakSeed + 2, x / 2.0, y / 3.0));
    return Mix(metal, kStreak, Clamp01(streak));
}

void PaintWordMark(Canvas& canvas) {
    const Area letters{kWordMarkArea.left + kWordMarkOutline, kWordMarkArea.top + kWordMarkOutline,
                       kWordMarkArea.right - kWordMarkOutline, kWordMarkArea.bottom - kWordMarkOutline};
    const Coverage fill = ErodedLetters(SlabLetterCoverage(kMakerName, canvas.Width(), canvas.Height(), letters));
    const Coverage outlined = Grow(fill, kWordMarkOutline);
    const Coverage shadow = BoxBlur(BoxBlur(Shifted(outlined, kShadowDx, kShadowDy), 1), 1);

    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            Rgb& pixel = canvas.At(x, y);
            pixel = Scale(pixel, 1.0 - 0.7 * shadow.At(x, y));
            pixel = Mix(pixel, kOutline, outlined.At(x, y));
            pixel = Mix(pixel, Metal(x, y, letters), fill.At(x, y));
        }
    }
}

void PaintSubtitle(Canvas& canvas) {
    const PenStrokes strokes = ScriptCoverage(kSubtitle, canvas.Width(), canvas.Height(), kSubtitleArea, kSubtitlePen);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            Rgb& pixel = canvas.At(x, y);
            pixel = Mix(pixel, kOutline, strokes.outline.At(x, y));
            pixel = Mix(pixel, kInk, strokes.ink.At(x, y));
        }
    }
}

// A near-black line down the left column and along the bottom row.
void PaintEdgeLines(Canvas& canvas) {
    for (int y = 0; y < canvas.Height(); ++y) {
        canvas.At(0, y) = kEdgeLine;
    }
    for (int x = 0; x < canvas.Width(); ++x) {
        canvas.At(x, canvas.Height() - 1) = kEdgeLine;
    }
}

}  // namespace

Canvas DrawBanner() {
    Canvas canvas(kBannerWidth, kBannerHeight);
    PaintGround(canvas);
    PaintWordMark(canvas);
    PaintSubtitle(canvas);
    PaintEdgeLines(canvas);
    return canvas;
}
