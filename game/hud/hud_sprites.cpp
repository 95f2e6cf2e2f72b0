// The HUD's sprites: labels, frames and the lives icon, whose tiles the digit writers fill.
// The sprite builder asks for them first each frame. The frame shown alternates with a
// warning frame (no rings, or the clock at 9 minutes) in the 8 frames of every 16 in which
// bit 3 of level_frame is clear; zones 0x13-0x15 have frames of their own and no time
// warning. A negative hud_rings_sprites_on slides the HUD in from the left, 8 pixels a
// drawing. The frame's pieces go to the builder's piece writer, which returns to the
// builder.
#include "game/hud/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

constexpr uint32_t HUD_FRAME_TABLE = 0x00DBB6;    // word offsets from itself, by frame offset D4

// 0x00DB3C: the split screen's upper half, only while the edit mode is enabled.
// 0x00DB44: the frame choice (0x00DB68 outside zones 0x13-0x15, 0x00DB7A the time
// warning), 0x00DB84 the slide step, 0x00DB92 the placement.
static uint32_t hud_sprites(uint32_t entry) {
    switch (entry) {
    case 0x00DB44: goto loc_00DB44;
    case 0x00DB68: goto loc_00DB68;
    case 0x00DB7A: goto loc_00DB7A;
    case 0x00DB84: goto loc_00DB84;
    case 0x00DB92: goto loc_00DB92;
    case 0x00DBB2: goto loc_00DBB2;
    }
loc_00DB3C:
    tst_w(read16(EDIT_MODE_ENABLE));                charge(12);  // TST.W ($FFDA).w
    charge(10); if (!Z()) goto loc_00DB44;                       // BNE.S loc_00DB44
    RTS();                                                       // RTS
loc_00DB44:
    cmp_b(0x13, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$13,($FE10).w
    charge(8); if (C()) goto loc_00DB68;                         // BCS.S loc_00DB68
    cmp_b(0x15, read8(ZONE_ACT));                   charge(16);  // CMPI.B #$15,($FE10).w
    charge(10); if (cc_hi()) goto loc_00DB68;                    // BHI.S loc_00DB68
    moveq(8, D4);                                   charge(4);   // MOVEQ #8,D4
    btst_m(3, LEVEL_FRAME);                         charge(16);  // BTST #3,($FE05).w
    charge(10); if (!Z()) goto loc_00DB84;                       // BNE.S loc_00DB84
    tst_w(read16(RINGS));                           charge(12);  // TST.W ($FE20).w
    charge(10); if (!Z()) goto loc_00DB84;                       // BNE.S loc_00DB84
    moveq(10, D4);                                  charge(4);   // MOVEQ #10,D4
    charge(10); goto loc_00DB84;                                 // BRA.S loc_00DB84
loc_00DB68:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    btst_m(3, LEVEL_FRAME);                         charge(16);  // BTST #3,($FE05).w
    charge(10); if (!Z()) goto loc_00DB84;                       // BNE.S loc_00DB84
    tst_w(read16(RINGS));                           charge(12);  // TST.W ($FE20).w
    charge(10); if (!Z()) goto loc_00DB7A;                       // BNE.S loc_00DB7A
    add_w(2, D4);                                   charge(4);   // ADDQ.W #2,D4
loc_00DB7A:
    cmp_b(9, read8(LEVEL_TIME_MINUTES));            charge(16);  // CMPI.B #9,($FE23).w
    charge(10); if (!Z()) goto loc_00DB84;                       // BNE.S loc_00DB84
    add_w(4, D4);                                   charge(4);   // ADDQ.W #4,D4
loc_00DB84:
    move_b(read8(HUD_RINGS_SPRITES_ON), D0);        charge(12);  // MOVE.B ($F711).w,D0
    ext_w(D0);                                      charge(4);   // EXT.W D0
    charge(10); if (!N()) goto loc_00DB92;                       // BPL.S loc_00DB92
    add_w(8, D0);                                   charge(4);   // ADDQ.W #8,D0
    move_b_m(D0, HUD_RINGS_SPRITES_ON);             charge(12);  // MOVE.B D0,($F711).w
loc_00DB92:
    add_w(0x8F, D0);                                charge(8);   // ADDI.W #$8F,D0
    move_w(0x108, D1);                              charge(8);   // MOVE.W #$108,D1
    move_w(0x86CA, D5);                             charge(8);   // MOVE.W #$86CA,D5
    movea_l(HUD_FRAME_TABLE, A1);                   charge(8);   // LEA $00DBB6(PC),A1
    adda_w(read16(HUD_FRAME_TABLE + sext_w(D4)), A1);charge(18); // ADDA.W $00DBB6(PC,D4.W),A1
    move_w(read16(pi_w(A1)), D4);                   charge(8);   // MOVE.W (A1)+,D4
    sub_w(1, D4);                                   charge(4);   // SUBQ.W #1,D4
    charge(8); if (N()) goto loc_00DBB2;                         // BMI.S loc_00DBB2
    charge(12); JMP(0x01AF6C);                                   // JMP ($01AF6C).l
loc_00DBB2:
    RTS();                                                       // RTS
}
uint32_t func_00DB3C(uint32_t) { return hud_sprites(0x00DB3C); }
uint32_t func_00DB44(uint32_t) { return hud_sprites(0x00DB44); }
uint32_t func_00DB68(uint32_t) { return hud_sprites(0x00DB68); }
uint32_t func_00DB7A(uint32_t) { return hud_sprites(0x00DB7A); }
uint32_t func_00DB84(uint32_t) { return hud_sprites(0x00DB84); }
uint32_t func_00DB92(uint32_t) { return hud_sprites(0x00DB92); }
uint32_t func_00DBB2(uint32_t) { return hud_sprites(0x00DBB2); }

// The split screen's lower half draws no HUD.
uint32_t func_00DBB4(uint32_t) {
    RTS();                                                       // RTS
}
