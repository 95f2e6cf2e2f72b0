// Box tests and riders. A box is four ROM words (x offset of the left edge, width, y
// offset of the top edge, height) relative to a reference object's position; a point is
// inside when left <= x < left + width and top <= y < top + height. The two object tests
// compare as signed words and answer D0 = 1 or 0 by a quick move (Z set when outside);
// the two-character test compares as unsigned words and answers with the slot words of
// the characters inside. The rider release drops both characters off an object that is
// removed or moves away.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Is the object A0 inside the box A2 around the object A1? (0x0858C4: outside.)
static uint32_t object_in_box(uint32_t entry) {
    switch (entry) {
    case 0x0858C4: goto loc_0858C4;
    }
loc_085898:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_w(read16(A1 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A1),D1
    add_w(read16(pi_w(A2)), D1);                    charge(8);   // ADD.W (A2)+,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_lt()) goto loc_0858C4;                     // BLT.S loc_0858C4
    add_w(read16(pi_w(A2)), D1);                    charge(8);   // ADD.W (A2)+,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_ge()) goto loc_0858C4;                    // BGE.S loc_0858C4
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    move_w(read16(A1 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A1),D1
    add_w(read16(pi_w(A2)), D1);                    charge(8);   // ADD.W (A2)+,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (cc_lt()) goto loc_0858C4;                     // BLT.S loc_0858C4
    add_w(read16(pi_w(A2)), D1);                    charge(8);   // ADD.W (A2)+,D1
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_ge()) goto loc_0858C4;                    // BGE.S loc_0858C4
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    RTS();                                                       // RTS
loc_0858C4:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    RTS();                                                       // RTS
}
uint32_t func_085898(uint32_t) { return object_in_box(0x085898); }
uint32_t func_0858C4(uint32_t) { return object_in_box(0x0858C4); }

// Is the object A1 inside the box A2 around the object A0? (0x0858F4: outside.)
static uint32_t box_holds_object(uint32_t entry) {
    switch (entry) {
    case 0x0858F4: goto loc_0858F4;
    }
loc_0858C8:
    move_w(read16(A1 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A1),D1
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    add_w(read16(pi_w(A2)), D0);                    charge(8);   // ADD.W (A2)+,D0
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(8); if (cc_lt()) goto loc_0858F4;                     // BLT.S loc_0858F4
    add_w(read16(pi_w(A2)), D0);                    charge(8);   // ADD.W (A2)+,D0
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(10); if (cc_ge()) goto loc_0858F4;                    // BGE.S loc_0858F4
    move_w(read16(A1 + OBJ_Y), D1);                 charge(12);  // MOVE.W $14(A1),D1
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    add_w(read16(pi_w(A2)), D0);                    charge(8);   // ADD.W (A2)+,D0
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(8); if (cc_lt()) goto loc_0858F4;                     // BLT.S loc_0858F4
    add_w(read16(pi_w(A2)), D0);                    charge(8);   // ADD.W (A2)+,D0
    cmp_w(D0, D1);                                  charge(4);   // CMP.W D0,D1
    charge(10); if (cc_ge()) goto loc_0858F4;                    // BGE.S loc_0858F4
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    RTS();                                                       // RTS
loc_0858F4:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    RTS();                                                       // RTS
}
uint32_t func_0858C8(uint32_t) { return box_holds_object(0x0858C8); }
uint32_t func_0858F4(uint32_t) { return box_holds_object(0x0858F4); }

// Which characters are inside the box A1 around the object A0? D0's high word = $B04A when
// the second character is, its low word = $B000 when the player is. 0x08592C tests the
// character A2 at (D1, D2) against the edges D3-D6; 0x08593E is its return.
static uint32_t characters_in_box(uint32_t entry) {
    switch (entry) {
    case 0x08592C: goto loc_08592C;
    case 0x08593E: goto loc_08593E;
    }
loc_0858F8:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(read16(A0 + OBJ_X), D3);                 charge(12);  // MOVE.W $10(A0),D3
    add_w(read16(pi_w(A1)), D3);                    charge(8);   // ADD.W (A1)+,D3
    move_w(D3, D5);                                 charge(4);   // MOVE.W D3,D5
    add_w(read16(pi_w(A1)), D5);                    charge(8);   // ADD.W (A1)+,D5
    move_w(read16(A0 + OBJ_Y), D4);                 charge(12);  // MOVE.W $14(A0),D4
    add_w(read16(pi_w(A1)), D4);                    charge(8);   // ADD.W (A1)+,D4
    move_w(D4, D6);                                 charge(4);   // MOVE.W D4,D6
    add_w(read16(pi_w(A1)), D6);                    charge(8);   // ADD.W (A1)+,D6
    movea_w(PLAYER_2, A2);                          charge(8);   // LEA ($B04A).w,A2
    move_w(read16(A2 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A2),D1
    move_w(read16(A2 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A2),D2
    BSR(0x08591E, func_08592C, 18);                              // BSR.W $08592C
    swap_words(D0);                                 charge(4);   // SWAP D0
    movea_w(PLAYER_1, A2);                          charge(8);   // LEA ($B000).w,A2
    move_w(read16(A2 + OBJ_X), D1);                 charge(12);  // MOVE.W $10(A2),D1
    move_w(read16(A2 + OBJ_Y), D2);                 charge(12);  // MOVE.W $14(A2),D2
loc_08592C:
    cmp_w(D3, D1);                                  charge(4);   // CMP.W D3,D1
    charge(8); if (C()) goto loc_08593E;                         // BCS.S loc_08593E
    cmp_w(D5, D1);                                  charge(4);   // CMP.W D5,D1
    charge(10); if (!C()) goto loc_08593E;                       // BCC.S loc_08593E
    cmp_w(D4, D2);                                  charge(4);   // CMP.W D4,D2
    charge(8); if (C()) goto loc_08593E;                         // BCS.S loc_08593E
    cmp_w(D6, D2);                                  charge(4);   // CMP.W D6,D2
    charge(10); if (!C()) goto loc_08593E;                       // BCC.S loc_08593E
    move_w(A2, D0);                                 charge(4);   // MOVE.W A2,D0
loc_08593E:
    RTS();                                                       // RTS
}
uint32_t func_0858F8(uint32_t) { return characters_in_box(0x0858F8); }
uint32_t func_08592C(uint32_t) { return characters_in_box(0x08592C); }
uint32_t func_08593E(uint32_t) { return characters_in_box(0x08593E); }

// Release the riders: a character standing on the object A0 (its status bit 3 for the
// player, bit 4 for the second character) is put in the air (0x085970 the second
// character, 0x085988 the return).
static uint32_t release_riders(uint32_t entry) {
    switch (entry) {
    case 0x085970: goto loc_085970;
    case 0x085988: goto loc_085988;
    }
loc_08594E:
    move_b(read8(A0 + OBJ_STATUS), D0);             charge(12);  // MOVE.B $2A(A0),D0
    and_b(0x18, D0);                                charge(8);   // ANDI.B #$18,D0
    charge(8); if (Z()) goto loc_085988;                         // BEQ.S loc_085988
    bclr_m(3, A0 + OBJ_STATUS);                     charge(20);  // BCLR #3,$2A(A0)
    charge(8); if (Z()) goto loc_085970;                         // BEQ.S loc_085970
    movea_w(PLAYER_1, A1);                          charge(8);   // LEA ($B000).w,A1
    bclr_m(3, A1 + OBJ_STATUS);                     charge(20);  // BCLR #3,$2A(A1)
    bset_m(1, A1 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A1)
loc_085970:
    bclr_m(4, A0 + OBJ_STATUS);                     charge(20);  // BCLR #4,$2A(A0)
    charge(8); if (Z()) goto loc_085988;                         // BEQ.S loc_085988
    movea_w(PLAYER_2, A1);                          charge(8);   // LEA ($B04A).w,A1
    bclr_m(3, A1 + OBJ_STATUS);                     charge(20);  // BCLR #3,$2A(A1)
    bset_m(1, A1 + OBJ_STATUS);                     charge(20);  // BSET #1,$2A(A1)
loc_085988:
    RTS();                                                       // RTS
}
uint32_t func_08594E(uint32_t) { return release_riders(0x08594E); }
uint32_t func_085970(uint32_t) { return release_riders(0x085970); }
uint32_t func_085988(uint32_t) { return release_riders(0x085988); }
