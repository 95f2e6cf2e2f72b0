// Slot 2 of the countdown screen: the runner, which waits at the left and on Start runs
// right, starting the lead figure's second layout once past x 0x120; or, in player mode 3,
// the single figure, which on Start sends the flying object across the screen (slot 16),
// waits 48 frames, runs off as the runner and ends the screen itself.
#include "game/screens/countdown/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t FIGURE_MAPPINGS = 0x05CC4A;        // the screen's own figure images
static constexpr uint32_t RUNNER_MAPPINGS = 0x14A8D6;
static constexpr uint32_t RUNNER_ROUTINES = 0x05C8E2;        // word offsets by routine
static constexpr uint32_t RUNNER_SCRIPT = 0x05CBB4;
static constexpr uint32_t SINGLE_FIGURE_SCRIPT = 0x05CBC0;
static constexpr uint32_t FLYING_OBJECT_RECORD = 0x0919A6;   // 12-byte set-up record
static constexpr uint32_t FLYING_OBJECT_CHILDREN = 0x0919D0;
static constexpr uint32_t FLYING_OBJECT_ART = 0x17B17E;      // module-compressed, to VRAM 0xA000
static constexpr uint32_t FLYING_OBJECT_SLOT = OBJECT_SLOTS + 16 * OBJECT_SLOT_SIZE;

// Slot 2's start (0x05C838) chooses the role; the single figure (0x05C854, 0x05C85A)
// waits (0x05C88C), delays after Start (0x05C8AC) with its idle script (0x05C8B8); the
// runner's dispatcher (0x05C8C8) with its art upload, set-up (0x05C8EA), wait (0x05C91E,
// 0x05C92C), run (0x05C932, 0x05C94C) and the edge (0x05C95C, return 0x05C970).
static uint32_t runner_figure(uint32_t entry) {
    switch (entry) {
    case 0x05C854: goto loc_05C854;
    case 0x05C85A: goto loc_05C85A;
    case 0x05C88C: goto loc_05C88C;
    case 0x05C8AC: goto loc_05C8AC;
    case 0x05C8B8: goto loc_05C8B8;
    case 0x05C8C8: goto loc_05C8C8;
    case 0x05C8EA: goto loc_05C8EA;
    case 0x05C91E: goto loc_05C91E;
    case 0x05C92C: goto loc_05C92C;
    case 0x05C932: goto loc_05C932;
    case 0x05C94C: goto loc_05C94C;
    case 0x05C95C: goto loc_05C95C;
    case 0x05C970: goto loc_05C970;
    }
loc_05C838:
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(8); if (Z()) goto loc_05C854;                         // BEQ.S loc_05C854
    move_l_m(0x05C8C8, A0);                         charge(20);  // MOVE.L #$05C8C8,(A0)
    move_w_m(0x40, A0 + OBJ_X);                     charge(16);  // MOVE.W #$40,$10(A0)
    move_w_m(0x120, A0 + OBJ_Y);                    charge(16);  // MOVE.W #$120,$14(A0)
    charge(10); goto loc_05C8C8;                                 // BRA.S loc_05C8C8
loc_05C854:
    move_l_m(0x05C85A, A0);                         charge(20);  // MOVE.L #$05C85A,(A0)
loc_05C85A:
    move_l_m(FIGURE_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$05CC4A,$C(A0)
    move_w_m(0x608C, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$608C,$A(A0)
    move_w_m(0x200, A0 + OBJ_PRIORITY);             charge(16);  // MOVE.W #$200,8(A0)
    move_b_m(16, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #16,7(A0)
    move_b_m(24, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #24,6(A0)
    move_w_m(0x11C, A0 + OBJ_X);                    charge(16);  // MOVE.W #$11C,$10(A0)
    move_w_m(0x120, A0 + OBJ_Y);                    charge(16);  // MOVE.W #$120,$14(A0)
    move_l_m(0x05C88C, A0);                         charge(20);  // MOVE.L #$05C88C,(A0)
loc_05C88C:
    // The delay is reloaded every frame until Start.
    move_w_m(0x2F, A0 + OBJ_TIMER);                 charge(16);  // MOVE.W #$2F,$2E(A0)
    movea_w(read16(EVENT_OBJECT_SLOT), A1);         charge(12);  // MOVEA.W ($FAA4).w,A1
    btst_m(3, A1 + OBJ_COUNTDOWN_FLAGS);            charge(16);  // BTST #3,$38(A1)
    charge(8); if (Z()) goto loc_05C8AC;                         // BEQ.S loc_05C8AC
    move_l_m(0x05C8AC, A0);                         charge(20);  // MOVE.L #$05C8AC,(A0)
    move_l_m(0x05C972, FLYING_OBJECT_SLOT);         charge(24);  // MOVE.L #$05C972,($B4A0).w
loc_05C8AC:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!N()) goto loc_05C8B8;                       // BPL.S loc_05C8B8
    move_l_m(0x05C8C8, A0);                         charge(20);  // MOVE.L #$05C8C8,(A0)
loc_05C8B8:
    movea_l(SINGLE_FIGURE_SCRIPT, A1);              charge(8);   // LEA $05CBC0(PC),A1
    JSR(0x05C8C2, func_084404, 20);                              // JSR ($084404).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_05C8C8:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    move_w(read16(RUNNER_ROUTINES + sext_w(D0)), D1); charge(14); // MOVE.W $05C8E2(PC,D0.W),D1
    JSR_ADDR(0x05C8D6, RUNNER_ROUTINES + sext_w(D1), 22);        // JSR $05C8E2(PC,D1.W)
    JSR_ADDR(0x05C8DC, 0x0661E0, 20);                            // JSR ($0661E0).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
loc_05C8EA:
    add_b_m(2, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #2,5(A0)
    move_l_m(RUNNER_MAPPINGS, A0 + OBJ_MAPPINGS);   charge(24);  // MOVE.L #$14A8D6,$C(A0)
    move_w_m(0x64DA, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$64DA,$A(A0)
    move_w_m(0x80, A0 + OBJ_PRIORITY);              charge(16);  // MOVE.W #$80,8(A0)
    move_b_m(32, A0 + OBJ_WIDTH_PIXELS);            charge(16);  // MOVE.B #32,7(A0)
    move_b_m(48, A0 + OBJ_HEIGHT_PIXELS);           charge(16);  // MOVE.B #48,6(A0)
    move_b_m(7, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #7,$22(A0)
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    RTS();                                                       // RTS
loc_05C91E:
    movea_w(read16(EVENT_OBJECT_SLOT), A1);         charge(12);  // MOVEA.W ($FAA4).w,A1
    btst_m(3, A1 + OBJ_COUNTDOWN_FLAGS);            charge(16);  // BTST #3,$38(A1)
    charge(10); if (!Z()) goto loc_05C92C;                       // BNE.S loc_05C92C
    RTS();                                                       // RTS
loc_05C92C:
    move_b_m(4, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #4,5(A0)
loc_05C932:
    move_w(read16(A0 + OBJ_X), D0);                 charge(12);  // MOVE.W $10(A0),D0
    add_w(6, D0);                                   charge(4);   // ADDQ.W #6,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    cmp_w(0x120, D0);                               charge(8);   // CMPI.W #$120,D0
    charge(8); if (C()) goto loc_05C94C;                         // BCS.S loc_05C94C
    movea_w(read16(EVENT_OBJECT_SLOT), A1);         charge(12);  // MOVEA.W ($FAA4).w,A1
    bset_m(2, A1 + OBJ_COUNTDOWN_FLAGS);            charge(20);  // BSET #2,$38(A1)
loc_05C94C:
    cmp_w(0x1E0, D0);                               charge(8);   // CMPI.W #$1E0,D0
    charge(10); if (!C()) goto loc_05C95C;                       // BCC.S loc_05C95C
    movea_l(RUNNER_SCRIPT, A1);                     charge(8);   // LEA $05CBB4(PC),A1
    charge(12); JMP(0x084512);                                   // JMP ($084512).l
loc_05C95C:
    move_b_m(6, A0 + OBJ_ROUTINE);                  charge(16);  // MOVE.B #6,5(A0)
    cmp_w(3, read16(PLAYER_MODE));                  charge(16);  // CMPI.W #3,($FF08).w
    charge(10); if (!Z()) goto loc_05C970;                       // BNE.S loc_05C970
    move_b_m(1, EVENT_STAGE);                       charge(16);  // MOVE.B #1,($FAA9).w
loc_05C970:
    RTS();                                                       // RTS
}

uint32_t func_05C838(uint32_t) { return runner_figure(0x05C838); }
uint32_t func_05C854(uint32_t) { return runner_figure(0x05C854); }
uint32_t func_05C85A(uint32_t) { return runner_figure(0x05C85A); }
uint32_t func_05C88C(uint32_t) { return runner_figure(0x05C88C); }
uint32_t func_05C8AC(uint32_t) { return runner_figure(0x05C8AC); }
uint32_t func_05C8B8(uint32_t) { return runner_figure(0x05C8B8); }
uint32_t func_05C8C8(uint32_t) { return runner_figure(0x05C8C8); }
uint32_t func_05C8EA(uint32_t) { return runner_figure(0x05C8EA); }
uint32_t func_05C91E(uint32_t) { return runner_figure(0x05C91E); }
uint32_t func_05C92C(uint32_t) { return runner_figure(0x05C92C); }
uint32_t func_05C932(uint32_t) { return runner_figure(0x05C932); }
uint32_t func_05C94C(uint32_t) { return runner_figure(0x05C94C); }
uint32_t func_05C95C(uint32_t) { return runner_figure(0x05C95C); }
uint32_t func_05C970(uint32_t) { return runner_figure(0x05C970); }

// The flying object (player mode 3): set up from its ROM record in screen coordinates,
// x-flipped, from (0x60, 0xF0) at 6 pixels a frame to the right, bobbing, with its
// children; its art is queued for VRAM 0xA000 (0x05C972). Each frame (0x05C9C4) it bobs,
// moves and alternates frames 1 and 3.
static uint32_t flying_object(uint32_t entry) {
    switch (entry) {
    case 0x05C9C4: goto loc_05C9C4;
    }
loc_05C972:
    movea_l(FLYING_OBJECT_RECORD, A1);              charge(12);  // LEA ($0919A6).l,A1
    JSR(0x05C97E, func_084038, 20);                              // JSR ($084038).l
    bclr_m(2, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #2,4(A0)
    bset_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A0)
    move_l_m(0x05C9C4, A0);                         charge(20);  // MOVE.L #$05C9C4,(A0)
    move_w_m(0x60, A0 + OBJ_X);                     charge(16);  // MOVE.W #$60,$10(A0)
    move_w_m(0xF0, A0 + OBJ_Y);                     charge(16);  // MOVE.W #$F0,$14(A0)
    move_w_m(0x600, A0 + OBJ_XVEL);                 charge(16);  // MOVE.W #$600,$18(A0)
    JSR_ADDR(0x05C9A8, 0x0685E2, 20);                            // JSR ($0685E2).l
    movea_l(FLYING_OBJECT_CHILDREN, A2);            charge(12);  // LEA ($0919D0).l,A2
    JSR(0x05C9B4, func_084060, 20);                              // JSR ($084060).l
    movea_l(FLYING_OBJECT_ART, A1);                 charge(12);  // LEA ($17B17E).l,A1
    move_w(0xA000, D2);                             charge(8);   // MOVE.W #$A000,D2
    charge(12); JMP(0x001AD2);                                   // JMP ($001AD2).l
loc_05C9C4:
    JSR(0x05C9CA, func_0847E6, 20);                              // JSR ($0847E6).l
    JSR(0x05C9D0, func_01AB52, 20);                              // JSR ($01AB52).l
    JSR_ADDR(0x05C9D6, 0x091988, 20);                            // JSR ($091988).l
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}

uint32_t func_05C972(uint32_t) { return flying_object(0x05C972); }
uint32_t func_05C9C4(uint32_t) { return flying_object(0x05C9C4); }
