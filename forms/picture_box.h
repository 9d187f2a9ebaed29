#pragma once

#include <windows.h>

namespace forms {

// A child window with the standard sunken edge that shows a bitmap unscaled
// at the top left of its inner area. It takes the focus when clicked and
// draws no focus mark. It does not own the bitmap.
HWND CreatePictureBox(HWND parent, const RECT& rect, int id, HBITMAP picture, COLORREF back);

}  // namespace forms
