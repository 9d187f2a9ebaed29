/*
 * Captures what the screen shows of a window's client area, and sets or reads client sizes and
 * child positions. CaptureClient raises the window to topmost and forces a repaint. It then waits
 * until no other window covers five probe points, and copies screen pixels again and again until
 * two copies in a row match. CopyFromScreen blits into a top-down 32-bit DIB and repacks each
 * pixel as a COLORREF, going row by row from the top left.
 */
#include "window_capture.h"

#include "running_launcher.h"

#include <chrono>
#include <thread>

namespace {

// True when the screen shows this window (or one of its children) at every
// corner and the middle of its client area, so that no other window covers it.
bool ShowsOnTop(HWND window, const RECT& client, POINT origin) {
    // For a 200 by 100 client area the probes are (0,0), (199,0), (0,99), (199,99) and (100,50),
    // each offset by the client origin in screen coordinates.
    const POINT probes[] = {{0, 0},
                            {client.right - 1, 0},
                            {0, client.bottom - 1},
                            {client.right - 1, client.bottom - 1},
                            {client.right / 2, client.bottom / 2}};
    for (POINT probe : probes) {
        HWND there = WindowFromPoint(POINT{origin.x + probe.x, origin.y + probe.y});
        if (there != window && !IsChild(window, there)) return false;
    }
    return true;
}

ClientCapture CopyFromScreen(POINT origin, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, target);
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    // Makes sure the blit has finished before the bits are read.
    GdiFlush();

    std::vector<COLORREF> pixels(static_cast<size_t>(width) * height);
    const auto* bgra = static_cast<const unsigned char*>(bits);
    // The DIB stores each pixel as blue, green, red and an unused byte; RGB puts the three colours
    // back in COLORREF order.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = RGB(bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]);

    // The bitmap is deselected before it is deleted, and the screen DC is released afterwards.
    SelectObject(memory, previous);
    DeleteObject(target);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ClientCapture(width, height, std::move(pixels));
}

}  // namespace

ClientCapture::ClientCapture(int width, int height, std::vector<COLORREF> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

// Turns the wanted client size into a window size for the window's current styles, counting no
// menu bar, then waits until the client area reports exactly that size.
void SetClientSize(HWND window, int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    WaitUntil([&] {
        const SIZE size = ClientSize(window);
        return size.cx == width && size.cy == height;
    });
}

ClientCapture CaptureClient(HWND window) {
    // Makes the window topmost and shows it; it stays topmost after the capture.
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // Goes on even if the deadline passes while the window is still covered.
    WaitUntil([&] { return ShowsOnTop(window, client, origin); });

    // The window paints in its own time: take the copy once two in a row agree.
    ClientCapture previous = CopyFromScreen(origin, client.right, client.bottom);
    // Takes at most 40 more copies 50 ms apart, about two seconds in all; if no copy matches the
    // one before it, the last copy is returned.
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ClientCapture next = CopyFromScreen(origin, client.right, client.bottom);
        if (next == previous) return next;
        previous = std::move(next);
    }
    return previous;
}

std::vector<RECT> ChildRects(HWND window) {
    std::vector<RECT> rects;
    // Covers direct children only, in z-order from the top; each window rect is mapped from screen
    // coordinates into the window's client coordinates by converting both corners.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        rects.push_back(rect);
    }
    return rects;
}
