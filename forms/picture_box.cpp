/*
 * Registers a window class on first use and makes child windows of it that paint a borrowed bitmap
 * at their top left over a solid back colour. Each window gets a heap PictureBoxState, passed
 * through CreateWindowExW and kept in its user data; the window frees that state and its brush at
 * WM_NCDESTROY, while the bitmap stays the caller's.
 */
#include "picture_box.h"

#include "bitmap.h"

namespace forms {
namespace {

constexpr wchar_t kClassName[] = L"FormsPictureBox";

struct PictureBoxState {
    HBITMAP picture;
    HBRUSH back;
};

LRESULT CALLBACK PictureBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Read before the switch, so it is null at WM_NCCREATE, which is where it gets stored for
    // later messages.
    auto* state = reinterpret_cast<PictureBoxState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE: {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        break;
    }
    case WM_NCDESTROY:
        if (state) {
            DeleteObject(state->back);
            delete state;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        }
        break;
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers every pixel; erasing first would flicker
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        // The back colour goes only where the picture leaves the box uncovered,
        // so that no pixel is painted twice and the picture never flickers.
        BITMAP shape;
        if (state->picture && GetObjectW(state->picture, sizeof shape, &shape)) {
            DrawBitmapClipped(dc, state->picture, POINT{0, 0}, paint.rcPaint);
            // The fill then reaches only what the picture leaves: a 100x80 box with a 60x40
            // picture gets back colour on the 40-wide strip at the right and the 40-high strip
            // below.
            ExcludeClipRect(dc, 0, 0, shape.bmWidth, shape.bmHeight);
        }
        FillRect(dc, &paint.rcPaint, state->back);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
        // Clicking gives the box the focus, which makes it a stop that Tab can also reach.
        SetFocus(hwnd);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterOnce() {
    // A function-local static runs the registration only on the first call, however many boxes are
    // made.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = PictureBoxProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

}  // namespace

HWND CreatePictureBox(HWND parent, const RECT& rect, int id, HBITMAP picture, COLORREF back) {
    RegisterOnce();
    // The brush is made once per box and lives in the state until WM_NCDESTROY.
    auto* state = new PictureBoxState{picture, CreateSolidBrush(back)};
    HWND hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), state);
    if (!hwnd) {
        DeleteObject(state->back);
        delete state;
    }
    return hwnd;
}

}  // namespace forms
