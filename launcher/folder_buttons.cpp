// The data folders, each shown by the system file browser. The folder name
// is bare, so the browser takes it relative to the working folder that it
// inherits from the launcher.
#include "click_handlers.h"
#include "launch_command.h"

void Command6_Click() { LaunchCommand(L"explorer Cars", kNormalWithFocus); }
void Command7_Click() { LaunchCommand(L"explorer maps", kNormalWithFocus); }
void Command9_Click() { LaunchCommand(L"explorer system", kNormalWithFocus); }
void Command10_Click() { LaunchCommand(L"explorer parts", kNormalWithFocus); }
void Command11_Click() { LaunchCommand(L"explorer qz", kNormalWithFocus); }
