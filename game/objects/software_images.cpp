// Display services: an object whose image the software renderer draws redraws it into
// the RAM buffer and queues its transfer to video memory in one call; a marker object
// whose sprite asks the sprite builder for its sprite-mask pass every frame it is shown;
// and the placement of a multi-sprite object's extra sprites from a list of byte offsets,
// mirrored when the object faces left.
#include <cstdio>

#include "game/objects/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t OBJ_IMAGE_VRAM = 0x3A;              // word: video-memory destination of the drawn image
constexpr uint32_t OBJ_SUB_SPRITES = 0x18;             // 6-byte entries: x word, y word, a byte, frame byte
constexpr uint32_t SOFT_RENDER_BUFFER = 0xFFFFD000;    // the renderer's image buffer, as a sign-extended long
constexpr uint32_t MARKER_MAPPINGS = 0x18595E;         // ROM: the marker's mappings
constexpr uint32_t MARKER_PRIORITY_TABLE = 0x086324;   // ROM: 8 display priorities by subtype bits 0-2
constexpr uint32_t MARKER_BY_RANGE = 0x0862FE;         // the marker's code pointers
constexpr uint32_t MARKER_WITH_PARENT = 0x086308;
constexpr uint32_t OBJ_PARENT_FLAGS = 0x38;            // byte of the parent: bit 5 ends a parent-bound marker
}  // namespace

// Redraw the object's software image (by its size-and-angle byte +$40, with its art_tile)
// into the buffer at $FFD000 and queue the transfer of its 16 x count words to the video
// memory address in +$3A; returns through the DMA queue routine.
uint32_t func_08614E(uint32_t) {
    clr_w_m(SOFT_RENDER_COUNT);                     charge(16);  // CLR.W ($F740).w
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    JSR_ADDR(0x08615A, 0x0245FE, 20);                            // JSR ($0245FE).l
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    move_l_m(A0, pd_l(A7));                         charge(12);  // MOVE.L A0,-(A7)
    move_w(read16(A0 + OBJ_ART_TILE), D0);          charge(12);  // MOVE.W $A(A0),D0
    JSR_ADDR(0x086168, 0x02468A, 20);                            // JSR ($02468A).l
    movea_l(read32(pi_l(A7)), A0);                  charge(12);  // MOVEA.L (A7)+,A0
    move_w(read16(SOFT_RENDER_COUNT), D3);          charge(12);  // MOVE.W ($F740).w,D3
    lsl_w(4, D3);                                   charge(14);  // LSL.W #4,D3
    move_l(SOFT_RENDER_BUFFER, D1);                 charge(12);  // MOVE.L #$FFFFD000,D1
    move_w(read16(A0 + OBJ_IMAGE_VRAM), D2);        charge(12);  // MOVE.W $3A(A0),D2
    charge(12); JMP(0x001526);                                   // JMP ($001526).l
}

// Marker set-up (the entry at 0x0862AE first makes it use level coordinates): no art
// offset, the marker's mappings, half-width $20; the subtype's high nibble is the mapping
// frame (height_pixels = 4 x it), bits 0-2 choose the priority from the ROM table, and
// bit 3 makes it follow its parent. It runs its code pointer from the next frame.
static uint32_t marker_setup(uint32_t entry) {
    switch (entry) {
    case 0x0862AE: goto loc_0862AE;
    case 0x0862B4: goto loc_0862B4;
    case 0x0862DE: goto loc_0862DE;
    }
loc_0862AE:
    bset_m(2, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #2,4(A0)
loc_0862B4:
    clr_w_m(A0 + OBJ_ART_TILE);                     charge(16);  // CLR.W $A(A0)
    move_l_m(MARKER_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$18595E,$C(A0)
    move_b_m(0x20, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$20,7(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_SUBTYPE), D0);            charge(12);  // MOVE.B $2C(A0),D0
    move_l_m(MARKER_BY_RANGE, A0 + OBJ_CODE);       charge(20);  // MOVE.L #$0862FE,(A0)
    btst_l(3, D0);                                  charge(10);  // BTST #3,D0
    charge(8); if (Z()) goto loc_0862DE;                         // BEQ.S loc_0862DE
    move_l_m(MARKER_WITH_PARENT, A0 + OBJ_CODE);    charge(20);  // MOVE.L #$086308,(A0)
loc_0862DE:
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    and_w(0x00F0, D0);                              charge(8);   // ANDI.W #$F0,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    move_b_m(D0, A0 + OBJ_HEIGHT_PIXELS);           charge(12);  // MOVE.B D0,6(A0)
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    and_w(0x0007, D1);                              charge(8);   // ANDI.W #7,D1
    add_w(D1, D1);                                  charge(4);   // ADD.W D1,D1
    move_w_m(read16(MARKER_PRIORITY_TABLE + sext_w(D1)), A0 + OBJ_PRIORITY); charge(22); // MOVE.W $086324(PC,D1.W),8(A0)
    RTS();                                                       // RTS
}
uint32_t func_0862AE(uint32_t) { return marker_setup(0x0862AE); }
uint32_t func_0862B4(uint32_t) { return marker_setup(0x0862B4); }
uint32_t func_0862DE(uint32_t) { return marker_setup(0x0862DE); }

// Marker, each frame: ask for the sprite-mask pass, then display or despawn by range.
uint32_t func_0862FE(uint32_t) {
    scc_m(true, SPRITE_MASK_REQUEST);               charge(16);  // ST ($EF3A).w
    charge(12); JMP(0x01B588);                                   // JMP ($01B588).l
}

// Parent-bound marker, each frame: ask for the sprite-mask pass and display, until the
// parent sets bit 5 of its +$38; then delete.
static uint32_t marker_with_parent(uint32_t entry) {
    switch (entry) {
    case 0x086308: goto loc_086308;
    case 0x08631E: goto loc_08631E;
    }
loc_086308:
    scc_m(true, SPRITE_MASK_REQUEST);               charge(16);  // ST ($EF3A).w
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(5, A1 + OBJ_PARENT_FLAGS);               charge(16);  // BTST #5,$38(A1)
    charge(10); if (!Z()) goto loc_08631E;                       // BNE.S loc_08631E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_08631E:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_086308(uint32_t) { return marker_with_parent(0x086308); }
uint32_t func_08631E(uint32_t) { return marker_with_parent(0x08631E); }

// A sub-sprite placement with a count of 0 would run its loop 65,536 times and write
// over the rest of RAM and the device ports: it is refused (logged once) and the
// routine returns at once.
uint32_t g_sub_sprite_refusals;

static bool sub_sprite_count_refused(uint32_t object) {
    if (m68k_read16(object + OBJ_SUB_SPRITE_COUNT) != 0) return false;
    if (g_sub_sprite_refusals++ == 0)
        fprintf(stderr, "[GAME] sub-sprite placement with a count of 0 refused (object $%06X)\n", object & 0xFFFFFF);
    return true;
}

// Place the extra sprites of a multi-sprite object: entry k's x and y words become the
// object's x and y plus the k-th pair of signed bytes at A1 (the x byte negated when the
// object is x-flipped); the entries' last two bytes stay. A1 ends past the pairs used.
static uint32_t place_sub_sprites(uint32_t entry) {
    switch (entry) {
    case 0x086458: goto loc_086458;
    case 0x08646A: goto loc_08646A;
    case 0x086478: goto loc_086478;
    }
loc_086458:
    if (sub_sprite_count_refused(A0)) return 0;
    movea_l(A0 + OBJ_SUB_SPRITES, A2);              charge(8);   // LEA $18(A0),A2
    move_w(read16(A0 + OBJ_SUB_SPRITE_COUNT), D0);  charge(12);  // MOVE.W $16(A0),D0
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
loc_08646A:
    move_b(read8(pi_b(A1)), D1);                    charge(8);   // MOVE.B (A1)+,D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto loc_086478;                         // BEQ.S loc_086478
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_086478:
    add_w(D2, D1);                                  charge(4);   // ADD.W D2,D1
    move_w_m(D1, pi_w(A2));                         charge(8);   // MOVE.W D1,(A2)+
    move_b(read8(pi_b(A1)), D1);                    charge(8);   // MOVE.B (A1)+,D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D3, D1);                                  charge(4);   // ADD.W D3,D1
    move_w_m(D1, pi_w(A2));                         charge(8);   // MOVE.W D1,(A2)+
    adda_w(2, A2);                                  charge(8);   // ADDQ.W #2,A2
    charge(10); if (dbra(D0)) goto loc_08646A;                   // DBF D0,loc_08646A
    RTS();                                                       // RTS
}
uint32_t func_086458(uint32_t) { return place_sub_sprites(0x086458); }
uint32_t func_08646A(uint32_t) { return place_sub_sprites(0x08646A); }
uint32_t func_086478(uint32_t) { return place_sub_sprites(0x086478); }
