// The title picture sequence's flip in vertical blank: every fourth blank the picture
// loaded into the back name table comes to the front with its colours; after the sequence
// the full palette is refreshed and the planes keep their normal tables.
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t TITLE_SEQUENCE_LENGTH = 12;

// Flip step: count the timer down, or flip and restart it at 3.
uint32_t func_004352(uint32_t v) {
    tst_b(read8(TITLE_FLIP_TIMER));                 charge(12);  // TST.B ($FFBD).w
    charge(10); if (!Z()) JMP(0x0043AC);                         // BNE.S
    move_b_m(3, TITLE_FLIP_TIMER);                  charge(16);  // MOVE.B #3,($FFBD).w
    cmp_w(TITLE_SEQUENCE_LENGTH, read16(TITLE_SEQUENCE_INDEX)); charge(16); // CMPI.W #12,($FFBE).w
    charge(10); if (!C()) JMP(0x0043B2);                         // BCC.S
    movea_l(abs_w(PALETTE_TARGET), A1);             charge(8);   // LEA ($FC80).w,A1
    movea_l(abs_w(PALETTE), A2);                    charge(8);   // LEA ($FC00).w,A2
    moveq(15, D0);                                  charge(4);   // MOVEQ #15,D0
    JMP(0x004376);
}

// Lines 0 and 1 of the target palette to the working palette; swap the front table.
uint32_t func_004376(uint32_t v) {
copy:
    {
        uint32_t l = read32(A1); A1 += 4;
        write32(A2, l); A2 += 4; flags_move_l(l);   charge(20);  // MOVE.L (A1)+,(A2)+
    }
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0
    not_b_m(TITLE_BACK_BUFFER);                     charge(16);  // NOT.B ($FFBC).w
    charge(8); if (Z()) JMP(0x00439A);                           // BEQ.S
    write16(VDP_CTRL, 0x8406); flags_move_w(0x8406); charge(20); // MOVE.W #$8406,($C00004).l
    write16(VDP_CTRL, 0x8230); flags_move_w(0x8230); charge(20); // MOVE.W #$8230,($C00004).l
    RTS();
}

// Back buffer now at 0xC000: both planes show the table at 0xE000.
uint32_t func_00439A(uint32_t v) {
    write16(VDP_CTRL, 0x8407); flags_move_w(0x8407); charge(20); // MOVE.W #$8407,($C00004).l
    write16(VDP_CTRL, 0x8238); flags_move_w(0x8238); charge(20); // MOVE.W #$8238,($C00004).l
    RTS();
}

uint32_t func_0043AC(uint32_t v) {
    sub_b_m(1, TITLE_FLIP_TIMER);                   charge(16);  // SUBQ.B #1,($FFBD).w
    RTS();
}

// After the sequence: all 64 colours, plane A at 0xC000 and plane B at 0xE000.
uint32_t func_0043B2(uint32_t v) {
    movea_l(abs_w(PALETTE_TARGET), A1);             charge(8);   // LEA ($FC80).w,A1
    movea_l(abs_w(PALETTE), A2);                    charge(8);   // LEA ($FC00).w,A2
    moveq(31, D0);                                  charge(4);   // MOVEQ #31,D0
    JMP(0x0043BC);
}

uint32_t func_0043BC(uint32_t v) {
copy:
    {
        uint32_t l = read32(A1); A1 += 4;
        write32(A2, l); A2 += 4; flags_move_l(l);   charge(20);  // MOVE.L (A1)+,(A2)+
    }
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0
    write16(VDP_CTRL, 0x8407); flags_move_w(0x8407); charge(20); // MOVE.W #$8407,($C00004).l
    write16(VDP_CTRL, 0x8230); flags_move_w(0x8230); charge(20); // MOVE.W #$8230,($C00004).l
    RTS();
}
