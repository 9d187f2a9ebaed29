#pragma once

#include "form_description.h"

#include <windows.h>

namespace forms {

// The caller deletes the font with DeleteObject.
HFONT CreateControlFont(const FontDescription& font, int dotsPerInch);

}  // namespace forms
