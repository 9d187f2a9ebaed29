// Operations on coverage grids (0 = nothing, 1 = fully covered) that the
// lettering uses for its soft shadow and its outline.
#pragma once

#include "canvas.h"

// Averages over a (2 * radius + 1) square, once.
Coverage BoxBlur(const Coverage& source, int radius);

// Widens every shape by about `radius` pixels with an anti-aliased edge.
Coverage Grow(const Coverage& source, double radius);

// The same shapes moved by (dx, dy) pixels; what moves in from outside is empty.
Coverage Shifted(const Coverage& source, int dx, int dy);
