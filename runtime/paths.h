// Where the program's own files live: every log, dump and capture without a directory of
// its own is written beside the executable. Paths are built on the heap to their full
// length: a deep install directory is never cut short into another file's name.
#pragma once
#include <cstdio>

// The executable's directory, ending in a separator ("./" until start-up sets it).
const char* exe_dir(void);
// Sets the executable's directory (a copy, of any length). Returns 0, leaving the
// directory as it was, when memory for the copy runs out.
int exe_dir_set(const char* dir);
// The executable's directory followed by name, in a shared buffer that the next call
// overwrites. The buffer grows to fit; only when memory runs out is the result "", a
// name that no file opens as.
const char* exe_relative(const char* name);
// a followed by b in a new heap string that the caller frees; null when memory runs out.
char* path_concat(const char* a, const char* b);

// Opens path for reading ("r" or "rb") only when it is a regular file (after symbolic
// links). A FIFO, a device or a directory is not opened for reading: it could block
// start-up or never end. Returns null when the file does not open or is refused; then
// *not_regular (when given) is 1 for a refusal, else 0.
FILE* open_regular_file(const char* path, const char* mode, int* not_regular);
// Opens path for writing from its start (created, or emptied) only when it is, or will
// be, a regular file: never a device, a FIFO, a directory or through a symbolic link, and
// without waiting for a FIFO's reader. Nothing is emptied before it is known to be a
// regular file. Null when it does not open; then *not_regular (when given) is 1 for a
// refusal, else 0.
FILE* open_regular_write(const char* path, int* not_regular);
