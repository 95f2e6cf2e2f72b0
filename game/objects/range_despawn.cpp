// Display or delete by range: objects created from the act's layout end their frame in
// one of these. While the object's 0x80-pixel column lies from the range origin
// `camera_x_coarse` up to 0x280 beyond it (compared unsigned, so a column left of the
// origin is out of range) it is kept and displayed; otherwise the respawn bit (bit 7) of
// its layout entry is cleared, so that the placement creates it again when the camera
// comes back, and it is deleted. Each member ends in a jump, so its return goes to the
// object routine's caller.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Range test of the object's own x; in range: display. Pieces: 0x01B5A0 release the
// respawn entry, 0x01B5AC delete.
static uint32_t display_in_range(uint32_t entry) {
    switch (entry) {
    case 0x01B5A0: goto loc_01B5A0;
    case 0x01B5AC: goto loc_01B5AC;
    }
loc_01B588:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) goto loc_01B5A0;                    // BHI.W loc_01B5A0
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01B5A0:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_01B5AC;                         // BEQ.S loc_01B5AC
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_01B5AC:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
}
uint32_t func_01B588(uint32_t) { return display_in_range(0x01B588); }
uint32_t func_01B5A0(uint32_t) { return display_in_range(0x01B5A0); }
uint32_t func_01B5AC(uint32_t) { return display_in_range(0x01B5AC); }

// The same test of the x the caller gives in D0. Pieces: 0x01B5C4 release, 0x01B5D0 delete.
static uint32_t display_in_range_of_d0(uint32_t entry) {
    switch (entry) {
    case 0x01B5C4: goto loc_01B5C4;
    case 0x01B5D0: goto loc_01B5D0;
    }
loc_01B5B0:
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) goto loc_01B5C4;                    // BHI.W loc_01B5C4
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01B5C4:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_01B5D0;                         // BEQ.S loc_01B5D0
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_01B5D0:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
}
uint32_t func_01B5B0(uint32_t) { return display_in_range_of_d0(0x01B5B0); }
uint32_t func_01B5C4(uint32_t) { return display_in_range_of_d0(0x01B5C4); }
uint32_t func_01B5D0(uint32_t) { return display_in_range_of_d0(0x01B5D0); }

// Range test of the object's own x; in range: plain return, no display. Pieces: 0x01B5EA
// release, 0x01B5F6 delete.
static uint32_t keep_in_range(uint32_t entry) {
    switch (entry) {
    case 0x01B5EA: goto loc_01B5EA;
    case 0x01B5F6: goto loc_01B5F6;
    }
loc_01B5D4:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) goto loc_01B5EA;                    // BHI.W loc_01B5EA
    RTS();                                                       // RTS
loc_01B5EA:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_01B5F6;                         // BEQ.S loc_01B5F6
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_01B5F6:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
}
uint32_t func_01B5D4(uint32_t) { return keep_in_range(0x01B5D4); }
uint32_t func_01B5EA(uint32_t) { return keep_in_range(0x01B5EA); }
uint32_t func_01B5F6(uint32_t) { return keep_in_range(0x01B5F6); }

// Release and delete without a range test (no caller in the game; reachable by address).
// Piece: 0x01B624 delete.
static uint32_t release_and_delete(uint32_t entry) {
    switch (entry) {
    case 0x01B624: goto loc_01B624;
    }
loc_01B618:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_01B624;                         // BEQ.S loc_01B624
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_01B624:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
}
uint32_t func_01B618(uint32_t) { return release_and_delete(0x01B618); }
uint32_t func_01B624(uint32_t) { return release_and_delete(0x01B624); }

// Two origins, 0x100-pixel columns, 0x300 of reach: in range of either `camera_x_coarse`
// or `camera_x_coarse_2` (which nothing writes) the object is displayed (no caller in the
// game). Pieces: 0x01B642 second origin, 0x01B652 release, 0x01B65E delete.
static uint32_t display_in_either_range(uint32_t entry) {
    switch (entry) {
    case 0x01B642: goto loc_01B642;
    case 0x01B652: goto loc_01B652;
    case 0x01B65E: goto loc_01B65E;
    }
loc_01B628:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF00, D0);                              charge(8);   // ANDI.W #$FF00,D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0300, D0);                              charge(8);   // CMPI.W #$300,D0
    charge(10); if (cc_hi()) goto loc_01B642;                    // BHI.W loc_01B642
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01B642:
    sub_w(read16(CAMERA_X_COARSE_2), D1);           charge(12);  // SUB.W ($F7DC).w,D1
    cmp_w(0x0300, D1);                              charge(8);   // CMPI.W #$300,D1
    charge(10); if (cc_hi()) goto loc_01B652;                    // BHI.W loc_01B652
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01B652:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_01B65E;                         // BEQ.S loc_01B65E
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_01B65E:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
}
uint32_t func_01B628(uint32_t) { return display_in_either_range(0x01B628); }
uint32_t func_01B642(uint32_t) { return display_in_either_range(0x01B642); }
uint32_t func_01B652(uint32_t) { return display_in_either_range(0x01B652); }
uint32_t func_01B65E(uint32_t) { return display_in_either_range(0x01B65E); }

// Range test of the object's own x (0x01B662) or of the caller's D0 (0x01B666); in range
// the object also goes into the touch list before it is displayed. Pieces: 0x01B680
// release, 0x01B68C delete.
static uint32_t touch_and_display_in_range(uint32_t entry) {
    switch (entry) {
    case 0x01B666: goto loc_01B666;
    case 0x01B680: goto loc_01B680;
    case 0x01B68C: goto loc_01B68C;
    }
loc_01B662:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
loc_01B666:
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) goto loc_01B680;                    // BHI.W loc_01B680
    JSR(0x01B67C, func_01040C, 20);                              // JSR ($01040C).l
    charge(10); JMP(0x01ABC6);                                   // BRA.W $01ABC6
loc_01B680:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_01B68C;                         // BEQ.S loc_01B68C
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_01B68C:
    charge(10); JMP(0x01ABB6);                                   // BRA.W $01ABB6
}
uint32_t func_01B662(uint32_t) { return touch_and_display_in_range(0x01B662); }
uint32_t func_01B666(uint32_t) { return touch_and_display_in_range(0x01B666); }
uint32_t func_01B680(uint32_t) { return touch_and_display_in_range(0x01B680); }
uint32_t func_01B68C(uint32_t) { return touch_and_display_in_range(0x01B68C); }
