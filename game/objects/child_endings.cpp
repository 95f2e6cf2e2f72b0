// Child endings and falling debris. A child object (its parent's slot word in +$46) ends
// its frame by jumping to one of these: they test the parent's deletion signal (bit 7 of
// its status, or bit 4 of its framework flags +$38) and either let the child go on
// (display, touch list) or end it with the parent: delete it (which sets its own signal,
// so the end passes down a chain of parts) or turn it into a falling piece. Each ends in
// a jump, so the chosen action returns to the child's caller.
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// No parent test: touch list, then display.
uint32_t func_084914(uint32_t) {
    JSR(0x08491A, func_01040C, 20);                              // JSR ($01040C).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Parent being deleted: delete; otherwise display.
uint32_t func_084920(uint32_t) {
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) JMP(0x0852A0);                         // BNE.W $0852A0
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Parent being deleted: delete; otherwise touch list and display.
uint32_t func_084934(uint32_t) {
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) JMP(0x0852A0);                         // BNE.W $0852A0
    JSR(0x084948, func_01040C, 20);                              // JSR ($01040C).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Parent being deleted: delete; otherwise nothing (not displayed).
uint32_t func_08494E(uint32_t) {
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) JMP(0x0852A0);                         // BNE.W $0852A0
    RTS();                                                       // RTS
}

// Parent being deleted: delete; otherwise the touch list only.
uint32_t func_08495E(uint32_t) {
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) JMP(0x0852A0);                         // BNE.W $0852A0
    charge(12); JMP(0x01040C);                                   // JMP ($01040C).l
}

// A child with a VRAM art slot: parent being deleted: free the art slot and delete;
// otherwise display. Piece: 0x084984 the ending.
static uint32_t end_with_art(uint32_t entry) {
    switch (entry) {
    case 0x084984: goto loc_084984;
    }
loc_084972:
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) goto loc_084984;                       // BNE.S loc_084984
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_084984:
    BSR(0x084988, func_0851E4, 18);                              // BSR.W $0851E4
    charge(10); JMP(0x0852A0);                                   // BRA.W $0852A0
}
uint32_t func_084972(uint32_t) { return end_with_art(0x084972); }
uint32_t func_084984(uint32_t) { return end_with_art(0x084984); }

// Parent signalling its children (+$38 bit 4): delete with the same signal; otherwise
// display. Piece: 0x08499E the ending.
static uint32_t end_on_signal(uint32_t entry) {
    switch (entry) {
    case 0x08499E: goto loc_08499E;
    }
loc_08498C:
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(4, A1 + OBJ_FRAMEWORK_FLAGS);            charge(16);  // BTST #4,$38(A1)
    charge(10); if (!Z()) goto loc_08499E;                       // BNE.S loc_08499E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_08499E:
    charge(10); JMP(0x0852AE);                                   // BRA.W $0852AE
}
uint32_t func_08498C(uint32_t) { return end_on_signal(0x08498C); }
uint32_t func_08499E(uint32_t) { return end_on_signal(0x08499E); }

// Parent signalling its children: delete with the signal; otherwise display, entering
// the touch list only while the parent's status bit 7 is clear. Pieces: 0x0849BC the
// display, 0x0849C2 the ending.
static uint32_t end_on_signal_touch(uint32_t entry) {
    switch (entry) {
    case 0x0849BC: goto loc_0849BC;
    case 0x0849C2: goto loc_0849C2;
    }
loc_0849A2:
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(4, A1 + OBJ_FRAMEWORK_FLAGS);            charge(16);  // BTST #4,$38(A1)
    charge(10); if (!Z()) goto loc_0849C2;                       // BNE.S loc_0849C2
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) goto loc_0849BC;                       // BNE.S loc_0849BC
    JSR(0x0849BC, func_01040C, 20);                              // JSR ($01040C).l
loc_0849BC:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_0849C2:
    charge(10); JMP(0x0852AE);                                   // BRA.W $0852AE
}
uint32_t func_0849A2(uint32_t) { return end_on_signal_touch(0x0849A2); }
uint32_t func_0849BC(uint32_t) { return end_on_signal_touch(0x0849BC); }
uint32_t func_0849C2(uint32_t) { return end_on_signal_touch(0x0849C2); }

// Parent being deleted: become falling debris; otherwise display.
uint32_t func_0849C6(uint32_t) {
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) JMP(0x0849D8);                         // BNE.S $0849D8
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Become falling debris: own signal, the debris routine as code pointer, no more
// touching, a velocity from the table by D0 (as the object left it) and the subtype,
// displayed this frame.
uint32_t func_0849D8(uint32_t) {
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    move_l_m(0x085102, A0);                         charge(20);  // MOVE.L #$085102,(A0)
    clr_b_m(A0 + OBJ_COLLISION_FLAGS);              charge(16);  // CLR.B $28(A0)
    BSR(0x0849EC, func_0852D0, 18);                              // BSR.W $0852D0
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Parent signalling its children: become falling debris; otherwise display.
uint32_t func_0849F2(uint32_t) {
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(4, A1 + OBJ_FRAMEWORK_FLAGS);            charge(16);  // BTST #4,$38(A1)
    charge(10); if (!Z()) JMP(0x0849D8);                         // BNE.S $0849D8
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Parent being deleted: become falling debris; otherwise touch list and display.
uint32_t func_084A04(uint32_t) {
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) JMP(0x0849D8);                         // BNE.S $0849D8
    JSR(0x084A16, func_01040C, 20);                              // JSR ($01040C).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Parent signalling its children: become falling debris; parent being deleted: pass the
// signal on (own status bit 7) and display without touching; otherwise touch list and
// display. Piece: 0x084A3C the passing on.
static uint32_t end_debris_or_pass_on(uint32_t entry) {
    switch (entry) {
    case 0x084A3C: goto loc_084A3C;
    }
loc_084A1C:
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(4, A1 + OBJ_FRAMEWORK_FLAGS);            charge(16);  // BTST #4,$38(A1)
    charge(10); if (!Z()) JMP(0x0849D8);                         // BNE.S $0849D8
    btst_m(7, A1 + OBJ_STATUS);                     charge(16);  // BTST #7,$2A(A1)
    charge(10); if (!Z()) goto loc_084A3C;                       // BNE.S loc_084A3C
    JSR(0x084A36, func_01040C, 20);                              // JSR ($01040C).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_084A3C:
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_084A1C(uint32_t) { return end_debris_or_pass_on(0x084A1C); }
uint32_t func_084A3C(uint32_t) { return end_debris_or_pass_on(0x084A3C); }
