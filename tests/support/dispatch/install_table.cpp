// Linked into the test executables that carry a dispatch table (the program's, or a test
// folder's own): hands it to the runtime before the first test runs, as the program's
// main does.
#include "runtime/dispatch.h"

static const bool s_table_handed_over =
    (recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size()), true);
