// Tessaline: the program's entry. Start-up and the frame loop live in the frontend library.
#include "frontend/frontend.h"

int main(int argc, char** argv)
{
    return frontend_main(argc, argv);
}
