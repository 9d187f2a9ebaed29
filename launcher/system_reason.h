#pragma once

#include <windows.h>

#include <string>

// Windows's own words for an error code, with the code itself.
std::wstring SystemReason(DWORD error);
