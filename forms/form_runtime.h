#pragma once

#include "form_description.h"

#include <span>

namespace forms {

// Builds the form, shows it at the window system's default place and runs the
// message loop on the calling thread until the form is closed. Returns the
// process exit code.
int RunForm(const FormDescription& form, std::span<const ClickBinding> clicks);

}  // namespace forms
