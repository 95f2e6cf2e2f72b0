// The cartridge header's external-RAM (save RAM) record, read at every soft reset.
// The checks never refuse a cartridge: they log and fall back to 64 KB of external RAM.
// All offsets and sizes are worked out in 64 bits, so no header value can wrap them.
#include "core/core_internal.h"

// Word at a byte offset of the image (host-order words), 0 beyond its end.
static uint16_t ImageWord(const VoskODEmu* state, uint64_t byte_offset)
{
    const uint64_t index = byte_offset / 2;
    if (state->cartridge == nullptr || index >= state->cartridge_length)
        return 0;
    return state->cartridge[index];
}

static uint32_t ImageLong(const VoskODEmu* state, uint64_t byte_offset)
{
    return ((uint32_t)ImageWord(state, byte_offset) << 16) | ImageWord(state, byte_offset + 2);
}

void VoskODEmu_ParseExternalRAMHeader(VoskODEmu* state)
{
    ExternalRAM_ResetStrayCount();
    const uint64_t length = state->cartridge != nullptr ? state->cartridge_length : 0;
    if (length < 217)
        return;

    uint64_t base;
    if (ImageWord(state, 0x1B0) == 0x5241) {
        base = 0;
    } else if (length >= 236 && (ImageWord(state, 0x1D6) & 1) != 0) {
        base = (uint64_t)ImageLong(state, 0x1D4) + 1;
    } else {
        return;
    }
    if ((base + 0x1B0) / 2 >= length || ImageWord(state, base + 0x1B0) != 0x5241)
        return;

    const uint16_t type = ImageWord(state, base + 0x1B2);
    const uint64_t start = ImageLong(state, base + 0x1B4);
    const uint64_t end = ImageLong(state, base + 0x1B8);

    ExternalRAM* info = &state->external_ram_info;
    info->size = VOSKODEMU_EXTERNAL_RAM_BYTES;
    info->non_volatile = (type >> 14) & 1;
    info->data_width = (type >> 11) & 3;
    info->device_type = (type >> 5) & 7;
    info->mapped = length * 2 <= 0x200000 ? 1 : 0;

    if ((type & 0xA71F) != 0xA000)
        LogMessage("External RAM metadata data at cartridge address 0x1B2 has incorrect junk bits - should be 0xA000, but was 0x%X",
                   (unsigned int)(type & 0xA71F));
    if (info->device_type != 1 && info->device_type != 2)
        LogMessage("Invalid external RAM device type - should be 1 or 2, but was %X", (unsigned int)info->device_type);
    if (info->data_width == 1 || info->device_type == 2)
        LogMessage("EEPROM external RAM is not yet supported - use SRAM instead");

    if (info->data_width != 3 && start != 0x200000) {
        LogMessage("Invalid external RAM start address - should be 0x200000, but was 0x%lX", (unsigned long)start);
        return;
    }
    if (info->data_width == 3 && start != 0x200001) {
        LogMessage("Invalid external RAM start address - should be 0x200001, but was 0x%lX", (unsigned long)start);
        return;
    }
    if (end < start) {
        LogMessage("Invalid external RAM end address - should be after start address but was before it instead");
        return;
    }

    // The smallest power of two above the highest offset.
    uint64_t size = end - 0x200000;
    size |= size >> 1;
    size |= size >> 2;
    size |= size >> 4;
    size |= size >> 8;
    size |= size >> 16;
    size |= size >> 32;
    size += 1;
    if (size > VOSKODEMU_EXTERNAL_RAM_BYTES) {
        LogMessage("External RAM is too large - must be 0x%lX bytes or less, but was 0x%lX",
                   (unsigned long)VOSKODEMU_EXTERNAL_RAM_BYTES, (unsigned long)size);
        return;
    }
    info->size = size;
}
