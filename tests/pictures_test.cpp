// The banner and background bitmaps: their file format as built into the
// program, what they show where a number can say it, and how the running
// launcher's window shows them.

#include "bitmap_file.h"
#include "pictures.h"
#include "installation.h"
#include "running_launcher.h"
#include "window_capture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

constexpr int kFileHeaderBytes = BitmapFile::kFileHeaderBytes;
constexpr int kInfoHeaderBytes = BitmapFile::kInfoHeaderBytes;
constexpr int kPixelOffset = BitmapFile::kPixelOffset;

const BitmapFile& Banner() {
    static const BitmapFile banner(BannerBitmap());
    return banner;
}

const BitmapFile& Background() {
    static const BitmapFile background(BackgroundBitmap());
    return background;
}

int Brightness(Colour c) {
    return c.red + c.green + c.blue;
}

struct Mean {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// Mean colour of columns [left, right] and rows [top, bottom].
Mean MeanOf(const BitmapFile& bitmap, int left, int top, int right, int bottom) {
    Mean mean;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            const Colour p = bitmap.Pixel(c, r);
            mean.red += p.red;
            mean.green += p.green;
            mean.blue += p.blue;
        }
    }
    const double count = static_cast<double>(right - left + 1) * (bottom - top + 1);
    return {mean.red / count, mean.green / count, mean.blue / count};
}

void ExpectMeanNear(const Mean& mean, Colour expected, double tolerance) {
    EXPECT_NEAR(mean.red, expected.red, tolerance);
    EXPECT_NEAR(mean.green, expected.green, tolerance);
    EXPECT_NEAR(mean.blue, expected.blue, tolerance);
}

// How alike the brightness at (c, r) and at (c + dx, r + dy) is over a
// region, as a correlation coefficient.
double Correlation(const BitmapFile& bitmap, int left, int top, int right, int bottom, int dx, int dy) {
    double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0, count = 0;
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            const double a = Brightness(bitmap.Pixel(c, r));
            const double b = Brightness(bitmap.Pixel(c + dx, r + dy));
            sumA += a;
            sumB += b;
            sumAA += a * a;
            sumBB += b * b;
            sumAB += a * b;
            count += 1;
        }
    }
    const double covariance = sumAB / count - sumA / count * sumB / count;
    const double varianceA = sumAA / count - sumA / count * sumA / count;
    const double varianceB = sumBB / count - sumB / count * sumB / count;
    return covariance / std::sqrt(varianceA * varianceB);
}

// The shift along a row, within [shortest, longest], at which the picture
// looks most like itself: the period of anything repeated across.
int StrongestPeriodAcross(const BitmapFile& bitmap, int left, int top, int right, int bottom, int shortest,
                          int longest) {
    int best = shortest;
    double bestCorrelation = -2.0;
    for (int lag = shortest; lag <= longest; ++lag) {
        const double correlation = Correlation(bitmap, left, top, right - lag, bottom, lag, 0);
        if (correlation > bestCorrelation) {
            bestCorrelation = correlation;
            best = lag;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------
// The file format, byte by byte, of the bytes built into the program.

struct FormatCase {
    const char* name;
    std::span<const unsigned char> (*bytes)();
    int width;
    int height;
    size_t fileSize;
};

const FormatCase kFormatCases[] = {
    {"banner", BannerBitmap, 368, 126, 139158},
    {"background", BackgroundBitmap, 1020, 761, 2328714},
};

TEST(PictureFormat, UncompressedTwentyFourBitBitmapFilesWithNothingExtra) {
    for (const FormatCase& expected : kFormatCases) {
        SCOPED_TRACE(expected.name);
        const std::span<const unsigned char> bytes = expected.bytes();
        ASSERT_EQ(bytes.size(), expected.fileSize);
        const BitmapFile file(bytes);
        const size_t rowBytes = (static_cast<size_t>(expected.width) * 3 + 3) / 4 * 4;

        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(file.Dword(2), expected.fileSize);
        EXPECT_EQ(file.Word(6), 0);
        EXPECT_EQ(file.Word(8), 0);
        EXPECT_EQ(file.Dword(10), static_cast<std::uint32_t>(kPixelOffset));

        EXPECT_EQ(file.Dword(14), static_cast<std::uint32_t>(kInfoHeaderBytes));
        EXPECT_EQ(file.Long(18), expected.width);
        EXPECT_EQ(file.Long(22), expected.height) << "positive: bottom row first";
        EXPECT_EQ(file.Word(26), 1) << "planes";
        EXPECT_EQ(file.Word(28), 24) << "bits per pixel";
        EXPECT_EQ(file.Dword(30), static_cast<std::uint32_t>(BI_RGB));
        const std::uint32_t imageSize = file.Dword(34);
        EXPECT_TRUE(imageSize == 0 || imageSize == rowBytes * expected.height) << imageSize;
        EXPECT_EQ(file.Long(38), 0) << "horizontal resolution";
        EXPECT_EQ(file.Long(42), 0) << "vertical resolution";
        EXPECT_EQ(file.Dword(46), 0u) << "colours used";
        EXPECT_EQ(file.Dword(50), 0u) << "colours important";

        EXPECT_EQ(kPixelOffset + rowBytes * expected.height, expected.fileSize) << "nothing after the last row";
    }
}

// ---------------------------------------------------------------------------
// The background: an even, very dark carbon twill.

TEST(BackgroundPicture, VeryDarkOnAverageAndNeverBright) {
    const BitmapFile& background = Background();
    ExpectMeanNear(MeanOf(background, 0, 0, 1019, 760), {19, 19, 21}, 2.0);
    int brightest = 0;
    for (int r = 0; r < 761; ++r) {
        for (int c = 0; c < 1020; ++c) {
            const Colour p = background.Pixel(c, r);
            brightest = std::max({brightest, p.red, p.green, p.blue});
        }
    }
    EXPECT_LE(brightest, 100);
}

TEST(BackgroundPicture, EvenAllOverWithNoGradientOrVignette) {
    const BitmapFile& background = Background();
    const Mean whole = MeanOf(background, 0, 0, 1019, 760);
    const double wholeBrightness = whole.red + whole.green + whole.blue;
    // Six by five blocks, corners and edges included.
    for (int block = 0; block < 30; ++block) {
        const int left = block % 6 * 170;
        const int top = block / 6 * 152;
        const Mean mean = MeanOf(background, left, top, left + 169, top + 151);
        EXPECT_NEAR(mean.red + mean.green + mean.blue, wholeBrightness, 4.0) << "block at " << left << "," << top;
    }
}

TEST(BackgroundPicture, BandsEveryEightPixelsRisingToTheRight) {
    const BitmapFile& background = Background();
    EXPECT_EQ(StrongestPeriodAcross(background, 0, 100, 1019, 160, 2, 15), 8);
    // Along a band rising to the right, (c, r) looks like (c - 1, r + 1).
    EXPECT_GT(Correlation(background, 1, 0, 1018, 300, -1, 1), Correlation(background, 1, 0, 1018, 300, 1, 1) + 0.2);
}

TEST(BackgroundPicture, GrainOfAPhotographNotARepeatedTile) {
    const BitmapFile& background = Background();
    // Shifted by any whole number of weave periods, the cloth still differs
    // from itself everywhere: no tile of up to 256 pixels repeats.
    for (int dy = 0; dy <= 256; dy += 8) {
        for (int dx = dy == 0 ? 8 : -256; dx <= 256; dx += 8) {
            double difference = 0;
            for (int r = 300; r < 364; ++r) {
                for (int c = 300; c < 364; ++c) {
                    difference +=
                        std::abs(Brightness(background.Pixel(c, r)) - Brightness(background.Pixel(c + dx, r + dy)));
                }
            }
            EXPECT_GT(difference / (64 * 64), 3.0) << "shift " << dx << "," << dy;
        }
    }
}

// ---------------------------------------------------------------------------
// The banner: the maker's logo on a fine, warm carbon weave.

bool NearBlack(Colour c) {
    return c.red <= 30 && c.green <= 30 && c.blue <= 30;
}

TEST(BannerPicture, NearBlackLineDownTheLeftColumnAndAlongTheBottomRow) {
    const BitmapFile& banner = Banner();
    for (int r = 0; r < 126; ++r) EXPECT_TRUE(NearBlack(banner.Pixel(0, r))) << "row " << r;
    for (int c = 0; c < 368; ++c) EXPECT_TRUE(NearBlack(banner.Pixel(c, 125))) << "column " << c;
    // One pixel wide: the next column and row are the ground again.
    const Mean nextColumn = MeanOf(banner, 1, 0, 1, 124);
    const Mean nextRow = MeanOf(banner, 1, 124, 367, 124);
    EXPECT_GT(nextColumn.red + nextColumn.green + nextColumn.blue, 120);
    EXPECT_GT(nextRow.red + nextRow.green + nextRow.blue, 120);
}

TEST(BannerPicture, GroundTintFromReddishBrownAtTheLeftToNeutralGreyAtTheRight) {
    const BitmapFile& banner = Banner();
    ExpectMeanNear(MeanOf(banner, 1, 1, 20, 12), {70, 46, 44}, 6.0);
    ExpectMeanNear(MeanOf(banner, 352, 1, 366, 8), {86, 85, 81}, 6.0);
}

TEST(BannerPicture, LightStripeEveryFivePixelsRisingToTheRight) {
    const BitmapFile& banner = Banner();
    EXPECT_EQ(StrongestPeriodAcross(banner, 1, 1, 300, 12, 2, 9), 5);
    EXPECT_GT(Correlation(banner, 2, 1, 300, 11, -1, 1), Correlation(banner, 2, 1, 300, 11, 1, 1) + 0.2);
}

TEST(BannerPicture, DarkGreyShapesAtTheRightEndWithARedTingeLowDown) {
    const BitmapFile& banner = Banner();
    // The band where it enters at the top edge, 35 to 55 pixels from the right.
    const Mean band = MeanOf(banner, 318, 0, 330, 3);
    ExpectMeanNear(band, {60, 60, 60}, 10.0);
    // The patch in the bottom right corner.
    const Mean patch = MeanOf(banner, 352, 110, 366, 123);
    ExpectMeanNear(patch, {60, 54, 54}, 10.0);
    EXPECT_GT(patch.red, patch.green + 5.0);
}

// Pixels that are part of the word mark's bright metal or its white outline.
bool Bright(Colour c) {
    return std::min({c.red, c.green, c.blue}) >= 200;
}

TEST(BannerPicture, WordMarkInBrightMetalAcrossTheTop) {
    const BitmapFile& banner = Banner();
    int left = 368, right = -1, top = 126, bottom = -1;
    for (int r = 0; r < 75; ++r) {
        for (int c = 0; c < 368; ++c) {
            if (!Bright(banner.Pixel(c, r))) continue;
            left = std::min(left, c);
            right = std::max(right, c);
            top = std::min(top, r);
            bottom = std::max(bottom, r);
        }
    }
    EXPECT_GE(left, 15);
    EXPECT_LE(left, 20);
    EXPECT_LE(right, 354);
    EXPECT_GE(right, 348);
    EXPECT_GE(top, 15);
    EXPECT_LE(top, 20);
    EXPECT_LE(bottom, 73);
    EXPECT_GE(bottom, 60);

    // The metal runs from white at the top of the letters to mid grey lower
    // down: the typical light pixel of an upper row is far brighter than
    // that of a lower row.
    auto typicalLetterPixel = [&](int r) {
        std::vector<int> light;
        for (int c = 20; c <= 200; ++c) {
            const int brightness = Brightness(banner.Pixel(c, r));
            if (brightness > 330) light.push_back(brightness);
        }
        std::nth_element(light.begin(), light.begin() + light.size() / 2, light.end());
        return light.empty() ? 0 : light[light.size() / 2];
    };
    EXPECT_GT(typicalLetterPixel(20), 3 * 235);
    EXPECT_LT(typicalLetterPixel(64), 3 * 175);
}

bool DarkRedInk(Colour c) {
    return std::abs(c.red - 139) <= 30 && std::abs(c.green - 16) <= 30 && std::abs(c.blue - 24) <= 30;
}

bool Whitish(Colour c) {
    return std::min({c.red, c.green, c.blue}) >= 180;
}

TEST(BannerPicture, SubtitleInThinDarkRedStrokesOutlinedInWhite) {
    const BitmapFile& banner = Banner();
    int left = 368, right = -1, top = 126, bottom = -1, ink = 0, outlined = 0;
    for (int r = 0; r < 126; ++r) {
        for (int c = 0; c < 368; ++c) {
            if (!DarkRedInk(banner.Pixel(c, r))) continue;
            ++ink;
            left = std::min(left, c);
            right = std::max(right, c);
            top = std::min(top, r);
            bottom = std::max(bottom, r);
            // A thin stroke with an outline: white lies a few pixels away
            // across the stroke, whichever way it runs.
            bool whiteNearby = false;
            for (int d = -3; d <= 3; ++d) {
                whiteNearby = whiteNearby || Whitish(banner.Pixel(std::clamp(c + d, 0, 367), r)) ||
                              Whitish(banner.Pixel(c, std::clamp(r + d, 0, 125)));
            }
            if (whiteNearby) ++outlined;
        }
    }
    EXPECT_GE(left, 31);
    EXPECT_LE(left, 40);
    EXPECT_LE(right, 235);
    EXPECT_GE(right, 225);
    EXPECT_GE(top, 75);
    EXPECT_LE(top, 85);
    EXPECT_LE(bottom, 120);
    EXPECT_GE(bottom, 110);
    EXPECT_GT(ink, 400);
    EXPECT_GE(outlined, ink * 95 / 100);
}

// ---------------------------------------------------------------------------
// The pictures in the running launcher's window.

constexpr POINT kBannerInWindow{2, 2};  // inside the picture box's 2-pixel sunken edge
constexpr SIZE kBannerInnerArea{365, 125};
constexpr SIZE kBannerBox{369, 129};
constexpr int kBackgroundTop = -40;
constexpr SIZE kBackgroundSize{1020, 761};

// The labels are drawn on the window's own surface with transparent backs.
constexpr RECT kLabelRects[] = {
    {160, 328, 160 + 49, 328 + 17},
    {0, 536, 161, 536 + 17},
    {216, 536, 216 + 145, 536 + 17},
};

bool Inside(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Every pixel of the inner area equals the banner at (x - 2, y - 2).
int BannerMismatches(const ClientCapture& capture, int visibleColumns) {
    int mismatches = 0;
    for (int r = 0; r < kBannerInnerArea.cy; ++r) {
        for (int c = 0; c < visibleColumns; ++c) {
            if (capture.At(c + kBannerInWindow.x, r + kBannerInWindow.y) != Banner().PixelRef(c, r)) ++mismatches;
        }
    }
    return mismatches;
}

bool SameAlong(const ClientCapture& capture, POINT from, POINT step, int count) {
    for (int i = 1; i < count; ++i) {
        if (capture.At(from.x + i * step.x, from.y + i * step.y) != capture.At(from.x, from.y)) return false;
    }
    return true;
}

int Sum(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

// What the window's own surface shows outside every child window: the
// background at (x, y + 40) within its 1020 x 721 pixels, the button face
// beyond them; in the labels' rectangles also their red letters.
struct SurfaceCheck {
    int wrongPixels = 0;
    int labelBackgroundPixels = 0;
    int labelRedPixels = 0;
    int labelOtherPixels = 0;
};

SurfaceCheck CheckSurface(const ClientCapture& capture, const std::vector<RECT>& children) {
    const COLORREF buttonFace = GetSysColor(COLOR_BTNFACE);
    SurfaceCheck check;
    for (int y = 0; y < capture.Height(); ++y) {
        for (int x = 0; x < capture.Width(); ++x) {
            if (std::any_of(children.begin(), children.end(), [&](const RECT& r) { return Inside(r, x, y); })) continue;
            const int row = y - kBackgroundTop;
            const bool onBackground = x < kBackgroundSize.cx && row < kBackgroundSize.cy;
            const COLORREF expected = onBackground ? Background().PixelRef(x, row) : buttonFace;
            const COLORREF seen = capture.At(x, y);
            const bool inLabel = std::any_of(std::begin(kLabelRects), std::end(kLabelRects),
                                             [&](const RECT& r) { return Inside(r, x, y); });
            if (!inLabel) {
                if (seen != expected) ++check.wrongPixels;
            } else if (seen == expected) {
                ++check.labelBackgroundPixels;
            } else if (seen == RGB(255, 0, 0)) {
                ++check.labelRedPixels;
            } else {
                ++check.labelOtherPixels;
            }
        }
    }
    return check;
}

class PicturesInTheWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(window_, nullptr) << "the launcher's window Form1 did not show"; }

    Installation installation_;
    RunningLauncher launcher_{installation_.Launcher(), installation_.Folder()};
    HWND window_ = launcher_.Window();
};

TEST_F(PicturesInTheWindow, BannerInsideTheSunkenEdgeAtTheDesignSize) {
    const SIZE client = ClientSize(window_);
    ASSERT_EQ(client.cx, 362);
    ASSERT_EQ(client.cy, 556);
    const ClientCapture capture = CaptureClient(window_);

    // The window's right edge cuts the box: banner columns 0 to 359 show.
    EXPECT_EQ(BannerMismatches(capture, 360), 0);
    // The near-black left column lies against the frame's dark inner line.
    EXPECT_TRUE(SameAlong(capture, {1, 2}, {0, 1}, 125));
    EXPECT_LT(Sum(capture.At(1, 60)), Sum(capture.At(0, 60))) << "the inner line is the darker one";
    EXPECT_LT(Sum(capture.At(1, 60)), 3 * 128);
    EXPECT_TRUE(NearBlack(Banner().Pixel(0, 60)));
    // The banner's near-black bottom row does not show: the frame does.
    EXPECT_TRUE(SameAlong(capture, {2, 127}, {1, 0}, 360));
    EXPECT_GT(Sum(capture.At(100, 127)), 3 * 100);
}

TEST_F(PicturesInTheWindow, BackgroundAroundTheControlsAndBetweenTheLabelLetters) {
    const ClientCapture capture = CaptureClient(window_);
    const SurfaceCheck check = CheckSurface(capture, ChildRects(window_));
    EXPECT_EQ(check.wrongPixels, 0);
    // Only the letters cover the labels' rectangles; around them the
    // background shows, not a fill colour.
    EXPECT_GT(check.labelBackgroundPixels, check.labelRedPixels + check.labelOtherPixels);
    EXPECT_GT(check.labelRedPixels, 100);
}

TEST_F(PicturesInTheWindow, LargerWindowShowsButtonFaceBeyondThePicturesAndMovesNothing) {
    SetClientSize(window_, 1100, 800);
    const SIZE client = ClientSize(window_);
    ASSERT_EQ(client.cx, 1100);
    ASSERT_EQ(client.cy, 800);
    const ClientCapture capture = CaptureClient(window_);

    // The whole inner area shows the banner unscaled at the same place; the
    // three rightmost columns and the bottom row are left out.
    EXPECT_EQ(BannerMismatches(capture, kBannerInnerArea.cx), 0);

    // The frame on all four sides: two lines each, darker at the top and left.
    const int right = kBannerBox.cx - 1;
    const int bottom = kBannerBox.cy - 1;
    for (int line = 0; line < 2; ++line) {
        SCOPED_TRACE(line == 0 ? "outer line" : "inner line");
        EXPECT_TRUE(SameAlong(capture, {line, 2}, {0, 1}, 125));
        EXPECT_TRUE(SameAlong(capture, {2, line}, {1, 0}, 365));
        EXPECT_TRUE(SameAlong(capture, {right - line, 2}, {0, 1}, 125));
        EXPECT_TRUE(SameAlong(capture, {2, bottom - line}, {1, 0}, 365));
        EXPECT_LT(Sum(capture.At(line, 60)), Sum(capture.At(right - line, 60)));
        EXPECT_LT(Sum(capture.At(200, line)), Sum(capture.At(200, bottom - line)));
    }

    // Beside and below the pictures: the background where it reaches, the
    // button face beyond 1020 x 721, nowhere repeated or stretched.
    const SurfaceCheck check = CheckSurface(capture, ChildRects(window_));
    EXPECT_EQ(check.wrongPixels, 0);
    EXPECT_EQ(capture.At(1019, 720), Background().PixelRef(1019, 760));
    EXPECT_EQ(capture.At(1020, 720), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(capture.At(1019, 721), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(capture.At(kBannerBox.cx, 0), Background().PixelRef(kBannerBox.cx, 40));
}

}  // namespace
