#pragma once

// The program's main routine: one copy only, the start argument into the settings file,
// the three windows, the message loop. Returns the process exit code.
int ProgramMain(int argc, char** argv);
