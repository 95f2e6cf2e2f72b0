// Direct reads of the core's work RAM (host-order words; byte 2n is the high half of word n).
#include "tools/work_ram.h"

#include "core/voskodemu.h"

uint8_t work_ram_byte(uint32_t offset) {
    uint16_t w = g_voskodemu.work_ram[(offset >> 1) & 0x7FFF];
    return static_cast<uint8_t>((offset & 1) ? w : (w >> 8));
}

uint16_t work_ram_word(uint32_t offset) {
    if ((offset & 1) == 0) return g_voskodemu.work_ram[(offset >> 1) & 0x7FFF];
    return static_cast<uint16_t>(work_ram_byte(offset) << 8 | work_ram_byte(offset + 1));
}

uint32_t work_ram_long(uint32_t offset) {
    return static_cast<uint32_t>(work_ram_word(offset)) << 16 | work_ram_word(offset + 2);
}
