/*
 * Describes the launcher's window as constant data: two fonts, a red colour, a table of controls,
 * and the form description that wraps the table. Each control carries a place, a tab order and a
 * stacking place, and each button also carries a Click handler. The four program buttons span the
 * width in 720-twip steps from top 2160. The folder buttons and error.log sit in two columns at
 * left 480 and 2880, 600 twips apart. The banner picture sits at the top and Image1 lies under
 * everything. Form1 hands out a reference to the one static description.
 */
#include "form1.h"

#include "click_handlers.h"
#include "pictures.h"
#include "resource_ids.h"

namespace {

using enum forms::ControlKind;
using forms::RgbColor;

constexpr BYTE kCyrillicCharset = RUSSIAN_CHARSET;  // 204: the heading is Cyrillic
// kReadmeFont differs only in its second field, 1200 against 975, and its flag, true against
// false. Only the Readme button uses it; every other button and label takes kCaptionFont.
constexpr forms::FontDescription kCaptionFont{L"MS Sans Serif", 975, FW_BOLD, false, kCyrillicCharset};
constexpr forms::FontDescription kReadmeFont{L"MS Sans Serif", 1200, FW_BOLD, true, kCyrillicCharset};
// Fore colour of the three labels, each drawn with a transparent back.
constexpr forms::Color kRed = RgbColor(255, 0, 0);

// Rows run from the top of the window down, left before right, the background
// last; rectangles are {left, top, width, height} in twips. Stacking place 1
// lies on top of all others.
const forms::ControlDescription kControls[] = {
    {.name = L"Picture1", .kind = PictureBox, .rect = {0, 0, 5535, 1935}, .tabIndex = 0,
     .stackingPlace = 12, .picture = BannerBitmap()},
    {.name = L"Command1", .kind = Button, .caption = L"Start Kavrun Mirrath", .rect = {480, 2160, 4575, 495},
     .tabIndex = 1, .font = &kCaptionFont, .stackingPlace = 11, .click = Command1_Click},
    {.name = L"Command2", .kind = Button, .caption = L"Resource Converter", .rect = {480, 2880, 4575, 495},
     .tabIndex = 2, .font = &kCaptionFont, .stackingPlace = 10, .click = Command2_Click},
    {.name = L"Command3", .kind = Button, .caption = L"KVMReditor2", .rect = {480, 3600, 4575, 495},
     .tabIndex = 3, .font = &kCaptionFont, .stackingPlace = 9, .click = Command3_Click},
    {.name = L"Command4", .kind = Button, .caption = L" DDS Texture Editor", .rect = {480, 4320, 4575, 495},
     .tabIndex = 4, .font = &kCaptionFont, .stackingPlace = 8, .click = Command4_Click},
    {.name = L"Label1", .kind = Label, .caption = L"Папки", .rect = {2400, 4920, 735, 255},
     .tabIndex = 5, .font = &kCaptionFont, .foreColor = kRed, .transparentBack = true, .stackingPlace = 15},
    {.name = L"Command6", .kind = Button, .caption = L"Car", .rect = {480, 5400, 2055, 375},
     .tabIndex = 6, .font = &kCaptionFont, .stackingPlace = 7, .click = Command6_Click},
    {.name = L"Command7", .kind = Button, .caption = L"maps", .rect = {2880, 5400, 2055, 375},
     .tabIndex = 7, .font = &kCaptionFont, .stackingPlace = 6, .click = Command7_Click},
    {.name = L"Command9", .kind = Button, .caption = L"system", .rect = {480, 6000, 2055, 375},
     .tabIndex = 8, .font = &kCaptionFont, .stackingPlace = 5, .click = Command9_Click},
    {.name = L"Command10", .kind = Button, .caption = L"parts", .rect = {2880, 6000, 2055, 375},
     .tabIndex = 9, .font = &kCaptionFont, .stackingPlace = 4, .click = Command10_Click},
    {.name = L"Command13", .kind = Button, .caption = L"error.log", .rect = {480, 6600, 2055, 375},
     .tabIndex = 14, .font = &kCaptionFont, .stackingPlace = 1, .click = Command13_Click},
    {.name = L"Command11", .kind = Button, .caption = L"QZ", .rect = {2880, 6600, 2055, 375},
     .tabIndex = 10, .font = &kCaptionFont, .stackingPlace = 3, .click = Command11_Click},
    {.name = L"Command12", .kind = Button, .caption = L"Readme", .rect = {1440, 7320, 2655, 375},
     .tabIndex = 11, .font = &kReadmeFont, .stackingPlace = 2, .click = Command12_Click},
    {.name = L"Label2", .kind = Label, .caption = L"kavrun.example", .rect = {0, 8040, 2415, 255},
     .tabIndex = 12, .font = &kCaptionFont, .foreColor = kRed, .transparentBack = true, .stackingPlace = 14},
    {.name = L"Label3", .kind = Label, .caption = L"by        Ralvoth", .rect = {3240, 8040, 2175, 255},
     .tabIndex = 13, .font = &kCaptionFont, .foreColor = kRed, .transparentBack = true, .stackingPlace = 13},
    {.name = L"Image1", .kind = Image, .rect = {0, -600, 15300, 11415},
     .stackingPlace = 16, .picture = BackgroundBitmap()},
};

// The client area is 5430 by 8340 twips. The bottom labels end at 8295 and Label3's right edge at
// 5415. Image1 starts 600 twips above the top and reaches 15300 by 11415, so the background spans
// the whole window.
const forms::FormDescription kForm1{
    .name = L"Form1",
    .caption = L"Form1",
    .clientWidthTwips = 5430,
    .clientHeightTwips = 8340,
    .backColor = forms::SystemColor(COLOR_BTNFACE),
    .icon = PROGRAM_ICON_GROUP,
    .controls = kControls,
};

}  // namespace

const forms::FormDescription& Form1() { return kForm1; }
