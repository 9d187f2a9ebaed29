#pragma once

// Each button's Click: form its one command line and start it.

// The game and its tools, by their paths in the launcher's folder.
void Command1_Click();
void Command2_Click();
void Command3_Click();
void Command4_Click();

// The data folders, in the system file browser.
void Command6_Click();
void Command7_Click();
void Command9_Click();
void Command10_Click();
void Command11_Click();

// The readme and the error log, in the system text editor.
void Command12_Click();
void Command13_Click();
