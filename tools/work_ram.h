// Direct reads of the console's 68000 work RAM ($FF0000-$FFFFFF) for the tooling,
// in the game's big-endian byte order, without bus accesses.
#pragma once
#include <cstdint>

// Byte at work-RAM offset (0 to 0xFFFF; wraps inside the 64 KB).
uint8_t work_ram_byte(uint32_t offset);
// Big-endian word and long at work-RAM offset; their bytes wrap inside the 64 KB.
uint16_t work_ram_word(uint32_t offset);
uint32_t work_ram_long(uint32_t offset);
