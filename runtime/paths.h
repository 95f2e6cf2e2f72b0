// Where the program's own files live: every log, dump and capture without a directory of
// its own is written beside the executable.
#pragma once

// The executable's directory, ending in a separator ("./" until start-up sets it).
extern char g_exe_dir[512];
// The executable's directory followed by name, in a shared 512-byte buffer that the
// next call overwrites.
const char* exe_relative(const char* name);
