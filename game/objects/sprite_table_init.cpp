// Sprite table initialisation: every game mode with objects calls it before its first frame.
// Each table of 80 entries is chained (entry i links to i + 1, the last to 0) and parked at
// y 0; in split screen the four tables are chained and the two top-screen tables get two
// fixed leading sprites, which the split-screen builder never overwrites.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// Entry: clears the sprite-mask request and the split-screen buffer selector and ready flag,
// then prepares the single table or the four split-screen tables.
uint32_t func_01AA6E(uint32_t) {
    clr_w_m(SPRITE_MASK_REQUEST);                   charge(16);  // CLR.W ($EF3A).w
    clr_l_m(SPLIT_SPRITE_BANK);                     charge(24);  // CLR.L ($EF3C).w
    tst_w(read16(SPLIT_SCREEN));                    charge(12);  // TST.W ($FFE8).w
    charge(8); if (Z()) JMP(0x01AA9E);                           // BEQ.S $01AA9E
    movea_w(SPRITE_TABLE, A0);                      charge(8);   // LEA ($F800).w,A0
    BSR(0x01AA82, func_01AAA2, 18);                              // BSR.S $01AAA2
    BSR(0x01AA84, func_01AABC, 18);                              // BSR.S $01AABC
    movea_l(SPRITE_TABLE_2, A0);                    charge(12);  // LEA ($FF7880).l,A0
    BSR(0x01AA8C, func_01AAA2, 18);                              // BSR.S $01AAA2
    BSR(0x01AA8E, func_01AABC, 18);                              // BSR.S $01AABC
    movea_l(SPRITE_TABLE_LOWER, A0);                charge(12);  // LEA ($FF7B00).l,A0
    BSR(0x01AA96, func_01AAA2, 18);                              // BSR.S $01AAA2
    movea_l(SPRITE_TABLE_LOWER_2, A0);              charge(12);  // LEA ($FF7D80).l,A0
    charge(10); JMP(0x01AAA2);                                   // BRA.S $01AAA2
}

// Single screen: the one table at $FFF800.
uint32_t func_01AA9E(uint32_t) {
    movea_w(SPRITE_TABLE, A0);                      charge(8);   // LEA ($F800).w,A0
    FALL_THROUGH(0x01AAA2);
}

// Chains the 80 entries of the table at A0 and parks them at y 0; size, pattern and x
// stay. A0 ends 0x280 past the table.
uint32_t func_01AAA2(uint32_t) {
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    moveq(1, D1);                                   charge(4);   // MOVEQ #1,D1
    moveq(79, D7);                                  charge(4);   // MOVEQ #79,D7
entry:
    move_w_m(D0, A0);                               charge(8);   // MOVE.W D0,(A0)
    move_b_m(D1, A0 + 3);                           charge(12);  // MOVE.B D1,3(A0)
    add_w(1, D1);                                   charge(4);   // ADDQ.W #1,D1
    adda_w(8, A0);                                  charge(8);   // ADDQ.W #8,A0
    charge(10); if (dbra(D7)) goto entry;                        // DBF D7,entry
    move_b_m(D0, A0 - 5);                           charge(12);  // MOVE.B D0,-5(A0)
    RTS();                                                       // RTS
}

// The two fixed sprites at the head of the table just chained (A0 at its end).
uint32_t func_01AABC(uint32_t) {
    movea_l(A0 - 0x280, A0);                        charge(8);   // LEA -$280(A0),A0
    move_l_m(0x00EB0301, pi_l(A0));                 charge(20);  // MOVE.L #$00EB0301,(A0)+
    move_l_m(0x00000001, pi_l(A0));                 charge(20);  // MOVE.L #$00000001,(A0)+
    move_l_m(0x00EB0302, pi_l(A0));                 charge(20);  // MOVE.L #$00EB0302,(A0)+
    move_l_m(0x00000000, pi_l(A0));                 charge(20);  // MOVE.L #$00000000,(A0)+
    RTS();                                                       // RTS
}
