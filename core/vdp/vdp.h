// Video display processor: the two 68000 ports with the command state machine, the
// register file, VRAM/CRAM/VSRAM, the three DMA modes, the status word, the debug
// registers, and the scanline renderer that turns this state into palette indexes.
//
// A plain chip model: one record per VDP, free functions, no allocation. Everything the
// chip needs from outside (colour and scanline sinks, 68000 memory for DMA, the DMA
// stall notification, the debug text sink) comes in as function pointers with a user
// pointer, so the record stays self-contained and can be saved as raw bytes.
#pragma once
#include <cstdint>

// Selected memory behind the data port (from the command code).
enum {
    VDP_BUFFER_VRAM = 0,
    VDP_BUFFER_CRAM = 1,
    VDP_BUFFER_VSRAM = 2,
    VDP_BUFFER_VRAM_8BIT_READ = 3,
    VDP_BUFFER_INVALID = 4
};

// DMA mode selected by register 23.
enum {
    VDP_DMA_MEMORY_TO_VDP = 0,
    VDP_DMA_FILL = 1,
    VDP_DMA_COPY = 2
};

// The line buffers bound the picture to 32 tile pairs: 20 in H40 plus 12 extra tiles.
constexpr unsigned int VDP_MAX_EXTRA_WIDTH_TILES = 12;
enum { VDP_SPRITE_ROWS = 480, VDP_SPRITE_ROW_ENTRIES = 32 };

// Pixel indexes handed to the scanline callback: 0-63 CRAM colours, +64 shadowed, +128 highlighted.
enum { VDP_SHADOW_OFFSET = 64, VDP_HIGHLIGHT_OFFSET = 128, VDP_PIXEL_INDEX_COUNT = 192 };

// (user, index 0-191, 12-bit colour 0x0BGR)
typedef void (*VDP_ColourUpdatedCallback)(void* user_data, unsigned int index, unsigned int colour);
// (user, picture line, pixels from the first visible one, left, right, line width, picture height)
typedef void (*VDP_ScanlineRenderedCallback)(void* user_data, unsigned int line, const uint8_t* pixels,
                                             unsigned int left, unsigned int right,
                                             unsigned int width, unsigned int height);
// (user, transfer size) before a 68000-to-VDP transfer; the size is in bus units (see VDP_WriteControl).
typedef void (*VDP_DMATransferBeginCallback)(void* user_data, unsigned int size);
// (user, 68000 byte address, bus time) -> the word the 68000 bus holds there.
typedef unsigned int (*VDP_ReadCallback)(void* user_data, uint32_t address, uint64_t time);
// (user, NUL-terminated text) collected by the debug text register.
typedef void (*VDP_KDebugCallback)(void* user_data, const char* text);

struct VDP_SpriteRowEntry {
    uint8_t index;   // sprite number in the attribute table
    uint8_t line;    // line within the sprite (before vertical flip)
    uint8_t width;   // tiles, 1-4
    uint8_t height;  // tiles, 1-4
};

struct VDP_SpriteRow {
    uint8_t count;
    VDP_SpriteRowEntry entries[VDP_SPRITE_ROW_ENTRIES];
};

struct VDP_State {
    uint8_t write_pending;
    uint32_t access_addr;       // 17 bits
    uint16_t access_code;       // CD0-CD5
    uint8_t increment;
    uint8_t selected_buffer;    // VDP_BUFFER_*
    uint8_t dma;
    uint8_t dma_mode;           // VDP_DMA_*
    uint8_t dma_src_high;
    uint16_t dma_src_low;
    uint16_t dma_len;
    uint32_t plane_a;
    uint32_t plane_b;
    uint32_t window;
    uint32_t sprite_table;
    uint32_t hscroll;
    uint8_t window_right;
    uint8_t window_bottom;
    uint16_t window_h_boundary; // tile pairs
    uint16_t window_v_boundary; // scanlines
    uint8_t plane_w_shift;
    uint8_t plane_h_mask;
    uint8_t vram_128k;
    uint8_t display;
    uint8_t vint;
    uint8_t hint;
    uint8_t h40;
    uint8_t v30;
    uint8_t mode5;
    uint8_t shadow_hl;
    uint8_t interlace2;
    uint8_t sprite_bit16;
    uint8_t plane_a_bit16;
    uint8_t plane_b_bit16;
    uint8_t bg_color;
    uint8_t hint_int;
    uint8_t in_vblank;
    uint8_t sprite_mask_flag;
    uint8_t hscroll_mask;
    uint8_t vscroll_mode;
    uint8_t debug_register;
    uint8_t debug_layers_off;
    uint8_t debug_forced_layer;
    uint8_t vram[0x10000];      // byte N = the byte at VDP address N (words big-endian)
    uint16_t cram[64];          // masked with 0x0EEE
    uint16_t vsram[64];         // masked with 0x7FF; 40-63 mirror entries 0 and 1
    uint16_t vsram_latch[2];
    uint16_t sprite_cache[128][2]; // per sprite: Y word, size/link word
    uint8_t sprite_row_cache_dirty;
    VDP_SpriteRow sprite_row_cache[VDP_SPRITE_ROWS];
    uint16_t fifo[4];           // oldest first
    uint16_t kdebug_length;
    char kdebug_buffer[256];    // last byte always 0
};

// The VDP record: the five configuration bytes (set by the core, never by the VDP), then the state.
struct VDP {
    uint8_t sprites_disabled;
    uint8_t window_disabled;
    uint8_t plane_a_disabled;
    uint8_t plane_b_disabled;
    uint8_t extra_width_tiles;  // at most VDP_MAX_EXTRA_WIDTH_TILES (see VDP_ClampExtraWidthTiles)
    VDP_State state;
};

struct VDP_TileMetadata {
    unsigned int tile_index;    // bits 0-10
    unsigned int palette_line;  // bits 13-14
    bool x_flip;                // bit 11
    bool y_flip;                // bit 12
    bool priority;              // bit 15
};

struct VDP_CachedSprite {
    unsigned int y;             // 9 bits, 10 in double-resolution interlace
    unsigned int link;          // 7 bits
    unsigned int width;         // tiles, 1-4
    unsigned int height;        // tiles, 1-4
};

// Builds the shared blit tables; once at program start, before any VDP is used.
void VDP_Constant_Initialise(void);
// Clamps a configured extra width to what the line buffers hold; the core applies it
// when it copies its configuration into the record.
inline uint8_t VDP_ClampExtraWidthTiles(unsigned int extra_width_tiles) {
    return static_cast<uint8_t>(extra_width_tiles > VDP_MAX_EXTRA_WIDTH_TILES ? VDP_MAX_EXTRA_WIDTH_TILES : extra_width_tiles);
}

void VDP_Initialise(VDP* vdp);
uint16_t VDP_ReadControl(VDP* vdp);
uint16_t VDP_ReadData(VDP* vdp);
void VDP_WriteData(VDP* vdp, uint16_t value, VDP_ColourUpdatedCallback colour_updated, void* colour_user_data);
void VDP_WriteControl(VDP* vdp, uint16_t value,
                      VDP_ColourUpdatedCallback colour_updated, void* colour_user_data,
                      VDP_DMATransferBeginCallback dma_transfer_begin, VDP_ReadCallback read_callback,
                      void* callback_user_data,
                      VDP_KDebugCallback kdebug_callback, void* kdebug_user_data,
                      uint64_t time);
void VDP_WriteDebugControl(VDP* vdp, uint16_t value);
void VDP_WriteDebugData(VDP* vdp, uint16_t value);

// Services for tools.
uint16_t VDP_ReadVRAMWord(const VDP_State* state, uint32_t address);
VDP_TileMetadata VDP_DecomposeTileMetadata(uint16_t word);
VDP_CachedSprite VDP_GetCachedSprite(const VDP_State* state, unsigned int index);

// Renderer: latch the line's whole-screen vertical scroll, then draw picture line `line`.
void VDP_BeginScanline(VDP* vdp);
void VDP_EndScanline(VDP* vdp, unsigned int line, VDP_ScanlineRenderedCallback scanline_rendered, void* user_data);
