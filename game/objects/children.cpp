// Child objects: the spawners that create an object's pieces from ROM lists, and the
// routines that keep a child at its offset from its parent.
//
// Spawners take A0 = the parent and A2 = the list, whose header word is the number of
// children minus one. Each child gets a free slot, the parent's slot word in +$46 (or a
// chain link), the parent's mappings and art, a code pointer, the subtype 2 x its index
// and a position; a child's x and y offsets from the parent are kept in +$42/+$43.
// Success: D0 = 0 with Z set, A1 = the last child, D2 = 2 x the children, D6 = 0xFFFF.
// A failed free-slot search returns at once with Z clear; the children made so far stay.
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Children from a list of code pointers with x and y offsets, each after the parent.
uint32_t func_084060(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
next_child:
    JSR(0x08406A, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A0, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A0,$46(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(pi_l(A2)), A1);                 charge(20);  // MOVE.L (A2)+,(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DX);                charge(12);  // MOVE.B D1,$42(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A1)
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DY);                charge(12);  // MOVE.B D1,$43(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// Children from the full list: code, a value for +$3E, script_ptr, callback, the offsets
// and the x and y velocities, each after the parent.
uint32_t func_0840B0(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
next_child:
    JSR(0x0840BA, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A0, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A0,$46(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(pi_l(A2)), A1);                 charge(20);  // MOVE.L (A2)+,(A1)
    move_l_m(read32(pi_l(A2)), A1 + OBJ_CHILD_VALUE); charge(24); // MOVE.L (A2)+,$3E(A1)
    move_l_m(read32(pi_l(A2)), A1 + OBJ_SCRIPT_PTR); charge(24); // MOVE.L (A2)+,$30(A1)
    move_l_m(read32(pi_l(A2)), A1 + OBJ_CALLBACK);  charge(24);  // MOVE.L (A2)+,$34(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DX);                charge(12);  // MOVE.B D1,$42(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A1)
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DY);                charge(12);  // MOVE.B D1,$43(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_XVEL);      charge(16);  // MOVE.W (A2)+,$18(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_YVEL);      charge(16);  // MOVE.W (A2)+,$1A(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// Children that share one entry (code and offsets), re-read through A3 for each child.
uint32_t func_084114(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
next_child:
    movea_l(A2, A3);                                charge(4);   // MOVEA.L A2,A3
    JSR(0x084120, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A0, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A0,$46(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(pi_l(A3)), A1);                 charge(20);  // MOVE.L (A3)+,(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_b(read8(pi_b(A3)), D1);                    charge(8);   // MOVE.B (A3)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DX);                charge(12);  // MOVE.B D1,$42(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A1)
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    move_b(read8(pi_b(A3)), D1);                    charge(8);   // MOVE.B (A3)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DY);                charge(12);  // MOVE.B D1,$43(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// Children of one shared code at the parent's position, chained both ways: the parent's
// +$44 names the first child, each child's +$44 the next; each +$46 the one before.
uint32_t func_084166(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    movea_l(A0, A3);                                charge(4);   // MOVEA.L A0,A3
next_child:
    JSR(0x084172, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A3, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A3,$46(A1)
    move_w_m(A1, A3 + OBJ_CHAIN);                   charge(12);  // MOVE.W A1,$44(A3)
    movea_l(A1, A3);                                charge(4);   // MOVEA.L A1,A3
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(A2), A1);                       charge(20);  // MOVE.L (A2),(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// Children from the full list, mirrored by the parent's x-flip: a flipped parent negates
// the x offset for the position (+$42 keeps the list's byte) and the x velocity.
uint32_t func_0841A6(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
next_child:
    JSR(0x0841B0, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A0, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A0,$46(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(pi_l(A2)), A1);                 charge(20);  // MOVE.L (A2)+,(A1)
    move_l_m(read32(pi_l(A2)), A1 + OBJ_CHILD_VALUE); charge(24); // MOVE.L (A2)+,$3E(A1)
    move_l_m(read32(pi_l(A2)), A1 + OBJ_SCRIPT_PTR); charge(24); // MOVE.L (A2)+,$30(A1)
    move_l_m(read32(pi_l(A2)), A1 + OBJ_CALLBACK);  charge(24);  // MOVE.L (A2)+,$34(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DX);                charge(12);  // MOVE.B D1,$42(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto x_unflipped;                        // BEQ.S x_unflipped
    neg_w(D1);                                      charge(4);   // NEG.W D1
x_unflipped:
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A1)
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DY);                charge(12);  // MOVE.B D1,$43(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    move_w_m(read16(pi_w(A2)), A1 + OBJ_XVEL);      charge(16);  // MOVE.W (A2)+,$18(A1)
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto xvel_unflipped;                     // BEQ.S xvel_unflipped
    neg_w_m(A1 + OBJ_XVEL);                         charge(16);  // NEG.W $18(A1)
xvel_unflipped:
    move_w_m(read16(pi_w(A2)), A1 + OBJ_YVEL);      charge(16);  // MOVE.W (A2)+,$1A(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// Children of one shared code at the parent's position, each after the parent.
uint32_t func_084220(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
next_child:
    JSR(0x08422A, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A0, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A0,$46(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(A2), A1);                       charge(20);  // MOVE.L (A2),(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// As the list of code pointers with offsets (0x084060), but in the first free slots from
// slot 4, so a child may run before its parent.
uint32_t func_084258(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
next_child:
    JSR(0x084262, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A0, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A0,$46(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(pi_l(A2)), A1);                 charge(20);  // MOVE.L (A2)+,(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DX);                charge(12);  // MOVE.B D1,$42(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A1)
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DY);                charge(12);  // MOVE.B D1,$43(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// Children of one shared code at the parent's position, chained back to front: each
// +$46 names the one before (the first child's the parent), each +$44 the parent.
uint32_t func_0842A8(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    movea_l(A0, A3);                                charge(4);   // MOVEA.L A0,A3
next_child:
    JSR(0x0842B4, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A3, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A3,$46(A1)
    move_w_m(A0, A1 + OBJ_CHAIN);                   charge(12);  // MOVE.W A0,$44(A1)
    movea_l(A1, A3);                                charge(4);   // MOVEA.L A1,A3
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(A2), A1);                       charge(20);  // MOVE.L (A2),(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// Children from a list of code pointers at the parent's position, chained as 0x0842A8.
uint32_t func_0842E8(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
    movea_l(A0, A3);                                charge(4);   // MOVEA.L A0,A3
next_child:
    JSR(0x0842F4, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A3, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A3,$46(A1)
    move_w_m(A0, A1 + OBJ_CHAIN);                   charge(12);  // MOVE.W A0,$44(A1)
    movea_l(A1, A3);                                charge(4);   // MOVEA.L A1,A3
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(pi_l(A2)), A1);                 charge(20);  // MOVE.L (A2)+,(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w_m(read16(A0 + OBJ_X), A1 + OBJ_X);       charge(20);  // MOVE.W $10(A0),$10(A1)
    move_w_m(read16(A0 + OBJ_Y), A1 + OBJ_Y);       charge(20);  // MOVE.W $14(A0),$14(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// Children from a list of code pointers with offsets, mirrored by the parent's x-flip: a
// flipped parent gives each child its x-flip bit and the negated x offset byte.
uint32_t func_084328(uint32_t) {
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_w(read16(pi_w(A2)), D6);                   charge(8);   // MOVE.W (A2)+,D6
next_child:
    JSR(0x084332, func_01BAFA, 20);                              // JSR ($01BAFA).l
    charge(10); if (!Z()) goto done;                             // BNE.S done
    move_w_m(A0, A1 + OBJ_PARENT);                  charge(12);  // MOVE.W A0,$46(A1)
    move_l_m(read32(A0 + OBJ_MAPPINGS), A1 + OBJ_MAPPINGS); charge(28); // MOVE.L $C(A0),$C(A1)
    move_w_m(read16(A0 + OBJ_ART_TILE), A1 + OBJ_ART_TILE); charge(20); // MOVE.W $A(A0),$A(A1)
    move_l_m(read32(pi_l(A2)), A1);                 charge(20);  // MOVE.L (A2)+,(A1)
    move_b_m(D2, A1 + OBJ_SUBTYPE);                 charge(12);  // MOVE.B D2,$2C(A1)
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    btst_m(0, A0 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A0)
    charge(8); if (Z()) goto unflipped;                          // BEQ.S unflipped
    bset_m(0, A1 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A1)
    neg_b(D1);                                      charge(4);   // NEG.B D1
unflipped:
    move_b_m(D1, A1 + OBJ_CHILD_DX);                charge(12);  // MOVE.B D1,$42(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A1)
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    move_b_m(D1, A1 + OBJ_CHILD_DY);                charge(12);  // MOVE.B D1,$43(A1)
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A1 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A1)
    add_w(2, D2);                                   charge(4);   // ADDQ.W #2,D2
    charge(10); if (dbra(D6)) goto next_child;                   // DBF D6,next_child
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
done:
    RTS();                                                       // RTS
}

// ---- Parent following -------------------------------------------------------------------
// A child puts itself at its parent's position plus its offsets +$42/+$43 every frame.
// Only the pixel words are written; nothing checks that the parent still exists.

// Follow the parent: A1 = the parent, D0 = the new y, D1 = the y offset.
uint32_t func_084388(uint32_t) {
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    move_b(read8(A0 + OBJ_CHILD_DX), D1);           charge(12);  // MOVE.B $42(A0),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w(read16(A1 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A1),D0
    move_b(read8(A0 + OBJ_CHILD_DY), D1);           charge(12);  // MOVE.B $43(A0),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    RTS();                                                       // RTS
}

// Follow the parent mirrored: each offset is negated while the parent has the matching
// flip bit, and the child's flip bits end equal to the parent's.
static uint32_t follow_parent_mirrored(uint32_t entry) {
    switch (entry) {
    case 0x0843D2: goto loc_0843D2;
    case 0x0843F8: goto loc_0843F8;
    }
loc_0843AE:
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    move_w(read16(A1 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A1),D0
    move_b(read8(A0 + OBJ_CHILD_DX), D1);           charge(12);  // MOVE.B $42(A0),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    bclr_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #0,4(A0)
    btst_m(0, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #0,4(A1)
    charge(8); if (Z()) goto loc_0843D2;                         // BEQ.S loc_0843D2
    neg_w(D1);                                      charge(4);   // NEG.W D1
    bset_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A0)
loc_0843D2:
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w(read16(A1 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A1),D0
    move_b(read8(A0 + OBJ_CHILD_DY), D1);           charge(12);  // MOVE.B $43(A0),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    bclr_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #1,4(A0)
    btst_m(1, A1 + OBJ_RENDER_FLAGS);               charge(16);  // BTST #1,4(A1)
    charge(8); if (Z()) goto loc_0843F8;                         // BEQ.S loc_0843F8
    neg_w(D1);                                      charge(4);   // NEG.W D1
    bset_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #1,4(A0)
loc_0843F8:
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    RTS();                                                       // RTS
}
uint32_t func_0843AE(uint32_t) { return follow_parent_mirrored(0x0843AE); }
uint32_t func_0843D2(uint32_t) { return follow_parent_mirrored(0x0843D2); }
uint32_t func_0843F8(uint32_t) { return follow_parent_mirrored(0x0843F8); }
