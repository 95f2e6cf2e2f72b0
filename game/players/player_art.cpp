// The lead character's art: only the tiles of the frame being shown are in video memory,
// replaced by DMA whenever the frame changes. The animation-and-art step animates and loads
// the frame's art (the competition's small characters through their own interpreter and
// loader); the art update queues a frame's tiles only when it differs from the frame loaded
// last; the competition animation entry picks the script table by character.
#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

constexpr uint32_t ART_PIECE_TABLE = 0x148182;            // the lead character's art pieces by frame
constexpr uint32_t ART_PIECE_TABLE_SPECIAL = 0x148378;    // the same for the special form
constexpr uint32_t COMPETITION_ANIM_TABLE = 0x012F84;     // competition scripts of character 0
constexpr uint32_t COMPETITION_ANIM_TABLE_ALT = 0x012FCC; // those of any other character

// Animation-and-art step (A0 = the character), run by the hurt, death, drowned and
// camera-wait states: animate, show the frame upside down under reversed gravity, load its
// art. In the split-screen competition: the competition animation and art loader instead.
// Pieces: 0x0125F4 the art update, 0x0125F8 the competition path.
static uint32_t animate_and_load(uint32_t entry) {
    switch (entry) {
    case 0x0125F4: goto loc_0125F4;
    case 0x0125F8: goto loc_0125F8;
    }
loc_0125E0:
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_0125F8;                       // BNE.S loc_0125F8
    BSR(0x0125E8, func_012600, 18);                              // BSR.S $012600
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) goto loc_0125F4;                         // BEQ.S loc_0125F4
    eor_b_m(2, A0 + OBJ_RENDER_FLAGS);              charge(20);  // EORI.B #2,4(A0)
loc_0125F4:
    charge(10); JMP(0x012CB4);                                   // BRA.W $012CB4
loc_0125F8:
    BSR(0x0125FC, func_012D36, 18);                              // BSR.W $012D36
    charge(10); JMP(0x01309A);                                   // BRA.W $01309A
}
uint32_t func_0125E0(uint32_t) { return animate_and_load(0x0125E0); }
uint32_t func_0125F4(uint32_t) { return animate_and_load(0x0125F4); }
uint32_t func_0125F8(uint32_t) { return animate_and_load(0x0125F8); }

// Art update of character 0 (A0 = the object; D0 = the frame, from 0x012CBA on): when the
// frame's art is the one loaded last it returns at once; otherwise the frame is marked
// loaded and its pieces go to the DMA queue (from the special form's table while the
// special form is on). The frame stays marked even when the queue had no room for it.
static uint32_t update_art(uint32_t entry) {
    switch (entry) {
    case 0x012CBA: goto loc_012CBA;
    }
loc_012CB4:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_MAPPING_FRAME), D0);      charge(12);  // MOVE.B $22(A0),D0
loc_012CBA:
    cmp_b(read8(P1_LOADED_ART_FRAME), D0);          charge(12);  // CMP.B ($F766).w,D0
    charge(8); if (Z()) JMP(0x012D20);                           // BEQ.S $012D20
    move_b_m(D0, P1_LOADED_ART_FRAME);              charge(12);  // MOVE.B D0,($F766).w
    movea_l(ART_PIECE_TABLE, A2);                   charge(12);  // LEA ($148182).l,A2
    tst_b(read8(PLAYER_SPECIAL_STATE));             charge(12);  // TST.B ($FE19).w
    charge(8); if (Z()) JMP(0x012CD6);                           // BEQ.S $012CD6
    movea_l(ART_PIECE_TABLE_SPECIAL, A2);           charge(12);  // LEA ($148378).l,A2
    FALL_THROUGH(0x012CD6);
}
uint32_t func_012CB4(uint32_t) { return update_art(0x012CB4); }
uint32_t func_012CBA(uint32_t) { return update_art(0x012CBA); }

// Competition animation (A0 = the character): the script table of character 0 or that of
// the other characters, then the competition interpreter, which returns to the caller.
uint32_t func_012D36(uint32_t) {
    movea_l(COMPETITION_ANIM_TABLE, A1);            charge(12);  // LEA ($012F84).l,A1
    tst_b(read8(A0 + OBJ_CHAR_ID));                 charge(12);  // TST.B $38(A0)
    charge(8); if (Z()) JMP(0x012D48);                           // BEQ.S $012D48
    movea_l(COMPETITION_ANIM_TABLE_ALT, A1);        charge(12);  // LEA ($012FCC).l,A1
    FALL_THROUGH(0x012D48);
}
