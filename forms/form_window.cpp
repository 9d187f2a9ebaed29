/*
 * Builds a top-level window from a FormDescription and runs it. Create converts each control's
 * twips to pixels, makes its font and bitmap, loads the icons, registers the class and makes the
 * window, then child windows for buttons and picture boxes. Labels and images have no window:
 * WindowProc sends WM_PAINT to PaintSurface, which draws them over the back colour in an
 * off-screen buffer. RunMessageLoop takes Tab and Enter before dispatch, so focus follows the
 * described tab indices and Enter runs the focused button's Click through RaiseClick, which
 * reports errors in a message box. The Form frees every font, bitmap, brush and icon it made,
 * after destroying its window.
 */
#include "form_runtime.h"

#include "bitmap.h"
#include "fonts.h"
#include "picture_box.h"
#include "runtime_error.h"
#include "system_reason.h"
#include "twips.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace forms {
namespace {

constexpr wchar_t kFormClassName[] = L"FormsRuntimeForm";
// Control ids start above the dialog manager's IDOK and IDCANCEL, so that no
// control is ever taken for one of them.
constexpr int kFirstControlId = 100;

// Rgb is used as stored, System is read from the user's scheme at each call, and Default takes the
// value the caller passes for the control kind, such as COLOR_BTNFACE for backs.
COLORREF Resolve(const Color& color, COLORREF kindDefault) {
    switch (color.source) {
    case Color::Source::Rgb: return color.rgb;
    case Color::Source::System: return GetSysColor(color.systemIndex);
    case Color::Source::Default: break;
    }
    return kindDefault;
}

// Only these two kinds get child windows; the others are drawn by PaintSurface on the form's own
// surface.
bool IsWindowed(ControlKind kind) { return kind == ControlKind::Button || kind == ControlKind::PictureBox; }

// For messages about a form or control, which may have been left unnamed.
std::wstring NameOf(const wchar_t* name) { return name ? name : L"(no name)"; }

// Each byte becomes the UTF-16 unit of the same value, so ASCII and Latin-1 text reads as written:
// 0x41 becomes L'A'.
std::wstring Widen(const char* text) {
    std::wstring wide;
    for (; *text; ++text) wide.push_back(static_cast<unsigned char>(*text));
    return wide;
}

// Runtime state for one described control; window stays null for windowless kinds, and the font
// and picture belong to the Form.
struct Control {
    const ControlDescription* description = nullptr;
    int id = 0;
    RECT rect{};  // pixels, in the form's client coordinates
    HWND window = nullptr;
    HFONT font = nullptr;
    HBITMAP picture = nullptr;
};

class Form {
public:
    // Only a reference is kept, so the description must outlive the Form.
    explicit Form(const FormDescription& description) : description_(description) {}
    // Not copyable: the destructor frees the handles, and the window's user data points at this
    // very object.
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    ~Form();

    // Raises RuntimeError, saying why, when the form cannot be built.
    void Create();
    int RunMessageLoop();

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void PrepareControls();
    void LoadIcons();
    void CreateControlWindows();
    void PaintSurface(HDC dc, const RECT& area);
    void RaiseClick(const Control& control);
    void ReportError(const std::wstring& message);
    bool HandleNavigationKey(const MSG& message);
    void MoveFocus(bool backwards);
    Control* FindByWindow(HWND window);

    const FormDescription& description_;
    // Replaced by the screen's value in PrepareControls before any twips are converted.
    int dotsPerInch_ = 96;
    HWND hwnd_ = nullptr;
    HBRUSH backBrush_ = nullptr;
    HICON largeIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    std::vector<Control> controls_;
    // Windows of windowed controls that have a tab index, ascending by that index; MoveFocus
    // cycles through it.
    std::vector<HWND> tabOrder_;
    // The child that had the focus when the form was last deactivated; it starts as the first tab
    // stop.
    HWND focusWhenInactive_ = nullptr;
};

// The window goes first, so picture boxes are gone before the bitmaps they borrow are deleted.
Form::~Form() {
    if (hwnd_) DestroyWindow(hwnd_);
    for (Control& control : controls_) {
        if (control.font) DeleteObject(control.font);
        if (control.picture) DeleteObject(control.picture);
    }
    if (backBrush_) DeleteObject(backBrush_);
    if (largeIcon_) DestroyIcon(largeIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

void Form::PrepareControls() {
    dotsPerInch_ = ScreenDotsPerInch();
    // One id for each control, windowless ones included, so a control's id is 100 plus its place
    // in the description.
    int id = kFirstControlId;
    for (const ControlDescription& description : description_.controls) {
        Control control;
        control.description = &description;
        control.id = id++;
        const TwipsRect& r = description.rect;
        // Both corners are converted, not the width, so controls that share an edge in twips share
        // it in pixels: at 120 dpi, left 100 and width 100 twips give left 8 and right 17.
        control.rect = RECT{TwipsToPixels(r.left, dotsPerInch_), TwipsToPixels(r.top, dotsPerInch_),
                            TwipsToPixels(r.left + r.width, dotsPerInch_),
                            TwipsToPixels(r.top + r.height, dotsPerInch_)};
        if (description.font)
            control.font = CreateControlFont(*description.font, dotsPerInch_,
                                             description.caption ? description.caption : L"");
        if (!description.picture.empty()) control.picture = BitmapFromFileBytes(description.picture);
        // Kept before the check, so the throw below still leaves this control's font for the
        // destructor to free.
        controls_.push_back(control);
        if (!description.picture.empty() && !control.picture)
            throw RuntimeError(L"The picture of " + NameOf(description.name) + L" is no bitmap file.");
    }
}

// Each size is loaded for itself, so that the title bar shows the icon's own
// small image rather than its large one shrunk.
void Form::LoadIcons() {
    if (description_.icon == kNoIcon) return;
    const auto load = [&](int widthMetric, int heightMetric) {
        HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(description_.icon),
                                                   IMAGE_ICON, GetSystemMetrics(widthMetric),
                                                   GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
        if (!icon) {
            // Taken first: the string work around it may set the last error again.
            const DWORD error = GetLastError();
            throw RuntimeError(L"The icon " + std::to_wstring(description_.icon) +
                               L" is not among the program's resources.\n\n" + SystemReason(error));
        }
        return icon;
    };
    // Big icon first; if the small one throws, the big one is already stored and freed by the
    // destructor.
    largeIcon_ = load(SM_CXICON, SM_CYICON);
    smallIcon_ = load(SM_CXSMICON, SM_CYSMICON);
}

void Form::Create() {
    PrepareControls();
    LoadIcons();
    const COLORREF back = Resolve(description_.backColor, GetSysColor(COLOR_BTNFACE));
    backBrush_ = CreateSolidBrush(back);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The generic icon shows whenever LoadIcons sent none by WM_SETICON.
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.lpszClassName = kFormClassName;
    if (!RegisterClassExW(&windowClass)) {
        const DWORD error = GetLastError();
        // A second form in the same process finds the class already registered, which is no error.
        if (error != ERROR_CLASS_ALREADY_EXISTS)
            throw RuntimeError(L"Windows did not take the form's window class.\n\n" + SystemReason(error));
    }

    // WS_CLIPCHILDREN keeps the form's painting, and PaintSurface's final blit, off the child
    // windows.
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, TwipsToPixels(description_.clientWidthTwips, dotsPerInch_),
               TwipsToPixels(description_.clientHeightTwips, dotsPerInch_)};
    // Grows the rectangle by title bar and borders, so the client area gets the described size;
    // frame.left turns negative.
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // The Form pointer travels as the creation parameter; WindowProc stores it at WM_NCCREATE, so
    // Handle sees messages from then on with hwnd_ already set.
    hwnd_ = CreateWindowExW(0, kFormClassName, description_.caption, style, CW_USEDEFAULT, CW_USEDEFAULT,
                            frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
    if (!hwnd_) {
        const DWORD error = GetLastError();
        throw RuntimeError(L"Windows did not make the window " + NameOf(description_.name) + L".\n\n" +
                           SystemReason(error));
    }
    if (largeIcon_) SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon_));
    if (smallIcon_) SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    CreateControlWindows();

    // Set before ShowWindow, whose activation then hands the focus to the lowest tab index.
    if (!tabOrder_.empty()) focusWhenInactive_ = tabOrder_.front();
    ShowWindow(hwnd_, SW_SHOWDEFAULT);
    UpdateWindow(hwnd_);
}

void Form::CreateControlWindows() {
    // Pointers into controls_ hold because controls_ no longer grows after PrepareControls.
    std::vector<Control*> windowed;
    for (Control& control : controls_) {
        if (!IsWindowed(control.description->kind)) continue;
        const RECT& r = control.rect;
        if (control.description->kind == ControlKind::Button) {
            control.window = CreateWindowExW(0, L"BUTTON", control.description->caption,
                                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, r.left, r.top,
                                             r.right - r.left, r.bottom - r.top, hwnd_,
                                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
                                             GetModuleHandleW(nullptr), nullptr);
            // FALSE: the button is not yet drawn, so there is nothing to redraw.
            if (control.window && control.font) SendMessageW(control.window, WM_SETFONT, reinterpret_cast<WPARAM>(control.font), FALSE);
        } else {
            const COLORREF back = Resolve(control.description->backColor, GetSysColor(COLOR_BTNFACE));
            // The box borrows the bitmap; the Form keeps and frees it.
            control.window = CreatePictureBox(hwnd_, r, control.id, control.picture, back);
        }
        if (!control.window) {
            const DWORD error = GetLastError();
            throw RuntimeError(L"Windows did not make the control " + NameOf(control.description->name) +
                               L".\n\n" + SystemReason(error));
        }
        windowed.push_back(&control);
    }

    // Each window sent to the bottom in turn, from the top of the stacking
    // order down, leaves them stacked as described.
    std::sort(windowed.begin(), windowed.end(), [](const Control* a, const Control* b) {
        return a->description->stackingPlace < b->description->stackingPlace;
    });
    // Ascending places each go to the bottom in turn: with places 1, 2 and 3, 1 ends on top and 3
    // lowest.
    for (const Control* control : windowed)
        SetWindowPos(control->window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // kNoTabIndex (-1) sorts first and is then skipped, leaving tabOrder_ ascending.
    std::sort(windowed.begin(), windowed.end(), [](const Control* a, const Control* b) {
        return a->description->tabIndex < b->description->tabIndex;
    });
    for (const Control* control : windowed)
        if (control->description->tabIndex != kNoTabIndex) tabOrder_.push_back(control->window);
}

LRESULT CALLBACK Form::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages before WM_NCCREATE, and after WM_NCDESTROY clears the pointer, get default
    // handling.
    if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
    return form->Handle(message, wParam, lParam);
}

LRESULT Form::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers every pixel; erasing first would flicker
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd_, &paint);
        PaintSurface(dc, paint.rcPaint);
        EndPaint(hwnd_, &paint);
        return 0;
    }
    case WM_COMMAND:
        // Buttons send BN_CLICKED with their own window in lParam, which finds the control.
        if (HIWORD(wParam) == BN_CLICKED) {
            if (Control* control = FindByWindow(reinterpret_cast<HWND>(lParam)); control && control->description->click)
                RaiseClick(*control);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // Give the focus back to the control that had it, as a dialog does,
        // instead of leaving it on the form itself.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(hwnd_, focus)) focusWhenInactive_ = focus;
        } else if (focusWhenInactive_ && !HIWORD(wParam)) {
            SetFocus(focusWhenInactive_);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        // Later messages find no Form, and the destructor sees hwnd_ null and does not destroy the
        // window again.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Form::PaintSurface(HDC dc, const RECT& area) {
    // Drawn off screen first, so that the background never shows alone
    // before the labels come on top of it.
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP surface = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ previousBitmap = SelectObject(buffer, surface);
    // The buffer only covers the dirty area; this shift lets all drawing use client coordinates,
    // so area (50,40)-(150,90) becomes a 100x50 bitmap with client point (50,40) at its pixel
    // (0,0).
    SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);

    FillRect(buffer, &area, backBrush_);
    std::vector<const Control*> windowless;
    for (const Control& control : controls_)
        if (!IsWindowed(control.description->kind)) windowless.push_back(&control);
    // Descending, so place 1 is drawn after places 2 and 3 and lands on top of them.
    std::sort(windowless.begin(), windowless.end(), [](const Control* a, const Control* b) {
        return a->description->stackingPlace > b->description->stackingPlace;
    });

    // Text leaves its background alone; a label's back comes from the FillRect below.
    SetBkMode(buffer, TRANSPARENT);
    for (const Control* control : windowless) {
        RECT visible;
        if (!IntersectRect(&visible, &control->rect, &area)) continue;
        const ControlDescription& description = *control->description;
        // Any windowless control with a picture shows it, labels included.
        if (control->picture)
            DrawBitmapClipped(buffer, control->picture, POINT{control->rect.left, control->rect.top}, visible);
        if (description.kind == ControlKind::Label) {
            if (!description.transparentBack) {
                HBRUSH back = CreateSolidBrush(Resolve(description.backColor, GetSysColor(COLOR_BTNFACE)));
                FillRect(buffer, &visible, back);
                DeleteObject(back);
            }
            // Without a font of its own the label uses the buffer's current font.
            HGDIOBJ previousFont = control->font ? SelectObject(buffer, control->font) : nullptr;
            SetTextColor(buffer, Resolve(description.foreColor, GetSysColor(COLOR_BTNTEXT)));
            // The whole control rectangle is used, so wrapping is the same however little is
            // repainted; DrawTextW clips to it.
            RECT text = control->rect;
            // DT_NOPREFIX shows '&' as written instead of underlining the next letter.
            DrawTextW(buffer, description.caption, -1, &text, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
            if (previousFont) SelectObject(buffer, previousFont);
        }
    }

    // Reset so that the buffer's pixel (0,0) is the blit's source for area's top left.
    SetViewportOrgEx(buffer, 0, 0, nullptr);
    BitBlt(dc, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, previousBitmap);
    DeleteObject(surface);
    DeleteDC(buffer);
}

void Form::RaiseClick(const Control& control) {
    // An error ends only the action that raised it: it is reported, and the
    // form stays usable, so that one failed action does not take the whole
    // program down.
    try {
        control.description->click();
    } catch (const RuntimeError& error) {
        // A RuntimeError brings its own message; other std::exceptions have their narrow what()
        // widened.
        ReportError(error.Message());
    } catch (const std::exception& error) {
        ReportError(Widen(error.what()));
    }
}

void Form::ReportError(const std::wstring& message) {
    // Owned by the form, so the box is modal over it.
    MessageBoxW(hwnd_, message.c_str(), description_.caption, MB_OK | MB_ICONERROR);
}

Control* Form::FindByWindow(HWND window) {
    for (Control& control : controls_)
        if (control.window && control.window == window) return &control;
    return nullptr;
}

void Form::MoveFocus(bool backwards) {
    if (tabOrder_.empty()) return;
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    auto current = std::find(tabOrder_.begin(), tabOrder_.end(), GetFocus());
    std::ptrdiff_t next = 0;
    if (current == tabOrder_.end()) {
        next = backwards ? count - 1 : 0;
    } else {
        // With 4 stops and the focus at 1, forward gives (1+1)%4=2 and backward (1+3)%4=0; from 0
        // backward gives 3, wrapping to the last.
        next = (current - tabOrder_.begin() + (backwards ? count - 1 : 1)) % count;
    }
    SetFocus(tabOrder_[static_cast<size_t>(next)]);
}

// Tab follows the described tab order, not the order of the windows, and
// Enter presses the focused button; the dialog manager would do neither.
bool Form::HandleNavigationKey(const MSG& message) {
    // Only key-downs for this form or its children, and only while the window exists.
    if (message.message != WM_KEYDOWN || !hwnd_) return false;
    if (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd)) return false;
    if (message.wParam == VK_TAB) {
        // Ctrl+Tab and Alt+Tab go on to normal processing.
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
        MoveFocus(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    if (message.wParam == VK_RETURN) {
        // A held key sends its key-down again and again; like a held Space or
        // mouse button, it is one press.
        const bool repeated = (message.lParam & (1 << 30)) != 0;
        if (Control* control = FindByWindow(GetFocus());
            !repeated && control && control->description->kind == ControlKind::Button && control->description->click)
            RaiseClick(*control);
        // Enter is used up even when nothing is clicked, so it reaches no control.
        return true;
    }
    return false;
}

int Form::RunMessageLoop() {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 on failure; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (HandleNavigationKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // After WM_QUIT this is the value given to PostQuitMessage, 0 from WM_DESTROY.
    return static_cast<int>(message.wParam);
}

}  // namespace

int RunForm(const FormDescription& description) {
    Form form(description);
    try {
        form.Create();
    } catch (const RuntimeError& error) {
        // Not owned by the form: it was never shown.
        MessageBoxW(nullptr, (L"The window cannot be shown.\n\n" + error.Message()).c_str(), description.caption,
                    MB_OK | MB_ICONERROR);
        // The Form's destructor frees whatever Create made before the throw.
        return 1;
    }
    return form.RunMessageLoop();
}

}  // namespace forms
