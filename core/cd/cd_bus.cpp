// The CD add-on's memories and registers as the main CPU and the sub-CPU see them.
// Every offset into PRG-RAM, WORD-RAM, the boot ROM and the wave RAM is masked to its
// array, so no register value reaches outside the state record.
#include "core/core_internal.h"

// The add-on's boot ROM. Its routines are not needed: the two entry points that programs
// call are carried out by the core itself (see the BIOS calls below).
const uint16_t orvacd_boot_rom[0x10000] = {};

static inline uint16_t Merge(uint16_t old, uint16_t value, bool high, bool low)
{
    const uint16_t mask = (uint16_t)((high ? 0xFF00 : 0) | (low ? 0x00FF : 0));
    return (uint16_t)((old & ~mask) | (value & mask));
}

static inline void SyncSubFromMain(SyncContext* context, uint64_t time)
{
    SyncOCDM68k(context->state, context, CycleOrvaDriveToOrvaCD(context->state, time));
}

static inline void SyncMainFromSub(SyncContext* context, uint64_t time_cd)
{
    SyncM68k(context->state, context, CycleOrvaCDToOrvaDrive(context->state, time_cd));
}

// PRG-RAM write protection: the protected area is the first write-protect x 512 bytes.
static inline bool PRGRAMProtected(const CD_AddOn* cd, uint64_t byte_address)
{
    return byte_address < (uint64_t)cd->prg_ram_write_protect * 512;
}

// Sub-CPU messages end with the sub-CPU's program counter.
#define SUB_MESSAGE(state, format, ...) \
    LogMessage(format __VA_OPT__(, ) __VA_ARGS__, (unsigned long)(state)->sub_m68k.program_counter)

// ---------------------------------------------------------------------------
// Main CPU: the CD area

// A WORD-RAM word index for the main CPU's window, or -1 when the main CPU may not use it
// (the message is logged).
static int64_t MainWordRAMIndex(VoskODEmu* state, uint32_t offset, bool write)
{
    const CD_AddOn* cd = &state->cd;
    if (!cd->word_ram_1m_mode) {
        if (cd->word_ram_ret)
            return (offset / 2) & 0x1FFFF;
        if (write)
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to WORD-RAM while SUB-CPU has it");
        else
            VOSKODEMU_BUS_MESSAGE(state, "MAIN-CPU attempted to read from WORD-RAM while SUB-CPU has it");
        return -1;
    }
    if (offset & 0x20000) {
        if (write)
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to that weird half of 1M WORD-RAM");
        else
            VOSKODEMU_BUS_MESSAGE(state, "MAIN-CPU attempted to read from that weird half of 1M WORD-RAM");
        return -1;
    }
    return (2 * ((offset / 2) & 0xFFFF) + cd->word_ram_ret) & 0x1FFFF;
}

uint16_t CD_MainAreaRead(SyncContext* context, uint32_t offset, bool /*high*/, bool /*low*/, uint64_t /*time*/, bool dma)
{
    VoskODEmu* state = context->state;
    CD_AddOn* cd = &state->cd;
    offset &= 0x3FFFFE;
    if (offset & 0x200000) {
        const int64_t index = MainWordRAMIndex(state, offset, false);
        const uint16_t word = index >= 0 ? cd->word_ram[index] : 0;
        if (!dma)
            return word;
        // The VDP's DMA from WORD-RAM lags by one word.
        const uint16_t previous = cd->word_ram_dma_latch;
        cd->word_ram_dma_latch = word;
        return previous;
    }
    if (offset & 0x20000) {
        if (!cd->sub_bus_requested) {
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to read from PRG-RAM while SUB-CPU has it");
            return 0;
        }
        return cd->prg_ram[(((uint32_t)(cd->prg_ram_bank & 3) << 16) + ((offset / 2) & 0xFFFF)) & (VOSKODEMU_PRG_RAM_WORDS - 1)];
    }
    const uint32_t index = (offset / 2) & 0xFFFF;
    if (index == 0x39)
        return cd->hint_vector_override;
    return orvacd_boot_rom[index];
}

void CD_MainAreaWrite(SyncContext* context, uint32_t offset, bool high, bool low, uint16_t value, uint64_t /*time*/)
{
    VoskODEmu* state = context->state;
    CD_AddOn* cd = &state->cd;
    offset &= 0x3FFFFE;
    if (offset & 0x200000) {
        const int64_t index = MainWordRAMIndex(state, offset, true);
        if (index >= 0)
            cd->word_ram[index] = Merge(cd->word_ram[index], value, high, low);
        return;
    }
    if (offset & 0x20000) {
        if (!cd->sub_bus_requested) {
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to PRG-RAM while SUB-CPU has it");
            return;
        }
        const uint32_t index = (((uint32_t)(cd->prg_ram_bank & 3) << 16) + ((offset / 2) & 0xFFFF)) & (VOSKODEMU_PRG_RAM_WORDS - 1);
        if (PRGRAMProtected(cd, (uint64_t)index * 2)) {
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to write-protected portion of PRG-RAM (0x%lX)", (unsigned long)index * 2);
            return;
        }
        cd->prg_ram[index] = Merge(cd->prg_ram[index], value, high, low);
        return;
    }
    VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to BIOS (0x%lX)", (unsigned long)offset);
}

// ---------------------------------------------------------------------------
// Main CPU: the registers from 0xA12000

uint16_t CD_MainRegisterRead(SyncContext* context, uint32_t address, bool /*high*/, bool /*low*/, uint64_t time)
{
    VoskODEmu* state = context->state;
    CD_AddOn* cd = &state->cd;
    const uint32_t reg = address & 0xFFE;
    if (reg >= 0x10 && reg < 0x20) {
        SyncSubFromMain(context, time);
        return cd->command[(reg & 0xF) / 2];
    }
    if (reg >= 0x20 && reg < 0x30) {
        SyncSubFromMain(context, time);
        return cd->status[(reg & 0xF) / 2];
    }
    switch (reg) {
    case 0x00:
        return (uint16_t)((cd->interrupt_enabled[2] ? 0x8000 : 0) | (cd->sub_bus_requested ? 2 : 0) | (cd->sub_reset_held ? 0 : 1));
    case 0x02:
        return (uint16_t)((cd->prg_ram_write_protect << 8) | ((cd->prg_ram_bank & 3) << 6) | (cd->word_ram_1m_mode << 2) |
                          (cd->word_ram_dmna << 1) | cd->word_ram_ret);
    case 0x04:
        return CDC_Mode(&state->cdc, 0);
    case 0x06:
        return cd->hint_vector_override;
    case 0x08:
        return CDC_HostData(&state->cdc, 0);
    case 0x0C:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read from stop watch register");
        return 0;
    case 0x0E:
        SyncSubFromMain(context, time);
        return cd->communication_flag;
    case 0x30:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read from Timer W/INT3 register");
        return 0;
    case 0x32:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read from interrupt mask control register");
        return 0;
    default:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to read invalid Orva CD register address 0x%lX", (unsigned long)address);
        return 0;
    }
}

void CD_MainRegisterWrite(SyncContext* context, uint32_t address, bool high, bool low, uint16_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    CD_AddOn* cd = &state->cd;
    const uint32_t reg = address & 0xFFE;
    if (reg >= 0x10 && reg < 0x20) {
        SyncSubFromMain(context, time);
        uint16_t* word = &cd->command[(reg & 0xF) / 2];
        *word = Merge(*word, value, high, low);
        return;
    }
    if (reg >= 0x20 && reg < 0x30) {
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to SUB-CPU's communication status");
        return;
    }
    switch (reg) {
    case 0x00: {
        // The whole word counts, whatever the byte enables.
        const uint8_t bus_request = (value >> 1) & 1;
        const bool release_reset = value & 1;
        if (bus_request != cd->sub_bus_requested)
            SyncSubFromMain(context, time);
        if (release_reset && cd->sub_reset_held) {
            SyncSubFromMain(context, time);
            Vosk68000_Reset(&state->sub_m68k, nullptr);
        }
        if ((value & 0x100) && cd->interrupt_enabled[2]) {
            SyncSubFromMain(context, time);
            Vosk68000_Interrupt(&state->sub_m68k, 2);
        }
        cd->sub_bus_requested = bus_request;
        cd->sub_reset_held = release_reset ? 0 : 1;
        return;
    }
    case 0x02:
        if (high)
            cd->prg_ram_write_protect = (uint8_t)(value >> 8);
        if (low) {
            if (((value >> 1) & 1) != cd->word_ram_1m_mode) {
                SyncSubFromMain(context, time);
                cd->word_ram_dmna = 1;
                if (!cd->word_ram_1m_mode)
                    cd->word_ram_ret = 0;
            }
            cd->prg_ram_bank = (uint8_t)((value >> 6) & 3);
        }
        return;
    case 0x04:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to CDC mode register");
        return;
    case 0x06:
        cd->hint_vector_override = Merge(cd->hint_vector_override, value, high, low);
        return;
    case 0x08:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to CDC host data register");
        return;
    case 0x0C:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to stop watch register");
        return;
    case 0x0E:
        if (high) {
            SyncSubFromMain(context, time);
            cd->communication_flag = (uint16_t)((cd->communication_flag & 0x00FF) | (value & 0xFF00));
        }
        if (low)
            VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to SUB-CPU's communication flag");
        return;
    case 0x30:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to Timer W/INT3 register");
        return;
    case 0x32:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write to interrupt mask control register");
        return;
    default:
        VOSKODEMU_BUS_MESSAGE(state, "Attempted to write invalid Orva CD register address 0x%lX", (unsigned long)address);
        return;
    }
}

// ---------------------------------------------------------------------------
// Sub-CPU map

static int64_t SubWordRAMIndex(VoskODEmu* state, uint32_t address, bool write)
{
    const CD_AddOn* cd = &state->cd;
    if (address < 0x0C0000) {
        if (cd->word_ram_1m_mode) {
            if (write)
                SUB_MESSAGE(state, "SUB-CPU attempted to write to the weird half of 1M WORD-RAM at 0x%lX");
            else
                SUB_MESSAGE(state, "SUB-CPU attempted to read from the weird half of 1M WORD-RAM at 0x%lX");
            return -1;
        }
        if (cd->word_ram_ret) {
            if (write)
                SUB_MESSAGE(state, "SUB-CPU attempted to write to WORD-RAM while MAIN-CPU has it at 0x%lX");
            else
                SUB_MESSAGE(state, "SUB-CPU attempted to read from WORD-RAM while MAIN-CPU has it at 0x%lX");
            return -1;
        }
        return (address / 2) & 0x1FFFF;
    }
    if (!cd->word_ram_1m_mode) {
        if (write)
            SUB_MESSAGE(state, "SUB-CPU attempted to write to the 1M half of WORD-RAM in 2M mode at 0x%lX");
        else
            SUB_MESSAGE(state, "SUB-CPU attempted to read from the 1M half of WORD-RAM in 2M mode at 0x%lX");
        return -1;
    }
    return (2 * ((address / 2) & 0xFFFF) + (1 - (cd->word_ram_ret & 1))) & 0x1FFFF;
}

static uint16_t GraphicsRegisterRead(const CD_GraphicsRegisters* g, uint32_t reg)
{
    switch (reg) {
    case 0x58:
        return (uint16_t)((g->map_size_large << 2) | (g->stamp_size_large << 1) | g->repeat);
    case 0x5A:
        return g->stamp_map_base;
    case 0x5C:
        return g->image_buffer_vertical_cells;
    case 0x5E:
        return g->image_buffer_start;
    case 0x60:
        return g->image_buffer_offset;
    case 0x62:
        return g->image_buffer_horizontal_dots;
    case 0x64:
        return g->image_buffer_vertical_dots;
    default:
        return 0;
    }
}

static void GraphicsRegisterWrite(CD_GraphicsRegisters* g, uint32_t reg, uint16_t value)
{
    switch (reg) {
    case 0x58:
        g->map_size_large = (value >> 2) & 1;
        g->stamp_size_large = (value >> 1) & 1;
        g->repeat = value & 1;
        break;
    case 0x5A:
        g->stamp_map_base = value;
        break;
    case 0x5C:
        g->image_buffer_vertical_cells = (uint8_t)value;
        break;
    case 0x5E:
        g->image_buffer_start = value;
        break;
    case 0x60:
        g->image_buffer_offset = (uint8_t)(value & 0x3F);
        break;
    case 0x62:
        g->image_buffer_horizontal_dots = value;
        break;
    case 0x64:
        g->image_buffer_vertical_dots = (uint8_t)value;
        break;
    default:
        break;
    }
}

uint16_t OCDM68kReadCallbackWithCycle(SyncContext* context, uint32_t word_address, bool /*high*/, bool /*low*/, uint64_t time)
{
    VoskODEmu* state = context->state;
    CD_AddOn* cd = &state->cd;
    const uint32_t address = (word_address << 1) & 0xFFFFFE;

    if (address < 0x080000) {
        const uint32_t pc = state->sub_m68k.program_counter;
        if (address == 0x005F22 && pc == 0x005F22) {
            CD_BiosCall(context, time);
            return 0x4E75;
        }
        if (address == 0x005F16 && pc == 0x005F16) {
            CD_BackupRAMCall(context, time);
            return 0x4E75;
        }
        return cd->prg_ram[address / 2];
    }
    if (address < 0x0E0000) {
        const int64_t index = SubWordRAMIndex(state, address, false);
        return index >= 0 ? cd->word_ram[index] : 0;
    }
    if (address >= 0xFF0000 && address < 0xFF8000) {
        const uint16_t offset = (uint16_t)((address / 2) & 0xFFF);
        if (address & 0x2000)
            return PCM_ReadWaveRAM(&state->pcm, offset);
        SyncPCM(context, time);
        return PCM_ReadRegister(&state->pcm, offset);
    }
    const uint32_t reg = address & 0xFFFF;
    if (address >= 0xFF8000 && address < 0xFF8100) {
        if (reg >= 0x8010 && reg < 0x8020) {
            SyncMainFromSub(context, time);
            return cd->command[(reg & 0xF) / 2];
        }
        if (reg >= 0x8020 && reg < 0x8030) {
            SyncMainFromSub(context, time);
            return cd->status[(reg & 0xF) / 2];
        }
        if (reg >= 0x8058 && reg <= 0x8064)
            return GraphicsRegisterRead(&cd->graphics, reg & 0xFF);
        switch (reg) {
        case 0x8000:
            return 1;
        case 0x8002:
            return (uint16_t)((cd->prg_ram_write_protect << 8) | (cd->word_ram_1m_mode << 2) | (cd->word_ram_dmna << 1) | cd->word_ram_ret);
        case 0x8004:
            return CDC_Mode(&state->cdc, 1);
        case 0x8006:
            SUB_MESSAGE(state, "SUB-CPU attempted to read from H-INT vector register at 0x%lX");
            return 0;
        case 0x8008:
            return CDC_HostData(&state->cdc, 1);
        case 0x800A:
            SUB_MESSAGE(state, "SUB-CPU attempted to read from DMA address register at 0x%lX");
            return 0;
        case 0x800C:
            SUB_MESSAGE(state, "SUB-CPU attempted to read from stop watch register at 0x%lX");
            return 0;
        case 0x800E:
            SyncMainFromSub(context, time);
            return cd->communication_flag;
        case 0x8030:
            SUB_MESSAGE(state, "SUB-CPU attempted to read from Timer W/INT3 register at 0x%lX");
            return 0;
        case 0x8032:
            return (uint16_t)((cd->interrupt_enabled[1] << 1) | (cd->interrupt_enabled[2] << 2) | (cd->interrupt_enabled[3] << 3) |
                              (cd->interrupt_enabled[4] << 4) | (cd->interrupt_mask_extra[0] << 5) | (cd->interrupt_mask_extra[1] << 6));
        case 0x8066:
            SUB_MESSAGE(state, "Attempted to read trace table address register at 0x%lX");
            return 0;
        default:
            break;
        }
    }
    LogMessage("Attempted to read invalid OCD 68k address 0x%lX at 0x%lX", (unsigned long)address,
               (unsigned long)state->sub_m68k.program_counter);
    return 0;
}

void OCDM68kWriteCallbackWithCycle(SyncContext* context, uint32_t word_address, bool high, bool low, uint16_t value, uint64_t time)
{
    VoskODEmu* state = context->state;
    CD_AddOn* cd = &state->cd;
    const uint32_t address = (word_address << 1) & 0xFFFFFE;

    if (address < 0x080000) {
        if (PRGRAMProtected(cd, address)) {
            LogMessage("MAIN-CPU attempted to write to write-protected portion of PRG-RAM (0x%lX) at 0x%lX",
                       (unsigned long)address, (unsigned long)state->sub_m68k.program_counter);
            return;
        }
        cd->prg_ram[address / 2] = Merge(cd->prg_ram[address / 2], value, high, low);
        return;
    }
    if (address < 0x0E0000) {
        const int64_t index = SubWordRAMIndex(state, address, true);
        if (index >= 0)
            cd->word_ram[index] = Merge(cd->word_ram[index], value, high, low);
        return;
    }
    if (address >= 0xFF0000 && address < 0xFF8000) {
        if (!low)
            return;
        const uint16_t offset = (uint16_t)((address / 2) & 0xFFF);
        SyncPCM(context, time);
        if (address & 0x2000)
            PCM_WriteWaveRAM(&state->pcm, offset, (uint8_t)value);
        else
            PCM_WriteRegister(&state->pcm, offset, (uint8_t)value);
        return;
    }
    const uint32_t reg = address & 0xFFFF;
    if (address >= 0xFF8000 && address < 0xFF8100) {
        if (reg >= 0x8010 && reg < 0x8020) {
            SUB_MESSAGE(state, "SUB-CPU attempted to write to MAIN-CPU's communication command at 0x%lX");
            return;
        }
        if (reg >= 0x8020 && reg < 0x8030) {
            SyncMainFromSub(context, time);
            uint16_t* word = &cd->status[(reg & 0xF) / 2];
            *word = Merge(*word, value, high, low);
            return;
        }
        if (reg >= 0x8058 && reg <= 0x8064) {
            const uint16_t merged = Merge(GraphicsRegisterRead(&cd->graphics, reg & 0xFF), value, high, low);
            GraphicsRegisterWrite(&cd->graphics, reg & 0xFF, merged);
            return;
        }
        switch (reg) {
        case 0x8002:
            if (low) {
                SyncMainFromSub(context, time);
                cd->word_ram_1m_mode = (value >> 2) & 1;
                if (value & 5) {
                    cd->word_ram_dmna = 0;
                    cd->word_ram_ret = value & 1;
                }
            }
            return;
        case 0x8004:
            CDC_SetDeviceDestination(&state->cdc, (uint8_t)((value >> 8) & 7));
            return;
        case 0x8006:
            SUB_MESSAGE(state, "SUB-CPU attempted to write to H-INT vector register at 0x%lX");
            return;
        case 0x8008:
            SUB_MESSAGE(state, "SUB-CPU attempted to write to CDC host data register at 0x%lX");
            return;
        case 0x800A:
            CDC_SetDMAAddress(&state->cdc, value);
            return;
        case 0x800C:
            SUB_MESSAGE(state, "SUB-CPU attempted to write to stop watch register at 0x%lX");
            return;
        case 0x800E:
            if (high)
                SUB_MESSAGE(state, "SUB-CPU attempted to write to MAIN-CPU's communication flag at 0x%lX");
            if (low) {
                SyncMainFromSub(context, time);
                cd->communication_flag = (uint16_t)((cd->communication_flag & 0xFF00) | (value & 0x00FF));
            }
            return;
        case 0x8030:
            if (low) {
                const uint8_t v = (uint8_t)value;
                cd->timer_reload = v == 0 ? 0 : ((uint64_t)v + 1) * VOSKODEMU_PCM_SAMPLE_DIVIDER;
                cd->sub_countdown = cd->timer_reload;
            }
            return;
        case 0x8032:
            if (low) {
                for (int level = 1; level <= 4; ++level)
                    cd->interrupt_enabled[level] = (value >> level) & 1;
                cd->interrupt_mask_extra[0] = (value >> 5) & 1;
                cd->interrupt_mask_extra[1] = (value >> 6) & 1;
                if (!cd->interrupt_enabled[1])
                    cd->graphics_done_pending = 0;
            }
            return;
        case 0x8066:
            // The operation always ends with its interrupt, also when it had no lines to
            // draw (a vertical dot size of 0).
            CD_Graphics_Run(&cd->graphics, cd->word_ram, value);
            if (cd->interrupt_enabled[1])
                cd->graphics_done_pending = 1;
            return;
        default:
            break;
        }
    }
    LogMessage("Attempted to write invalid OCD 68k address 0x%lX at 0x%lX", (unsigned long)address,
               (unsigned long)state->sub_m68k.program_counter);
}

uint16_t OCDM68kReadCallback(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles)
{
    return OCDM68kReadCallbackWithCycle(context, word_address, high, low, context->sub_base + (uint64_t)cycles * 4);
}

void OCDM68kWriteCallback(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles, uint16_t value)
{
    OCDM68kWriteCallbackWithCycle(context, word_address, high, low, value, context->sub_base + (uint64_t)cycles * 4);
}

uint8_t OCDM68kReadByte(SyncContext* context, uint32_t byte_address, uint64_t time)
{
    const bool odd = byte_address & 1;
    const uint16_t word = OCDM68kReadCallbackWithCycle(context, byte_address >> 1, !odd, odd, time);
    return odd ? (uint8_t)word : (uint8_t)(word >> 8);
}

uint32_t OCDM68kReadLongword(SyncContext* context, uint32_t byte_address, uint64_t time)
{
    const uint32_t high = OCDM68kReadCallbackWithCycle(context, byte_address >> 1, true, true, time);
    const uint32_t low = OCDM68kReadCallbackWithCycle(context, (byte_address + 2) >> 1, true, true, time);
    return (high << 16) | low;
}
