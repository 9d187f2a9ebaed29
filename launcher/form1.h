#pragma once

#include "form_description.h"

#include <span>

// The launcher's one window, as its designer laid it out.
const forms::FormDescription& Form1();

// Which handler each button's Click runs.
std::span<const forms::ClickBinding> Form1Clicks();
