// The launcher window's layout, fonts, focus and keyboard, looked at and
// driven from outside the way a user sees and uses it.
#include "bitmap_file.h"
#include "fonts.h"
#include "form1.h"
#include "installation.h"
#include "pictures.h"
#include "running_launcher.h"
#include "start_checks.h"
#include "twips.h"
#include "window_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <filesystem>
#include <string>
#include <vector>

// At global scope, where the comparisons of std::vector<RECT> look for it.
static bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

namespace {

// The dots per inch at which every pixel rectangle and font height in kControls is worked out,
// both when converting the form's twips and when making its fonts.
constexpr int kPixelsPerInch = 96;

// One control of the launcher's form as it should look. Each row is checked twice: against Form1's
// description and, for windowed kinds, against the live child window.
struct ExpectedControl {
    const wchar_t* name;
    forms::ControlKind kind;
    const wchar_t* caption;  // nullptr where the control shows no text
    RECT pixels;             // in the client area, at 96 dots per inch
    int fontPixels;          // character height, 0 where there is no font
    bool italic;
};

using Kind = forms::ControlKind;
// Sixteen rows: the picture box, eleven buttons, three labels and the image. Only the picture box
// and the buttons get child windows, which is why twelve children are expected. Later tests index
// this table directly: [0] is the banner box and [1] the game's button. The image's top of -40 is
// kBackgroundTop.
const ExpectedControl kControls[] = {
    {L"Picture1", Kind::PictureBox, nullptr, {0, 0, 369, 129}, 0, false},
    {L"Command1", Kind::Button, L"Start Kavrun Mirrath", {32, 144, 337, 177}, 13, false},
    {L"Command2", Kind::Button, L"Resource Converter", {32, 192, 337, 225}, 13, false},
    {L"Command3", Kind::Button, L"KVMReditor2", {32, 240, 337, 273}, 13, false},
    {L"Command4", Kind::Button, L" DDS Texture Editor", {32, 288, 337, 321}, 13, false},
    {L"Label1", Kind::Label, L"\u041f\u0430\u043f\u043a\u0438", {160, 328, 209, 345}, 13, false},
    {L"Command6", Kind::Button, L"Car", {32, 360, 169, 385}, 13, false},
    {L"Command7", Kind::Button, L"maps", {192, 360, 329, 385}, 13, false},
    {L"Command9", Kind::Button, L"system", {32, 400, 169, 425}, 13, false},
    {L"Command10", Kind::Button, L"parts", {192, 400, 329, 425}, 13, false},
    {L"Command13", Kind::Button, L"error.log", {32, 440, 169, 465}, 13, false},
    {L"Command11", Kind::Button, L"QZ", {192, 440, 329, 465}, 13, false},
    {L"Command12", Kind::Button, L"Readme", {96, 488, 273, 513}, 16, true},
    {L"Label2", Kind::Label, L"kavrun.example", {0, 536, 161, 553}, 13, false},
    {L"Label3", Kind::Label, L"by        Ralvoth", {216, 536, 361, 553}, 13, false},
    {L"Image1", Kind::Image, nullptr, {0, -40, 1020, 721}, 0, false},
};

// Buttons and the picture box get child windows of their own; labels and the image have none and
// are drawn on the form.
bool IsWindowed(Kind kind) { return kind == Kind::Button || kind == Kind::PictureBox; }

// GetWindowRect gives screen coordinates. A RECT is two POINTs, so one MapWindowPoints call from
// the desktop (nullptr) moves both corners into the form's client coordinates.
RECT RectInClient(HWND form, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Formats a rectangle for failure messages, for example "{32, 144, 337, 177}".
std::string Show(const RECT& r) {
    std::string text = "{";
    for (LONG edge : {r.left, r.top, r.right, r.bottom}) text += std::to_string(edge) + (edge == r.bottom ? "}" : ", ");
    return text;
}

// The windowed controls of the form in stacking order, from the top.
std::vector<HWND> ChildWindows(HWND form) {
    // Only direct children are listed; grandchildren would need a recursive walk.
    std::vector<HWND> children;
    // GW_CHILD gives the topmost child, and GW_HWNDNEXT steps down the z-order until it returns
    // null.
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// The child that shows this caption; the banner box, which shows none, is the
// one child that is no button.
HWND ChildShowing(HWND form, const wchar_t* caption) {
    // A caption must match the title exactly, leading space included, as in " DDS Texture Editor".
    // For nullptr the first non-button child is returned. If nothing matches, the result is
    // nullptr.
    for (HWND child : ChildWindows(form)) {
        const bool isButton = ClassOf(child) == L"Button";
        if (caption ? isButton && TitleOf(child) == caption : !isButton) return child;
    }
    return nullptr;
}

// Whether the font that the system makes of `font` is an outline font that
// holds every letter of `text`, so that no letter shows as a box.
bool DrawsEveryLetter(HFONT font, const std::wstring& text) {
    // A memory DC is enough: selecting the font into it makes the system pick the real face that
    // the metrics and glyph lookups below describe.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    // Bitmap faces fail here, even if they hold the letters.
    bool draws = GetTextMetricsW(dc, &metrics) && (metrics.tmPitchAndFamily & TMPF_TRUETYPE);
    std::vector<WORD> glyphs(text.size());
    // With GGI_MARK_NONEXISTING_GLYPHS, a letter the face lacks gets index 0xFFFF instead of a
    // default glyph. The call must also convert every character of the text.
    draws = draws && GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                      GGI_MARK_NONEXISTING_GLYPHS) == text.size();
    for (WORD glyph : glyphs) draws = draws && glyph != 0xFFFF;
    // The old object goes back into the DC before it is deleted, so the caller's font is no longer
    // selected anywhere and the caller can delete it.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return draws;
}

// Checks a font against its row; the face may differ from the request only
// where the requested face cannot draw the caption.
void ExpectFont(HFONT font, const ExpectedControl& expected) {
    // GetObjectW must fill the whole LOGFONTW; anything shorter means the handle is no font.
    LOGFONTW logical{};
    ASSERT_EQ(GetObjectW(font, sizeof logical, &logical), static_cast<int>(sizeof logical)) << font;
    // A negative lfHeight asks for the character height rather than the cell height, so 13 here
    // means 13 pixel letters.
    EXPECT_EQ(logical.lfHeight, -expected.fontPixels);
    EXPECT_EQ(logical.lfWeight, FW_BOLD);
    EXPECT_EQ(logical.lfItalic != 0, expected.italic);
    EXPECT_FALSE(logical.lfUnderline || logical.lfStrikeOut);
    // Every font of the form is bold and asks for the Russian character set, whatever face it ends
    // up with.
    EXPECT_EQ(logical.lfCharSet, RUSSIAN_CHARSET);
    EXPECT_TRUE(DrawsEveryLetter(font, expected.caption)) << Narrow(logical.lfFaceName);

    // The font the description asks for, made plainly. Only if this one already draws every letter
    // must the runtime's font keep the MS Sans Serif face. Otherwise any face passes that draws
    // the caption.
    HFONT plain = CreateFontW(-expected.fontPixels, 0, 0, 0, FW_BOLD, expected.italic, FALSE, FALSE,
                              RUSSIAN_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    if (DrawsEveryLetter(plain, expected.caption)) {
        EXPECT_STREQ(logical.lfFaceName, L"MS Sans Serif");
    }
    DeleteObject(plain);
}

// Checks the form twice: its description, converted to pixels, and for windowed controls the live
// window that the launcher shows.
TEST(Layout, EveryControlAsDesigned) {
    const auto& described = Form1().controls;
    // The description must list exactly as many controls as kControls.
    ASSERT_EQ(described.size(), std::size(kControls));

    Installation installation;
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    ASSERT_NE(launcher.Window(), nullptr);
    EXPECT_EQ(ChildWindows(launcher.Window()).size(), 12u);

    for (const ExpectedControl& expected : kControls) {
        SCOPED_TRACE(Narrow(expected.name));
        // Rows are matched by name, so the order of the description need not follow kControls.
        const auto row = std::find_if(described.begin(), described.end(), [&](const auto& control) {
            return std::wstring_view(control.name) == expected.name;
        });
        ASSERT_NE(row, described.end());
        EXPECT_EQ(row->kind, expected.kind);

        if (IsWindowed(expected.kind)) {
            HWND shown = ChildShowing(launcher.Window(), expected.caption);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(ClassOf(shown) == L"Button", expected.kind == Kind::Button);
            EXPECT_EQ(TitleOf(shown), expected.caption ? expected.caption : L"");
            EXPECT_EQ(RectInClient(launcher.Window(), shown), expected.pixels)
                << Show(RectInClient(launcher.Window(), shown));
            if (expected.kind == Kind::Button) {
                // Every button is a plain push button, not a check box or radio button.
                EXPECT_EQ(GetWindowLongW(shown, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
            }
        }

        // Labels and the image are drawn on the form itself, and Wine answers
        // no WM_GETFONT sent from another process: the description tells the
        // rest, and the runtime's font for it is checked here.
        EXPECT_EQ(row->caption ? std::wstring(row->caption) : L"", expected.caption ? expected.caption : L"");
        const forms::TwipsRect& twips = row->rect;
        // Right and bottom come from left + width and top + height, each converted separately.
        const RECT pixels{forms::TwipsToPixels(twips.left, kPixelsPerInch),
                          forms::TwipsToPixels(twips.top, kPixelsPerInch),
                          forms::TwipsToPixels(twips.left + twips.width, kPixelsPerInch),
                          forms::TwipsToPixels(twips.top + twips.height, kPixelsPerInch)};
        EXPECT_EQ(pixels, expected.pixels) << Show(pixels);
        if (!IsWindowed(expected.kind)) {
            // Among the windowless controls, only the image has no tab index; each label has one.
            EXPECT_EQ(row->tabIndex == forms::kNoTabIndex, expected.kind == Kind::Image);
        }
        EXPECT_EQ(row->font != nullptr, expected.fontPixels != 0);
        if (row->font) {
            EXPECT_STREQ(row->font->face, L"MS Sans Serif");
            // At 96 dpi, 9.75 points (975) is 9.75 × 96 / 72 = 13 pixels, and 12 points (1200) is
            // 16 pixels. That is how fontPixels of 13 and 16 in kControls match these sizes.
            EXPECT_EQ(row->font->hundredthsOfPoint, expected.fontPixels == 16 ? 1200 : 975);
            // The caption is passed so that the runtime can choose a face that draws its letters.
            // The font is deleted once checked.
            HFONT font = forms::CreateControlFont(*row->font, kPixelsPerInch, expected.caption);
            ExpectFont(font, expected);
            DeleteObject(font);
        }
    }
}

// A face that the system has but that lacks Cyrillic letters, or empty.
std::wstring FaceWithoutCyrillic() {
    std::vector<std::wstring> faces;
    LOGFONTW any{};
    // ANSI_CHARSET lists the faces that hold Latin letters. Whether each also holds Cyrillic
    // letters is tested below, one face at a time.
    any.lfCharSet = ANSI_CHARSET;
    HDC dc = CreateCompatibleDC(nullptr);
    EnumFontFamiliesExW(
        dc, &any,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM lParam) {
            // Faces starting with '@' are the vertical-writing forms of other faces and are
            // skipped. The callback returns 1 so enumeration goes on through every face.
            if ((type & TRUETYPE_FONTTYPE) && font->lfFaceName[0] != L'@')
                reinterpret_cast<std::vector<std::wstring>*>(lParam)->push_back(font->lfFaceName);
            return 1;
        },
        reinterpret_cast<LPARAM>(&faces), 0);
    DeleteDC(dc);
    for (const std::wstring& face : faces) {
        // The same height and weight as the form's 13 pixel fonts, so the test below asks for a
        // size that face really comes in.
        HFONT font = CreateFontW(-13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, face.c_str());
        const bool lacks = !DrawsEveryLetter(font, L"\u041f\u0430\u043f\u043a\u0438");
        DeleteObject(font);
        if (lacks) return face;
    }
    return {};
}

// The description names a face that cannot draw the caption. The runtime must then draw it with
// another face, keeping size, weight and italics.
TEST(Fonts, AFaceWithoutTheCaptionsLettersGivesWayToOneWithThem) {
    const std::wstring face = FaceWithoutCyrillic();
    // If no face lacks Cyrillic letters, there is nothing to give way, so the test skips rather
    // than fails.
    if (face.empty()) GTEST_SKIP() << "every face here has Cyrillic letters";
    const forms::FontDescription request{face.c_str(), 1200, FW_BOLD, true, ANSI_CHARSET};
    HFONT font = forms::CreateControlFont(request, kPixelsPerInch, L"\u041f\u0430\u043f\u043a\u0438");
    EXPECT_TRUE(DrawsEveryLetter(font, L"\u041f\u0430\u043f\u043a\u0438")) << Narrow(face);
    LOGFONTW logical{};
    GetObjectW(font, sizeof logical, &logical);
    // 1200 hundredths of a point at 96 dpi is 16 pixels, as in the Readme row.
    EXPECT_EQ(logical.lfHeight, -16);
    EXPECT_EQ(logical.lfWeight, FW_BOLD);
    EXPECT_TRUE(logical.lfItalic);
    DeleteObject(font);
}

// Keys and clicks sent as the user makes them, to whichever window has the
// focus: the launcher is brought to the front first.
void SendKeys(std::initializer_list<std::pair<WORD, bool>> strokes) {
    std::vector<INPUT> inputs;
    for (const auto& [key, down] : strokes) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        // Both the virtual key and its scan code are filled in, for receivers that read either
        // one.
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    // All strokes go in one SendInput call, so they reach the input stream together, without other
    // input between them.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Tap(WORD key) { SendKeys({{key, true}, {key, false}}); }

// The modifier is pressed before the key and released after it, so it is held for the whole
// stroke.
void TapWith(WORD modifier, WORD key) { SendKeys({{modifier, true}, {key, true}, {key, false}, {modifier, false}}); }

void ClickAt(HWND form, POINT client) {
    ClientToScreen(form, &client);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        // Absolute mouse coordinates run from 0 to 65535 across the primary screen: x = 0 maps to
        // 0 and x = width − 1 maps to 65535.
        input.mi.dx = MulDiv(client.x, 65535, width - 1);
        input.mi.dy = MulDiv(client.y, 65535, height - 1);
    }
    // The pointer moves first, so the press and release both land on the point.
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
}

// Integer halves: {32, 144, 337, 177} gives (184, 160).
POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class LauncherInFront : public testing::Test {
protected:
    // The members below start the launcher in declaration order: installation_, then launcher_
    // from it, then form_ from launcher_. SetUp then only brings the form to the front and waits
    // until one of its controls has the focus.
    void SetUp() override {
        installation_.AddGameAndTools();
        ASSERT_NE(form_, nullptr);
        // The form belongs to another process, so its focus is read through its GUI thread
        // (GetGUIThreadInfo) rather than through GetFocus.
        threadId_ = GetWindowThreadProcessId(form_, nullptr);
        SetForegroundWindow(form_);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == form_; }));
        ASSERT_TRUE(WaitUntil([&] { return Focus() != nullptr; }));
    }

    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        // nullptr when the thread's state cannot be read, as well as when nothing has the focus.
        return GetGUIThreadInfo(threadId_, &info) ? info.hwndFocus : nullptr;
    }
    // Waits for the focus to reach the control showing `caption` (the banner
    // box for nullptr) and says whether it did.
    bool FocusReaches(const wchar_t* caption) const {
        // A caption with no control fails at once, without waiting.
        HWND target = ChildShowing(form_, caption);
        return target && WaitUntil([&] { return Focus() == target; }, std::chrono::seconds(5));
    }
    std::wstring FocusName() const {
        HWND focus = Focus();
        return focus == ChildShowing(form_, nullptr) ? L"(banner box)" : L"\"" + TitleOf(focus) + L"\"";
    }
    // A press known to start the game; once it is written down, every key or
    // click sent before it has been handled.
    void ExpectOnlyTheGameStartedAfter(const std::vector<LaunchRecord>& earlier) {
        // Nothing may have been launched before the press. The single record that follows then
        // shows that the keys and clicks sent earlier launched nothing.
        EXPECT_TRUE(earlier.empty());
        const auto records = launcher_.WaitForRecords(1);
        ASSERT_EQ(records.size(), 1u);
        // The game's command line is its path under the installation folder, in double quotes.
        EXPECT_EQ(records[0].commandLine, L"\"" + installation_.Folder().wstring() + L"\\Kavrun\"");
        EXPECT_EQ(launcher_.ProcessesStarted(), 1u);
    }

    Installation installation_;
    RunningLauncher launcher_{installation_.Launcher(), installation_.Folder()};
    HWND form_ = launcher_.Window();
    DWORD threadId_ = 0;
};

TEST_F(LauncherInFront, TabFollowsTheTabIndexAroundTwelveStops) {
    // The banner box has the focus at start. Eleven Tabs visit the buttons in tab-index order, not
    // in the order of kControls. The twelfth Tab wraps back to the banner box.
    ASSERT_TRUE(FocusReaches(nullptr)) << "focus at start: " << Narrow(FocusName());
    const wchar_t* const order[] = {L"Start Kavrun Mirrath", L"Resource Converter", L"KVMReditor2",
                                    L" DDS Texture Editor",  L"Car",                L"maps",
                                    L"system",               L"parts",              L"QZ",
                                    L"Readme",               L"error.log",          nullptr};
    int tabs = 0;
    for (const wchar_t* caption : order) {
        Tap(VK_TAB);
        ++tabs;
        ASSERT_TRUE(FocusReaches(caption)) << "after " << tabs << " Tabs: " << Narrow(FocusName());
    }
    // Shift+Tab from the banner box goes backwards: error.log first, then Readme.
    TapWith(VK_SHIFT, VK_TAB);
    ASSERT_TRUE(FocusReaches(L"error.log")) << "after Shift+Tab: " << Narrow(FocusName());
    TapWith(VK_SHIFT, VK_TAB);
    ASSERT_TRUE(FocusReaches(L"Readme")) << "after two Shift+Tabs: " << Narrow(FocusName());
    EXPECT_EQ(launcher_.ProcessesStarted(), 0u);
}

TEST_F(LauncherInFront, OnlySpaceOrEnterOnAFocusedButtonPressesIt) {
    ASSERT_TRUE(FocusReaches(nullptr));
    // With the banner box focused, Enter, Space, Escape and Alt with each button's first letter
    // must launch nothing.
    Tap(VK_RETURN);
    Tap(VK_SPACE);
    Tap(VK_ESCAPE);
    for (WORD letter : {'S', 'R', 'K', 'D', 'C', 'Q', 'E'}) TapWith(VK_MENU, letter);
    Tap(VK_TAB);
    ASSERT_TRUE(FocusReaches(L"Start Kavrun Mirrath"));
    // On a focused button, Escape and Alt+S must not press it either. Only the Space after the
    // snapshot may.
    Tap(VK_ESCAPE);
    TapWith(VK_MENU, 'S');
    const auto beforeThePress = launcher_.Records();
    Tap(VK_SPACE);
    ExpectOnlyTheGameStartedAfter(beforeThePress);

    // Enter presses the focused button too.
    Tap(VK_RETURN);
    // The second record comes from Enter on the same button, which keeps the focus.
    EXPECT_EQ(launcher_.WaitForRecords(2).size(), 2u);
}

// A held key sends key-down after key-down before its one key-up; whatever
// the key, that is one press, and letting go and pressing again is another.
TEST_F(LauncherInFront, AHeldKeyPressesOnceAndASecondStrokePressesAgain) {
    const std::wstring game = L"\"" + installation_.Folder().wstring() + L"\\Kavrun\"";
    const std::wstring converter = L"\"" + installation_.Folder().wstring() + L"\\Cars\\Resource Converter.exe\"";
    const struct {
        const char* name;
        WORD key;
    } keys[] = {{"Enter", VK_RETURN}, {"Space", VK_SPACE}};
    ASSERT_TRUE(FocusReaches(nullptr));
    std::ptrdiff_t round = 0;
    for (const auto& held : keys) {
        SCOPED_TRACE(held.name);
        ++round;
        // After round 1 the focus is on the converter's button, so Shift+Tab brings it back to the
        // game's.
        if (round == 1) Tap(VK_TAB);
        else TapWith(VK_SHIFT, VK_TAB);
        ASSERT_TRUE(FocusReaches(L"Start Kavrun Mirrath"));
        // Twelve key-downs then one key-up is one press. The Tap after it is a second press, so
        // each round launches the game twice.
        for (int repeat = 0; repeat < 12; ++repeat) SendKeys({{held.key, true}});
        SendKeys({{held.key, false}});
        Tap(held.key);
        // The converter is started after every key above has been handled.
        Tap(VK_TAB);
        ASSERT_TRUE(FocusReaches(L"Resource Converter"));
        Tap(VK_SPACE);
        // Each round adds one converter launch, so the converter count equals the round number
        // once every key above has been handled.
        ASSERT_TRUE(WaitUntil([&] {
            const auto records = launcher_.Records();
            return std::count_if(records.begin(), records.end(),
                                 [&](const LaunchRecord& r) { return r.commandLine == converter; }) == round;
        }));
        // Each round adds three processes (two games and one converter): 3 after round 1 and 6
        // after round 2.
        EXPECT_EQ(static_cast<std::ptrdiff_t>(launcher_.ProcessesStarted()), 3 * round);
        const auto records = launcher_.WaitForRecords(static_cast<size_t>(3 * round));
        EXPECT_EQ(std::count_if(records.begin(), records.end(),
                                [&](const LaunchRecord& r) { return r.commandLine == game; }),
                  2 * round);
    }
}

TEST_F(LauncherInFront, ClicksOnTheLabelsBannerAndBackgroundStartNothing) {
    for (const ExpectedControl& control : kControls)
        if (control.kind == Kind::Label) ClickAt(form_, Middle(control.pixels));
    // Clicking the banner box gives it the focus, which is checked below.
    ClickAt(form_, Middle(kControls[0].pixels));  // the banner box
    ClickAt(form_, POINT{12, 300});              // the background left of the program column
    ClickAt(form_, POINT{350, 420});             // and right of the folder grid
    EXPECT_TRUE(FocusReaches(nullptr)) << "a click on the banner box gives it the focus";
    const auto beforeThePress = launcher_.Records();
    ClickAt(form_, Middle(kControls[1].pixels));  // "Start Kavrun Mirrath"
    ExpectOnlyTheGameStartedAfter(beforeThePress);
}

// The background picture's pixel at (x, y), top row first.
COLORREF BackgroundPixel(int x, int y) {
    // Static, so the bitmap is read once and shared by every later call.
    static const BitmapFile background(BackgroundBitmap());
    return background.PixelRef(x, y);
}

// Client row y shows the picture's row y + 40, so Label1's top row 328 shows picture row 368.
constexpr int kBackgroundTop = -40;  // the picture's top in the client area

TEST(LabelsOnScreen, RedLettersWithTheBackgroundShowingAroundThem) {
    Installation installation;
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    ASSERT_NE(launcher.Window(), nullptr);
    const ClientCapture capture = CaptureClient(launcher.Window());
    // The client area is as designed, 362 by 556 pixels.
    ASSERT_EQ(capture.Width(), 362);
    ASSERT_EQ(capture.Height(), 556);

    for (const ExpectedControl& label : kControls) {
        if (label.kind != Kind::Label) continue;
        SCOPED_TRACE(Narrow(label.name));
        // Each pixel is counted as picture, as strong red, or, if it is neither and not a blend
        // toward red within a tolerance of 2, as neither. Blends are not counted at all.
        int red = 0, background = 0, neither = 0;
        for (int y = label.pixels.top; y < label.pixels.bottom; ++y) {
            for (int x = label.pixels.left; x < label.pixels.right; ++x) {
                const COLORREF shown = capture.At(x, y);
                const COLORREF under = BackgroundPixel(x, y - kBackgroundTop);
                // A letter's edge blends red into the picture: more red, less green and blue.
                const bool towardsRed = GetRValue(shown) + 2 >= GetRValue(under) &&
                                        GetGValue(shown) <= GetGValue(under) + 2 &&
                                        GetBValue(shown) <= GetBValue(under) + 2;
                if (shown == under) ++background;
                else if (GetRValue(shown) >= 200 && GetGValue(shown) <= 60 && GetBValue(shown) <= 60) ++red;
                else if (!towardsRed) ++neither;
            }
        }
        // For Label1 the area is 49 × 17 = 833 pixels, so at least 416 must show the picture
        // unchanged.
        const int area = (label.pixels.right - label.pixels.left) * (label.pixels.bottom - label.pixels.top);
        EXPECT_GE(red, 25) << "too few red letter pixels";
        EXPECT_GE(background, area / 2) << "the picture shows too little between the letters";
        EXPECT_EQ(neither, 0) << "pixels that are neither the picture nor its blend with red";
    }
}

TEST(Resizing, MovesNoControlAndBringsNoScrollBar) {
    Installation installation;
    RunningLauncher launcher(installation.Launcher(), installation.Folder());
    HWND form = launcher.Window();
    ASSERT_NE(form, nullptr);
    // All twelve child windows, in client coordinates, before any resizing.
    const std::vector<RECT> atStart = ChildRects(form);
    ASSERT_EQ(atStart.size(), 12u);

    // Larger, then smaller than the design, then back to the designed 362 by 556.
    const SIZE sizes[] = {{1200, 900}, {300, 400}, {362, 556}};
    for (SIZE size : sizes) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        SetClientSize(form, size.cx, size.cy);
        ASSERT_EQ(ClientSize(form).cx, size.cx);
        // Children keep their places; the layout does not follow the size of the form.
        EXPECT_EQ(ChildRects(form), atStart);
        EXPECT_EQ(GetWindowLongW(form, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
    }
    // Maximizing and restoring also leave every child where it was.
    ShowWindow(form, SW_MAXIMIZE);
    EXPECT_EQ(ChildRects(form), atStart);
    ShowWindow(form, SW_RESTORE);
    EXPECT_EQ(ChildRects(form), atStart);
    EXPECT_EQ(launcher.ProcessesStarted(), 0u);
}

}  // namespace
