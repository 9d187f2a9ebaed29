// Heavy slab-serif capitals for the banner's word mark, drawn from boxes,
// slanted strokes and half-ring bowls.
#pragma once

#include <string_view>

#include "canvas.h"

// Crisp, anti-aliased coverage of `word` stretched to fill `area` exactly.
// Only the letters of the maker's name are designed; any other letter throws.
Coverage SlabLetterCoverage(std::string_view word, int width, int height, Area area);
