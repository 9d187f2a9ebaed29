#pragma once

#include <windows.h>

#include <span>

namespace forms {

// Makes a bitmap from the bytes of a whole .bmp file, so that it can be drawn
// many times without decoding it again. Returns nullptr for bytes that are no
// bitmap file. The caller deletes it with DeleteObject.
HBITMAP BitmapFromFileBytes(std::span<const unsigned char> file);

// Copies the part of `bitmap` that falls into `area` of `target`, with the
// bitmap's top left pixel placed at `origin`, unscaled.
void DrawBitmapClipped(HDC target, HBITMAP bitmap, POINT origin, const RECT& area);

}  // namespace forms
