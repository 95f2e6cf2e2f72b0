// Continuations: routines that turn the code after their call into the calling object's
// routine for later frames, by storing the call's return address as its code pointer (or
// callback). An object routine can so wait at one point until something holds and then go
// on after the call. Every such return address is a routine of its own in the dispatch
// table (the object run calls code pointers by address); the ones inside their calling
// routines are listed in game/objects/continuations.h.
//
// Two of them end the caller's frame by dropping its return address (the park and the
// camera trigger outside its box): they go through the runtime's counted unwind, so the
// calling routine returns at once after the call, without running the code after it and
// without taking its own return address off the stack a second time.
#include "game/objects/ram.h"
#include "runtime/translated.h"

namespace {
constexpr uint32_t OBJ_CAMERA_BITS = 0x27;             // byte: bit 7 camera below the y mark, bit 6 right of the x mark
constexpr uint32_t PARKED_MAPPINGS = 0x085B08;         // ROM: the mappings a parked object is shown with
}  // namespace

// Copy the parent's drawing priority: the high-priority bit of art_tile and the priority
// word. A1 = the parent. Piece: 0x085A72 the priority word.
static uint32_t copy_parent_priority(uint32_t entry) {
    switch (entry) {
    case 0x085A72: goto loc_085A72;
    }
loc_085A5A:
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    bclr_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BCLR #7,$A(A0)
    btst_m(7, A1 + OBJ_ART_TILE);                   charge(16);  // BTST #7,$A(A1)
    charge(8); if (Z()) goto loc_085A72;                         // BEQ.S loc_085A72
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
loc_085A72:
    move_w_m(read16(A1 + OBJ_PRIORITY), A0 + OBJ_PRIORITY); charge(20); // MOVE.W 8(A1),8(A0)
    RTS();                                                       // RTS
}
uint32_t func_085A5A(uint32_t) { return copy_parent_priority(0x085A5A); }
uint32_t func_085A72(uint32_t) { return copy_parent_priority(0x085A72); }

// One-time priority check: once the parent has the high-priority bit, the object takes it
// too and the code after the call becomes its routine (the return address is read, not
// removed, so the caller goes on in this frame). A1 = the parent. Piece: 0x085A8E the
// return.
static uint32_t priority_check_once(uint32_t entry) {
    switch (entry) {
    case 0x085A8E: goto loc_085A8E;
    }
loc_085A7A:
    movea_w(read16(A0 + OBJ_PARENT), A1);           charge(12);  // MOVEA.W $46(A0),A1
    btst_m(7, A1 + OBJ_ART_TILE);                   charge(16);  // BTST #7,$A(A1)
    charge(8); if (Z()) goto loc_085A8E;                         // BEQ.S loc_085A8E
    bset_m(7, A0 + OBJ_ART_TILE);                   charge(20);  // BSET #7,$A(A0)
    move_l_m(read32(A7), A0);                       charge(20);  // MOVE.L (A7),(A0)
loc_085A8E:
    RTS();                                                       // RTS
}
uint32_t func_085A7A(uint32_t) { return priority_check_once(0x085A7A); }
uint32_t func_085A8E(uint32_t) { return priority_check_once(0x085A8E); }

// Park until seen: the object is shown with the fixed parked mappings, 0x20 by 0x20, and
// the code after the call is kept in its callback; its return address is dropped, so the
// caller's frame ends here. Each frame (0x085AD2) the parked object is displayed while
// its column lies in the x window; once the sprite builder has seen it on screen
// (0x085B02) the callback becomes its routine from the next frame on; out of the window
// (0x085AF0) its respawn entry is released and it is deleted (0x085AFC).
static uint32_t park_until_seen(uint32_t entry) {
    switch (entry) {
    case 0x085AD2: goto loc_085AD2;
    case 0x085AF0: goto loc_085AF0;
    case 0x085AFC: goto loc_085AFC;
    case 0x085B02: goto loc_085B02;
    }
loc_085AAE:
    move_l_m(PARKED_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$085B08,$C(A0)
    bset_m(2, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #2,4(A0)
    move_b_m(0x20, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$20,7(A0)
    move_b_m(0x20, A0 + OBJ_HEIGHT_PIXELS);         charge(16);  // MOVE.B #$20,6(A0)
    move_l_m(read32(pi_l(A7)), A0 + OBJ_CALLBACK); discard_return(); charge(24); // MOVE.L (A7)+,$34(A0)
    move_l_m(0x085AD2, A0);                         charge(20);  // MOVE.L #$085AD2,(A0)
loc_085AD2:
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(8); if (N()) goto loc_085B02;                         // BMI.S loc_085B02
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    and_w(0xFF80, D0);                              charge(8);   // ANDI.W #$FF80,D0
    sub_w(read16(CAMERA_X_COARSE), D0);             charge(12);  // SUB.W ($F7DA).w,D0
    cmp_w(0x0280, D0);                              charge(8);   // CMPI.W #$280,D0
    charge(10); if (cc_hi()) goto loc_085AF0;                    // BHI.S loc_085AF0
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_085AF0:
    move_w(read16(A0 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A0),D0
    charge(8); if (Z()) goto loc_085AFC;                         // BEQ.S loc_085AFC
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_085AFC:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_085B02:
    move_l_m(read32(A0 + OBJ_CALLBACK), A0);        charge(24);  // MOVE.L $34(A0),(A0)
    RTS();                                                       // RTS
}
uint32_t func_085AAE(uint32_t) { return park_until_seen(0x085AAE); }
uint32_t func_085AD2(uint32_t) { return park_until_seen(0x085AD2); }
uint32_t func_085AF0(uint32_t) { return park_until_seen(0x085AF0); }
uint32_t func_085AFC(uint32_t) { return park_until_seen(0x085AFC); }
uint32_t func_085B02(uint32_t) { return park_until_seen(0x085B02); }

// Camera trigger with the box record at A1 (y from, y to, x from, x to, y mark, a word not
// read, x mark; inclusive, unsigned). Camera inside the box: +$27 bit 7 = camera y above
// the y mark, bit 6 (0x085C5E) = camera x above the x mark, and the code after the call
// becomes the object's routine (0x085C70) while the caller goes on in this frame; D0 =
// camera y, D1 = camera x, A1 = record + 8. Outside (0x085C74): the object is deleted when
// out of the despawn window, and the caller's return address is dropped, ending its
// frame; its code pointer stays, so it runs from its start again next frame.
static uint32_t camera_trigger(uint32_t entry) {
    switch (entry) {
    case 0x085C5E: goto loc_085C5E;
    case 0x085C70: goto loc_085C70;
    case 0x085C74: goto loc_085C74;
    }
loc_085C36:
    move_w(read16(CAMERA_Y), D0);                   charge(12);  // MOVE.W ($EE7C).w,D0
    cmp_w(read16(pi_w(A1)), D0);                    charge(8);   // CMP.W (A1)+,D0
    charge(8); if (C()) goto loc_085C74;                         // BCS.S loc_085C74
    cmp_w(read16(pi_w(A1)), D0);                    charge(8);   // CMP.W (A1)+,D0
    charge(10); if (cc_hi()) goto loc_085C74;                    // BHI.S loc_085C74
    move_w(read16(CAMERA_X), D1);                   charge(12);  // MOVE.W ($EE78).w,D1
    cmp_w(read16(pi_w(A1)), D1);                    charge(8);   // CMP.W (A1)+,D1
    charge(8); if (C()) goto loc_085C74;                         // BCS.S loc_085C74
    cmp_w(read16(pi_w(A1)), D1);                    charge(8);   // CMP.W (A1)+,D1
    charge(10); if (cc_hi()) goto loc_085C74;                    // BHI.S loc_085C74
    bclr_m(7, A0 + OBJ_CAMERA_BITS);                charge(20);  // BCLR #7,$27(A0)
    cmp_w(read16(A1), D0);                          charge(8);   // CMP.W (A1),D0
    charge(8); if (cc_ls()) goto loc_085C5E;                     // BLS.S loc_085C5E
    bset_m(7, A0 + OBJ_CAMERA_BITS);                charge(20);  // BSET #7,$27(A0)
loc_085C5E:
    bclr_m(6, A0 + OBJ_CAMERA_BITS);                charge(20);  // BCLR #6,$27(A0)
    cmp_w(read16(A1 + 4), D1);                      charge(12);  // CMP.W 4(A1),D1
    charge(8); if (cc_ls()) goto loc_085C70;                     // BLS.S loc_085C70
    bset_m(6, A0 + OBJ_CAMERA_BITS);                charge(20);  // BSET #6,$27(A0)
loc_085C70:
    move_l_m(read32(A7), A0);                       charge(20);  // MOVE.L (A7),(A0)
    RTS();                                                       // RTS
loc_085C74:
    JSR(0x085C7A, func_01B5D4, 20);                              // JSR ($01B5D4).l
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    RTS();                                                       // RTS
}
uint32_t func_085C36(uint32_t) { return camera_trigger(0x085C36); }
uint32_t func_085C5E(uint32_t) { return camera_trigger(0x085C5E); }
uint32_t func_085C70(uint32_t) { return camera_trigger(0x085C70); }
uint32_t func_085C74(uint32_t) { return camera_trigger(0x085C74); }
