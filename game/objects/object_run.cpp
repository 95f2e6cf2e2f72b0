// The object run: once per frame every game mode with objects walks the 110 object slots
// in order and calls each occupied slot's code pointer with A0 = the slot, D7 = the slots
// still to run in its group and the return address 0x01AB04; every object routine returns
// A0 and D7 unchanged. Frozen objects run not at all; while the lead character is dying
// (outside split screen) only the fixed slots 0-3 and the reserved slots 94-109 run, and
// the dynamic slots 4-93 that were on screen at the last sprite build are only displayed.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Pieces: 0x01AADA choice of run, 0x01AAFA full run, 0x01AAFC/0x01AB04 the slot loop (body
// and step; 0x01AB04 is the return address of the object call), 0x01AB0C the return,
// 0x01AB0E the restricted run, 0x01AB1A/0x01AB28 the display-only loop.
static uint32_t object_run(uint32_t entry) {
    switch (entry) {
    case 0x01AAFA: goto loc_01AAFA;
    case 0x01AAFC: goto loc_01AAFC;
    case 0x01AB04: goto loc_01AB04;
    case 0x01AB0C: goto loc_01AB0C;
    case 0x01AB0E: goto loc_01AB0E;
    case 0x01AB1A: goto loc_01AB1A;
    case 0x01AB28: goto loc_01AB28;
    }
loc_01AADA:
    tst_b(read8(OBJECTS_FROZEN));                   charge(12);  // TST.B ($F623).w
    charge(10); if (!Z()) goto loc_01AB0C;                       // BNE.S loc_01AB0C
    movea_w(PLAYER_1, A0);                          charge(8);   // LEA ($B000).w,A0
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(10); if (!Z()) goto loc_01AAFA;                       // BNE.S loc_01AAFA
    // The lead character's routine: 12 runs everything, 6 and above (dying) restricts.
    cmp_b(0x0C, read8(PLAYER_1 + OBJ_ROUTINE));     charge(16);  // CMPI.B #$C,($B005).w
    charge(8); if (Z()) goto loc_01AAFA;                         // BEQ.S loc_01AAFA
    cmp_b(6, read8(PLAYER_1 + OBJ_ROUTINE));        charge(16);  // CMPI.B #6,($B005).w
    charge(10); if (!C()) goto loc_01AB0E;                       // BCC.S loc_01AB0E
loc_01AAFA:
    moveq(0x6D, D7);                                charge(4);   // MOVEQ #$6D,D7
loc_01AAFC:
    move_l(read32(A0), D0);                         charge(12);  // MOVE.L (A0),D0
    charge(8); if (Z()) goto loc_01AB04;                         // BEQ.S loc_01AB04
    movea_l(D0, A1);                                charge(4);   // MOVEA.L D0,A1
    JSR_ADDR(0x01AB04, A1, 16);                                  // JSR (A1)
loc_01AB04:
    movea_l(A0 + OBJECT_SLOT_SIZE, A0);             charge(8);   // LEA $4A(A0),A0
    charge(10); if (dbra(D7)) goto loc_01AAFC;                   // DBF D7,loc_01AAFC
loc_01AB0C:
    RTS();                                                       // RTS
loc_01AB0E:
    // Restricted run: slots 0-3 run, 4-93 are only displayed, 94-109 run.
    moveq(3, D7);                                   charge(4);   // MOVEQ #3,D7
    BSR(0x01AB12, func_01AAFC, 18);                              // BSR.S $01AAFC
    moveq(0x59, D7);                                charge(4);   // MOVEQ #$59,D7
    BSR(0x01AB16, func_01AB1A, 18);                              // BSR.S $01AB1A
    moveq(0x0F, D7);                                charge(4);   // MOVEQ #$F,D7
    charge(10); goto loc_01AAFC;                                 // BRA.S loc_01AAFC
loc_01AB1A:
    tst_l(read32(A0));                              charge(12);  // TST.L (A0)
    charge(8); if (Z()) goto loc_01AB28;                         // BEQ.S loc_01AB28
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto loc_01AB28;                       // BPL.S loc_01AB28
    BSR(0x01AB28, func_01ABC6, 18);                              // BSR.W $01ABC6
loc_01AB28:
    movea_l(A0 + OBJECT_SLOT_SIZE, A0);             charge(8);   // LEA $4A(A0),A0
    charge(10); if (dbra(D7)) goto loc_01AB1A;                   // DBF D7,loc_01AB1A
    RTS();                                                       // RTS
}
uint32_t func_01AADA(uint32_t) { return object_run(0x01AADA); }
uint32_t func_01AAFA(uint32_t) { return object_run(0x01AAFA); }
uint32_t func_01AAFC(uint32_t) { return object_run(0x01AAFC); }
uint32_t func_01AB04(uint32_t) { return object_run(0x01AB04); }
uint32_t func_01AB0C(uint32_t) { return object_run(0x01AB0C); }
uint32_t func_01AB0E(uint32_t) { return object_run(0x01AB0E); }
uint32_t func_01AB1A(uint32_t) { return object_run(0x01AB1A); }
uint32_t func_01AB28(uint32_t) { return object_run(0x01AB28); }
