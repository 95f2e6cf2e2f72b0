// Tessaline: the program's entry. It hands the runtime the dispatch table generated from
// the translated routines; start-up and the frame loop live in the frontend library.
#include "frontend/frontend.h"
#include "runtime/dispatch.h"

int main(int argc, char** argv)
{
    recomp_set_dispatch_table(game_dispatch_table(), game_dispatch_table_size());
    return frontend_main(argc, argv);
}
