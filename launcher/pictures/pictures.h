// The launcher's two pictures, each the bytes of a whole bitmap file, built
// into the program: the banner across the top of the window and the background
// beneath everything else.
#pragma once

#include <span>

std::span<const unsigned char> BannerBitmap();
std::span<const unsigned char> BackgroundBitmap();
