// The CD add-on's graphics operation: a rotated and scaled picture sampled from a map of
// 4-bit stamps along per-line trace vectors, written into an image buffer of 8-pixel
// cell columns. All of it lives in WORD-RAM; every offset wraps inside it.
#include "core/cd/cd.h"

static inline uint16_t* WordAt(uint16_t* word_ram, uint64_t byte_offset)
{
    return &word_ram[(byte_offset >> 1) & (CD_GRAPHICS_WORD_RAM_WORDS - 1)];
}

void CD_Graphics_Run(CD_GraphicsRegisters* graphics, uint16_t* word_ram, uint16_t trace_table)
{
    const uint32_t stamp_pixels = graphics->stamp_size_large ? 32 : 16;
    const uint32_t stamp_shift = graphics->stamp_size_large ? 5 : 4;
    const uint32_t map_pixels = graphics->map_size_large ? 4096 : 256;
    const uint64_t map_base = (uint64_t)graphics->stamp_map_base * 4;
    const uint64_t buffer_base = (uint64_t)graphics->image_buffer_start * 4;
    const uint64_t trace_base = (uint64_t)trace_table * 4;
    const uint32_t column_rows = ((uint32_t)graphics->image_buffer_vertical_cells + 1) * 8;
    const uint32_t offset_x = graphics->image_buffer_offset & 7;
    const uint32_t offset_y = (graphics->image_buffer_offset >> 3) & 7;

    if (graphics->image_buffer_horizontal_dots != 0) {
        for (uint32_t line = 0; line < graphics->image_buffer_vertical_dots; ++line) {
            const uint64_t entry = trace_base + (uint64_t)line * 8;
            const int16_t start_x = (int16_t)*WordAt(word_ram, entry);
            const int16_t start_y = (int16_t)*WordAt(word_ram, entry + 2);
            const int16_t delta_x = (int16_t)*WordAt(word_ram, entry + 4);
            const int16_t delta_y = (int16_t)*WordAt(word_ram, entry + 6);
            // Positions are kept modulo 2^32: a long line of large steps wraps instead of
            // overflowing, and the sampled pixel is the unsigned position >> 11 either way.
            uint32_t x = ((uint32_t)(int32_t)start_x << 8) - (offset_x << 11);
            uint32_t y = ((uint32_t)(int32_t)start_y << 8) - (offset_y << 11);

            for (uint32_t dot = 0; dot < graphics->image_buffer_horizontal_dots; ++dot) {
                uint32_t sx = x >> 11;
                uint32_t sy = y >> 11;
                uint16_t pixel = 0;
                const bool inside = sx < map_pixels && sy < map_pixels;
                if (inside || graphics->repeat) {
                    sx &= map_pixels - 1;
                    sy &= map_pixels - 1;
                    const uint64_t cell = (uint64_t)(sy >> stamp_shift) * (map_pixels / stamp_pixels) + (sx >> stamp_shift);
                    const uint16_t stamp = *WordAt(word_ram, map_base + cell * 2);
                    const uint32_t number = stamp & 0x7FF;
                    if (number != 0) {
                        const uint32_t rotation = (stamp >> 13) & 3;
                        const bool flip = (stamp >> 15) & 1;
                        const uint32_t in_x = sx & (stamp_pixels - 1);
                        const uint32_t in_y = sy & (stamp_pixels - 1);
                        const uint32_t last = stamp_pixels - 1;
                        uint32_t px;
                        uint32_t py;
                        switch (rotation) {
                        case 0:
                            px = flip ? last - in_x : in_x;
                            py = in_y;
                            break;
                        case 1: {
                            const uint32_t rx = flip ? last - in_x : in_x;
                            px = last - in_y;
                            py = rx;
                            break;
                        }
                        case 2:
                            px = flip ? in_x : last - in_x;
                            py = last - in_y;
                            break;
                        default: {
                            const uint32_t rx = flip ? in_x : last - in_x;
                            px = in_y;
                            py = rx;
                            break;
                        }
                        }
                        // A 16-pixel stamp is 128 bytes; 32-pixel stamps are numbered in
                        // the same units with the low two bits ignored.
                        const uint64_t stamp_base = graphics->stamp_size_large ? (uint64_t)(number >> 2) * 512 : (uint64_t)number * 128;
                        const uint64_t data = stamp_base + (((uint64_t)(px >> 3) << stamp_shift) + py) * 4 + (px & 4) / 2;
                        pixel = (*WordAt(word_ram, data) >> (12 - 4 * (px & 3))) & 0xF;
                    }
                }
                const uint64_t target = buffer_base + ((uint64_t)(dot >> 3) * column_rows + line) * 4 + (dot & 4) / 2;
                uint16_t* word = WordAt(word_ram, target);
                const uint32_t shift = 12 - 4 * (dot & 3);
                *word = (uint16_t)((*word & ~(0xF << shift)) | (pixel << shift));

                x += (uint32_t)(int32_t)delta_x;
                y += (uint32_t)(int32_t)delta_y;
            }
        }
    }
    graphics->image_buffer_vertical_dots = 0;
}
