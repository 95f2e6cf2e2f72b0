// Player queries, facing and gravity moves: objects find the nearer of the two playable
// characters (slot 0 and slot 1, by horizontal distance only), read where a character
// lies relative to them, turn their sprite toward it, by their motion or as their parent,
// and move under their own gravity.
//
// Directions come back as word offsets into a two-entry table of the caller: D0 = 0 when
// the character is left of the object or at the same x, 2 when right of it; D1 = 0 when
// above or at the same y, 2 when below; D2 and D3 hold the distances (16-bit differences,
// negated when negative, so a difference of 0x8000 stays 0x8000).
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// The nearer character: A1 = slot 0 unless slot 1 is strictly nearer in x (a tie keeps
// slot 0; slot 1 is compared whether or not it holds a character). A2 ends at slot 1.
// Pieces: 0x084B2E slot 1's distance, 0x084B40 the choice, 0x084B4A the vertical part,
// 0x084B5A the return.
static uint32_t nearer_player(uint32_t entry) {
    switch (entry) {
    case 0x084B2E: goto loc_084B2E;
    case 0x084B40: goto loc_084B40;
    case 0x084B4A: goto loc_084B4A;
    case 0x084B5A: goto loc_084B5A;
    }
loc_084B18:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    sub_w(read16(A1 + OBJ_X), D2);                  charge(12);  // SUB.W $10(A1),D2
    charge(10); if (!N()) goto loc_084B2E;                       // BPL.S loc_084B2E
    neg_w(D2);                                      charge(4);   // NEG.W D2
    moveq(2, D0);                                   charge(4);   // MOVEQ #2,D0
loc_084B2E:
    movea_w(PLAYER_2, A2);                          charge(8);   // LEA ($B04A).w,A2
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    sub_w(read16(A2 + OBJ_X), D3);                  charge(12);  // SUB.W $10(A2),D3
    charge(10); if (!N()) goto loc_084B40;                       // BPL.S loc_084B40
    neg_w(D3);                                      charge(4);   // NEG.W D3
    moveq(2, D1);                                   charge(4);   // MOVEQ #2,D1
loc_084B40:
    cmp_w(D3, D2);                                  charge(4);   // CMP.W D3,D2
    charge(8); if (cc_ls()) goto loc_084B4A;                     // BLS.S loc_084B4A
    movea_l(A2, A1);                                charge(4);   // MOVEA.L A2,A1
    move_w(D1, D0);                                 charge(4);   // MOVE.W D1,D0
    move_w(D3, D2);                                 charge(4);   // MOVE.W D3,D2
loc_084B4A:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    sub_w(read16(A1 + OBJ_Y), D3);                  charge(12);  // SUB.W $14(A1),D3
    charge(10); if (!N()) goto loc_084B5A;                       // BPL.S loc_084B5A
    neg_w(D3);                                      charge(4);   // NEG.W D3
    moveq(2, D1);                                   charge(4);   // MOVEQ #2,D1
loc_084B5A:
    RTS();                                                       // RTS
}
uint32_t func_084B18(uint32_t) { return nearer_player(0x084B18); }
uint32_t func_084B2E(uint32_t) { return nearer_player(0x084B2E); }
uint32_t func_084B40(uint32_t) { return nearer_player(0x084B40); }
uint32_t func_084B4A(uint32_t) { return nearer_player(0x084B4A); }
uint32_t func_084B5A(uint32_t) { return nearer_player(0x084B5A); }

// Face by D0: x-flipped exactly when D0's low word is nonzero (a character to the right).
uint32_t func_084B5C(uint32_t) {
    bclr_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #0,4(A0)
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(8); if (Z()) goto done;                               // BEQ.S done
    bset_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A0)
done:
    RTS();                                                       // RTS
}

// Face by motion: x-flipped when the x velocity is zero or positive.
uint32_t func_084B6E(uint32_t) {
    bclr_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #0,4(A0)
    tst_w(read16(A0 + OBJ_XVEL));                   charge(12);  // TST.W $18(A0)
    charge(8); if (N()) goto done;                               // BMI.S done
    bset_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A0)
done:
    RTS();                                                       // RTS
}

// Face as the parent: copies the parent's x-flip bit; A1 = the parent.
uint32_t func_084B82(uint32_t) {
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    bclr_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #0,4(A0)
    btst_m(0, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A1)
    charge(8); if (Z()) goto done;                               // BEQ.S done
    bset_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A0)
done:
    RTS();                                                       // RTS
}

// Where the object A1 lies relative to the object: D0/D2 horizontally, D1/D3 vertically,
// as for the nearer character. Pieces: 0x084BAE the vertical part, 0x084BBE the return.
static uint32_t relative_position(uint32_t entry) {
    switch (entry) {
    case 0x084BAE: goto loc_084BAE;
    case 0x084BBE: goto loc_084BBE;
    }
loc_084B9C:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    sub_w(read16(A1 + OBJ_X), D2);                  charge(12);  // SUB.W $10(A1),D2
    charge(10); if (!N()) goto loc_084BAE;                       // BPL.S loc_084BAE
    neg_w(D2);                                      charge(4);   // NEG.W D2
    moveq(2, D0);                                   charge(4);   // MOVEQ #2,D0
loc_084BAE:
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    sub_w(read16(A1 + OBJ_Y), D3);                  charge(12);  // SUB.W $14(A1),D3
    charge(10); if (!N()) goto loc_084BBE;                       // BPL.S loc_084BBE
    neg_w(D3);                                      charge(4);   // NEG.W D3
    moveq(2, D1);                                   charge(4);   // MOVEQ #2,D1
loc_084BBE:
    RTS();                                                       // RTS
}
uint32_t func_084B9C(uint32_t) { return relative_position(0x084B9C); }
uint32_t func_084BAE(uint32_t) { return relative_position(0x084BAE); }
uint32_t func_084BBE(uint32_t) { return relative_position(0x084BBE); }

// Move with gravity 0x20 (0x084BC0) or with the gravity in D1 (0x084BC2): the position
// moves by the velocity of before the gravity step; changes D0.
static uint32_t move_with_gravity(uint32_t entry) {
    switch (entry) {
    case 0x084BC2: goto loc_084BC2;
    }
loc_084BC0:
    moveq(0x20, D1);                                charge(4);   // MOVEQ #$20,D1
loc_084BC2:
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_X);                        charge(24);  // ADD.L D0,$10(A0)
    move_w(read16(A0 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A0),D0
    add_w_m(D1, A0 + OBJ_YVEL);                     charge(16);  // ADD.W D1,$1A(A0)
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A0 + OBJ_Y);                        charge(24);  // ADD.L D0,$14(A0)
    RTS();                                                       // RTS
}
uint32_t func_084BC0(uint32_t) { return move_with_gravity(0x084BC0); }
uint32_t func_084BC2(uint32_t) { return move_with_gravity(0x084BC2); }

// Move the object A1 with gravity 0x38, the same way; changes D0 and D1.
uint32_t func_084BE0(uint32_t) {
    moveq(0x38, D1);                                charge(4);   // MOVEQ #$38,D1
    move_w(read16(A1 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A1),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A1 + OBJ_X);                        charge(24);  // ADD.L D0,$10(A1)
    move_w(read16(A1 + OBJ_YVEL), D0);              charge(12);  // MOVE.W $1A(A1),D0
    add_w_m(D1, A1 + OBJ_YVEL);                     charge(16);  // ADD.W D1,$1A(A1)
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l_m(D0, A1 + OBJ_Y);                        charge(24);  // ADD.L D0,$14(A1)
    RTS();                                                       // RTS
}
