// Deferred deletion and despawn windows. An object never clears its own slot in the middle
// of a frame: it marks itself (code pointer = the delete routine 0x01ABB6) and raises one
// or both signals, bit 7 of `status` and bit 4 of the framework flags +$38, so that the
// children that follow it see the signal once, whether they run before or after it; the
// slot is cleared at its next run.
//
// The window endings test the object against a window around the camera at the end of
// its frame: inside, it is displayed (some also enter the touch list); outside, it is
// marked, and the despawn tails also release its respawn entry (bit 7 of its byte in the
// respawn table) so that the placement creates it again when the camera comes back. The
// x window is the one of the range despawn: ((x & 0xFF80) - camera_x_coarse) at most
// 0x280, unsigned; the y window is (y - camera_y + 0x80) at most 0x200, unsigned.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// x window; inside: display; outside: despawn with status bit 7.
uint32_t func_085070(uint32_t) {
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) JMP(0x085088);                      // BHI.S $085088
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Despawn with status bit 7: release the respawn entry (a zero entry word means none),
// then mark the object. Piece: 0x085094 the marking.
static uint32_t despawn_with_status(uint32_t entry) {
    switch (entry) {
    case 0x085094: goto loc_085094;
    }
loc_085088:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_085094;                         // BEQ.S loc_085094
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_085094:
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    move_l_m(0x01ABB6, A0);                         charge(20);  // MOVE.L #$01ABB6,(A0)
    RTS();                                                       // RTS
}
uint32_t func_085088(uint32_t) { return despawn_with_status(0x085088); }
uint32_t func_085094(uint32_t) { return despawn_with_status(0x085094); }

// x window; inside: display; outside: despawn with the children's signal.
uint32_t func_0850A2(uint32_t) {
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) JMP(0x0850BA);                      // BHI.S $0850BA
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Despawn with bit 4 of +$38: release the respawn entry, then mark the object. Piece:
// 0x0850C6 the marking.
static uint32_t despawn_with_signal(uint32_t entry) {
    switch (entry) {
    case 0x0850C6: goto loc_0850C6;
    }
loc_0850BA:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_0850C6;                         // BEQ.S loc_0850C6
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_0850C6:
    bset_m(4, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BSET #4,$38(A0)
    move_l_m(0x01ABB6, A0);                         charge(20);  // MOVE.L #$01ABB6,(A0)
    RTS();                                                       // RTS
}
uint32_t func_0850BA(uint32_t) { return despawn_with_signal(0x0850BA); }
uint32_t func_0850C6(uint32_t) { return despawn_with_signal(0x0850C6); }

// x window, then y window; inside both: display; outside: marked deleted, the respawn
// entry kept.
uint32_t func_0850D4(uint32_t) {
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) JMP(0x0852A0);                      // BHI.W $0852A0
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(read16(CAMERA_Y), D0);                    charge(12);  // SUB.W ($EE7C).w,D0
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    cmp_w(0x0200, D0);                              charge(8);   // CMPI.W #$200,D0
    charge(10); if (cc_hi()) JMP(0x0852A0);                      // BHI.W $0852A0
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Falling debris: falls with gravity and is drawn on every second frame (bit 6 of +$38
// is the phase); leaving either window marks it with both signals, its respawn entry kept.
uint32_t func_085102(uint32_t) {
    JSR(0x085108, func_01AB32, 20);                              // JSR ($01AB32).l
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) JMP(0x0852BC);                      // BHI.W $0852BC
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(read16(CAMERA_Y), D0);                    charge(12);  // SUB.W ($EE7C).w,D0
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    cmp_w(0x0200, D0);                              charge(8);   // CMPI.W #$200,D0
    charge(10); if (cc_hi()) JMP(0x0852BC);                      // BHI.W $0852BC
    bchg_m(6, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BCHG #6,$38(A0)
    charge(12); if (Z()) JMP(0x08405E);                          // BEQ.W $08405E
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// x window; inside: touch list and display; outside: despawn with status bit 7.
uint32_t func_085140(uint32_t) {
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) JMP(0x085088);                      // BHI.W $085088
    JSR(0x08515A, func_01040C, 20);                              // JSR ($01040C).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// x window; inside: touch list and display; outside: despawn with the children's signal.
uint32_t func_085160(uint32_t) {
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) JMP(0x0850BA);                      // BHI.W $0850BA
    JSR(0x08517A, func_01040C, 20);                              // JSR ($01040C).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// x window, then y window; inside both: touch list and display; outside: marked deleted,
// the respawn entry kept.
uint32_t func_085180(uint32_t) {
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) JMP(0x0852A0);                      // BHI.W $0852A0
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(read16(CAMERA_Y), D0);                    charge(12);  // SUB.W ($EE7C).w,D0
    add_w(0x80, D0);                                charge(8);   // ADDI.W #$80,D0
    cmp_w(0x0200, D0);                              charge(8);   // CMPI.W #$200,D0
    charge(10); if (cc_hi()) JMP(0x0852A0);                      // BHI.W $0852A0
    JSR(0x0851AE, func_01040C, 20);                              // JSR ($01040C).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// x window for an object with a VRAM art slot; inside: display; outside: despawn and
// give the art slot back.
uint32_t func_0851B4(uint32_t) {
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) JMP(0x0851CC);                      // BHI.S $0851CC
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Despawn of an object with an art slot: release the respawn entry (0x0851CC), mark it
// with status bit 7 (0x0851D8), and free its art slot (0x0851E4): clear the slot's bit
// (+$3B, modulo 8) in its pool's usage byte (address word +$3C). The freeing leaves
// D0.b = the bit number and A1 = the usage byte; it does not check that the object owns
// a slot.
static uint32_t despawn_with_art(uint32_t entry) {
    switch (entry) {
    case 0x0851D8: goto loc_0851D8;
    case 0x0851E4: goto loc_0851E4;
    }
loc_0851CC:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_0851D8;                         // BEQ.S loc_0851D8
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_0851D8:
    move_l_m(0x01ABB6, A0);                         charge(20);  // MOVE.L #$01ABB6,(A0)
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
loc_0851E4:
    move_b(read8(A0 + OBJ_ART_SLOT_BIT), D0);       charge(12);  // MOVE.B $3B(A0),D0
    movea_w(read16(A0 + OBJ_ART_SLOT_USAGE), A1);   charge(12);  // MOVEA.W $3C(A0),A1
    bclr_m(D0, A1);                                 charge(12);  // BCLR D0,(A1)
    RTS();                                                       // RTS
}
uint32_t func_0851CC(uint32_t) { return despawn_with_art(0x0851CC); }
uint32_t func_0851D8(uint32_t) { return despawn_with_art(0x0851D8); }
uint32_t func_0851E4(uint32_t) { return despawn_with_art(0x0851E4); }

// Ending of an object with an art slot: once its own status bit 7 is set it only gives
// the art slot back (no window, no touch, no display); otherwise x window, inside: touch
// list and display; outside: despawn and free the art slot.
uint32_t func_085208(uint32_t) {
    tst_b(read8(A0 + OBJ_STATUS));                  charge(12);  // TST.B $2A(A0)
    charge(8); if (N()) JMP(0x08522C);                           // BMI.S $08522C
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) JMP(0x0851CC);                      // BHI.S $0851CC
    JSR(0x085226, func_01040C, 20);                              // JSR ($01040C).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

// Mark deleted and free the art slot; the status is not touched.
uint32_t func_08522C(uint32_t) {
    move_l_m(0x01ABB6, A0);                         charge(20);  // MOVE.L #$01ABB6,(A0)
    charge(10); JMP(0x0851E4);                                   // BRA.S $0851E4
}

// Mark deleted with status bit 7 (the signal most children watch).
uint32_t func_0852A0(uint32_t) {
    move_l_m(0x01ABB6, A0);                         charge(20);  // MOVE.L #$01ABB6,(A0)
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    RTS();                                                       // RTS
}

// Mark deleted with bit 4 of +$38.
uint32_t func_0852AE(uint32_t) {
    move_l_m(0x01ABB6, A0);                         charge(20);  // MOVE.L #$01ABB6,(A0)
    bset_m(4, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BSET #4,$38(A0)
    RTS();                                                       // RTS
}

// Mark deleted with both signals.
uint32_t func_0852BC(uint32_t) {
    move_l_m(0x01ABB6, A0);                         charge(20);  // MOVE.L #$01ABB6,(A0)
    bset_m(7, A0 + OBJ_STATUS);                     charge(20);  // BSET #7,$2A(A0)
    bset_m(4, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BSET #4,$38(A0)
    RTS();                                                       // RTS
}
