#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// Windows's own words for an error code, with the code itself. Some messages
// name what failed ("%1 is not a valid Win32 application."): `subject` takes
// the place of their first insert; without it, and for any further insert,
// the placeholder stays as written.
std::wstring SystemReason(DWORD error, std::optional<std::wstring_view> subject = std::nullopt);

}  // namespace forms
