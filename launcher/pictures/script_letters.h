// Quick lower-case handwriting for the banner's subtitle: each letter is a few
// pen strokes, smoothed, slanted and given a slightly unsteady hand.
#pragma once

#include <string_view>

#include "canvas.h"

struct PenStrokes {
    Coverage ink;      // the strokes themselves
    Coverage outline;  // the strokes widened by the outline around them
};

struct PenWidths {
    double ink;
    double outline;  // added on each side of the ink
};

// `text` written so that its outlined strokes fill `area` exactly. Only the
// letters of the subtitle are designed; any other letter throws.
PenStrokes ScriptCoverage(std::string_view text, int width, int height, Area area, PenWidths pen);
