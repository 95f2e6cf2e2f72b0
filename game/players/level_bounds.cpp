// Level bounds of a player object (A0): the x it would reach with its x speed this frame
// must lie from 16 pixels right of camera_min_x to 296 right of camera_max_x (unsigned
// compare, so a predicted x below 0 stops at the right limit, as the game has it); out of
// range, the player is set exactly on the limit with x speed and ground speed 0. Then,
// unless fall_death_off is set, a player below camera_max_y + 224 (at or above
// camera_min_y under reversed gravity) is killed; the kill returns to this routine's
// caller and does nothing in the edit mode.
#include "game/level/ram.h"
#include "game/players/ram.h"
#include "runtime/translated.h"

static uint32_t level_bounds(uint32_t entry) {
    switch (entry) {
    case 0x011706: goto loc_011706;
    case 0x011720: goto loc_011720;
    case 0x011722: goto loc_011722;
    case 0x01172C: goto loc_01172C;
    case 0x011732: goto loc_011732;
    }
loc_0116DE:
    move_l(read32(A0 + OBJ_X), D1);                 charge(16);  // MOVE.L $10(A0),D1
    move_w(read16(A0 + OBJ_XVEL), D0);              charge(12);  // MOVE.W $18(A0),D0
    ext_l(D0);                                      charge(4);   // EXT.L D0
    asl_l(8, D0);                                   charge(24);  // ASL.L #8,D0
    add_l(D0, D1);                                  charge(8);   // ADD.L D0,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w(read16(CAMERA_MIN_X), D0);               charge(12);  // MOVE.W ($EE14).w,D0
    add_w(0x10, D0);                                charge(8);   // ADDI.W #$10,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(10); if (cc_hi()) goto loc_011732;                    // BHI.S loc_011732
    move_w(read16(CAMERA_MAX_X), D0);               charge(12);  // MOVE.W ($EE16).w,D0
    add_w(0x128, D0);                               charge(8);   // ADDI.W #$128,D0
    cmp_w(D1, D0);                                  charge(4);   // CMP.W D1,D0
    charge(8); if (C()) goto loc_011732;                         // BCS.S loc_011732
loc_011706:
    tst_b(read8(FALL_DEATH_OFF));                   charge(12);  // TST.B ($F665).w
    charge(10); if (!Z()) goto loc_011720;                       // BNE.S loc_011720
    tst_b(read8(REVERSE_GRAVITY));                  charge(12);  // TST.B ($F7C6).w
    charge(10); if (!Z()) goto loc_011722;                       // BNE.S loc_011722
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
    add_w(0xE0, D0);                                charge(8);   // ADDI.W #$E0,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_lt()) goto loc_01172C;                     // BLT.S loc_01172C
loc_011720:
    RTS();                                                       // RTS
loc_011722:
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    cmp_w(read16(A0 + OBJ_Y), D0);                  charge(12);  // CMP.W $14(A0),D0
    charge(8); if (cc_lt()) goto loc_011720;                     // BLT.S loc_011720
loc_01172C:
    charge(12); JMP(0x010366);                                   // JMP ($010366).l
loc_011732:
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w_m(0, A0 + OBJ_X + 2);                    charge(16);  // MOVE.W #0,$12(A0)
    move_w_m(0, A0 + OBJ_XVEL);                     charge(16);  // MOVE.W #0,$18(A0)
    move_w_m(0, A0 + OBJ_GROUND_VEL);               charge(16);  // MOVE.W #0,$1C(A0)
    charge(10); goto loc_011706;                                 // BRA.S loc_011706
}
uint32_t func_0116DE(uint32_t) { return level_bounds(0x0116DE); }
uint32_t func_011706(uint32_t) { return level_bounds(0x011706); }
uint32_t func_011720(uint32_t) { return level_bounds(0x011720); }
uint32_t func_011722(uint32_t) { return level_bounds(0x011722); }
uint32_t func_01172C(uint32_t) { return level_bounds(0x01172C); }
uint32_t func_011732(uint32_t) { return level_bounds(0x011732); }
