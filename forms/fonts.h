#pragma once

#include "form_description.h"

#include <windows.h>

#include <string_view>

namespace forms {

// The described font, or, where the system realises that face as a bitmap font
// or as one without a letter of `text`, a TrueType face of the same size,
// weight, slant and character set that holds every letter of it. The caller
// deletes the font with DeleteObject.
HFONT CreateControlFont(const FontDescription& font, int dotsPerInch, std::wstring_view text);

}  // namespace forms
