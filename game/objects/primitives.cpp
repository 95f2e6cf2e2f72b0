// The object primitives nearly every object routine ends its frame with: move by the
// velocity (with or without gravity, with or without the reversed-gravity rule), delete
// (clear the slot), and display (queue the slot into the display list of its priority;
// a full list spills into the next one). Velocities are in 1/256 pixel per frame, so a
// velocity word shifted left by 8 is the step of the 16.16 position.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Move with gravity: the position moves by the velocity of the start of the frame, then
// 0x38 is added to the y velocity.
uint32_t func_01AB32(uint32_t) {
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_X);                        charge(24);  // ADD.L D0,$10(A0)
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    add_w_m(0x38, A0 + OBJ_YVEL);                   charge(20);  // ADDI.W #$38,$1A(A0)
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_Y);                        charge(24);  // ADD.L D0,$14(A0)
    RTS();                                                       // RTS
}

// Move by the velocity.
uint32_t func_01AB52(uint32_t) {
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_X);                        charge(24);  // ADD.L D0,$10(A0)
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_Y);                        charge(24);  // ADD.L D0,$14(A0)
    RTS();                                                       // RTS
}

// Move with gravity under reversed gravity: the y step goes the other way, the velocity
// keeps its sign; without reversed gravity the plain move with gravity.
uint32_t func_01AB6C(uint32_t) {
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) JMP(0x01AB32);                           // BEQ.S $01AB32
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_X);                        charge(24);  // ADD.L D0,$10(A0)
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    add_w_m(0x38, A0 + OBJ_YVEL);                   charge(20);  // ADDI.W #$38,$1A(A0)
    neg_w(D0);                                      charge(4);   // NEG.W D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_Y);                        charge(24);  // ADD.L D0,$14(A0)
    RTS();                                                       // RTS
}

// Move under reversed gravity; without it the plain move.
uint32_t func_01AB94(uint32_t) {
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(8); if (Z()) JMP(0x01AB52);                           // BEQ.S $01AB52
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_X);                        charge(24);  // ADD.L D0,$10(A0)
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_Y);                        charge(24);  // ADD.L D0,$14(A0)
    RTS();                                                       // RTS
}

// Delete the object A0 (0x01ABB6), or clear any 74-byte slot at A1 (0x01ABB8): 18 longs
// and a word of zeros; A1 ends past the slot, D0 at 0xFFFF.
static uint32_t delete_object(uint32_t entry) {
    switch (entry) {
    case 0x01ABB8: goto loc_01ABB8;
    }
loc_01ABB6:
    movea_l(A0, A1);                                charge(4);   // MOVEA.L A0,A1
loc_01ABB8:
    moveq(17, D0);                                  charge(4);   // MOVEQ #17,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
clear:
    move_l_m(D1, pi_l(A1));                         charge(12);  // MOVE.L D1,(A1)+
    charge(10); if (dbra(D0)) goto clear;                        // DBF D0,clear
    move_w_m(D1, pi_w(A1));                         charge(8);   // MOVE.W D1,(A1)+
    RTS();                                                       // RTS
}
uint32_t func_01ABB6(uint32_t) { return delete_object(0x01ABB6); }
uint32_t func_01ABB8(uint32_t) { return delete_object(0x01ABB8); }

// Display: append the low word of A0 to the display list at $FFAC00 + priority
// (0x01ABC6); a list holds 63 entries behind its fill word (0x01ABCE, returning at
// 0x01ABDA); a full list passes the object on to the next list, and the object is dropped
// when the last list ($FFAF80) is full too (0x01ABDC).
static uint32_t display_object(uint32_t entry) {
    switch (entry) {
    case 0x01ABCE: goto loc_01ABCE;
    case 0x01ABDA: goto loc_01ABDA;
    case 0x01ABDC: goto loc_01ABDC;
    }
loc_01ABC6:
    movea_w(SPRITE_PRIORITY_LISTS, A1);             charge(8);   // LEA ($AC00).w,A1
    adda_w(read16(A0 + OBJ_PRIORITY), A1);          charge(16);  // ADDA.W 8(A0),A1
loc_01ABCE:
    cmp_w(0x7E, read16(A1));                        charge(12);  // CMPI.W #$7E,(A1)
    charge(10); if (!C()) goto loc_01ABDC;                       // BCC.S loc_01ABDC
    add_w_m(2, A1);                                 charge(12);  // ADDQ.W #2,(A1)
    adda_w(read16(A1), A1);                         charge(12);  // ADDA.W (A1),A1
    move_w_m(A0, A1);                               charge(8);   // MOVE.W A0,(A1)
loc_01ABDA:
    RTS();                                                       // RTS
loc_01ABDC:
    cmpa_w(0xAF80, A1);                             charge(10);  // CMPA.W #$AF80,A1
    charge(8); if (Z()) goto loc_01ABDA;                         // BEQ.S loc_01ABDA
    movea_l(A1 + 0x80, A1);                         charge(8);   // LEA $80(A1),A1
    charge(10); goto loc_01ABCE;                                 // BRA.S loc_01ABCE
}
uint32_t func_01ABC6(uint32_t) { return display_object(0x01ABC6); }
uint32_t func_01ABCE(uint32_t) { return display_object(0x01ABCE); }
uint32_t func_01ABDA(uint32_t) { return display_object(0x01ABDA); }
uint32_t func_01ABDC(uint32_t) { return display_object(0x01ABDC); }
