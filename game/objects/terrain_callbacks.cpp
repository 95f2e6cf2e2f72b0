// Floor and wall checks for objects that are not players: one terrain probe each, the
// object put flush with the surface it met, then the object's own reaction in `callback`
// (jumped to with A1 = its address, so that its return goes to the check's caller; the
// keep-to-floor check calls it instead and reports D0 = 1). The probes (floor below the
// object, wall to the right, wall to the left) return D1 = the signed distance to the
// surface, negative inside it.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Land on the floor: only while not rising; a distance of 0 or less is a landing. Pieces:
// 0x0848AA the return, 0x0848AC the landing.
static uint32_t land_on_floor(uint32_t entry) {
    switch (entry) {
    case 0x0848AA: goto loc_0848AA;
    case 0x0848AC: goto loc_0848AC;
    }
loc_084898:
    tst_w(read16(A0 + OBJ_YVEL));                   charge(12);  // TST.W $1A(A0)
    charge(8); if (N()) goto loc_0848AA;                         // BMI.S loc_0848AA
    JSR(0x0848A4, func_00F938, 20);                              // JSR ($00F938).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(12); if (cc_le()) goto loc_0848AC;                    // BLE.W loc_0848AC
loc_0848AA:
    RTS();                                                       // RTS
loc_0848AC:
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
}
uint32_t func_084898(uint32_t) { return land_on_floor(0x084898); }
uint32_t func_0848AA(uint32_t) { return land_on_floor(0x0848AA); }
uint32_t func_0848AC(uint32_t) { return land_on_floor(0x0848AC); }

// Keep to the floor at the next frame's x: steps of up to 1 pixel up and 11 down are
// followed (D0 = 0); anything else (an edge or a wall) calls the callback, then D0 = 1
// (0x0848DE).
static uint32_t keep_to_floor(uint32_t entry) {
    switch (entry) {
    case 0x0848DE: goto loc_0848DE;
    }
loc_0848B6:
    move_w(read16(A0 + OBJ_XVEL), D3);              charge(12);  // MOVE.W $18(A0),D3
    ext_l(D3);                                      charge(4);   // EXT.L D3
    asl_l(8, D3);                                   charge(24);  // ASL.L #8,D3
    add_l(read32(A0 + OBJ_X), D3);                  charge(18);  // ADD.L $10(A0),D3
    swap_words(D3);                                 charge(4);   // SWAP D3
    JSR(0x0848CA, func_00F93C, 20);                              // JSR ($00F93C).l
    cmp_w(0xFFFF, D1);                              charge(8);   // CMPI.W #-1,D1
    charge(8); if (cc_lt()) goto loc_0848DE;                     // BLT.S loc_0848DE
    cmp_w(12, D1);                                  charge(8);   // CMPI.W #12,D1
    charge(10); if (cc_ge()) goto loc_0848DE;                    // BGE.S loc_0848DE
    add_w_m(D1, A0 + OBJ_Y);                        charge(16);  // ADD.W D1,$14(A0)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    RTS();                                                       // RTS
loc_0848DE:
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    JSR_ADDR(0x0848E4, A1, 16);                                  // JSR (A1)
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    RTS();                                                       // RTS
}
uint32_t func_0848B6(uint32_t) { return keep_to_floor(0x0848B6); }
uint32_t func_0848DE(uint32_t) { return keep_to_floor(0x0848DE); }

// Wall on the right of the point x + D3: inside it, move left by the overlap and jump to
// the callback (0x0848F4).
static uint32_t wall_right(uint32_t entry) {
    switch (entry) {
    case 0x0848F4: goto loc_0848F4;
    }
loc_0848E8:
    JSR(0x0848EE, func_00FAC4, 20);                              // JSR ($00FAC4).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (N()) goto loc_0848F4;                         // BMI.S loc_0848F4
    RTS();                                                       // RTS
loc_0848F4:
    add_w_m(D1, A0 + OBJ_X);                        charge(16);  // ADD.W D1,$10(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
}
uint32_t func_0848E8(uint32_t) { return wall_right(0x0848E8); }
uint32_t func_0848F4(uint32_t) { return wall_right(0x0848F4); }

// Wall on the left of the point x + D3: inside it, move right by the overlap and jump to
// the callback (0x08490A).
static uint32_t wall_left(uint32_t entry) {
    switch (entry) {
    case 0x08490A: goto loc_08490A;
    }
loc_0848FE:
    JSR(0x084904, func_00FE3C, 20);                              // JSR ($00FE3C).l
    tst_w(D1);                                      charge(4);   // TST.W D1
    charge(8); if (N()) goto loc_08490A;                         // BMI.S loc_08490A
    RTS();                                                       // RTS
loc_08490A:
    sub_w_m(D1, A0 + OBJ_X);                        charge(16);  // SUB.W D1,$10(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
}
uint32_t func_0848FE(uint32_t) { return wall_left(0x0848FE); }
uint32_t func_08490A(uint32_t) { return wall_left(0x08490A); }
