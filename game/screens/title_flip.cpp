// The title picture sequence's flip in vertical blank: every fourth blank the picture
// loaded into the back name table comes to the front with its colours; after the sequence
// the full palette is refreshed and the planes keep their normal tables.
#include "game/screens/ram.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t TITLE_SEQUENCE_LENGTH = 12;

// Flip step: count the timer down, or flip and restart it at 3. Lines 0 and 1 of the
// target palette go to the working palette and the front table swaps; after the
// sequence all 64 colours, plane A at 0xC000 and plane B at 0xE000.
static uint32_t title_flip(uint32_t entry) {
    switch (entry) {
    case 0x004352: goto loc_004352;
    case 0x004376: goto loc_004376;
    case 0x00439A: goto loc_00439A;
    case 0x0043AC: goto loc_0043AC;
    case 0x0043B2: goto loc_0043B2;
    case 0x0043BC: goto loc_0043BC;
    }
loc_004352:
    tst_b(read8(TITLE_FLIP_TIMER));                 charge(16);  // TST.B ($FFFFBD).l
    charge(10); if (!Z()) goto loc_0043AC;                       // BNE.S loc_0043AC
    move_b_m(3, TITLE_FLIP_TIMER);                  charge(20);  // MOVE.B #3,($FFFFBD).l
    cmp_w(TITLE_SEQUENCE_LENGTH, read16(TITLE_SEQUENCE_INDEX)); charge(20); // CMPI.W #12,($FFFFBE).l
    charge(10); if (!C()) goto loc_0043B2;                       // BCC.S loc_0043B2
    movea_l(abs_w(PALETTE_TARGET), A0);             charge(8);   // LEA ($FC80).w,A0
    movea_l(abs_w(PALETTE), A1);                    charge(8);   // LEA ($FC00).w,A1
    moveq(15, D0);                                  charge(4);   // MOVEQ #15,D0
loc_004376:
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    charge(10); if (dbra(D0)) goto loc_004376;                   // DBF D0,loc_004376
    move_b(read8(TITLE_BACK_BUFFER), D0);           charge(12);  // MOVE.B ($FFBC).w,D0
    not_b(D0);                                      charge(4);   // NOT.B D0
    move_b_m(D0, TITLE_BACK_BUFFER);                charge(12);  // MOVE.B D0,($FFBC).w
    charge(8); if (Z()) goto loc_00439A;                         // BEQ.S loc_00439A
    move_w_m(0x8406, VDP_CTRL);                     charge(20);  // MOVE.W #$8406,($C00004).l
    move_w_m(0x8230, VDP_CTRL);                     charge(20);  // MOVE.W #$8230,($C00004).l
    RTS();                                                       // RTS
    // Back buffer now at 0xC000: both planes show the table at 0xE000.
loc_00439A:
    move_w_m(0x8407, VDP_CTRL);                     charge(20);  // MOVE.W #$8407,($C00004).l
    move_w_m(0x8238, VDP_CTRL);                     charge(20);  // MOVE.W #$8238,($C00004).l
    RTS();                                                       // RTS
loc_0043AC:
    sub_b_m(1, TITLE_FLIP_TIMER);                   charge(16);  // SUBQ.B #1,($FFBD).w
    RTS();                                                       // RTS
loc_0043B2:
    movea_l(abs_w(PALETTE_TARGET), A0);             charge(8);   // LEA ($FC80).w,A0
    movea_l(abs_w(PALETTE), A1);                    charge(8);   // LEA ($FC00).w,A1
    moveq(31, D0);                                  charge(4);   // MOVEQ #31,D0
loc_0043BC:
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    charge(10); if (dbra(D0)) goto loc_0043BC;                   // DBF D0,loc_0043BC
    move_w_m(0x8407, VDP_CTRL);                     charge(20);  // MOVE.W #$8407,($C00004).l
    move_w_m(0x8230, VDP_CTRL);                     charge(20);  // MOVE.W #$8230,($C00004).l
    RTS();                                                       // RTS
}
uint32_t func_004352(uint32_t) { return title_flip(0x004352); }
uint32_t func_004376(uint32_t) { return title_flip(0x004376); }
uint32_t func_00439A(uint32_t) { return title_flip(0x00439A); }
uint32_t func_0043AC(uint32_t) { return title_flip(0x0043AC); }
uint32_t func_0043B2(uint32_t) { return title_flip(0x0043B2); }
uint32_t func_0043BC(uint32_t) { return title_flip(0x0043BC); }
