// Looks at any top-level window from outside, as the screen shows it: sizes
// its client area and copies that area's pixels from the screen.
#pragma once

#include <windows.h>

#include <vector>

// What the screen showed of a window's client area, pixel by pixel.
class ClientCapture {
public:
    ClientCapture(int width, int height, std::vector<COLORREF> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    bool operator==(const ClientCapture& other) const = default;

private:
    int width_;
    int height_;
    std::vector<COLORREF> pixels_;
};

SIZE ClientSize(HWND window);

// Resizes the window's frame so that its client area gets this size, and
// waits until it has.
void SetClientSize(HWND window, int width, int height);

// Brings the window in front of every other one, waits until nothing covers
// it and its painting has settled, and copies its client area from the
// screen's device context.
ClientCapture CaptureClient(HWND window);

// The rectangles of the window's child windows, in its client coordinates.
std::vector<RECT> ChildRects(HWND window);
