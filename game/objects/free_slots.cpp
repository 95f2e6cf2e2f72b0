// Free-slot searches and the respawn reset. A slot is free when its code pointer is 0;
// the searches hand out only the dynamic slots 4-93 and leave the slot they return as it
// is. They answer with Z set and A1 = the free slot, D0 = the number of slots after it up
// to slot 93 (the count a continuation through 0x01BAE2 takes: it subtracts 1 first and
// uses the rest as its decrement-and-branch count), or Z clear.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// ROM bytes: for a caller in slot k (4-93), at index ((93 - k) * 0x4A) >> 6, the number of
// slots after it up to slot 93 minus one, or a negative byte when there is none.
constexpr uint32_t FREE_SLOT_COUNT_TABLE = 0x01BB16;
constexpr uint32_t FREE_SLOT_TABLE_LAST = 103;         // the table's last index (0x01BB7D)

// The table index a caller at `a0` gives: (0xCAE2 - low word of A0) >> 6, as a word.
static uint32_t free_slot_index(uint32_t a0) { return ((0xCAE2 - (a0 & 0xFFFF)) & 0xFFFF) >> 6; }

// The search after the caller is defined for callers in slots 4-93. A caller in slots 0-3
// (indices 104-107) would take its count from the code behind the table, and one in slots
// 94-109 (indices from 1005) a count from far beyond it with 3 in the count's high byte,
// enough to run the search out of the slot table and out of work RAM. Here a caller in
// slots 0-3 searches the dynamic slots 4-93, as the search from slot 3 does, and any caller
// further out than the table reaches gets no slot (Z clear, N set, A1 = A0, nothing
// tested). These two give the start of the search and the count byte.
static uint32_t free_search_start(uint32_t a0) {
    uint32_t index = free_slot_index(a0);
    return index > FREE_SLOT_TABLE_LAST && index <= 107 ? abs_w(FIXED_SLOT_3) : a0;
}
static uint32_t free_slot_count(uint32_t d0) {
    uint32_t index = d0 & 0xFFFF;
    if (index <= FREE_SLOT_TABLE_LAST) return read8(FREE_SLOT_COUNT_TABLE + index);
    return index <= 107 ? 0x59 : 0xFF;
}

// Pieces: 0x01BAE2 continue after A1 with the count D0 left (loop 0x01BAE6, return
// 0x01BAF0); 0x01BAF2 first free slot of 4-93; 0x01BAFA first free slot after the caller
// A0 (loop 0x01BB0A, return 0x01BB14).
static uint32_t free_slot_search(uint32_t entry) {
    switch (entry) {
    case 0x01BAE6: goto loc_01BAE6;
    case 0x01BAF0: goto loc_01BAF0;
    case 0x01BAF2: goto loc_01BAF2;
    case 0x01BAFA: goto loc_01BAFA;
    case 0x01BB0A: goto loc_01BB0A;
    case 0x01BB14: goto loc_01BB14;
    }
loc_01BAE2:
    sub_w(1, D0);                                   charge(4);   // SUBQ.W #1,D0
    charge(8); if (N()) goto loc_01BAF0;                         // BMI.S loc_01BAF0
loc_01BAE6:
    movea_l(A1 + OBJECT_SLOT_SIZE, A1);             charge(8);   // LEA $4A(A1),A1
    tst_l(read32(A1));                              charge(12);  // TST.L (A1)
    charge(10); if (!cc_eq() && dbra(D0)) goto loc_01BAE6;       // DBEQ D0,loc_01BAE6
loc_01BAF0:
    RTS();                                                       // RTS
loc_01BAF2:
    movea_w(FIXED_SLOT_3, A1);                      charge(8);   // LEA ($B0DE).w,A1
    moveq(0x59, D0);                                charge(4);   // MOVEQ #$59,D0
    charge(10); goto loc_01BB0A;                                 // BRA.S loc_01BB0A
loc_01BAFA:
    movea_l(free_search_start(A0), A1);             charge(4);   // MOVEA.L A0,A1
    move_w(0xCAE2, D0);                             charge(8);   // MOVE.W #$CAE2,D0
    sub_w(A0, D0);                                  charge(4);   // SUB.W A0,D0
    lsr_w(6, D0);                                   charge(18);  // LSR.W #6,D0
    move_b(free_slot_count(D0), D0);                charge(14);  // MOVE.B $01BB16(PC,D0.W),D0
    charge(8); if (N()) goto loc_01BB14;                         // BMI.S loc_01BB14
loc_01BB0A:
    movea_l(A1 + OBJECT_SLOT_SIZE, A1);             charge(8);   // LEA $4A(A1),A1
    tst_l(read32(A1));                              charge(12);  // TST.L (A1)
    charge(10); if (!cc_eq() && dbra(D0)) goto loc_01BB0A;       // DBEQ D0,loc_01BB0A
loc_01BB14:
    RTS();                                                       // RTS
}
uint32_t func_01BAE2(uint32_t) { return free_slot_search(0x01BAE2); }
uint32_t func_01BAE6(uint32_t) { return free_slot_search(0x01BAE6); }
uint32_t func_01BAF0(uint32_t) { return free_slot_search(0x01BAF0); }
uint32_t func_01BAF2(uint32_t) { return free_slot_search(0x01BAF2); }
uint32_t func_01BAFA(uint32_t) { return free_slot_search(0x01BAFA); }
uint32_t func_01BB0A(uint32_t) { return free_slot_search(0x01BB0A); }
uint32_t func_01BB14(uint32_t) { return free_slot_search(0x01BB14); }

// The sparkle list holds 63 entries behind its count word, and the count is meant to be
// the number of nonzero entries. A larger count would walk the list past its end and
// finish words beyond it; the walk is held to the entries the list has: at most as many
// as its nonzero entries.
constexpr uint32_t RING_SPARKLE_ENTRIES = 63;
static uint32_t sparkles_to_finish(uint32_t count) {
    uint32_t live = 0;
    for (uint32_t i = 0; i < RING_SPARKLE_ENTRIES; i++)
        if (read16(RING_SPARKLE_LIST + 2 + 2 * i) != 0) live += 1;
    return count < live ? count : live;
}

// Respawn reset, before the level state is saved for a restart: the respawn bit of every
// live dynamic object with a respawn entry is cleared, so that its layout entry is created
// again, and the rings still sparkling are finished (status word 0xFFFF, entry cleared,
// count lowered). Pieces: 0x01BB84 one slot, 0x01BB98 slot count and the list's count,
// 0x01BBA6 the list walk, 0x01BBBC return.
static uint32_t respawn_reset(uint32_t entry) {
    switch (entry) {
    case 0x01BB84: goto loc_01BB84;
    case 0x01BB98: goto loc_01BB98;
    case 0x01BBA6: goto loc_01BBA6;
    case 0x01BBBC: goto loc_01BBBC;
    }
loc_01BB7E:
    movea_w(FIXED_SLOT_3, A1);                      charge(8);   // LEA ($B0DE).w,A1
    moveq(0x59, D1);                                charge(4);   // MOVEQ #$59,D1
loc_01BB84:
    movea_l(A1 + OBJECT_SLOT_SIZE, A1);             charge(8);   // LEA $4A(A1),A1
    tst_l(read32(A1));                              charge(12);  // TST.L (A1)
    charge(8); if (Z()) goto loc_01BB98;                         // BEQ.S loc_01BB98
    move_w(read16(A1 + OBJ_RESPAWN_ENTRY), D0);     charge(12);  // MOVE.W $48(A1),D0
    charge(8); if (Z()) goto loc_01BB98;                         // BEQ.S loc_01BB98
    movea_w(D0, A2);                                charge(4);   // MOVEA.W D0,A2
    bclr_m(7, A2);                                  charge(16);  // BCLR #7,(A2)
loc_01BB98:
    charge(10); if (dbra(D1)) goto loc_01BB84;                   // DBF D1,loc_01BB84
    movea_w(RING_SPARKLE_LIST, A2);                 charge(8);   // LEA ($EF80).w,A2
    move_w(sparkles_to_finish(read16(pi_w(A2))), D1); charge(8); // MOVE.W (A2)+,D1
    charge(8); if (Z()) goto loc_01BBBC;                         // BEQ.S loc_01BBBC
    sub_w(1, D1);                                   charge(4);   // SUBQ.W #1,D1
loc_01BBA6:
    move_w(read16(pi_w(A2)), D0);                   charge(8);   // MOVE.W (A2)+,D0
    charge(8); if (Z()) goto loc_01BBA6;                         // BEQ.S loc_01BBA6
    movea_w(D0, A1);                                charge(4);   // MOVEA.W D0,A1
    move_w_m(0xFFFF, A1);                           charge(12);  // MOVE.W #$FFFF,(A1)
    clr_w_m(A2 - 2);                                charge(16);  // CLR.W -2(A2)
    sub_w_m(1, RING_SPARKLE_LIST);                  charge(16);  // SUBQ.W #1,($EF80).w
    charge(10); if (dbra(D1)) goto loc_01BBA6;                   // DBF D1,loc_01BBA6
loc_01BBBC:
    RTS();                                                       // RTS
}
uint32_t func_01BB7E(uint32_t) { return respawn_reset(0x01BB7E); }
uint32_t func_01BB84(uint32_t) { return respawn_reset(0x01BB84); }
uint32_t func_01BB98(uint32_t) { return respawn_reset(0x01BB98); }
uint32_t func_01BBA6(uint32_t) { return respawn_reset(0x01BBA6); }
uint32_t func_01BBBC(uint32_t) { return respawn_reset(0x01BBBC); }
