// The readme and the error log, which lie in the launcher's folder, each
// shown by the system text editor.
#include "click_handlers.h"
#include "command_lines.h"
#include "launch_command.h"

void Command12_Click() { LaunchCommand(TextFileCommandLine(LauncherFolder(), L"\\mirr.txt"), kNormalWithFocus); }
void Command13_Click() { LaunchCommand(TextFileCommandLine(LauncherFolder(), L"\\error.log"), kNormalWithFocus); }
