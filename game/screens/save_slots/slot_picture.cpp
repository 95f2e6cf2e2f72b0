// The picture of a selected used save slot: the zone picture of its zone cursor, or on a
// finished slot whose cursor stands on its saved progress the completion picture (player
// modes 2 and 3) or only the completion colours, sent from the pictures the screen's
// set-up built in work RAM by one DMA a frame, with the picture's colours in palette line 3.
#include "game/screens/save_slots/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t SLOT_PICTURE_PALETTES = 0x00CB18;   // one palette line a picture
static constexpr uint32_t SLOT_CLEAR_PALETTES = 0x00CAB8;     // lines for completion 1, 2, 3

// A0 = save-slot object, D1.w = zone cursor: queues the picture and sets palette line 3.
static uint32_t slot_picture(uint32_t entry) {
    switch (entry) {
    case 0x00D992: goto loc_00D992;
    case 0x00D99C: goto loc_00D99C;
    case 0x00D9A2: goto loc_00D9A2;
    case 0x00D9A6: goto loc_00D9A6;
    case 0x00D9C8: goto loc_00D9C8;
    case 0x00D9E2: goto loc_00D9E2;
    case 0x00D9EC: goto loc_00D9EC;
    }
loc_00D96A:
    cmp_b(read8(A0 + SLOT_PROGRESS_COPY), D1);      charge(12);  // CMP.B $3A(A0),D1
    charge(10); if (!Z()) goto loc_00D9A2;                       // BNE.S loc_00D9A2
    tst_b(read8(A0 + SLOT_COMPLETION));             charge(12);  // TST.B $3B(A0)
    charge(8); if (Z()) goto loc_00D9A2;                         // BEQ.S loc_00D9A2
    // Finished, cursor on the saved progress: player modes 0 and 1 and completion 3 have
    // only the completion colours.
    cmp_w(1, read16(A0 + SLOT_PLAYER_MODE));        charge(16);  // CMPI.W #1,$34(A0)
    charge(8); if (cc_ls()) goto loc_00D9C8;                     // BLS.S loc_00D9C8
    cmp_b(3, read8(A0 + SLOT_COMPLETION));          charge(16);  // CMPI.B #3,$3B(A0)
    charge(8); if (Z()) goto loc_00D9C8;                         // BEQ.S loc_00D9C8
    moveq(14, D1);                                  charge(4);   // MOVEQ #14,D1
    cmp_w(3, read16(A0 + SLOT_PLAYER_MODE));        charge(16);  // CMPI.W #3,$34(A0)
    charge(8); if (Z()) goto loc_00D992;                         // BEQ.S loc_00D992
    moveq(16, D1);                                  charge(4);   // MOVEQ #16,D1
loc_00D992:
    cmp_b(1, read8(A0 + SLOT_COMPLETION));          charge(16);  // CMPI.B #1,$3B(A0)
    charge(8); if (Z()) goto loc_00D99C;                         // BEQ.S loc_00D99C
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
loc_00D99C:
    move_w(0xA380, D2);                             charge(8);   // MOVE.W #$A380,D2
    charge(10); goto loc_00D9A6;                                 // BRA.S loc_00D9A6
loc_00D9A2:
    move_w(0xB740, D2);                             charge(8);   // MOVE.W #$B740,D2
loc_00D9A6:
    // Picture D1 (0x8C0 bytes from $FF0000) to VRAM D2, then its colours.
    move_l_m(A1, pd_l(A7));                         charge(12);  // MOVE.L A1,-(A7)
    move_w_m(D1, pd_w(A7));                         charge(8);   // MOVE.W D1,-(A7)
    mulu(0x8C0, D1);                                charge(48);  // MULU.W #$8C0,D1
    add_l(0xFFFF0000, D1);                          charge(16);  // ADDI.L #$FFFF0000,D1
    move_w(0x460, D3);                              charge(8);   // MOVE.W #$460,D3
    JSR(0x00D9BE, func_001526, 20);                              // JSR ($001526).l
    move_w(read16(pi_w(A7)), D0);                   charge(8);   // MOVE.W (A7)+,D0
    movea_l(read32(pi_l(A7)), A1);                  charge(12);  // MOVEA.L (A7)+,A1
    movea_l(SLOT_PICTURE_PALETTES, A2);             charge(8);   // LEA $00CB18(PC),A2
    charge(10); goto loc_00D9E2;                                 // BRA.S loc_00D9E2
loc_00D9C8:
    movea_l(SLOT_CLEAR_PALETTES, A2);               charge(8);   // LEA $00CAB8(PC),A2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    cmp_b(1, read8(A0 + SLOT_COMPLETION));          charge(16);  // CMPI.B #1,$3B(A0)
    charge(8); if (Z()) goto loc_00D9E2;                         // BEQ.S loc_00D9E2
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    cmp_b(2, read8(A0 + SLOT_COMPLETION));          charge(16);  // CMPI.B #2,$3B(A0)
    charge(8); if (Z()) goto loc_00D9E2;                         // BEQ.S loc_00D9E2
    moveq(2, D0);                                   charge(4);   // MOVEQ #2,D0
loc_00D9E2:
    // Palette line 3 := the 32 bytes of entry D0 of the table at A2.
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    adda_w(D0, A2);                                 charge(8);   // ADDA.W D0,A2
    movea_w(PALETTE + 0x60, A3);                    charge(8);   // LEA ($FC60).w,A3
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
loc_00D9EC:
    move_l_m(read32(pi_l(A2)), pi_l(A3));           charge(20);  // MOVE.L (A2)+,(A3)+
    charge(10); if (dbra(D0)) goto loc_00D9EC;                   // DBF D0,loc_00D9EC
    RTS();                                                       // RTS
}
uint32_t func_00D96A(uint32_t) { return slot_picture(0x00D96A); }
uint32_t func_00D992(uint32_t) { return slot_picture(0x00D992); }
uint32_t func_00D99C(uint32_t) { return slot_picture(0x00D99C); }
uint32_t func_00D9A2(uint32_t) { return slot_picture(0x00D9A2); }
uint32_t func_00D9A6(uint32_t) { return slot_picture(0x00D9A6); }
uint32_t func_00D9C8(uint32_t) { return slot_picture(0x00D9C8); }
uint32_t func_00D9E2(uint32_t) { return slot_picture(0x00D9E2); }
uint32_t func_00D9EC(uint32_t) { return slot_picture(0x00D9EC); }
