// The one file format the pictures are stored in: an uncompressed 24-bit
// Windows bitmap, bottom row first, with no colour table and no extra data.
#pragma once

#include <vector>

#include "canvas.h"

std::vector<unsigned char> EncodeBmp(const Canvas& canvas);
