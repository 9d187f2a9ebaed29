// The game and its three tools, each started from its path in the launcher's
// folder. The game's path has no extension: Windows takes it as ".exe".
#include "click_handlers.h"
#include "command_lines.h"
#include "launch_command.h"

void Command1_Click() { LaunchCommand(ProgramCommandLine(LauncherFolder(), L"\\Kavrun"), kNormalWithFocus); }
void Command2_Click() {
    LaunchCommand(ProgramCommandLine(LauncherFolder(), L"\\Cars\\Resource Converter.exe"), kNormalWithFocus);
}
void Command3_Click() {
    LaunchCommand(ProgramCommandLine(LauncherFolder(), L"\\programs\\KVMReditor2.exe"), kNormalWithFocus);
}
void Command4_Click() {
    LaunchCommand(ProgramCommandLine(LauncherFolder(), L"\\programs\\DDSTexEditor.exe"), kNormalWithFocus);
}
