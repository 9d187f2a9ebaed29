#pragma once

#include "form_description.h"

// The launcher's one window, as its designer laid it out, with the handler
// that each button's Click runs.
const forms::FormDescription& Form1();
