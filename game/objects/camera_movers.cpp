// Camera-bound movers: objects that move one camera limit toward its goal a little faster
// every frame and delete themselves once the goal is reached. Zone events and bosses set
// the goal word and put one of these routines into a free slot. The long at +$30 is the
// speed (16.16 pixels per frame; whatever the creator left there, 0 in a cleared slot),
// raised each frame before the limit moves by its integer word. Changes D0 and D1.
#include "game/objects/ram.h"
#include "game/level/ram.h"
#include "runtime/translated.h"

// Right limit upward, 0x4000 more speed a frame; done at or above the goal (unsigned).
// Pieces: 0x084A6A the limit set to the goal, 0x084A70 the deletion.
static uint32_t raise_max_x(uint32_t entry) {
    switch (entry) {
    case 0x084A6A: goto loc_084A6A;
    case 0x084A70: goto loc_084A70;
    }
loc_084A48:
    move_w(read16(CAMERA_MAX_X), D0);               charge(12);  // MOVE.W ($EE16).w,D0
    move_l(read32(A0 + OBJ_SCRIPT_PTR), D1);        charge(16);  // MOVE.L $30(A0),D1
    add_l(0x4000, D1);                              charge(16);  // ADDI.L #$4000,D1
    move_l_m(D1, A0 + OBJ_SCRIPT_PTR);              charge(16);  // MOVE.L D1,$30(A0)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    cmp_w(read16(CAMERA_MAX_X_GOAL), D0);           charge(12);  // CMP.W ($FA92).w,D0
    charge(10); if (cc_cc()) goto loc_084A6A;                    // BCC.S loc_084A6A
    move_w_m(D0, CAMERA_MAX_X);                     charge(12);  // MOVE.W D0,($EE16).w
    RTS();                                                       // RTS
loc_084A6A:
    move_w_m(read16(CAMERA_MAX_X_GOAL), CAMERA_MAX_X); charge(20); // MOVE.W ($FA92).w,($EE16).w
loc_084A70:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_084A48(uint32_t) { return raise_max_x(0x084A48); }
uint32_t func_084A6A(uint32_t) { return raise_max_x(0x084A6A); }
uint32_t func_084A70(uint32_t) { return raise_max_x(0x084A70); }

// Left limit downward, 0x4000 more speed a frame; done at or below the goal (signed).
// Piece: 0x084A98 the ending.
static uint32_t lower_min_x(uint32_t entry) {
    switch (entry) {
    case 0x084A98: goto loc_084A98;
    }
loc_084A76:
    move_w(read16(CAMERA_MIN_X), D0);               charge(12);  // MOVE.W ($EE14).w,D0
    move_l(read32(A0 + OBJ_SCRIPT_PTR), D1);        charge(16);  // MOVE.L $30(A0),D1
    add_l(0x4000, D1);                              charge(16);  // ADDI.L #$4000,D1
    move_l_m(D1, A0 + OBJ_SCRIPT_PTR);              charge(16);  // MOVE.L D1,$30(A0)
    swap_words(D1);                                 charge(4);   // SWAP D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    cmp_w(read16(CAMERA_MIN_X_GOAL), D0);           charge(12);  // CMP.W ($FA94).w,D0
    charge(8); if (cc_le()) goto loc_084A98;                     // BLE.S loc_084A98
    move_w_m(D0, CAMERA_MIN_X);                     charge(12);  // MOVE.W D0,($EE14).w
    RTS();                                                       // RTS
loc_084A98:
    move_w_m(read16(CAMERA_MIN_X_GOAL), CAMERA_MIN_X); charge(20); // MOVE.W ($FA94).w,($EE14).w
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_084A76(uint32_t) { return lower_min_x(0x084A76); }
uint32_t func_084A98(uint32_t) { return lower_min_x(0x084A98); }

// Top limit upward on screen (downward in value), 0x4000 more speed a frame; done at or
// below the goal (signed). Piece: 0x084AC6 the ending.
static uint32_t lower_min_y(uint32_t entry) {
    switch (entry) {
    case 0x084AC6: goto loc_084AC6;
    }
loc_084AA4:
    move_w(read16(CAMERA_MIN_Y), D0);               charge(12);  // MOVE.W ($EE18).w,D0
    move_l(read32(A0 + OBJ_SCRIPT_PTR), D1);        charge(16);  // MOVE.L $30(A0),D1
    add_l(0x4000, D1);                              charge(16);  // ADDI.L #$4000,D1
    move_l_m(D1, A0 + OBJ_SCRIPT_PTR);              charge(16);  // MOVE.L D1,$30(A0)
    swap_words(D1);                                 charge(4);   // SWAP D1
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    cmp_w(read16(CAMERA_MIN_Y_GOAL), D0);           charge(12);  // CMP.W ($FA96).w,D0
    charge(8); if (cc_le()) goto loc_084AC6;                     // BLE.S loc_084AC6
    move_w_m(D0, CAMERA_MIN_Y);                     charge(12);  // MOVE.W D0,($EE18).w
    RTS();                                                       // RTS
loc_084AC6:
    move_w_m(read16(CAMERA_MIN_Y_GOAL), CAMERA_MIN_Y); charge(20); // MOVE.W ($FA96).w,($EE18).w
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_084AA4(uint32_t) { return lower_min_y(0x084AA4); }
uint32_t func_084AC6(uint32_t) { return lower_min_y(0x084AC6); }

// Bottom limit downward, 0x8000 more speed a frame; done only once above the goal
// (signed), so reaching the goal exactly runs one frame more. Piece: 0x084AF4 the ending.
static uint32_t raise_max_y(uint32_t entry) {
    switch (entry) {
    case 0x084AF4: goto loc_084AF4;
    }
loc_084AD2:
    move_w(read16(CAMERA_MAX_Y), D0);               charge(12);  // MOVE.W ($EE1A).w,D0
    move_l(read32(A0 + OBJ_SCRIPT_PTR), D1);        charge(16);  // MOVE.L $30(A0),D1
    add_l(0x8000, D1);                              charge(16);  // ADDI.L #$8000,D1
    move_l_m(D1, A0 + OBJ_SCRIPT_PTR);              charge(16);  // MOVE.L D1,$30(A0)
    swap_words(D1);                                 charge(4);   // SWAP D1
    add_w(D1, D0);                                  charge(4);   // ADD.W D1,D0
    cmp_w(read16(CAMERA_MAX_Y_GOAL), D0);           charge(12);  // CMP.W ($FA98).w,D0
    charge(10); if (cc_gt()) goto loc_084AF4;                    // BGT.S loc_084AF4
    move_w_m(D0, CAMERA_MAX_Y);                     charge(12);  // MOVE.W D0,($EE1A).w
    RTS();                                                       // RTS
loc_084AF4:
    move_w_m(read16(CAMERA_MAX_Y_GOAL), CAMERA_MAX_Y); charge(20); // MOVE.W ($FA98).w,($EE1A).w
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
}
uint32_t func_084AD2(uint32_t) { return raise_max_y(0x084AD2); }
uint32_t func_084AF4(uint32_t) { return raise_max_y(0x084AF4); }
