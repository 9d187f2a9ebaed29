#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The show state every button asks for: a normal window that takes the focus.
constexpr int kNormalWithFocus = 1;  // SW_SHOWNORMAL

// The folder that holds the running launcher, looked up anew at every call:
// no trailing separator, except at a drive root. Raises forms::RuntimeError
// when Windows cannot tell it.
std::wstring LauncherFolder();

// The folder that holds the file of a loaded module, looked up the same way.
std::wstring FolderOfModule(HMODULE module);

// Starts `commandLine` exactly as given, in the launcher's own working
// folder, asking for `windowStyle`, and returns at once without waiting for
// the program. Raises forms::RuntimeError, naming the reason and the command
// line, when the program cannot be started.
void LaunchCommand(std::wstring_view commandLine, int windowStyle);
