// Vertical follow of one camera, once per camera and frame after the horizontal follow.
// In the air the camera keeps the player inside a 64-pixel window and catches up at 24
// pixels a frame; on the ground it holds the player at the offset D3, at 6 pixels a frame
// below a ground speed of 0x800 and 24 from there on, or creeps 2 pixels a frame while the
// offset is not the resting 0x60. Then the top and bottom bounds, the wrap of levels that
// wrap vertically, the camera y stored as a 16.16 long and the movement word.
//
// In: A0 the followed record, A1 the camera y long, A2 the bounds block (min y at +4, max
// y at +6), A4 the movement word, D3 the offset. D0 = the distance, D1 = the speed word,
// then the new camera y word with its fraction in the high half. Out: D4 = the stored
// camera y word.
#include "game/level/ram.h"
#include "runtime/translated.h"

// Pieces: 0x01C11E distance and wrap; 0x01C132 rolling; 0x01C13C offset; 0x01C146 in the
// air; 0x01C164 on the ground; 0x01C16E no move; 0x01C172, 0x01C186 ground speed classes;
// 0x01C19E slow, 0x01C1B0 fast; 0x01C1C2 bounds once after a limit moved; 0x01C1C8 exact
// move; 0x01C1D8 upward step; 0x01C1E2, 0x01C1F4 top check; 0x01C1FA downward step;
// 0x01C202, 0x01C216 bottom check; 0x01C21A store; 0x01C236 return.
static uint32_t vertical_follow(uint32_t entry) {
    switch (entry) {
    case 0x01C132: goto loc_01C132;
    case 0x01C13C: goto loc_01C13C;
    case 0x01C146: goto loc_01C146;
    case 0x01C164: goto loc_01C164;
    case 0x01C16E: goto loc_01C16E;
    case 0x01C172: goto loc_01C172;
    case 0x01C186: goto loc_01C186;
    case 0x01C19E: goto loc_01C19E;
    case 0x01C1B0: goto loc_01C1B0;
    case 0x01C1C2: goto loc_01C1C2;
    case 0x01C1C8: goto loc_01C1C8;
    case 0x01C1D8: goto loc_01C1D8;
    case 0x01C1E2: goto loc_01C1E2;
    case 0x01C1F4: goto loc_01C1F4;
    case 0x01C1FA: goto loc_01C1FA;
    case 0x01C202: goto loc_01C202;
    case 0x01C216: goto loc_01C216;
    case 0x01C21A: goto loc_01C21A;
    case 0x01C236: goto loc_01C236;
    }
loc_01C11E:
    move_w(read16(A0 + OBJ_Y), D0);                 charge(12);  // MOVE.W $14(A0),D0
    sub_w(read16(A1), D0);                          charge(8);   // SUB.W (A1),D0
    // A top bound of -0x100 marks a level that wraps vertically.
    cmp_w(0xFF00, read16(CAMERA_MIN_Y));            charge(16);  // CMPI.W #-$100,($EE18).w
    charge(10); if (!Z()) goto loc_01C132;                       // BNE.S loc_01C132
    move_w(read16(PLANE_A_Y_MASK), D1);             charge(12);  // MOVE.W ($EEAA).w,D1
    and_w(D1, D0);                                  charge(4);   // AND.W D1,D0
loc_01C132:
    btst_m(2, A0 + OBJ_STATUS);                     charge(16);  // BTST #2,$2A(A0)
    charge(8); if (Z()) goto loc_01C13C;                         // BEQ.S loc_01C13C
    sub_w(5, D0);                                   charge(4);   // SUBQ.W #5,D0
loc_01C13C:
    move_w(D3, D1);                                 charge(4);   // MOVE.W D3,D1
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_01C146;                         // BEQ.S loc_01C146
    lsr_w(1, D1);                                   charge(8);   // LSR.W #1,D1
loc_01C146:
    btst_m(1, A0 + OBJ_STATUS);                     charge(16);  // BTST #1,$2A(A0)
    charge(8); if (Z()) goto loc_01C164;                         // BEQ.S loc_01C164
    // In the air: the window from the offset - 0x20 to the offset + 0x1F.
    add_w(0x0020, D0);                              charge(8);   // ADDI.W #$20,D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(8); if (C()) goto loc_01C1B0;                         // BCS.S loc_01C1B0
    sub_w(0x0040, D0);                              charge(8);   // SUBI.W #$40,D0
    charge(10); if (!C()) goto loc_01C1B0;                       // BCC.S loc_01C1B0
    tst_b(read8(CAMERA_TRACK_STATE));               charge(12);  // TST.B ($EE32).w
    charge(10); if (!Z()) goto loc_01C1C2;                       // BNE.S loc_01C1C2
    charge(10); goto loc_01C16E;                                 // BRA.S loc_01C16E
loc_01C164:
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    charge(10); if (!Z()) goto loc_01C172;                       // BNE.S loc_01C172
    tst_b(read8(CAMERA_TRACK_STATE));               charge(12);  // TST.B ($EE32).w
    charge(10); if (!Z()) goto loc_01C1C2;                       // BNE.S loc_01C1C2
loc_01C16E:
    clr_w_m(A4);                                    charge(12);  // CLR.W (A4)
    RTS();                                                       // RTS
loc_01C172:
    cmp_w(0x0060, D3);                              charge(8);   // CMPI.W #$60,D3
    charge(10); if (!Z()) goto loc_01C19E;                       // BNE.S loc_01C19E
    tst_b(read8(CAMERA_AUX_FLAG));                  charge(12);  // TST.B ($EE39).w
    charge(10); if (!Z()) goto loc_01C1B0;                       // BNE.S loc_01C1B0
    move_w(read16(A0 + OBJ_GROUND_VEL), D1);        charge(12);  // MOVE.W $1C(A0),D1
    charge(10); if (!N()) goto loc_01C186;                       // BPL.S loc_01C186
    neg_w(D1);                                      charge(4);   // NEG.W D1
loc_01C186:
    cmp_w(0x0800, D1);                              charge(8);   // CMPI.W #$800,D1
    charge(10); if (!C()) goto loc_01C1B0;                       // BCC.S loc_01C1B0
    move_w(0x0600, D1);                             charge(8);   // MOVE.W #$600,D1
    cmp_w(6, D0);                                   charge(8);   // CMPI.W #6,D0
    charge(10); if (cc_gt()) goto loc_01C1FA;                    // BGT.S loc_01C1FA
    cmp_w(0xFFFA, D0);                              charge(8);   // CMPI.W #-6,D0
    charge(8); if (cc_lt()) goto loc_01C1D8;                     // BLT.S loc_01C1D8
    charge(10); goto loc_01C1C8;                                 // BRA.S loc_01C1C8
loc_01C19E:
    move_w(0x0200, D1);                             charge(8);   // MOVE.W #$200,D1
    cmp_w(2, D0);                                   charge(8);   // CMPI.W #2,D0
    charge(10); if (cc_gt()) goto loc_01C1FA;                    // BGT.S loc_01C1FA
    cmp_w(0xFFFE, D0);                              charge(8);   // CMPI.W #-2,D0
    charge(8); if (cc_lt()) goto loc_01C1D8;                     // BLT.S loc_01C1D8
    charge(10); goto loc_01C1C8;                                 // BRA.S loc_01C1C8
loc_01C1B0:
    move_w(0x1800, D1);                             charge(8);   // MOVE.W #$1800,D1
    cmp_w(24, D0);                                  charge(8);   // CMPI.W #24,D0
    charge(10); if (cc_gt()) goto loc_01C1FA;                    // BGT.S loc_01C1FA
    cmp_w(0xFFE8, D0);                              charge(8);   // CMPI.W #-24,D0
    charge(8); if (cc_lt()) goto loc_01C1D8;                     // BLT.S loc_01C1D8
    charge(10); goto loc_01C1C8;                                 // BRA.S loc_01C1C8
loc_01C1C2:
    // A bound moved while the camera stands: apply the bounds once.
    clr_b_m(CAMERA_TRACK_STATE);                    charge(16);  // CLR.B ($EE32).w
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_01C1C8:
    move_w(read16(A1), D1);                         charge(8);   // MOVE.W (A1),D1
    add_w(D0, D1);                                  charge(4);   // ADD.W D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    clr_w(D1);                                      charge(4);   // CLR.W D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    tst_w(D0);                                      charge(4);   // TST.W D0
    charge(10); if (!N()) goto loc_01C202;                       // BPL.S loc_01C202
    charge(10); goto loc_01C1E2;                                 // BRA.S loc_01C1E2
loc_01C1D8:
    ext_l(D1);                                      charge(4);   // EXT.L D1
    asl_l(8, D1);                                   charge(24);  // ASL.L #8,D1
    neg_l(D1);                                      charge(6);   // NEG.L D1
    add_l(read32(A1), D1);                          charge(14);  // ADD.L (A1),D1
    swap_words(D1);                                 charge(4);   // SWAP D1
loc_01C1E2:
    cmp_w(read16(A2 + 4), D1);                      charge(12);  // CMP.W 4(A2),D1
    charge(10); if (cc_gt()) goto loc_01C21A;                    // BGT.S loc_01C21A
    cmp_w(0xFF00, D1);                              charge(8);   // CMPI.W #-$100,D1
    charge(10); if (cc_gt()) goto loc_01C1F4;                    // BGT.S loc_01C1F4
    // Above the top of a wrapping level: the camera wraps to the level's bottom.
    and_w(read16(PLANE_A_Y_MASK), D1);              charge(12);  // AND.W ($EEAA).w,D1
    charge(10); goto loc_01C21A;                                 // BRA.S loc_01C21A
loc_01C1F4:
    move_w(read16(A2 + 4), D1);                     charge(12);  // MOVE.W 4(A2),D1
    charge(10); goto loc_01C21A;                                 // BRA.S loc_01C21A
loc_01C1FA:
    ext_l(D1);                                      charge(4);   // EXT.L D1
    asl_l(8, D1);                                   charge(24);  // ASL.L #8,D1
    add_l(read32(A1), D1);                          charge(14);  // ADD.L (A1),D1
    swap_words(D1);                                 charge(4);   // SWAP D1
loc_01C202:
    cmp_w(read16(A2 + 6), D1);                      charge(12);  // CMP.W 6(A2),D1
    charge(8); if (cc_lt()) goto loc_01C21A;                     // BLT.S loc_01C21A
    // Past the bottom: the bound, or below the level's height the wrap to its top, with
    // the stored y moved by the same height so that the movement word stays true.
    move_w(read16(PLANE_A_Y_MASK), D0);             charge(12);  // MOVE.W ($EEAA).w,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    sub_w(D0, D1);                                  charge(4);   // SUB.W D0,D1
    charge(8); if (C()) goto loc_01C216;                         // BCS.S loc_01C216
    sub_w_m(D0, A1);                                charge(12);  // SUB.W D0,(A1)
    charge(10); goto loc_01C21A;                                 // BRA.S loc_01C21A
loc_01C216:
    move_w(read16(A2 + 6), D1);                     charge(12);  // MOVE.W 6(A2),D1
loc_01C21A:
    move_w(read16(A1), D4);                         charge(8);   // MOVE.W (A1),D4
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_l(D1, D0);                                 charge(4);   // MOVE.L D1,D0
    sub_l(read32(A1), D0);                          charge(14);  // SUB.L (A1),D0
    lsr_l(8, D0);                                   charge(24);  // LSR.L #8,D0
    move_w_m(D0, A4);                               charge(8);   // MOVE.W D0,(A4)
    move_l_m(D1, A1);                               charge(12);  // MOVE.L D1,(A1)
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) goto loc_01C236;                         // BEQ.S loc_01C236
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    and_w(read16(PLANE_A_Y_MASK), D0);              charge(12);  // AND.W ($EEAA).w,D0
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
loc_01C236:
    RTS();                                                       // RTS
}
uint32_t func_01C11E(uint32_t) { return vertical_follow(0x01C11E); }
uint32_t func_01C132(uint32_t) { return vertical_follow(0x01C132); }
uint32_t func_01C13C(uint32_t) { return vertical_follow(0x01C13C); }
uint32_t func_01C146(uint32_t) { return vertical_follow(0x01C146); }
uint32_t func_01C164(uint32_t) { return vertical_follow(0x01C164); }
uint32_t func_01C16E(uint32_t) { return vertical_follow(0x01C16E); }
uint32_t func_01C172(uint32_t) { return vertical_follow(0x01C172); }
uint32_t func_01C186(uint32_t) { return vertical_follow(0x01C186); }
uint32_t func_01C19E(uint32_t) { return vertical_follow(0x01C19E); }
uint32_t func_01C1B0(uint32_t) { return vertical_follow(0x01C1B0); }
uint32_t func_01C1C2(uint32_t) { return vertical_follow(0x01C1C2); }
uint32_t func_01C1C8(uint32_t) { return vertical_follow(0x01C1C8); }
uint32_t func_01C1D8(uint32_t) { return vertical_follow(0x01C1D8); }
uint32_t func_01C1E2(uint32_t) { return vertical_follow(0x01C1E2); }
uint32_t func_01C1F4(uint32_t) { return vertical_follow(0x01C1F4); }
uint32_t func_01C1FA(uint32_t) { return vertical_follow(0x01C1FA); }
uint32_t func_01C202(uint32_t) { return vertical_follow(0x01C202); }
uint32_t func_01C216(uint32_t) { return vertical_follow(0x01C216); }
uint32_t func_01C21A(uint32_t) { return vertical_follow(0x01C21A); }
uint32_t func_01C236(uint32_t) { return vertical_follow(0x01C236); }
