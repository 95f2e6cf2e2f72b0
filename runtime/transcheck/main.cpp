// tsl_transcheck DIR_OR_FILE...: the translation check over translated sources.
#include <cstdio>

#include "runtime/transcheck/transcheck.h"

int main(int argc, char** argv) { return tc_main(argc, argv, stdout); }
