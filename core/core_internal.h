// Shared between the core's own source files; not for other folders.
#pragma once
#include "core/voskodemu.h"

// Bus messages carry the program counters of the core's 68000 record and of the Z80.
#define VOSKODEMU_BUS_MESSAGE(state, format, ...)                                          \
    LogMessage("[M68K PC: 0x%06lX, Z80 PC: 0x%04X] " format,                              \
               (unsigned long)(state)->m68k.program_counter, (unsigned int)(state)->z80.pc \
               __VA_OPT__(, ) __VA_ARGS__)

// A soft reset starts a new count of accesses past the end of the external RAM.
void ExternalRAM_ResetStrayCount(void);

// The frame walk starts: every device's frame position goes back to 0 and `walking`
// becomes the one context allowed to run the 68000.
void Sync_BeginFrame(SyncContext* walking);
// The frame walk has ended: no context runs the 68000 until the next walk. Device
// positions stay at the frame's end, so accesses made between frames step nothing twice.
void Sync_EndFrame(void);
// Power-on: positions to 0, no frame walk.
void Sync_Initialise(void);

// The CD area and registers answer only with a disc inserted or the add-on attached.
inline bool VoskODEmu_CDAddOnPresent(const VoskODEmu* state)
{
    return state->cd.cd_inserted != 0 || state->cd_add_on_attached != 0;
}

// The CD add-on as the main CPU sees it (only while it is present): the 4 MB CD area
// (offset within the area) and the registers from 0xA12000.
uint16_t CD_MainAreaRead(SyncContext* context, uint32_t offset, bool high, bool low, uint64_t time, bool dma);
void CD_MainAreaWrite(SyncContext* context, uint32_t offset, bool high, bool low, uint16_t value, uint64_t time);
uint16_t CD_MainRegisterRead(SyncContext* context, uint32_t address, bool high, bool low, uint64_t time);
void CD_MainRegisterWrite(SyncContext* context, uint32_t address, bool high, bool low, uint16_t value, uint64_t time);
// The boot-ROM entry points carried out by the core (the sub-CPU's fetch at 0x5F22 or 0x5F16).
void CD_BiosCall(SyncContext* context, uint64_t time);
void CD_BackupRAMCall(SyncContext* context, uint64_t time);
