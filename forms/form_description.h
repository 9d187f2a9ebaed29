// What a form is made of, as plain data: the runtime builds the window from
// this alone, so any window can be described without code of its own.
#pragma once

#include <windows.h>

#include <span>

namespace forms {

enum class ControlKind {
    Button,      // push button that shows its caption and raises Click
    Label,       // text drawn on the form's surface; takes no input
    PictureBox,  // a child window with a sunken edge that shows a picture; a tab stop
    Image,       // a picture drawn on the form's surface; takes no input
};

// Positions and sizes are in twips (1/1440 inch), as a form designer stores them.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

struct FontDescription {
    const wchar_t* face;
    int hundredthsOfPoint;  // 975 for 9.75 pt
    int weight;             // 400 normal, 700 bold
    bool italic;
    BYTE charset;
};

// A colour is either the control kind's own default, an RGB value or one of
// the system colours (COLOR_BTNFACE and the like), which follow the user's scheme.
struct Color {
    enum class Source { Default, Rgb, System } source = Source::Default;
    COLORREF rgb = 0;
    int systemIndex = 0;
};
constexpr Color DefaultColor() { return {}; }
constexpr Color RgbColor(BYTE r, BYTE g, BYTE b) { return {Color::Source::Rgb, RGB(r, g, b), 0}; }
constexpr Color SystemColor(int index) { return {Color::Source::System, 0, index}; }

constexpr int kNoTabIndex = -1;

// One control, in the order of a designer's layout table. Fields left out
// take the defaults below: no caption, no font, the kind's own colours, no
// tab stop, no picture and no Click handler.
struct ControlDescription {
    const wchar_t* name = nullptr;
    ControlKind kind = ControlKind::Label;
    const wchar_t* caption = nullptr;  // nullptr for controls that show no text
    TwipsRect rect{};
    int tabIndex = kNoTabIndex;              // kNoTabIndex where the kind takes no focus
    const FontDescription* font = nullptr;  // nullptr for controls that show no text
    Color foreColor = DefaultColor();
    Color backColor = DefaultColor();
    bool transparentBack = false;
    int stackingPlace = 0;                     // 1 is drawn over every other control
    std::span<const unsigned char> picture{};  // a whole .bmp file, or empty
    void (*click)() = nullptr;                 // what a button's Click runs
};

// No icon named: the window shows the system's generic program icon.
constexpr int kNoIcon = 0;

struct FormDescription {
    const wchar_t* name = nullptr;
    const wchar_t* caption = nullptr;
    int clientWidthTwips = 0;
    int clientHeightTwips = 0;
    Color backColor = DefaultColor();
    // The id of an icon group among the program file's resources, shown in
    // the title bar and task bar, each size from its own image.
    int icon = kNoIcon;
    std::span<const ControlDescription> controls{};
};

}  // namespace forms
