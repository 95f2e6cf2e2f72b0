// The emulation core: every console device in one statically allocated record,
// g_voskodemu, advanced one video frame at a time by VoskODEmu_Iterate. The frontend
// sets the core up with a configuration and a callback table and receives pictures,
// sound and controller queries through that table.
//
// In this program the core's main 68000 interprets nothing: its slot hands each cycle
// budget to the runtime's game fiber, so the translated game runs inside the frame walk.
// The CD add-on's devices sit in the record but the add-on is not attached.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "core/log/log.h"
#include "core/sync.h"
#include "core/io/io.h"
#include "core/vdp/vdp.h"
#include "core/z80/z80.h"
#include "core/fm/fm.h"
#include "core/psg/psg.h"
#include "core/filter/filter.h"
#include "core/cd/cd.h"

struct VoskODEmu;

// ---------------------------------------------------------------------------
// Clock and frame constants

enum {
    VOSKODEMU_REGION_DOMESTIC = 0,
    VOSKODEMU_REGION_OVERSEAS = 1,
    VOSKODEMU_TV_NTSC = 0,
    VOSKODEMU_TV_PAL = 1
};

// Master cycles per unit of each device's clock.
constexpr uint32_t VOSKODEMU_M68K_CLOCK_DIVIDER = 7;
constexpr uint32_t VOSKODEMU_Z80_CLOCK_DIVIDER = 15;
constexpr uint32_t VOSKODEMU_PSG_SAMPLE_DIVIDER = 240;
constexpr uint32_t VOSKODEMU_IO_MICROSECOND_DIVIDER = 53;
// CD add-on clock units per PCM output frame.
constexpr uint32_t VOSKODEMU_PCM_SAMPLE_DIVIDER = 1536;

constexpr uint32_t VOSKODEMU_NTSC_LINES = 262;
constexpr uint32_t VOSKODEMU_PAL_LINES = 312;
constexpr uint32_t VOSKODEMU_NTSC_CYCLES_PER_FRAME = 895780;
constexpr uint32_t VOSKODEMU_PAL_CYCLES_PER_FRAME = 1064068;
constexpr uint32_t VOSKODEMU_NTSC_CD_CYCLES_PER_FRAME = 834166;
constexpr uint32_t VOSKODEMU_PAL_CD_CYCLES_PER_FRAME = 1000000;

constexpr uint32_t VOSKODEMU_WORK_RAM_WORDS = 0x8000;
constexpr uint32_t VOSKODEMU_Z80_RAM_BYTES = 0x2000;
constexpr uint32_t VOSKODEMU_EXTERNAL_RAM_BYTES = 0x10000;
constexpr uint32_t VOSKODEMU_PRG_RAM_WORDS = 0x40000;
constexpr uint32_t VOSKODEMU_WORD_RAM_WORDS = 0x20000;

// ---------------------------------------------------------------------------
// Configuration and callbacks

struct VoskODEmu_Configuration {
    uint32_t region;                    // VOSKODEMU_REGION_*
    uint32_t tv_standard;               // VOSKODEMU_TV_*
    uint8_t low_pass_filter_disabled;
    uint8_t cd_add_on_attached;
    uint32_t controller_manager_type;   // CONTROLLER_MANAGER_*
    struct {
        uint8_t sprites_disabled;
        uint8_t window_disabled;
        uint8_t plane_a_disabled;
        uint8_t plane_b_disabled;
        uint8_t extra_width_tiles;
    } vdp;
    struct {
        uint8_t channel_disabled[6];
        uint8_t dac_disabled;
        uint8_t ladder_effect_disabled;
    } fm;
    struct {
        uint8_t channel_disabled[4];    // tone 1-3, noise
    } psg;
    struct {
        uint8_t channel_disabled[8];
    } pcm;
    struct {
        uint8_t disabled;
    } cdda;
};

// Renders up to `count` frames (stereo) or samples (mono) of a chip into buffer.
// The FM, PSG and PCM generators add into the buffer; the CD audio generator overwrites.
typedef void (*VoskODEmu_AudioGenerator)(VoskODEmu* state, int16_t* buffer, size_t count);

// Every callback gets the table's user_data first.
struct VoskODEmu_Callbacks {
    void* user_data;
    VDP_ColourUpdatedCallback colour_updated;
    VDP_ScanlineRenderedCallback scanline_rendered;
    bool (*input_requested)(void* user_data, uint8_t player, uint8_t button);
    void (*fm_audio)(void* user_data, VoskODEmu* state, size_t frames, VoskODEmu_AudioGenerator generator);
    void (*psg_audio)(void* user_data, VoskODEmu* state, size_t samples, VoskODEmu_AudioGenerator generator);
    void (*pcm_audio)(void* user_data, VoskODEmu* state, size_t frames, VoskODEmu_AudioGenerator generator);
    void (*cdda_audio)(void* user_data, VoskODEmu* state, size_t frames, VoskODEmu_AudioGenerator generator);
    void (*cd_seeked)(void* user_data, uint32_t sector_index);
    void (*cd_sector_read)(void* user_data, uint8_t* buffer);  // 2,048 bytes
    bool (*cd_track_seeked)(void* user_data, uint16_t track, uint8_t mode);
    size_t (*cd_audio_read)(void* user_data, int16_t* buffer, size_t frames);
    bool (*save_opened_read)(void* user_data, const char* filename);
    int16_t (*save_read)(void* user_data);                      // next byte, or -1 at the end
    bool (*save_opened_write)(void* user_data, const char* filename);
    void (*save_written)(void* user_data, uint8_t byte);
    void (*save_closed)(void* user_data);
    bool (*save_removed)(void* user_data, const char* filename);
    bool (*save_size)(void* user_data, const char* filename, size_t* size);
};

// ---------------------------------------------------------------------------
// Processor slots

// Register record of a 68000 slot. The translated game keeps its registers in the
// runtime's register file, so the core never updates this record; the bus messages
// print its program counter.
struct Vosk68000_State {
    uint32_t data_registers[8];
    uint32_t address_registers[8];
    uint32_t supervisor_stack_pointer;
    uint32_t user_stack_pointer;
    uint32_t program_counter;
    uint16_t status_register;
    uint16_t instruction_register;
    uint8_t interrupt_level;
    uint8_t stopped;
};

// Callback record handed to a 68000 slot: its bus and the sync context.
struct Vosk68000_ReadWriteCallbacks {
    uint16_t (*read)(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles);
    void (*write)(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles, uint16_t value);
    SyncContext* user_data;
};

// ---------------------------------------------------------------------------
// The CD add-on's memories and registers shared by both CPUs (present and idle in this
// program; its devices are in core/cd/cd.h).
struct CD_AddOn {
    uint8_t sub_bus_requested;
    uint8_t sub_reset_held;
    uint16_t prg_ram[VOSKODEMU_PRG_RAM_WORDS];
    uint8_t prg_ram_bank;           // 0-3
    uint8_t prg_ram_write_protect;  // the first value x 512 bytes of PRG-RAM are protected
    uint16_t word_ram[VOSKODEMU_WORD_RAM_WORDS];
    uint8_t word_ram_1m_mode;       // MODE: 0 one 2 Mbit bank, 1 two 1 Mbit banks
    uint8_t word_ram_dmna;          // DMNA: ownership request
    uint8_t word_ram_ret;           // RET
    uint16_t communication_flag;    // high byte main CPU, low byte sub-CPU
    uint16_t command[8];
    uint16_t status[8];
    uint8_t interrupt_enabled[5];   // levels 1-4 at [1]-[4]
    uint8_t interrupt_mask_extra[2];
    uint8_t graphics_done_pending;
    uint64_t sub_countdown;         // the timer countdown, CD units
    uint64_t timer_reload;          // CD units
    uint8_t cd_inserted;
    uint16_t hint_vector_override;  // 0xFFFF: the boot ROM's own vector
    uint16_t word_ram_dma_latch;
    CD_GraphicsRegisters graphics;
};

// ---------------------------------------------------------------------------
// The state record

struct ExternalRAM {
    uint64_t size;                  // bytes; 0 = none
    uint8_t non_volatile;
    uint8_t data_width;             // 0 both bytes, 1 serial device, 2 even bytes, 3 odd bytes
    uint8_t device_type;
    uint8_t mapped;                 // 0x200000-0x3FFFFF shows the external RAM
};

struct VoskODEmu {
    // Host links: not part of any saved state.
    const VoskODEmu_Callbacks* callbacks;
    const uint16_t* cartridge;      // host-order words
    uint64_t cartridge_length;      // words

    ControllerManager controller_manager;
    Vosk68000_State m68k;
    VoskZ80_State z80;
    VDP vdp;
    FM_State fm;
    PSG_State psg;
    Vosk68000_State sub_m68k;
    CDC_State cdc;
    CDDA_State cdda;
    PCM_State pcm;

    // Console identity.
    uint32_t region;
    uint32_t tv_standard;
    uint8_t low_pass_filter_disabled;
    uint8_t cd_add_on_attached;

    // From here to the end: the first block of the save image.
    uint16_t work_ram[VOSKODEMU_WORK_RAM_WORDS];   // $FF0000-$FFFFFF, host-order words
    uint8_t h_int_pending;
    uint8_t v_int_pending;
    uint8_t m68k_held_by_dma;
    uint8_t z80_ram[VOSKODEMU_Z80_RAM_BYTES];
    uint64_t z80_countdown;         // master cycles to the Z80's next instruction
    uint16_t z80_bank;              // 9 bits
    uint8_t z80_bus_requested;
    uint8_t z80_reset_held;
    uint8_t z80_waiting_for_m68k_bus;
    IOPort io_ports[3];
    uint8_t external_ram[VOSKODEMU_EXTERNAL_RAM_BYTES];   // byte k = cartridge address 0x200000 + k
    ExternalRAM external_ram_info;
    uint8_t cartridge_bank[8];      // one per 512 KB window of 0x000000-0x3FFFFF
    uint8_t cartridge_inserted;
    uint16_t current_line;
    uint64_t m68k_dma_countdown;    // master cycles the 68000 stays held by a VDP DMA
    CD_AddOn cd;
    LowPassFilter_FirstOrder_State fm_filter[2];
    LowPassFilter_FirstOrder_State psg_filter[1];
    LowPassFilter_SecondOrder_State pcm_filter[2];
};

// The one instance; zero at load.
extern VoskODEmu g_voskodemu;

// The raw record is the body of the frontend's save states: one static block whose size
// is fixed when the program is built (1,132,544 bytes with the device records as they
// stand). The host links at its start are written but never loaded. VoskODEmu_SaveState
// writes the smaller image without host links, controller manager, console identity
// and configuration bytes.
constexpr size_t VOSKODEMU_STATE_IMAGE_SIZE = sizeof(VoskODEmu);

// ---------------------------------------------------------------------------
// Set-up, reset, frame

void VoskODEmu_Constant_Initialise(void);
void VoskODEmu_Initialise(VoskODEmu* state, const VoskODEmu_Configuration* configuration, const VoskODEmu_Callbacks* callbacks);
void VoskODEmu_SetCartridge(VoskODEmu* state, const uint16_t* words, uint64_t length_in_words);
void VoskODEmu_State_Initialise(VoskODEmu* state);
void VoskODEmu_SoftReset(VoskODEmu* state, bool cartridge_inserted, bool cd_inserted);
void VoskODEmu_HardReset(VoskODEmu* state, bool cartridge_inserted, bool cd_inserted);
void VoskODEmu_Iterate(VoskODEmu* state);

// Per-frame constants of the state's TV standard.
uint32_t GetTelevisionVerticalResolution(const VoskODEmu* state);
uint32_t GetOrvaDriveCyclesPerFrame(const VoskODEmu* state);
uint32_t GetOrvaDriveCyclesPerScanline(const VoskODEmu* state);
uint32_t GetOrvaCDCyclesPerFrame(const VoskODEmu* state);

// Interrupts: a pending flag whose VDP enable is set is cleared and raised on the 68000.
void RaiseHorizontalInterruptIfNeeded(VoskODEmu* state);
void RaiseVerticalInterruptIfNeeded(VoskODEmu* state);

// ---------------------------------------------------------------------------
// Save image: the record without host links, controller manager and console identity.

// Bytes of the image that VoskODEmu_SaveState writes.
size_t VoskODEmu_SaveStateSize(void);
void VoskODEmu_SaveState(const VoskODEmu* state, uint8_t* image);
void VoskODEmu_LoadState(VoskODEmu* state, const uint8_t* image);

// ---------------------------------------------------------------------------
// Core log (core/log/log.h: SetLogCallback, LogMessage, LogMessageV)

// Installs the log callback (null: no messages).
void VoskODEmu_SetLogCallback(VoskODEmu_LogCallback callback, void* user_data);

// ---------------------------------------------------------------------------
// Synchronisation

uint64_t SyncCommon(uint64_t* counter, uint64_t time, uint32_t divisor);
typedef uint64_t (*SyncCPUCallback)(VoskODEmu* state, void* user_data);
void SyncCPUCommon(VoskODEmu* state, CPUSync* sync, uint64_t target, bool halted, SyncCPUCallback callback, void* callback_data);
void SyncM68k(VoskODEmu* state, SyncContext* context, uint64_t target);
void SyncZ80(VoskODEmu* state, SyncContext* context, uint64_t target);
void SyncOCDM68k(VoskODEmu* state, SyncContext* context, uint64_t target_cd);
uint8_t SyncFM(SyncContext* context, uint64_t target);
void SyncPSG(SyncContext* context, uint64_t target);
void SyncPCM(SyncContext* context, uint64_t target_cd);
void SyncCDDA(SyncContext* context, size_t frames);
uint64_t CycleOrvaDriveToOrvaCD(const VoskODEmu* state, uint64_t time);
uint64_t CycleOrvaCDToOrvaDrive(const VoskODEmu* state, uint64_t time);
// Builds a context for `state` with every position at the start of the frame.
void VoskODEmu_InitialiseSyncContext(VoskODEmu* state, SyncContext* context);

// The 68000 slot: hands each budget to the game fiber, passes level 4 to the game's
// horizontal-blank service.
void Vosk68000_DoCycles(Vosk68000_State* slot, const Vosk68000_ReadWriteCallbacks* callbacks, uint32_t cycles);
void Vosk68000_Interrupt(Vosk68000_State* slot, uint8_t level);
void Vosk68000_Reset(Vosk68000_State* slot, const Vosk68000_ReadWriteCallbacks* callbacks);
void Vosk68000_SetErrorCallback(VoskODEmu_LogCallback callback);

// Called by the VDP when a DMA from 68000 memory begins: holds the 68000 for its length.
void VDPDMATransferBeginCallback(void* context, unsigned int size);

// ---------------------------------------------------------------------------
// Bus maps

uint16_t M68kReadCallbackWithCycle(SyncContext* context, uint32_t word_address, bool high, bool low, uint64_t time);
uint16_t M68kReadCallbackWithCycleWithDMA(SyncContext* context, uint32_t word_address, bool high, bool low, uint64_t time, bool dma);
void M68kWriteCallbackWithCycle(SyncContext* context, uint32_t word_address, bool high, bool low, uint16_t value, uint64_t time);
// A DMA read of 68000 memory (context is the SyncContext).
unsigned int VDPReadCallback(void* context, uint32_t byte_address, uint64_t time);
void VDPKDebugCallback(void* user_data, const char* text);
// Horizontal position of the beam at a time, and the H-blank status bit.
uint16_t GetHCounterValue(const VoskODEmu* state, uint64_t time);
bool GetHBlankBit(const VoskODEmu* state, uint64_t time);

uint8_t Z80ReadCallback(void* context, uint16_t address);
void Z80WriteCallback(void* context, uint16_t address, uint8_t value);
void Z80LogCallback(void* context, const char* format, ...);
uint8_t Z80ReadCallbackWithCycle(SyncContext* context, uint16_t address, uint64_t time);
void Z80WriteCallbackWithCycle(SyncContext* context, uint16_t address, uint8_t value, uint64_t time);

// The CD add-on's sub-CPU bus (times in CD clock units).
uint16_t OCDM68kReadCallback(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles);
void OCDM68kWriteCallback(SyncContext* context, uint32_t word_address, bool high, bool low, uint32_t cycles, uint16_t value);
uint16_t OCDM68kReadCallbackWithCycle(SyncContext* context, uint32_t word_address, bool high, bool low, uint64_t time);
void OCDM68kWriteCallbackWithCycle(SyncContext* context, uint32_t word_address, bool high, bool low, uint16_t value, uint64_t time);
uint8_t OCDM68kReadByte(SyncContext* context, uint32_t byte_address, uint64_t time);
uint32_t OCDM68kReadLongword(SyncContext* context, uint32_t byte_address, uint64_t time);

// The add-on's boot ROM image.
extern const uint16_t orvacd_boot_rom[0x10000];

// Backup-RAM files of the CD add-on: the 11-character name at the sub-CPU's A0 with
// ".brm" (normal form) or ".wp.brm" (second form).
bool CD_BackupRAMFileName(SyncContext* context, bool second_form, uint64_t time, char* name, size_t size);
bool GetSaveFileSizeAny(SyncContext* context, bool* second_form, size_t* size, uint64_t time);
bool OpenSaveFileForReadingAny(SyncContext* context, bool* second_form, uint64_t time);
bool OpenSaveFileForReading(SyncContext* context, bool second_form, uint64_t time);
bool OpenSaveFileForWriting(SyncContext* context, bool second_form, uint64_t time);
bool RemoveSaveFileAny(SyncContext* context, uint64_t time);

// I/O ports: elapsed microseconds for the port, then its device.
uint8_t SyncIOPortAndRead(SyncContext* context, uint64_t time, uint8_t port);
// The pads' input query: (callback table, player, button) -> the frontend's answer; a
// button id above 11 is never passed on and reads as released.
bool FrontendControllerCallback(void* callbacks, uint8_t player, uint8_t button);
void SyncIOPortAndWrite(SyncContext* context, uint64_t time, uint8_t port, uint8_t value);

// ---------------------------------------------------------------------------
// External RAM

// Reads the cartridge header's external-RAM record into the state (first step of a soft reset).
void VoskODEmu_ParseExternalRAMHeader(VoskODEmu* state);
// Accesses past the end of the external RAM since the last soft reset (only the first
// one is logged).
uint64_t VoskODEmu_ExternalRAMStrayAccesses(void);

// ---------------------------------------------------------------------------
// Write hooks for the tooling: (byte address, byte, master-cycle time); null when unused.

typedef void (*VoskODEmu_WriteTraceFn)(uint32_t address, uint8_t value, uint32_t cycle);
extern VoskODEmu_WriteTraceFn g_mem_write_trace_fn;
extern VoskODEmu_WriteTraceFn g_fm_write_trace_fn;

// Observer of every budget the 68000 slot hands to the game, called just before the game
// fiber runs it (context->m68k_base is the master time at which the slice begins); null when unused.
typedef void (*VoskODEmu_SliceTraceFn)(SyncContext* context, uint32_t cycles);
extern VoskODEmu_SliceTraceFn g_m68k_slice_trace_fn;

// ---------------------------------------------------------------------------
// Hooks: how the core reaches the program it runs in.
//
// The core calls nothing above itself. What runs in the main 68000's slot and who listens
// to the sound chips are entries of this record, filled at start-up by the layers above:
// the runtime puts its game fiber in the slot when it starts (glue_init), the frontend
// installs its audio event ring. Every entry may be null, and a null entry does nothing:
// no game runs in the slot, no interrupt is passed on, no sound write is reported.
struct VoskODEmu_Hooks {
    // The bus record that the slot was handed for its next budget.
    void (*m68k_bus)(const Vosk68000_ReadWriteCallbacks* callbacks);
    // A budget of 68000 cycles for the game.
    void (*m68k_run)(uint32_t cycles);
    // An interrupt raised on the main 68000 (only level 4 is passed on).
    void (*m68k_interrupt)(int level);
    // Every byte written to the sound chips: master cycles since the frame start, kind
    // (0-3 the YM2612's ports, 4 the PSG) and the byte.
    void (*sound_write)(uint32_t cycle, uint8_t kind, uint8_t value);
    // The external (save) RAM may have changed: a bus write stored into it, or a reset or
    // a loaded state image replaced it or its size. Nothing else changes it.
    void (*external_ram_written)(void);
};

// The one record; all entries null at load.
extern VoskODEmu_Hooks g_voskodemu_hooks;
