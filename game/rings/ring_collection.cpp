// Ring collection: a player's touch response lets it collect the rings of the ring manager's
// window that its box touches. A present ring (status 0) that is touched starts sparkling
// (status 0x0604), is counted (act_rings_left - 1, then the ring counter) and joins the
// sparkle list. With the ring-attraction bit the box is 128 pixels square and the first
// touched ring becomes a moving ring object instead (its layout status 0xFFFF), one a frame;
// when no object slot is free it is collected as usual.
#include <cstdio>

#include "game/objects/ram.h"
#include "game/players/ram.h"
#include "game/rings/ram.h"
#include "runtime/translated.h"

// The search for a free slot of the sparkle list looks at its 63 slots only. With all of
// them taken the ring, already counted, goes straight to gone (0xFFFF) without a sparkle,
// and the player's collection ends for this frame (logged once). Left alone, the search
// would write past the list into the palette buffers after it.
uint32_t g_ring_sparkle_list_full;

static bool sparkle_list_full(uint32_t next, uint32_t status) {
    if ((next & 0xFFFFFF) < RING_SPARKLE_LIST_END) return false;
    m68k_write16(status, 0xFFFF);
    if (g_ring_sparkle_list_full++ == 0)
        fprintf(stderr, "[GAME] ring sparkle list full: a collected ring goes straight to gone (status $%06X)\n",
                status & 0xFFFFFF);
    return true;
}

// A taken slot was passed: the search is a polling loop and lets the host run before it
// goes on.
static bool sparkle_slot_passed(void) {
    if (Z()) return false;
    glue_yield_for_interrupt_poll(0);
    return true;
}

// A0 = the player's slot. Changes D0-D6 and A1-A4.
static uint32_t collect_rings(uint32_t entry) {
    switch (entry) {
    case 0x00EA66: goto loc_00EA66;
    case 0x00EA8A: goto loc_00EA8A;
    case 0x00EAA0: goto loc_00EAA0;
    case 0x00EAA6: goto loc_00EAA6;
    case 0x00EAB8: goto loc_00EAB8;
    case 0x00EABE: goto loc_00EABE;
    case 0x00EAC6: goto loc_00EAC6;
    case 0x00EAD0: goto loc_00EAD0;
    case 0x00EADA: goto loc_00EADA;
    case 0x00EAE4: goto loc_00EAE4;
    case 0x00EAE6: goto loc_00EAE6;
    case 0x00EAF0: goto loc_00EAF0;
    case 0x00EB16: goto loc_00EB16;
    }
loc_00EA20:
    // Nothing while the hurt flash has 90 frames or more to go, or the window is empty.
    cmp_b(90, read8(A0 + OBJ_FLASH_TIMER));         charge(16);  // CMPI.B #90,$34(A0)
    charge(10); if (!C()) goto loc_00EAE4;                       // BCC.W loc_00EAE4
    movea_l(read32(RING_LAYOUT_LEFT), A1);          charge(16);  // MOVEA.L ($EE42).w,A1
    movea_l(read32(RING_LAYOUT_RIGHT), A2);         charge(16);  // MOVEA.L ($EE46).w,A2
    cmpa_l(A1, A2);                                 charge(6);   // CMPA.L A1,A2
    charge(12); if (Z()) goto loc_00EAE4;                        // BEQ.W loc_00EAE4
    movea_w(read16(RING_STATUS_LEFT), A4);          charge(12);  // MOVEA.W ($EE4A).w,A4
    btst_m(STATUS2_RING_ATTRACTION, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #5,$2B(A0)
    charge(8); if (Z()) goto loc_00EA66;                         // BEQ.S loc_00EA66
    // Attraction: the box reaches 64 pixels from the centre on every side.
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    sub_w(0x0040, D2);                              charge(8);   // SUBI.W #$40,D2
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    sub_w(0x0040, D3);                              charge(8);   // SUBI.W #$40,D3
    move_w(6, D1);                                  charge(8);   // MOVE.W #6,D1
    move_w(12, D6);                                 charge(8);   // MOVE.W #12,D6
    move_w(128, D4);                                charge(8);   // MOVE.W #128,D4
    move_w(128, D5);                                charge(8);   // MOVE.W #128,D5
    charge(10); goto loc_00EA8A;                                 // BRA.S loc_00EA8A
loc_00EA66:
    // The normal box: 16 pixels wide, y_radius - 3 above and below the centre.
    move_w(read16(A0 + OBJ_X), D2);                 charge(12);  // MOVE.W $10(A0),D2
    sub_w(8, D2);                                   charge(8);   // SUBI.W #8,D2
    moveq(0, D5);                                   charge(4);   // MOVEQ #0,D5
    move_b(read8(A0 + OBJ_Y_RADIUS), D5);           charge(12);  // MOVE.B $1E(A0),D5
    sub_b(3, D5);                                   charge(4);   // SUBQ.B #3,D5
    move_w(read16(A0 + OBJ_Y), D3);                 charge(12);  // MOVE.W $14(A0),D3
    sub_w(D5, D3);                                  charge(4);   // SUB.W D5,D3
    move_w(6, D1);                                  charge(8);   // MOVE.W #6,D1
    move_w(12, D6);                                 charge(8);   // MOVE.W #12,D6
    move_w(16, D4);                                 charge(8);   // MOVE.W #16,D4
    add_w(D5, D5);                                  charge(4);   // ADD.W D5,D5
loc_00EA8A:
    // Each present ring of the window: its 12-pixel box against the player's, both ends
    // included, in unsigned words.
    tst_w(read16(A4));                              charge(8);   // TST.W (A4)
    charge(10); if (!Z()) goto loc_00EADA;                       // BNE.W loc_00EADA
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    sub_w(D2, D0);                                  charge(4);   // SUB.W D2,D0
    charge(10); if (!C()) goto loc_00EAA0;                       // BCC.S loc_00EAA0
    add_w(D6, D0);                                  charge(4);   // ADD.W D6,D0
    charge(8); if (C()) goto loc_00EAA6;                         // BCS.S loc_00EAA6
    charge(10); goto loc_00EADA;                                 // BRA.W loc_00EADA
loc_00EAA0:
    cmp_w(D4, D0);                                  charge(4);   // CMP.W D4,D0
    charge(10); if (cc_hi()) goto loc_00EADA;                    // BHI.W loc_00EADA
loc_00EAA6:
    move_w(read16(A1 + 2), D0);                     charge(12);  // MOVE.W 2(A1),D0
    sub_w(D1, D0);                                  charge(4);   // SUB.W D1,D0
    sub_w(D3, D0);                                  charge(4);   // SUB.W D3,D0
    charge(10); if (!C()) goto loc_00EAB8;                       // BCC.S loc_00EAB8
    add_w(D6, D0);                                  charge(4);   // ADD.W D6,D0
    charge(8); if (C()) goto loc_00EABE;                         // BCS.S loc_00EABE
    charge(10); goto loc_00EADA;                                 // BRA.W loc_00EADA
loc_00EAB8:
    cmp_w(D5, D0);                                  charge(4);   // CMP.W D5,D0
    charge(10); if (cc_hi()) goto loc_00EADA;                    // BHI.W loc_00EADA
loc_00EABE:
    btst_m(STATUS2_RING_ATTRACTION, A0 + OBJ_STATUS_SECONDARY);  charge(16);  // BTST #5,$2B(A0)
    charge(10); if (!Z()) goto loc_00EAF0;                       // BNE.S loc_00EAF0
loc_00EAC6:
    // Collected: sparkle timer 6, frame 4; counted; onto the sparkle list.
    move_w_m(0x0604, A4);                           charge(12);  // MOVE.W #$604,(A4)
    JSR(0x00EACC, func_00EAE6, 18);                              // BSR.S $00EAE6
    movea_w(RING_SPARKLE_SLOTS, A3);                charge(8);   // LEA ($EF82).w,A3
loc_00EAD0:
    if (sparkle_list_full(A3, A4)) return 0;
    tst_w(read16(pi_w(A3)));                        charge(8);   // TST.W (A3)+
    charge(10); if (sparkle_slot_passed()) goto loc_00EAD0;      // BNE.S loc_00EAD0
    move_w_m(A4, pd_w(A3));                         charge(8);   // MOVE.W A4,-(A3)
    add_w_m(1, RING_SPARKLE_LIST);                  charge(16);  // ADDQ.W #1,($EF80).w
loc_00EADA:
    adda_w(4, A1);                                  charge(8);   // ADDQ.W #4,A1
    adda_w(2, A4);                                  charge(8);   // ADDQ.W #2,A4
    cmpa_l(A1, A2);                                 charge(6);   // CMPA.L A1,A2
    charge(10); if (!Z()) goto loc_00EA8A;                       // BNE.W loc_00EA8A
loc_00EAE4:
    RTS();                                                       // RTS
loc_00EAE6:
    // One ring fewer in the act; the ring counter returns to the caller.
    sub_w_m(1, ACT_RINGS_LEFT);                     charge(16);  // SUBQ.W #1,($FF04).w
    charge(12); JMP(0x01A596);                                   // JMP ($01A596).l
loc_00EAF0:
    // Attracted: a moving ring object starts from the ring's place and the layout ring is
    // gone; the rest of the window waits for the next frame.
    movea_l(A1, A3);                                charge(4);   // MOVEA.L A1,A3
    JSR(0x00EAF8, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_00EB16;                       // BNE.S loc_00EB16
    move_l_m(MOVING_RING_CODE, A1);                 charge(20);  // MOVE.L #$01A84E,(A1)
    move_w_m(read16(A3), A1 + OBJ_X);               charge(16);  // MOVE.W (A3),$10(A1)
    move_w_m(read16(A3 + 2), A1 + OBJ_Y);           charge(20);  // MOVE.W 2(A3),$14(A1)
    move_w_m(A4, A1 + OBJ_RING_STATUS_WORD);        charge(12);  // MOVE.W A4,$30(A1)
    move_w_m(0xFFFF, A4);                           charge(12);  // MOVE.W #-1,(A4)
    RTS();                                                       // RTS
loc_00EB16:
    // No free slot: collected as without attraction.
    movea_l(A3, A1);                                charge(4);   // MOVEA.L A3,A1
    charge(10); goto loc_00EAC6;                                 // BRA.S loc_00EAC6
}
uint32_t func_00EA20(uint32_t) { return collect_rings(0x00EA20); }
uint32_t func_00EA66(uint32_t) { return collect_rings(0x00EA66); }
uint32_t func_00EA8A(uint32_t) { return collect_rings(0x00EA8A); }
uint32_t func_00EAA0(uint32_t) { return collect_rings(0x00EAA0); }
uint32_t func_00EAA6(uint32_t) { return collect_rings(0x00EAA6); }
uint32_t func_00EAB8(uint32_t) { return collect_rings(0x00EAB8); }
uint32_t func_00EABE(uint32_t) { return collect_rings(0x00EABE); }
uint32_t func_00EAC6(uint32_t) { return collect_rings(0x00EAC6); }
uint32_t func_00EAD0(uint32_t) { return collect_rings(0x00EAD0); }
uint32_t func_00EADA(uint32_t) { return collect_rings(0x00EADA); }
uint32_t func_00EAE4(uint32_t) { return collect_rings(0x00EAE4); }
uint32_t func_00EAE6(uint32_t) { return collect_rings(0x00EAE6); }
uint32_t func_00EAF0(uint32_t) { return collect_rings(0x00EAF0); }
uint32_t func_00EB16(uint32_t) { return collect_rings(0x00EB16); }
