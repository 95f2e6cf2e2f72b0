// The countdown screen's fixed marker sprite (slot 4) and its continue icons (slots 5 on):
// the icons blink between the two images of a pair chosen by player mode, all in step every
// 16 frames; in player mode 2 each icon also carries an animated overlay sprite.
#include "game/screens/countdown/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t FIGURE_MAPPINGS = 0x05CC4A;        // the screen's own figure images
static constexpr uint32_t ICON_MAPPINGS = 0x05CD00;
static constexpr uint32_t ICON_X_TABLE = 0x05CB58;           // nine words by subtype
static constexpr uint32_t ICON_OVERLAY_LIST = 0x05CB88;      // child list: one overlay
static constexpr uint32_t ICON_FRAME_PAIRS = 0x05CB8E;       // four longs by player mode
static constexpr uint32_t OVERLAY_SCRIPT = 0x05CBBB;

// The marker (0x05C9DC), displayed every frame from then on (0x05CA14).
static uint32_t countdown_marker(uint32_t entry) {
    switch (entry) {
    case 0x05CA14: goto loc_05CA14;
    }
loc_05C9DC:
    move_l_m(FIGURE_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$05CC4A,$C(A0)
    move_w_m(0x408C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$408C,$A(A0)
    move_w_m(0x380, A0 + OBJ_PRIORITY);             charge(16);  // MOVE.W #$380,8(A0)
    move_b_m(8, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A0)
    move_b_m(8, A0 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #8,6(A0)
    move_b_m(7, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #7,$22(A0)
    move_w_m(0x120, A0 + OBJ_X);                    charge(16);  // MOVE.W #$120,$10(A0)
    move_w_m(0xF5, A0 + OBJ_Y);                     charge(16);  // MOVE.W #$F5,$14(A0)
    move_l_m(0x05CA14, A0);                         charge(20);  // MOVE.L #$05CA14,(A0)
loc_05CA14:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

uint32_t func_05C9DC(uint32_t) { return countdown_marker(0x05C9DC); }
uint32_t func_05CA14(uint32_t) { return countdown_marker(0x05CA14); }

// A continue icon: art by player mode (0x05CA1A; palette line 3 in mode 3), size, place
// and its overlay (0x05CA36), then each frame the image of its pair by bit 4 of the frame
// counter (0x05CA5C, 0x05CA68). The overlay of player mode 2 (0x05CA78) runs its script
// each frame (0x05CA9E).
static uint32_t continue_icon(uint32_t entry) {
    switch (entry) {
    case 0x05CA36: goto loc_05CA36;
    case 0x05CA5C: goto loc_05CA5C;
    case 0x05CA68: goto loc_05CA68;
    case 0x05CA78: goto loc_05CA78;
    case 0x05CA9E: goto loc_05CA9E;
    }
loc_05CA1A:
    move_l_m(ICON_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$05CD00,$C(A0)
    move_w_m(0x00D9, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$D9,$A(A0)
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_05CA36;                       // BNE.S loc_05CA36
    move_w_m(0x60D9, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$60D9,$A(A0)
loc_05CA36:
    move_w_m(0x380, A0 + OBJ_PRIORITY);             charge(16);  // MOVE.W #$380,8(A0)
    move_b_m(8, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A0)
    move_b_m(8, A0 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #8,6(A0)
    BSR(0x05CA4C, func_05CB4A, 18);                              // BSR.W $05CB4A
    move_w_m(0xD8, A0 + OBJ_Y);                     charge(16);  // MOVE.W #$D8,$14(A0)
    move_l_m(0x05CA5C, A0);                         charge(20);  // MOVE.L #$05CA5C,(A0)
    BSR(0x05CA5C, func_05CB6A, 18);                              // BSR.W $05CB6A
loc_05CA5C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    btst_m(4, INTERNAL_FRAME + 3);                  charge(16);  // BTST #4,($FE0F).w
    charge(8); if (Z()) goto loc_05CA68;                         // BEQ.S loc_05CA68
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
loc_05CA68:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
    move_b_m(read8(A1 + sext_w(D0)), A0 + OBJ_MAPPING_FRAME); charge(22); // MOVE.B 0(A1,D0.W),$22(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_05CA78:
    move_l_m(ICON_MAPPINGS, A0 + OBJ_MAPPINGS);     charge(24);  // MOVE.L #$05CD00,$C(A0)
    move_w_m(0x00D9, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$D9,$A(A0)
    move_w_m(0x280, A0 + OBJ_PRIORITY);             charge(16);  // MOVE.W #$280,8(A0)
    move_b_m(8, A0 + OBJ_WIDTH_PIXELS);             charge(16);  // MOVE.B #8,7(A0)
    move_b_m(8, A0 + OBJ_HEIGHT_PIXELS);            charge(16);  // MOVE.B #8,6(A0)
    move_l_m(0x05CA9E, A0);                         charge(20);  // MOVE.L #$05CA9E,(A0)
loc_05CA9E:
    movea_l(OVERLAY_SCRIPT, A1);                    charge(8);   // LEA $05CBBB(PC),A1
    JSR(0x05CAA8, func_084404, 20);                              // JSR ($084404).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

uint32_t func_05CA1A(uint32_t) { return continue_icon(0x05CA1A); }
uint32_t func_05CA36(uint32_t) { return continue_icon(0x05CA36); }
uint32_t func_05CA5C(uint32_t) { return continue_icon(0x05CA5C); }
uint32_t func_05CA68(uint32_t) { return continue_icon(0x05CA68); }
uint32_t func_05CA78(uint32_t) { return continue_icon(0x05CA78); }
uint32_t func_05CA9E(uint32_t) { return continue_icon(0x05CA9E); }

// The icon's x from the table by its subtype (0x05CB4A); its overlay in player mode 2 and
// its frame pair by player mode (0x05CB6A, 0x05CB7E).
static uint32_t icon_setup(uint32_t entry) {
    switch (entry) {
    case 0x05CB6A: goto loc_05CB6A;
    case 0x05CB7E: goto loc_05CB7E;
    }
loc_05CB4A:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_SUBTYPE), D0);            charge(12);  // MOVE.B $2C(A0),D0
    move_w_m(read16(ICON_X_TABLE + sext_w(D0)), A0 + OBJ_X); charge(22); // MOVE.W $05CB58(PC,D0.W),$10(A0)
    RTS();                                                       // RTS
loc_05CB6A:
    move_w(read16(PLAYER_MODE), D4);                charge(12);  // MOVE.W ($FF08).w,D4
    cmp_b(2, D4);                                   charge(8);   // CMPI.B #2,D4
    charge(10); if (!Z()) goto loc_05CB7E;                       // BNE.S loc_05CB7E
    movea_l(ICON_OVERLAY_LIST, A2);                 charge(8);   // LEA $05CB88(PC),A2
    JSR(0x05CB7E, func_084220, 20);                              // JSR ($084220).l
loc_05CB7E:
    lsl_w(2, D4);                                   charge(10);  // LSL.W #2,D4
    move_l_m(read32(ICON_FRAME_PAIRS + sext_w(D4)), A0 + OBJ_SCRIPT_PTR); charge(30); // MOVE.L $05CB8E(PC,D4.W),$30(A0)
    RTS();                                                       // RTS
}

uint32_t func_05CB4A(uint32_t) { return icon_setup(0x05CB4A); }
uint32_t func_05CB6A(uint32_t) { return icon_setup(0x05CB6A); }
uint32_t func_05CB7E(uint32_t) { return icon_setup(0x05CB7E); }
