// The main 68000's 24-bit bus map and the Z80's 16-bit bus map. Every access is a word
// access with byte enables; bad accesses never stop anything: a read returns the map's
// value and a write is dropped, with a message in the core's log.
#include "core/core_internal.h"

static inline uint64_t SliceTime(const SyncContext* context, uint32_t cycles)
{
    return context->m68k_base + (uint64_t)cycles * VOSKODEMU_M68K_CLOCK_DIVIDER;
}

uint16_t M68kReadCallback(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles)
{
    return M68kReadCallbackWithCycleWithDMA(context, word_address, high, low, SliceTime(context, cycles), false);
}

void M68kWriteCallback(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles, uint16_t value)
{
    M68kWriteCallbackWithCycle(context, word_address, high, low, value, SliceTime(context, cycles));
}

uint16_t M68kReadCallbackWithCycle(SyncContext* context, uint32_t word_address, bool high, bool low, uint64_t time)
{
    return M68kReadCallbackWithCycleWithDMA(context, word_address, high, low, time, false);
}

unsigned int VDPReadCallback(void* user_data, uint32_t byte_address, uint64_t time)
{
    return M68kReadCallbackWithCycleWithDMA((SyncContext*)user_data, byte_address >> 1, true, true, time, true);
}

void VDPKDebugCallback(void*, const char* text)
{
    // The text comes from the guest: it is an argument, never a format.
    LogMessage("KDEBUG: %s", text);
}

// ---------------------------------------------------------------------------
// Beam position

// 320-pixel mode: (units, master cycles per unit) across one line.
static const uint16_t s_h40_slots[][2] = {
    {46, 4}, {15, 5}, {2, 4}, {15, 5}, {2, 4}, {15, 5}, {2, 4}, {13, 5}, {2, 5}, {62, 4}, {666, 4},
};

uint16_t GetHCounterValue(const VoskODEmu* state, uint64_t time)
{
    uint64_t position = time % GetOrvaDriveCyclesPerScanline(state);
    uint32_t x;
    if (state->vdp.state.h40) {
        uint32_t units = 0;
        for (const auto& slot : s_h40_slots) {
            const uint64_t span = (uint64_t)slot[0] * slot[1];
            if (position < span) {
                units += (uint32_t)(position / slot[1]);
                position = 0;
                break;
            }
            units += slot[0];
            position -= span;
        }
        x = units >> 1;
        x = (x + 346) % 420;
        if (x >= 365)
            x = (x + 92) & 0x1FF;
    } else {
        x = (uint32_t)(position / 10);
        x = (x + 266) % 342;
        if (x >= 296)
            x = (x + 170) & 0x1FF;
    }
    return (uint16_t)x;
}

bool GetHBlankBit(const VoskODEmu* state, uint64_t time)
{
    const uint16_t x = GetHCounterValue(state, time);
    if (state->vdp.state.h40)
        return x < 13 || x > 345;
    return x <= 10 || x >= 280;
}

static uint16_t ReadHVCounter(const VoskODEmu* state, uint64_t time)
{
    const uint16_t line = state->current_line;
    uint8_t v;
    if (state->vdp.state.interlace2)
        v = (uint8_t)(((line & 0x7F) << 1) | ((line >> 7) & 1));
    else
        v = (uint8_t)line;
    return (uint16_t)((v << 8) | ((GetHCounterValue(state, time) >> 1) & 0xFF));
}

// ---------------------------------------------------------------------------
// Cartridge and external RAM

static bool CartridgeShowsExternalRAM(const VoskODEmu* state, uint32_t address)
{
    return (address & 0x200000) != 0 && state->external_ram_info.mapped;
}

static uint16_t ReadCartridge(VoskODEmu* state, uint32_t address)
{
    const uint64_t physical = ((uint64_t)state->cartridge_bank[(address >> 19) & 7] << 19) | (address & 0x7FFFE);
    if (physical / 2 < state->cartridge_length)
        return state->cartridge[physical / 2];
    VOSKODEMU_BUS_MESSAGE(state, "MAIN-CPU attempted to read from beyond the end of the cartridge (offset 0x%lX)",
                          (unsigned long)physical);
    return 0;
}

// Accesses past the end of the external RAM since the last soft reset. A game that
// expects more save RAM than the cartridge declares reaches past it on every access of
// its save code: the first such access is logged, the rest only counted.
static uint64_t s_external_ram_stray;
static const char kStrayCounted[] = "; further accesses past the end are counted, not logged";

void ExternalRAM_ResetStrayCount(void)
{
    s_external_ram_stray = 0;
}

uint64_t VoskODEmu_ExternalRAMStrayAccesses(void)
{
    return s_external_ram_stray;
}

// The bytes of external RAM that the bus may reach: the declared size, never more than
// the array holds (a size from a damaged state image must not reach past it).
static uint64_t ExternalRAMLimit(const VoskODEmu* state)
{
    const uint64_t size = state->external_ram_info.size;
    return size < VOSKODEMU_EXTERNAL_RAM_BYTES ? size : VOSKODEMU_EXTERNAL_RAM_BYTES;
}

static uint16_t ReadExternalRAM(VoskODEmu* state, uint32_t address)
{
    const uint32_t offset = address & 0x1FFFFE;
    const uint64_t size = ExternalRAMLimit(state);
    if (offset < size)
        return (uint16_t)((state->external_ram[offset] << 8) | state->external_ram[offset + 1]);
    if (s_external_ram_stray++ == 0)
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read past the end of external RAM (0x%lX when the external RAM ends at 0x%lX)%s",
                              (unsigned long)offset, (unsigned long)size, kStrayCounted);
    return 0xFFFF;
}

static void WriteExternalRAM(VoskODEmu* state, uint32_t address, bool high, bool low, uint16_t value)
{
    const uint32_t offset = address & 0x1FFFFE;
    const uint64_t size = ExternalRAMLimit(state);
    if (offset >= size) {
        if (s_external_ram_stray++ == 0)
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to write past the end of external RAM (0x%lX when the external RAM ends at 0x%lX)%s",
                                  (unsigned long)offset, (unsigned long)size, kStrayCounted);
        return;
    }
    switch (state->external_ram_info.data_width) {
    case 0:
        if (high)
            state->external_ram[offset] = (uint8_t)(value >> 8);
        if (low)
            state->external_ram[offset + 1] = (uint8_t)value;
        break;
    case 2:
        state->external_ram[offset] = (uint8_t)(value >> 8);
        break;
    case 3:
        state->external_ram[offset + 1] = (uint8_t)value;
        break;
    default:
        // A serial device: not emulated.
        return;
    }
    if (g_voskodemu_hooks.external_ram_written != nullptr)
        g_voskodemu_hooks.external_ram_written();
}

// ---------------------------------------------------------------------------
// Z80 window and control

static uint16_t ReadZ80Window(SyncContext* context, uint32_t address, bool high, bool low, uint64_t time)
{
    VoskODEmu* state = context->state;
    if (!state->z80_bus_requested) {
        VOSKODEMU_BUS_MESSAGE(state, "68k attempted to read Z80 memory/YM2612 ports without Z80 bus");
        return 0;
    }
    if (state->z80_reset_held) {
        VOSKODEMU_BUS_MESSAGE(state, "68k attempted to read Z80 memory/YM2612 ports while Z80 reset request was active");
        return 0;
    }
    if (high && low)
        VOSKODEMU_BUS_MESSAGE(state, "68k attempted to perform word-sized read of Z80 memory/YM2612 ports; the read word will only contain the first byte repeated");
    const uint16_t z80_address = (uint16_t)((address & 0x7FFE) + (high ? 0 : 1));
    const uint8_t byte = Z80ReadCallbackWithCycle(context, z80_address, time);
    return (uint16_t)(byte << 8 | byte);
}

static void WriteZ80Window(SyncContext* context, uint32_t address, bool high, bool low, uint16_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    if (!state->z80_bus_requested) {
        VOSKODEMU_BUS_MESSAGE(state, "68k attempted to write Z80 memory/YM2612 ports without Z80 bus");
        return;
    }
    if (state->z80_reset_held) {
        VOSKODEMU_BUS_MESSAGE(state, "68k attempted to write Z80 memory/YM2612 ports while Z80 reset request was active");
        return;
    }
    if (high && low)
        VOSKODEMU_BUS_MESSAGE(state, "68k attempted to perform word-sized write of Z80 memory/YM2612 ports; only the top byte will be written");
    if (high)
        Z80WriteCallbackWithCycle(context, (uint16_t)(address & 0x7FFE), (uint8_t)(value >> 8), time);
    else if (low)
        Z80WriteCallbackWithCycle(context, (uint16_t)((address & 0x7FFE) | 1), (uint8_t)value, time);
}

static void WriteZ80BusRequest(SyncContext* context, uint16_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    const uint8_t requested = (value >> 8) & 1;
    if (requested != state->z80_bus_requested) {
        SyncZ80(state, context, time);
        state->z80_bus_requested = requested;
    }
}

static void WriteZ80Reset(SyncContext* context, uint16_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    const bool release = (value >> 8) & 1;
    if (release && state->z80_reset_held) {
        SyncZ80(state, context, time);
        VoskZ80_Reset(&state->z80);
        FM_Initialise(&state->fm);
    }
    state->z80_reset_held = release ? 0 : 1;
}

// ---------------------------------------------------------------------------
// I/O, control and cartridge registers (0xA10000-0xBFFFFF)

static uint16_t ReadIOArea(SyncContext* context, uint32_t address, bool high, bool low, uint64_t time)
{
    VoskODEmu* state = context->state;
    if (address <= 0xA1000C) {
        if (!low)
            return 0;
        if (address == 0xA10000) {
            uint8_t version = 0;
            if (state->region == VOSKODEMU_REGION_OVERSEAS)
                version |= 0x80;
            if (state->tv_standard == VOSKODEMU_TV_PAL)
                version |= 0x40;
            if (!VoskODEmu_CDAddOnPresent(state))
                version |= 0x20;
            return version;
        }
        if (address <= 0xA10006)
            return SyncIOPortAndRead(context, time, (uint8_t)((address - 0xA10002) / 2));
        return state->io_ports[(address - 0xA10008) / 2].control;
    }
    if (address < 0xA11000) {
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read invalid IO register address 0x%lX", (unsigned long)address);
        return 0;
    }
    if (address < 0xA12000) {
        if (address == 0xA11000)
            return 0;
        if (address == 0xA11100)
            return (uint16_t)(((~state->z80_bus_requested) & 0xFF) * 0x0101);
        if (address == 0xA11200)
            return (uint16_t)(((~state->z80_reset_held) & 0xFF) * 0x0101);
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read invalid IO register address 0x%lX", (unsigned long)address);
        return 0;
    }
    if (address < 0xA13000) {
        if (!VoskODEmu_CDAddOnPresent(state))
            return 0;
        return CD_MainRegisterRead(context, address, high, low, time);
    }
    if (address < 0xA14000) {
        if (address == 0xA130F0) {
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to read from external RAM control register");
            return 0;
        }
        if (address >= 0xA130F2 && address <= 0xA130FE) {
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to read from cartridge bankswitch register");
            return 0;
        }
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read invalid cartridge register address 0x%lX", (unsigned long)address);
        return 0;
    }
    VOSKODEMU_BUS_MESSAGE(state, "Attempted to read invalid IO address 0x%lX", (unsigned long)address);
    return 0;
}

static void WriteIOArea(SyncContext* context, uint32_t address, bool high, bool low, uint16_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    if (address <= 0xA1000C) {
        // The registers sit on the odd bytes: a write without the low byte is ignored.
        if (!low)
            return;
        if (address == 0xA10000) {
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to write invalid IO register address 0x%lX", (unsigned long)address);
            return;
        }
        if (address <= 0xA10006)
            SyncIOPortAndWrite(context, time, (uint8_t)((address - 0xA10002) / 2), (uint8_t)value);
        else
            state->io_ports[(address - 0xA10008) / 2].control = (uint8_t)value;
        return;
    }
    if (address < 0xA11000) {
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write invalid IO register address 0x%lX", (unsigned long)address);
        return;
    }
    if (address < 0xA12000) {
        if (address == 0xA11000)
            return;
        if (address == 0xA11100) {
            if (high)
                WriteZ80BusRequest(context, value, time);
            return;
        }
        if (address == 0xA11200) {
            if (high)
                WriteZ80Reset(context, value, time);
            return;
        }
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write invalid IO register address 0x%lX", (unsigned long)address);
        return;
    }
    if (address < 0xA13000) {
        if (VoskODEmu_CDAddOnPresent(state))
            CD_MainRegisterWrite(context, address, high, low, value, time);
        return;
    }
    if (address < 0xA14000) {
        if (address == 0xA130F0) {
            if (low && state->external_ram_info.size != 0)
                state->external_ram_info.mapped = (value & 0xFF) != 0;
            return;
        }
        if (address >= 0xA130F2 && address <= 0xA130FE) {
            if (low)
                state->cartridge_bank[(address - 0xA130F0) / 2] = (uint8_t)value;
            return;
        }
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write invalid cartridge register address 0x%lX", (unsigned long)address);
        return;
    }
    VOSKODEMU_BUS_MESSAGE(state, "Attempted to write invalid IO register address 0x%lX", (unsigned long)address);
}

// ---------------------------------------------------------------------------
// VDP and PSG (0xC00000-0xDFFFFF)

static uint16_t ReadVDPArea(SyncContext* context, uint32_t address, uint64_t time)
{
    VoskODEmu* state = context->state;
    if (address <= 0xC00002)
        return VDP_ReadData(&state->vdp);
    if (address <= 0xC00006) {
        uint16_t status = VDP_ReadControl(&state->vdp);
        if (state->tv_standard == VOSKODEMU_TV_PAL)
            status |= 1;
        if (GetHBlankBit(state, time))
            status |= 4;
        return status;
    }
    if (address <= 0xC0000E)
        return ReadHVCounter(state, time);
    if (address <= 0xC00016) {
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read from PSG; this will freeze a real Orva Drive");
        return 0;
    }
    VOSKODEMU_BUS_MESSAGE(state, "Attempted to read invalid 68k address 0x%lX", (unsigned long)address);
    return 0;
}

static void WriteVDPArea(SyncContext* context, uint32_t address, bool /*high*/, bool low, uint16_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    const VoskODEmu_Callbacks* callbacks = state->callbacks;
    const VDP_ColourUpdatedCallback colour_updated = callbacks != nullptr ? callbacks->colour_updated : nullptr;
    void* user_data = callbacks != nullptr ? callbacks->user_data : nullptr;
    if (address <= 0xC00002) {
        VDP_WriteData(&state->vdp, value, colour_updated, user_data);
        return;
    }
    if (address <= 0xC00006) {
        VDP_WriteControl(&state->vdp, value, colour_updated, user_data, VDPDMATransferBeginCallback, VDPReadCallback,
                         context, VDPKDebugCallback, nullptr, time);
        RaiseHorizontalInterruptIfNeeded(state);
        RaiseVerticalInterruptIfNeeded(state);
        return;
    }
    if (address == 0xC00008)
        return;
    if (address >= 0xC00010 && address <= 0xC00016) {
        if (!low)
            return;
        const uint8_t byte = (uint8_t)value;
        SyncZ80(state, context, time);
        SyncPSG(context, time);
        PSG_DoCommand(&state->psg, byte);
        if (g_voskodemu_hooks.sound_write != nullptr)
            g_voskodemu_hooks.sound_write((uint32_t)time, 4, byte);
        return;
    }
    if (address == 0xC00018) {
        VDP_WriteDebugControl(&state->vdp, value);
        return;
    }
    if (address == 0xC0001C) {
        VDP_WriteDebugData(&state->vdp, value);
        return;
    }
    VOSKODEMU_BUS_MESSAGE(state, "Attempted to write invalid 68k address 0x%lX", (unsigned long)address);
}

// ---------------------------------------------------------------------------
// The 68000 map

uint16_t M68kReadCallbackWithCycleWithDMA(SyncContext* context, uint32_t word_address, bool high, bool low, uint64_t time, bool dma)
{
    VoskODEmu* state = context->state;
    const uint32_t address = (word_address << 1) & 0xFFFFFE;

    if (address < 0x800000) {
        const bool upper_half = (address & 0x400000) != 0;
        if (upper_half == (state->cartridge_inserted != 0)) {
            if (!VoskODEmu_CDAddOnPresent(state))
                return 0;
            return CD_MainAreaRead(context, address & 0x3FFFFF, high, low, time, dma);
        }
        const uint32_t cartridge_address = address & 0x3FFFFF;
        if (CartridgeShowsExternalRAM(state, cartridge_address))
            return ReadExternalRAM(state, cartridge_address);
        return ReadCartridge(state, cartridge_address);
    }
    if (address < 0xA00000) {
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read invalid 68k address 0x%lX", (unsigned long)address);
        return 0;
    }
    if (address < 0xA10000)
        return ReadZ80Window(context, address, high, low, time);
    if (address < 0xC00000)
        return ReadIOArea(context, address, high, low, time);
    if (address < 0xE00000)
        return ReadVDPArea(context, address, time);
    return state->work_ram[(address / 2) & 0x7FFF];
}

void M68kWriteCallbackWithCycle(SyncContext* context, uint32_t word_address, bool high, bool low, uint16_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    const uint32_t address = (word_address << 1) & 0xFFFFFE;

    if ((address & 0xFFFFFC) == 0xA04000 && g_fm_write_trace_fn != nullptr) {
        if (high)
            g_fm_write_trace_fn(address, (uint8_t)(value >> 8), (uint32_t)time);
        else
            g_fm_write_trace_fn(address | 1, (uint8_t)value, (uint32_t)time);
    }
    if (g_mem_write_trace_fn != nullptr) {
        if (high)
            g_mem_write_trace_fn(address, (uint8_t)(value >> 8), (uint32_t)time);
        if (low)
            g_mem_write_trace_fn(address | 1, (uint8_t)value, (uint32_t)time);
    }

    if (address < 0x800000) {
        const bool upper_half = (address & 0x400000) != 0;
        if (upper_half == (state->cartridge_inserted != 0)) {
            if (VoskODEmu_CDAddOnPresent(state))
                CD_MainAreaWrite(context, address & 0x3FFFFF, high, low, value, time);
            return;
        }
        const uint32_t cartridge_address = address & 0x3FFFFF;
        if (CartridgeShowsExternalRAM(state, cartridge_address)) {
            WriteExternalRAM(state, cartridge_address, high, low, value);
        } else {
            const uint64_t physical = ((uint64_t)state->cartridge_bank[(cartridge_address >> 19) & 7] << 19) |
                                      (cartridge_address & 0x7FFFE);
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to ROM address 0x%lX", (unsigned long)physical);
        }
        return;
    }
    if (address < 0xA00000) {
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write invalid 68k address 0x%lX", (unsigned long)address);
        return;
    }
    if (address < 0xA10000) {
        WriteZ80Window(context, address, high, low, value, time);
        return;
    }
    if (address < 0xC00000) {
        WriteIOArea(context, address, high, low, value, time);
        return;
    }
    if (address < 0xE00000) {
        WriteVDPArea(context, address, high, low, value, time);
        return;
    }
    uint16_t mask = 0;
    if (high)
        mask |= 0xFF00;
    if (low)
        mask |= 0x00FF;
    uint16_t* word = &state->work_ram[(address / 2) & 0x7FFF];
    *word = (uint16_t)((*word & ~mask) | (value & mask));
}

// ---------------------------------------------------------------------------
// The Z80 map

// A Z80 access to the 68000 side: bring the 68000 up to the time first, then one byte of
// a 68000 word access through the 68000 map.
static uint8_t ReadM68kSide(SyncContext* context, uint32_t m68k_address, bool odd, uint64_t time)
{
    VoskODEmu* state = context->state;
    SyncM68k(state, context, time);
    state->z80_waiting_for_m68k_bus = state->m68k_held_by_dma;
    const uint16_t word = M68kReadCallbackWithCycle(context, (m68k_address >> 1) & 0x7FFFFF, !odd, odd, time);
    return odd ? (uint8_t)word : (uint8_t)(word >> 8);
}

static void WriteM68kSide(SyncContext* context, uint32_t m68k_address, bool odd, uint8_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    SyncM68k(state, context, time);
    state->z80_waiting_for_m68k_bus = state->m68k_held_by_dma;
    const uint16_t word = odd ? value : (uint16_t)(value << 8);
    M68kWriteCallbackWithCycle(context, (m68k_address >> 1) & 0x7FFFFF, !odd, odd, word, time);
}

uint8_t Z80ReadCallbackWithCycle(SyncContext* context, uint16_t address, uint64_t time)
{
    VoskODEmu* state = context->state;
    if (address < 0x4000)
        return state->z80_ram[address & 0x1FFF];
    if (address < 0x6000)
        return SyncFM(context, time);
    if (address < 0x7F00)
        return 0xFF;
    if (address < 0x8000)
        return ReadM68kSide(context, 0xC00000 + (address & 0x1E), address & 1, time);
    return ReadM68kSide(context, ((uint32_t)state->z80_bank << 15) | (address & 0x7FFF), address & 1, time);
}

void Z80WriteCallbackWithCycle(SyncContext* context, uint16_t address, uint8_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    if (address < 0x4000) {
        state->z80_ram[address & 0x1FFF] = value;
    } else if (address < 0x6000) {
        SyncFM(context, time);
        if (address & 1)
            FM_DoData(&state->fm, value);
        else
            FM_DoAddress(&state->fm, (address >> 1) & 1, value);
        if (g_voskodemu_hooks.sound_write != nullptr)
            g_voskodemu_hooks.sound_write((uint32_t)time, (uint8_t)(address & 3), value);
    } else if (address < 0x6100) {
        state->z80_bank = (uint16_t)((state->z80_bank >> 1) | ((value & 1) << 8));
    } else if (address < 0x7F00) {
        // Unmapped.
    } else if (address < 0x8000) {
        WriteM68kSide(context, 0xC00000 + (address & 0x1E), address & 1, value, time);
    } else {
        WriteM68kSide(context, ((uint32_t)state->z80_bank << 15) | (address & 0x7FFF), address & 1, value, time);
    }
}

uint8_t Z80ReadCallback(void* user_data, uint16_t address)
{
    SyncContext* context = (SyncContext*)user_data;
    return Z80ReadCallbackWithCycle(context, address, context->z80.current_cycle);
}

void Z80WriteCallback(void* user_data, uint16_t address, uint8_t value)
{
    SyncContext* context = (SyncContext*)user_data;
    Z80WriteCallbackWithCycle(context, address, value, context->z80.current_cycle);
}

void Z80LogCallback(void*, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    LogMessageV(format, arguments);
    va_end(arguments);
}
