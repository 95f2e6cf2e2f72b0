// The save data's translated routines used by other game code.
#pragma once
#include <cstdint>

uint32_t func_00C154(uint32_t v);   // boot load of the save blocks
uint32_t func_00C30E(uint32_t v);   // read a block: copy 1, else copy 2
uint32_t func_00C320(uint32_t v);   // read and verify one copy
uint32_t func_00C362(uint32_t v);   // check word of a run of words
