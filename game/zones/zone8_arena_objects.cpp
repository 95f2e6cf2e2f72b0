// Zone 8 act 1 arena objects, created by the background events when the arena's plane B
// has been redrawn: the boss-start object (after the shake, 60 frames, then it opens the
// sliding panel and, once it is open, creates the zone 8 boss), the masking sprite that
// follows the camera, and the sliding panel that moves 88 pixels down or back up on each
// request in the panel word and switches the background chunk that shows it at rest.
#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "game/zones/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t ZONE8_ACT1_CHUNK_REQUEST = EVENT_SCRATCH_F;
static constexpr uint32_t ZONE8_ARENA_MAPPINGS = 0x05611E;      // ROM: mappings of both sprites
static constexpr uint32_t SHAKE_TABLE = 0x04F438;               // ROM: the continuous shake's bytes
static constexpr uint32_t ZONE8_BOSS_CODE = 0x076A12;
static constexpr uint32_t PANEL_BASE_X = 0x18;                  // word: rest position
static constexpr uint32_t PANEL_BASE_Y = 0x1A;
static constexpr uint32_t PANEL_OFFSET = 0x2E;                  // word: 0 closed to 88 open
static constexpr uint32_t SFX_PANEL = 0x8F;

// Boss-start object: its routine list, one branch per routine.
static uint32_t boss_start(uint32_t entry) {
    switch (entry) {
    case 0x055F5E: goto loc_055F5E;
    case 0x055F6E: goto loc_055F6E;
    case 0x055F7C: goto loc_055F7C;
    case 0x055F90: goto loc_055F90;
    case 0x055F96: goto loc_055F96;
    }
loc_055F48:
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ROUTINE), D0);            charge(12);  // MOVE.B 5(A0),D0
    charge(14); JMP(0x055F52 + sext_w(D0));                      // JMP $055F52(PC,D0.W)
loc_055F5E:
    tst_w(read16(SCREEN_SHAKE));                    charge(12);  // TST.W ($EECC).w
    charge(10); if (!Z()) goto loc_055F96;                       // BNE.S loc_055F96
    move_w_m(60, A0 + OBJ_TIMER);                   charge(16);  // MOVE.W #60,$2E(A0)
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
loc_055F6E:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!Z()) goto loc_055F96;                       // BNE.S loc_055F96
    scc_m(true, ZONE8_ACT1_PANEL_REQUEST);          charge(16);  // ST ($EED4).w
    add_b_m(4, A0 + OBJ_ROUTINE);                   charge(16);  // ADDQ.B #4,5(A0)
loc_055F7C:
    tst_w(read16(ZONE8_ACT1_PANEL_REQUEST));        charge(12);  // TST.W ($EED4).w
    charge(10); if (!Z()) goto loc_055F96;                       // BNE.S loc_055F96
    JSR(0x055F88, func_01BAF2, 20);                              // JSR ($01BAF2).l
    charge(10); if (!Z()) goto loc_055F90;                       // BNE.S loc_055F90
    move_l_m(ZONE8_BOSS_CODE, A1 + OBJ_CODE);       charge(20);  // MOVE.L #$076A12,(A1)
loc_055F90:
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_055F96:
    RTS();                                                       // RTS
}
uint32_t func_055F48(uint32_t) { return boss_start(0x055F48); }
uint32_t func_055F52(uint32_t) {
    charge(10); JMP(0x055F5E);                                   // BRA.W $055F5E
}
uint32_t func_055F56(uint32_t) {
    charge(10); JMP(0x055F6E);                                   // BRA.W $055F6E
}
uint32_t func_055F5A(uint32_t) {
    charge(10); JMP(0x055F7C);                                   // BRA.W $055F7C
}
uint32_t func_055F5E(uint32_t) { return boss_start(0x055F5E); }
uint32_t func_055F6E(uint32_t) { return boss_start(0x055F6E); }
uint32_t func_055F7C(uint32_t) { return boss_start(0x055F7C); }
uint32_t func_055F90(uint32_t) { return boss_start(0x055F90); }
uint32_t func_055F96(uint32_t) { return boss_start(0x055F96); }

// Masking sprite: set up once, then it follows the camera's x at y 0xA00 and asks the
// sprite builder for its masking pass every frame, until the act switch.
uint32_t func_055F98(uint32_t) {
    move_l_m(0x055FBE, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$055FBE,(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_b_m(0x24, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$24,7(A0)
    move_w_m(0x0200, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$200,8(A0)
    move_l_m(ZONE8_ARENA_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$05611E,$C(A0)
    move_w_m(0x0A00, A0 + OBJ_Y);                   charge(16);  // MOVE.W #$A00,$14(A0)
    FALL_THROUGH(0x055FBE);
}
static uint32_t masking_sprite(uint32_t entry) {
    switch (entry) {
    case 0x055FCA: goto loc_055FCA;
    }
loc_055FBE:
    tst_b(read8(ZONE_ACT_ACT));                     charge(12);  // TST.B ($FE11).w
    charge(8); if (Z()) goto loc_055FCA;                         // BEQ.S loc_055FCA
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_055FCA:
    move_w_m(read16(CAMERA_X), A0 + OBJ_X);         charge(20);  // MOVE.W ($EE78).w,$10(A0)
    scc_m(true, SPRITE_MASK_REQUEST);               charge(16);  // ST ($EF3A).w
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_055FBE(uint32_t) { return masking_sprite(0x055FBE); }
uint32_t func_055FCA(uint32_t) { return masking_sprite(0x055FCA); }

// Sliding panel: set up once at its rest position, closed.
uint32_t func_055FDA(uint32_t) {
    move_l_m(0x056012, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$056012,(A0)
    move_b_m(4, A0 + OBJ_RENDER_FLAGS);             charge(16);  // MOVE.B #4,4(A0)
    move_b_m(0x24, A0 + OBJ_WIDTH_PIXELS);          charge(16);  // MOVE.B #$24,7(A0)
    move_w_m(0x0380, A0 + OBJ_PRIORITY);            charge(16);  // MOVE.W #$380,8(A0)
    move_w_m(0xC029, A0 + OBJ_ART_TILE);            charge(16);  // MOVE.W #$C029,$A(A0)
    move_l_m(ZONE8_ARENA_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$05611E,$C(A0)
    move_w_m(0x439C, A0 + PANEL_BASE_X);            charge(16);  // MOVE.W #$439C,$18(A0)
    move_w_m(0x09D4, A0 + PANEL_BASE_Y);            charge(16);  // MOVE.W #$9D4,$1A(A0)
    move_b_m(1, A0 + OBJ_MAPPING_FRAME);            charge(16);  // MOVE.B #1,$22(A0)
    FALL_THROUGH(0x056012);
}

// Closed and hidden until a request; then the sound, the open chunk, and the opening.
static uint32_t panel_closed(uint32_t entry) {
    switch (entry) {
    case 0x056020: goto loc_056020;
    }
loc_056012:
    bclr_m(7, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #7,4(A0)
    tst_w(read16(ZONE8_ACT1_PANEL_REQUEST));        charge(12);  // TST.W ($EED4).w
    charge(10); if (!Z()) goto loc_056020;                       // BNE.S loc_056020
    RTS();                                                       // RTS
loc_056020:
    moveq(-0x71, D0);                               charge(4);   // MOVEQ #-$71,D0
    JSR(0x056028, func_001380, 20);                              // JSR ($001380).l
    move_w_m(0x00F6, ZONE8_ACT1_CHUNK_REQUEST);     charge(16);  // MOVE.W #$F6,($EED2).w
    move_l_m(0x056034, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$056034,(A0)
    FALL_THROUGH(0x056034);
}
uint32_t func_056012(uint32_t) { return panel_closed(0x056012); }
uint32_t func_056020(uint32_t) { return panel_closed(0x056020); }

// Opening: down until offset 88, shown in every frame of the move.
static uint32_t panel_opening(uint32_t entry) {
    switch (entry) {
    case 0x056050: goto loc_056050;
    }
loc_056034:
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    BSR(0x056038, func_0560A2, 18);                              // BSR.S $0560A2
    cmp_w(88, read16(A0 + PANEL_OFFSET));           charge(16);  // CMPI.W #88,$2E(A0)
    charge(8); if (C()) goto loc_056050;                         // BCS.S loc_056050
    move_w_m(88, A0 + PANEL_OFFSET);                charge(16);  // MOVE.W #88,$2E(A0)
    clr_w_m(ZONE8_ACT1_PANEL_REQUEST);              charge(16);  // CLR.W ($EED4).w
    move_l_m(0x056056, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$056056,(A0)
loc_056050:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_056034(uint32_t) { return panel_opening(0x056034); }
uint32_t func_056050(uint32_t) { return panel_opening(0x056050); }

// Open: deleted after the act switch; hidden until a request, then the sound and the
// closing.
static uint32_t panel_open(uint32_t entry) {
    switch (entry) {
    case 0x056062: goto loc_056062;
    case 0x056070: goto loc_056070;
    }
loc_056056:
    tst_b(read8(ZONE_ACT_ACT));                     charge(12);  // TST.B ($FE11).w
    charge(8); if (Z()) goto loc_056062;                         // BEQ.S loc_056062
    charge(12); JMP(0x01ABB6);                                   // JMP ($01ABB6).l
loc_056062:
    bclr_m(7, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #7,4(A0)
    tst_w(read16(ZONE8_ACT1_PANEL_REQUEST));        charge(12);  // TST.W ($EED4).w
    charge(10); if (!Z()) goto loc_056070;                       // BNE.S loc_056070
    RTS();                                                       // RTS
loc_056070:
    moveq(-0x71, D0);                               charge(4);   // MOVEQ #-$71,D0
    JSR(0x056078, func_001380, 20);                              // JSR ($001380).l
    move_l_m(0x05607E, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$05607E,(A0)
    FALL_THROUGH(0x05607E);
}
uint32_t func_056056(uint32_t) { return panel_open(0x056056); }
uint32_t func_056062(uint32_t) { return panel_open(0x056062); }
uint32_t func_056070(uint32_t) { return panel_open(0x056070); }

// Closing: up until the offset goes below 0; then the closed chunk and the closed rest.
static uint32_t panel_closing(uint32_t entry) {
    switch (entry) {
    case 0x05609C: goto loc_05609C;
    }
loc_05607E:
    moveq(-1, D0);                                  charge(4);   // MOVEQ #-1,D0
    BSR(0x056082, func_0560A2, 18);                              // BSR.S $0560A2
    tst_w(read16(A0 + PANEL_OFFSET));               charge(12);  // TST.W $2E(A0)
    charge(10); if (!N()) goto loc_05609C;                       // BPL.S loc_05609C
    clr_w_m(A0 + PANEL_OFFSET);                     charge(16);  // CLR.W $2E(A0)
    move_w_m(0x00FD, ZONE8_ACT1_CHUNK_REQUEST);     charge(16);  // MOVE.W #$FD,($EED2).w
    clr_w_m(ZONE8_ACT1_PANEL_REQUEST);              charge(16);  // CLR.W ($EED4).w
    move_l_m(0x056012, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$056012,(A0)
loc_05609C:
    charge(12); JMP(0x01ABC6);                                   // JMP ($01ABC6).l
}
uint32_t func_05607E(uint32_t) { return panel_closing(0x05607E); }
uint32_t func_05609C(uint32_t) { return panel_closing(0x05609C); }

// One step of the panel (D0 = +1 or -1, doubled on every fourth frame): y from the
// offset, x jittered by bit 0 of the shake table's byte at the offset.
static uint32_t panel_move(uint32_t entry) {
    switch (entry) {
    case 0x0560AE: goto loc_0560AE;
    }
loc_0560A2:
    move_w(read16(LEVEL_FRAME_WORD), D1);           charge(12);  // MOVE.W ($FE04).w,D1
    and_w(3, D1);                                   charge(8);   // ANDI.W #3,D1
    charge(10); if (!Z()) goto loc_0560AE;                       // BNE.S loc_0560AE
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
loc_0560AE:
    add_w_m(D0, A0 + PANEL_OFFSET);                 charge(16);  // ADD.W D0,$2E(A0)
    move_w(read16(A0 + PANEL_OFFSET), D0);          charge(12);  // MOVE.W $2E(A0),D0
    move_w(D0, D1);                                 charge(4);   // MOVE.W D0,D1
    add_w(read16(A0 + PANEL_BASE_Y), D1);           charge(12);  // ADD.W $1A(A0),D1
    move_w_m(D1, A0 + OBJ_Y);                       charge(12);  // MOVE.W D1,$14(A0)
    and_w(0x3F, D0);                                charge(8);   // ANDI.W #$3F,D0
    movea_l(SHAKE_TABLE, A1);                       charge(12);  // LEA ($04F438).l,A1
    move_b(read8(A1 + sext_w(D0)), D0);             charge(14);  // MOVE.B 0(A1,D0.W),D0
    and_w(1, D0);                                   charge(8);   // ANDI.W #1,D0
    add_w(read16(A0 + PANEL_BASE_X), D0);           charge(12);  // ADD.W $18(A0),D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    RTS();                                                       // RTS
}
uint32_t func_0560A2(uint32_t) { return panel_move(0x0560A2); }
uint32_t func_0560AE(uint32_t) { return panel_move(0x0560AE); }
