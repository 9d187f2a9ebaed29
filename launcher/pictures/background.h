#pragma once

#include "canvas.h"

constexpr int kBackgroundWidth = 1020;
constexpr int kBackgroundHeight = 761;

// A very dark carbon-fibre twill that fills the whole window.
Canvas DrawBackground();
