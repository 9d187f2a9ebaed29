/*
 * Turns the bytes of a .bmp file into a GDI DIB section, and copies such a bitmap onto a device
 * context, clipped to a rectangle. The loader checks the file header's signature and pixel offset,
 * lets CreateDIBSection read the info header and colour table that follow it, then copies the
 * pixel rows into the section's memory.
 */
#include "bitmap.h"

#include <cstring>

namespace forms {

HBITMAP BitmapFromFileBytes(std::span<const unsigned char> file) {
    BITMAPFILEHEADER fileHeader;
    if (file.size() < sizeof fileHeader + sizeof(BITMAPINFOHEADER)) return nullptr;
    std::memcpy(&fileHeader, file.data(), sizeof fileHeader);
    if (fileHeader.bfType != 0x4D42 || fileHeader.bfOffBits >= file.size()) return nullptr;

    const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + sizeof fileHeader);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    BITMAP shape;
    GetObjectW(bitmap, sizeof shape, &shape);
    // Rows are padded to whole DWORDs, so 3 pixels at 24 bits take 12 bytes a row, not 9, and 2
    // rows need 24 bytes.
    const size_t pixelBytes = static_cast<size_t>(shape.bmWidthBytes) * shape.bmHeight;
    if (fileHeader.bfOffBits + pixelBytes > file.size()) {
        DeleteObject(bitmap);
        return nullptr;
    }
    std::memcpy(bits, file.data() + fileHeader.bfOffBits, pixelBytes);
    return bitmap;
}

void DrawBitmapClipped(HDC target, HBITMAP bitmap, POINT origin, const RECT& area) {
    BITMAP shape;
    if (!GetObjectW(bitmap, sizeof shape, &shape)) return;
    const RECT picture{origin.x, origin.y, origin.x + shape.bmWidth, origin.y + shape.bmHeight};
    RECT visible;
    if (!IntersectRect(&visible, &picture, &area)) return;

    HDC source = CreateCompatibleDC(target);
    HGDIOBJ previous = SelectObject(source, bitmap);
    // The source point is the visible corner relative to the bitmap: origin (10,10) with visible
    // corner (15,12) reads from bitmap pixel (5,2).
    BitBlt(target, visible.left, visible.top, visible.right - visible.left, visible.bottom - visible.top,
           source, visible.left - origin.x, visible.top - origin.y, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

}  // namespace forms
