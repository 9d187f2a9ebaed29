#pragma once

#include "canvas.h"

constexpr int kBannerWidth = 368;
constexpr int kBannerHeight = 126;

// The maker's logo across the top of the window: word mark and handwritten
// line on a fine carbon-fibre ground.
Canvas DrawBanner();
