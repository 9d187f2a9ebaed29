/*
 * Entry point: hands the launcher's window to forms::RunForm and returns its result.
 */
#include "form1.h"
#include "form_runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return forms::RunForm(Form1()); }
