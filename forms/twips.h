#pragma once

#include <windows.h>

namespace forms {

// Twips become pixels by the screen's dots per inch: 15 twips a pixel at 96.
inline int TwipsToPixels(int twips, int dotsPerInch) { return MulDiv(twips, dotsPerInch, 1440); }

inline int ScreenDotsPerInch() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace forms
