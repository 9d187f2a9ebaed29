#include "form1.h"

#include "click_handlers.h"
#include "pictures.h"

using forms::ControlKind;
using forms::DefaultColor;
using forms::kNoTabIndex;
using forms::RgbColor;

namespace {

constexpr BYTE kCyrillicCharset = RUSSIAN_CHARSET;  // 204: the heading is Cyrillic
constexpr forms::FontDescription kCaptionFont{L"MS Sans Serif", 975, FW_BOLD, false, kCyrillicCharset};
constexpr forms::FontDescription kReadmeFont{L"MS Sans Serif", 1200, FW_BOLD, true, kCyrillicCharset};
constexpr forms::Color kRed = RgbColor(255, 0, 0);

constexpr forms::ControlDescription Button(const wchar_t* name, const wchar_t* caption, forms::TwipsRect rect,
                                           int tabIndex, int stackingPlace,
                                           const forms::FontDescription& font = kCaptionFont) {
    return {ControlKind::Button, name, caption, rect, &font, DefaultColor(), DefaultColor(), false,
            tabIndex, stackingPlace, {}};
}

constexpr forms::ControlDescription Label(const wchar_t* name, const wchar_t* caption, forms::TwipsRect rect,
                                          int tabIndex, int stackingPlace) {
    return {ControlKind::Label, name, caption, rect, &kCaptionFont, kRed, DefaultColor(), true,
            tabIndex, stackingPlace, {}};
}

// Rows run from the top of the window down, left before right; rectangles in twips.
const forms::ControlDescription kControls[] = {
    {ControlKind::PictureBox, L"Picture1", nullptr, {0, 0, 5535, 1935}, nullptr, DefaultColor(), DefaultColor(),
     false, 0, 12, BannerBitmap()},
    Button(L"Command1", L"Start Kavrun Mirrath", {480, 2160, 4575, 495}, 1, 11),
    Button(L"Command2", L"Resource Converter", {480, 2880, 4575, 495}, 2, 10),
    Button(L"Command3", L"KVMReditor2", {480, 3600, 4575, 495}, 3, 9),
    Button(L"Command4", L" DDS Texture Editor", {480, 4320, 4575, 495}, 4, 8),
    Label(L"Label1", L"Папки", {2400, 4920, 735, 255}, 5, 15),
    Button(L"Command6", L"Car", {480, 5400, 2055, 375}, 6, 7),
    Button(L"Command7", L"maps", {2880, 5400, 2055, 375}, 7, 6),
    Button(L"Command9", L"system", {480, 6000, 2055, 375}, 8, 5),
    Button(L"Command10", L"parts", {2880, 6000, 2055, 375}, 9, 4),
    Button(L"Command13", L"error.log", {480, 6600, 2055, 375}, 14, 1),
    Button(L"Command11", L"QZ", {2880, 6600, 2055, 375}, 10, 3),
    Button(L"Command12", L"Readme", {1440, 7320, 2655, 375}, 11, 2, kReadmeFont),
    Label(L"Label2", L"kavrun.example", {0, 8040, 2415, 255}, 12, 14),
    Label(L"Label3", L"by        Ralvoth", {3240, 8040, 2175, 255}, 13, 13),
    {ControlKind::Image, L"Image1", nullptr, {0, -600, 15300, 11415}, nullptr, DefaultColor(), DefaultColor(),
     false, kNoTabIndex, 16, BackgroundBitmap()},
};

const forms::FormDescription kForm1{
    L"Form1", L"Form1", 5430, 8340, forms::SystemColor(COLOR_BTNFACE), kControls,
};

const forms::ClickBinding kClicks[] = {
    {L"Command1", Command1_Click},   {L"Command2", Command2_Click},   {L"Command3", Command3_Click},
    {L"Command4", Command4_Click},   {L"Command6", Command6_Click},   {L"Command7", Command7_Click},
    {L"Command9", Command9_Click},   {L"Command10", Command10_Click}, {L"Command11", Command11_Click},
    {L"Command12", Command12_Click}, {L"Command13", Command13_Click},
};

}  // namespace

const forms::FormDescription& Form1() { return kForm1; }

std::span<const forms::ClickBinding> Form1Clicks() { return kClicks; }
