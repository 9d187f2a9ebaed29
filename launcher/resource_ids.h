// Ids of the program file's own resources, shared by the resource script and
// the code that names them.
#pragma once

// The program icon's group: the file's icon in the file browser, and the
// window's icon in its title bar and task bar.
#define PROGRAM_ICON_GROUP 1
