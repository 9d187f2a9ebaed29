#include "fonts.h"

namespace forms {

HFONT CreateControlFont(const FontDescription& font, int dotsPerInch) {
    // A negative height asks for the character height, which is what a point size means.
    const int height = -MulDiv(font.hundredthsOfPoint, dotsPerInch, 7200);
    return CreateFontW(height, 0, 0, 0, font.weight, font.italic, FALSE, FALSE, font.charset, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.face);
}

}  // namespace forms
