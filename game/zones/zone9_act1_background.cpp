// Zone 9 act 1 background: plane B at 1/8 of plane A's speed (taking the whole shake
// vertically) and cut into 13 bands that scroll from 4/32 to 13/32 of plane A's x, the
// slowest in the eighth band. The set-up repeats background row 0 below row 6 and, with
// the third player mode, changes one chunk of row 1.
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE9_ACT1_DRAW_BANDS_X = SCROLL_TABLE;         // 3 drawing bands {x, x drawn}
static constexpr uint32_t ZONE9_ACT1_BAND1_X = SCROLL_TABLE + 4;          // drawing band 1 follows plane_b_x
static constexpr uint32_t ZONE9_ACT1_BAND1_X_DRAWN = SCROLL_TABLE + 6;
static constexpr uint32_t ZONE9_ACT1_BAND2 = SCROLL_TABLE + 8;
static constexpr uint32_t ZONE9_ACT1_DEFORM = SCROLL_TABLE + 0x0C;        // 13 words, top band first
static constexpr uint32_t ZONE9_ACT1_DEFORM_MIDDLE = SCROLL_TABLE + 0x1C; // the ninth band
static constexpr uint32_t ZONE9_ACT1_BG_DRAW_BANDS = 0x056F68;            // ROM: heights of the 3 drawing bands
static constexpr uint32_t ZONE9_ACT1_BG_DEFORM_BANDS = 0x056F6E;          // ROM: heights of the 13 bands
static constexpr uint32_t ART_POSITIONS = EVENT_SCRATCH_N;                // 2 words: 3/32 and 1/16 of plane A's x

// Background initialisation: rows 7 to 31 show row 0's chunks, the third player mode's
// chunk in row 1, then plane B placed and drawn whole band by band, and the h-scroll.
static uint32_t bg_init(uint32_t entry) {
    switch (entry) {
    case 0x056B6C: goto loc_056B6C;
    case 0x056B88: goto loc_056B88;
    }
loc_056B64:
    move_w(read16(A3), D0);                         charge(8);   // MOVE.W (A3),D0
    move_w(0x1C, D1);                               charge(8);   // MOVE.W #$1C,D1
    moveq(24, D2);                                  charge(4);   // MOVEQ #24,D2
loc_056B6C:
    move_w_m(D0, A3 + sext_w(D1));                  charge(14);  // MOVE.W D0,0(A3,D1.W)
    add_w(4, D1);                                   charge(4);   // ADDQ.W #4,D1
    charge(10); if (dbra(D2)) goto loc_056B6C;                   // DBF D2,loc_056B6C
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_056B88;                       // BNE.S loc_056B88
    movea_w(read16(A3 + 4), A1);                    charge(12);  // MOVEA.W 4(A3),A1
    move_b_m(0xF6, A1 + 4);                         charge(16);  // MOVE.B #$F6,4(A1)
loc_056B88:
    BSR(0x056B8C, func_056D40, 18);                              // BSR.W $056D40
    BSR(0x056B90, func_04F2F6, 18);                              // BSR.W $04F2F6
    clr_l_m(ZONE9_ACT1_DRAW_BANDS_X);               charge(24);  // CLR.L ($A800).w
    move_w_m(D2, ZONE9_ACT1_BAND1_X_DRAWN);         charge(12);  // MOVE.W D2,($A806).w
    clr_l_m(ZONE9_ACT1_BAND2);                      charge(24);  // CLR.L ($A808).w
    movea_l(ZONE9_ACT1_BG_DRAW_BANDS, A4);          charge(12);  // LEA ($056F68).l,A4
    movea_w(ZONE9_ACT1_DRAW_BANDS_X, A5);           charge(8);   // LEA ($A800).w,A5
    BSR(0x056BAA, func_04ECEC, 18);                              // BSR.W $04ECEC
    movea_l(ZONE9_ACT1_BG_DEFORM_BANDS, A4);        charge(12);  // LEA ($056F6E).l,A4
    movea_w(ZONE9_ACT1_DEFORM, A5);                 charge(8);   // LEA ($A80C).w,A5
    charge(12); JMP(0x04F0CE);                                   // JMP ($04F0CE).l
}
uint32_t func_056B64(uint32_t) { return bg_init(0x056B64); }
uint32_t func_056B6C(uint32_t) { return bg_init(0x056B6C); }
uint32_t func_056B88(uint32_t) { return bg_init(0x056B88); }

// Parallax: plane B's position, the two positions the animated art follows, and the 13
// band values (eight from the middle upward, five from the middle downward). All values
// are multiples of 1/32 of plane A's x in 16.16, so the sums are exact and the results
// floored.
static uint32_t parallax(uint32_t entry) {
    switch (entry) {
    case 0x056D88: goto loc_056D88;
    case 0x056D9E: goto loc_056D9E;
    }
loc_056D40:
    move_w(read16(SCREEN_SHAKE_OFFSET), D1);        charge(12);  // MOVE.W ($EECE).w,D1
    move_w(read16(PLANE_A_Y), D0);                  charge(12);  // MOVE.W ($EE84).w,D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    asr_w(3, D0);                                   charge(12);  // ASR.W #3,D0
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    move_w_m(D0, PLANE_B_Y);                        charge(12);  // MOVE.W D0,($EE90).w
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    clr_w(D0);                                      charge(4);   // CLR.W D0
    asr_l(3, D0);                                   charge(14);  // ASR.L #3,D0
    move_l(D0, D1);                                 charge(4);   // MOVE.L D0,D1
    asr_l(2, D1);                                   charge(12);  // ASR.L #2,D1
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_w_m(D0, PLANE_B_X);                        charge(12);  // MOVE.W D0,($EE8C).w
    move_w_m(D0, ZONE9_ACT1_BAND1_X);               charge(12);  // MOVE.W D0,($A804).w
    swap_words(D0);                                 charge(4);   // SWAP D0
    move_l(D1, D2);                                 charge(4);   // MOVE.L D1,D2
    add_l(D2, D2);                                  charge(8);   // ADD.L D2,D2
    move_l(D2, D4);                                 charge(4);   // MOVE.L D2,D4
    add_l(D1, D4);                                  charge(8);   // ADD.L D1,D4
    swap_words(D2);                                 charge(4);   // SWAP D2
    move_w(D2, D4);                                 charge(4);   // MOVE.W D2,D4
    move_l_m(D4, ART_POSITIONS);                    charge(16);  // MOVE.L D4,($EEE2).w
    movea_l(ZONE9_ACT1_DEFORM_MIDDLE, A1);          charge(12);  // LEA ($FFA81C).l,A1
    move_l(D0, D2);                                 charge(4);   // MOVE.L D0,D2
    moveq(7, D3);                                   charge(4);   // MOVEQ #7,D3
    moveq(4, D4);                                   charge(4);   // MOVEQ #4,D4
loc_056D88:
    swap_words(D2);                                 charge(4);   // SWAP D2
    move_w_m(D2, pd_w(A1));                         charge(8);   // MOVE.W D2,-(A1)
    swap_words(D2);                                 charge(4);   // SWAP D2
    add_l(D1, D2);                                  charge(8);   // ADD.L D1,D2
    charge(10); if (dbra(D3)) goto loc_056D88;                   // DBF D3,loc_056D88
    movea_w(ZONE9_ACT1_DEFORM_MIDDLE, A1);          charge(8);   // LEA ($A81C).w,A1
    move_l(D0, D2);                                 charge(4);   // MOVE.L D0,D2
    add_l(D1, D2);                                  charge(8);   // ADD.L D1,D2
    add_l(D1, D1);                                  charge(8);   // ADD.L D1,D1
loc_056D9E:
    swap_words(D2);                                 charge(4);   // SWAP D2
    move_w_m(D2, pi_w(A1));                         charge(8);   // MOVE.W D2,(A1)+
    swap_words(D2);                                 charge(4);   // SWAP D2
    add_l(D1, D2);                                  charge(8);   // ADD.L D1,D2
    charge(10); if (dbra(D4)) goto loc_056D9E;                   // DBF D4,loc_056D9E
    RTS();                                                       // RTS
}
uint32_t func_056D40(uint32_t) { return parallax(0x056D40); }
uint32_t func_056D88(uint32_t) { return parallax(0x056D88); }
uint32_t func_056D9E(uint32_t) { return parallax(0x056D9E); }
