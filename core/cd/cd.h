// The CD add-on's devices: the data controller, CD audio playback, the PCM sound chip and
// the graphics operation. Plain records with free functions; they allocate nothing.
// In this program the add-on is not attached, so all of them stay idle.
#pragma once
#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Data controller

constexpr uint32_t CDC_SECTOR_BYTES = 2048;
constexpr uint32_t CDC_BUFFERS = 5;
// Header words plus data words of one sector: the host-data index at the end of a transfer.
constexpr uint16_t CDC_TRANSFER_WORDS = 2 + CDC_SECTOR_BYTES / 2;   // 1,026 = no transfer

struct CDC_SectorBuffer {
    uint16_t header[2];
    uint8_t data[CDC_SECTOR_BYTES];
};

struct CDC_State {
    CDC_SectorBuffer buffers[CDC_BUFFERS];
    uint64_t current_sector;
    uint64_t sectors_remaining;     // 0 = no limit
    uint16_t host_word_index;       // CDC_TRANSFER_WORDS = no transfer
    uint16_t dma_address;
    uint8_t host_buffer;
    uint8_t read_buffer;
    uint8_t write_buffer;
    uint8_t buffered_sectors;
    uint8_t device_destination;
    uint8_t status_divider;
    uint8_t host_data_device;       // 0 main CPU, 1 sub-CPU
    uint8_t reading;
    uint8_t transfer_ready;
};

// (user, 2,048-byte buffer): fills the buffer with the next sector.
typedef void (*CDC_SectorReadCallback)(void* user_data, uint8_t* buffer);

void CDC_Initialise(CDC_State* cdc);
void CDC_Start(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data);
void CDC_Stop(CDC_State* cdc);
void CDC_Seek(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data, uint64_t sector, uint64_t count);
bool CDC_Stat(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data);
bool CDC_Read(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data, uint32_t* header);
uint16_t CDC_HostData(CDC_State* cdc, uint8_t device);
void CDC_Ack(CDC_State* cdc);
uint16_t CDC_Mode(const CDC_State* cdc, uint8_t device);
void CDC_SetDeviceDestination(CDC_State* cdc, uint8_t destination);
void CDC_SetDMAAddress(CDC_State* cdc, uint16_t address);
// The header words of a sector: minutes, seconds, frames in BCD.
void CDC_SectorHeader(uint64_t sector, uint16_t header[2]);

// ---------------------------------------------------------------------------
// CD audio

struct CDDA_State {
    uint8_t disabled;               // configuration: CD audio is silent
    uint16_t volume;                // 0-0xFFF, 1,024 = unity
    uint16_t master_volume;
    uint16_t fade_target;
    uint16_t fade_step;
    uint16_t fade_remaining;
    uint8_t fade_downward;
    uint8_t playing;
    uint8_t paused;
};

// (user, stereo buffer, frames wanted) -> frames delivered.
typedef size_t (*CDDA_AudioReadCallback)(void* user_data, int16_t* buffer, size_t frames);

void CDDA_Initialise(CDDA_State* cdda);
void CDDA_SetVolume(CDDA_State* cdda, uint16_t volume);
void CDDA_SetMasterVolume(CDDA_State* cdda, uint16_t master);
void CDDA_FadeToVolume(CDDA_State* cdda, uint16_t target, uint16_t step);
void CDDA_UpdateFade(CDDA_State* cdda);
// Overwrites `frames` stereo frames of buffer.
void CDDA_Update(CDDA_State* cdda, CDDA_AudioReadCallback audio_read, void* user_data, int16_t* buffer, size_t frames);

// ---------------------------------------------------------------------------
// PCM sound chip

constexpr uint32_t PCM_WAVE_RAM_BYTES = 0x10000;

struct PCM_Channel {
    uint8_t off;
    uint8_t envelope;
    uint8_t pan[2];                 // low nibble (first output), high nibble (second output)
    uint16_t frequency;
    uint16_t loop_start;
    uint8_t start;
    uint64_t address;               // 16.11 fixed point, 27 bits
};

struct PCM_State {
    uint8_t channel_disabled[8];    // configuration: mutes
    PCM_Channel channels[8];
    uint8_t master_on;
    uint8_t wave_bank;
    uint8_t current_channel;
    uint8_t wave_ram[PCM_WAVE_RAM_BYTES];
};

void PCM_Initialise(PCM_State* pcm);
void PCM_WriteRegister(PCM_State* pcm, uint16_t reg, uint8_t value);
uint8_t PCM_ReadRegister(const PCM_State* pcm, uint16_t reg);
uint8_t PCM_ReadWaveRAM(const PCM_State* pcm, uint16_t offset);
void PCM_WriteWaveRAM(PCM_State* pcm, uint16_t offset, uint8_t value);
void PCM_CheckChannelResets(PCM_State* pcm);
// Mixes `frames` stereo frames into buffer.
void PCM_Update(PCM_State* pcm, int16_t* buffer, size_t frames);

// ---------------------------------------------------------------------------
// Graphics operation

struct CD_GraphicsRegisters {
    uint8_t map_size_large;         // 0: 256 x 256 pixels, 1: 4,096 x 4,096
    uint8_t stamp_size_large;       // 0: 16 x 16 pixels, 1: 32 x 32
    uint8_t repeat;
    uint16_t stamp_map_base;        // units of 4 bytes of WORD-RAM
    uint8_t image_buffer_vertical_cells;
    uint16_t image_buffer_start;    // units of 4 bytes of WORD-RAM
    uint8_t image_buffer_offset;    // bits 2-0 horizontal, 5-3 vertical pixel offset
    uint16_t image_buffer_horizontal_dots;
    uint8_t image_buffer_vertical_dots;
};

// Draws the whole picture into the image buffer from the trace table at trace_table x 4
// bytes of WORD-RAM (word_ram: CD_GRAPHICS_WORD_RAM_WORDS host-order words), then sets the
// vertical dot size to 0. Every WORD-RAM offset wraps inside WORD-RAM.
constexpr uint32_t CD_GRAPHICS_WORD_RAM_WORDS = 0x20000;
void CD_Graphics_Run(CD_GraphicsRegisters* graphics, uint16_t* word_ram, uint16_t trace_table);
