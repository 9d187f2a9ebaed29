#pragma once

#include "form_description.h"

namespace forms {

// Builds the form, shows it at the window system's default place and runs the
// message loop on the calling thread until the form is closed. Returns the
// process exit code. A form that cannot be built is reported in a message box,
// and then 1 is returned.
int RunForm(const FormDescription& form);

}  // namespace forms
