// Object set-up from a ROM record: the first routine of nearly every object copies its
// drawing and touch attributes into its slot and steps on to its next routine. The record
// is read through A1: mappings (long), art_tile, priority (words), then width, height,
// first frame and collision flags (bytes); the later entries start further into the record
// for objects whose mappings or art are set another way. A1 ends just past the record.
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Entries: the whole record (0x084038), from art_tile (0x08403C), from priority
// (0x084040); the final return (0x08405E) is also the plain return that many framework
// routines jump to.
static uint32_t object_setup(uint32_t entry) {
    switch (entry) {
    case 0x08403C: goto loc_08403C;
    case 0x084040: goto loc_084040;
    case 0x08405E: goto loc_08405E;
    }
loc_084038:
    move_l_m(read32(pi_l(A1)), A0 + OBJ_MAPPINGS);  charge(24);  // MOVE.L (A1)+,$C(A0)
loc_08403C:
    move_w_m(read16(pi_w(A1)), A0 + OBJ_ART_TILE);  charge(16);  // MOVE.W (A1)+,$A(A0)
loc_084040:
    move_w_m(read16(pi_w(A1)), A0 + OBJ_PRIORITY);  charge(16);  // MOVE.W (A1)+,8(A0)
    move_b_m(read8(pi_b(A1)), A0 + OBJ_WIDTH_PIXELS); charge(16); // MOVE.B (A1)+,7(A0)
    move_b_m(read8(pi_b(A1)), A0 + OBJ_HEIGHT_PIXELS); charge(16); // MOVE.B (A1)+,6(A0)
    move_b_m(read8(pi_b(A1)), A0 + OBJ_MAPPING_FRAME); charge(16); // MOVE.B (A1)+,$22(A0)
    move_b_m(read8(pi_b(A1)), A0 + OBJ_COLLISION_FLAGS); charge(16); // MOVE.B (A1)+,$28(A0)
    bset_m(2, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #2,4(A0)
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
loc_08405E:
    RTS();                                                       // RTS
}
uint32_t func_084038(uint32_t) { return object_setup(0x084038); }
uint32_t func_08403C(uint32_t) { return object_setup(0x08403C); }
uint32_t func_084040(uint32_t) { return object_setup(0x084040); }
uint32_t func_08405E(uint32_t) { return object_setup(0x08405E); }
