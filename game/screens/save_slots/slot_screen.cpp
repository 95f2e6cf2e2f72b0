// The save-slot screen (game mode 0x4C): the set-up that draws the panels' fixed parts,
// loads the art, the palettes and the slot pictures and places the screen's twelve
// objects; the frame loop that runs them, scrolls plane B with the strip and flashes
// palette line 2 white one frame in three; and the small drawing helpers the set-up uses
// (tile-map rectangles on a 128-cell plane, the VRAM write command, the text writer).
#include "game/save/ram.h"
#include "game/screens/save_slots/ram.h"
#include "game/scroll/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t BACKGROUND_MAP = 0x39D2A2;       // 40 x 28 cells to plane A at 0xE000
static constexpr uint32_t PANEL_MAP = 0x3A2020;            // the panels' tile map, drawn by rectangles
static constexpr uint32_t PANEL_RECTANGLES = 0x00CD58;     // count - 1, then 12-byte rectangles
static constexpr uint32_t TEXT_FONT_ART = 0x0CA5E0;        // glyphs at VRAM 0xAC40
static constexpr uint32_t BACKGROUND_ART = 0x39D4A4;
static constexpr uint32_t PANEL_ART = 0x3A23AA;
static constexpr uint32_t OBJECT_ART = 0x15A774;
static constexpr uint32_t BACKGROUND_PALETTE = 0x39D262;   // palette line 0
static constexpr uint32_t SCREEN_PALETTE = 0x00CA78;       // palette lines 1 and 2
static constexpr uint32_t FLASH_COLOURS = 0x00CA9A;        // colours 1-15 of line 2
static constexpr uint32_t OBJECT_RECORDS = 0x00D13E;       // 12 records of 10 bytes
static constexpr uint32_t PICTURES_ART_A = 0x20C7E0;
static constexpr uint32_t PICTURES_ART_B = 0x15CD62;
static constexpr uint32_t PICTURES_ART_C = 0x15EDB2;

// The hook the vertical-blank routine calls while the set-up runs: nothing.
uint32_t func_00C56E(uint32_t) {
    RTS();                                                       // RTS
}

// The mode: set-up (display off, VRAM fill, registers, the maps and texts, the art, the
// palettes, the objects, the slot pictures, music, fade-in), then the frame loop, which
// returns to the main loop with sound 0xAF once an object has changed game_mode.
static uint32_t slot_screen(uint32_t entry) {
    switch (entry) {
    case 0x00C710: goto loc_00C710;
    case 0x00C71C: goto loc_00C71C;
    case 0x00C72C: goto loc_00C72C;
    case 0x00C77A: goto loc_00C77A;
    case 0x00C7A4: goto loc_00C7A4;
    case 0x00C7CC: goto loc_00C7CC;
    case 0x00C802: goto loc_00C802;
    case 0x00C83C: goto loc_00C83C;
    case 0x00C846: goto loc_00C846;
    case 0x00C84E: goto loc_00C84E;
    case 0x00C856: goto loc_00C856;
    }
loc_00C570:
    JSR(0x00C576, func_003BE4, 20);                              // JSR ($003BE4).l
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    and_b(0xBF, D0);                                charge(8);   // ANDI.B #$BF,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    JSR(0x00C58E, func_0011CA, 20);                              // JSR ($0011CA).l
    // Fill VRAM from 0xD000 with zeros by DMA and wait for the fill to end.
    movea_l(VDP_CTRL, A6);                          charge(12);  // LEA ($C00004).l,A6
    move_w_m(0x8F01, A6);                           charge(12);  // MOVE.W #$8F01,(A6)
    move_l_m(0x940F93FF, A6);                       charge(20);  // MOVE.L #$940F93FF,(A6)
    move_w_m(0x9780, A6);                           charge(12);  // MOVE.W #$9780,(A6)
    move_l_m(0x50000083, A6);                       charge(20);  // MOVE.L #$50000083,(A6)
    move_w_m(0, VDP_DATA);                          charge(20);  // MOVE.W #0,($C00000).l
wait_fill:
    move_w(read16(A6), D1);                         charge(8);   // MOVE.W (A6),D1
    btst_l(1, D1);                                  charge(10);  // BTST #1,D1
    charge(10); if (!Z()) goto wait_fill;                        // BNE.S wait_fill
    move_w_m(0x8F02, A6);                           charge(12);  // MOVE.W #$8F02,(A6)
    // Planes 128 x 32 cells: plane A and the window at 0xE000, plane B at 0xC000.
    move_w_m(0x8004, A6);                           charge(12);  // MOVE.W #$8004,(A6)
    move_w_m(0x8238, A6);                           charge(12);  // MOVE.W #$8238,(A6)
    move_w_m(0x8338, A6);                           charge(12);  // MOVE.W #$8338,(A6)
    move_w_m(0x8406, A6);                           charge(12);  // MOVE.W #$8406,(A6)
    move_w_m(0x8700, A6);                           charge(12);  // MOVE.W #$8700,(A6)
    move_w_m(0x8B00, A6);                           charge(12);  // MOVE.W #$8B00,(A6)
    move_w_m(0x8C81, A6);                           charge(12);  // MOVE.W #$8C81,(A6)
    move_w_m(0x9003, A6);                           charge(12);  // MOVE.W #$9003,(A6)
    move_w_m(0x9280, A6);                           charge(12);  // MOVE.W #$9280,(A6)
    movea_w(SPRITE_PRIORITY_LISTS, A1);             charge(8);   // LEA ($AC00).w,A1
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_w(0xFF, D1);                               charge(8);   // MOVE.W #$FF,D1
clear_lists:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_lists;                  // DBF D1,clear_lists
    movea_w(OBJECT_SLOTS, A1);                      charge(8);   // LEA ($B000).w,A1
    move_w(0x7FF, D1);                              charge(8);   // MOVE.W #$7FF,D1
clear_slots:
    move_l_m(D0, pi_l(A1));                         charge(12);  // MOVE.L D0,(A1)+
    charge(10); if (dbra(D1)) goto clear_slots;                  // DBF D1,clear_slots
    clr_w_m(DMA_QUEUE);                             charge(16);  // CLR.W ($FB00).w
    move_l_m(DMA_QUEUE, DMA_QUEUE_PTR);             charge(24);  // MOVE.L #$FFFFFB00,($FBFC).w
    clr_w_m(LEVEL_FRAME_WORD);                      charge(16);  // CLR.W ($FE04).w
    clr_w_m(EVENT_SCRATCH_N);                       charge(16);  // CLR.W ($EEE2).w
    clr_w_m(EVENT_SCRATCH_O);                       charge(16);  // CLR.W ($EEE4).w
    // The background: 40 x 28 cells to plane A.
    movea_l(BACKGROUND_MAP, A0);                    charge(12);  // LEA ($39D2A2).l,A0
    movea_l(WORK_RAM_START, A1);                    charge(12);  // LEA ($FF0000).l,A1
    moveq(1, D0);                                   charge(4);   // MOVEQ #1,D0
    JSR(0x00C62A, func_0018B4, 20);                              // JSR ($0018B4).l
    movea_l(WORK_RAM_START, A1);                    charge(12);  // LEA ($FF0000).l,A1
    move_l(0x60000003, D0);                         charge(12);  // MOVE.L #$60000003,D0
    moveq(39, D1);                                  charge(4);   // MOVEQ #39,D1
    moveq(27, D2);                                  charge(4);   // MOVEQ #27,D2
    JSR(0x00C640, func_0014E6, 20);                              // JSR ($0014E6).l
    // The panels' fixed parts on plane B.
    movea_l(PANEL_MAP, A0);                         charge(12);  // LEA ($3A2020).l,A0
    movea_l(WORK_RAM_START, A1);                    charge(12);  // LEA ($FF0000).l,A1
    move_w(SLOT_SCREEN_ART_TILE, D0);               charge(8);   // MOVE.W #$829F,D0
    JSR(0x00C656, func_0018B4, 20);                              // JSR ($0018B4).l
    movea_l(PANEL_RECTANGLES, A0);                  charge(12);  // LEA ($00CD58).l,A0
    BSR(0x00C660, func_00C866, 18);                              // BSR.W $00C866
    // The glyphs and the three fixed texts on plane B's row 12.
    move_l_m(0x6C400002, VDP_CTRL);                 charge(28);  // MOVE.L #$6C400002,($C00004).l
    movea_l(TEXT_FONT_ART, A0);                     charge(12);  // LEA ($0CA5E0).l,A0
    JSR(0x00C676, func_0015BA, 20);                              // JSR ($0015BA).l
    movea_l(SLOT_SCREEN_TEXTS, A1);                 charge(12);  // LEA ($00DB1C).l,A1
    move_w(0xCC06, D0);                             charge(8);   // MOVE.W #$CC06,D0
    BSR(0x00C684, func_00D9F4, 18);                              // BSR.W $00D9F4
    move_w(0xCC0C, D0);                             charge(8);   // MOVE.W #$CC0C,D0
    BSR(0x00C68C, func_00D9F4, 18);                              // BSR.W $00D9F4
    move_w(0xCCEC, D0);                             charge(8);   // MOVE.W #$CCEC,D0
    BSR(0x00C694, func_00D9F4, 18);                              // BSR.W $00D9F4
    // Three art blocks through the RAM buffer, one DMA and one frame each.
    movea_l(BACKGROUND_ART, A0);                    charge(12);  // LEA ($39D4A4).l,A0
    movea_l(WORK_RAM_START, A1);                    charge(12);  // LEA ($FF0000).l,A1
    movea_w(0x0020, A2);                            charge(8);   // MOVEA.W #$20,A2
    JSR(0x00C6AA, func_00C006, 20);                              // JSR ($00C006).l
    move_l_m(0x00C56E, SCRIPTED_SCREEN_ROUTINE);    charge(24);  // MOVE.L #$C56E,($EF44).w
    move_b_m(0x1E, VINT_ROUTINE);                   charge(16);  // MOVE.B #$1E,($F62A).w
    JSR(0x00C6BE, func_001D18, 20);                              // JSR ($001D18).l
    movea_l(PANEL_ART, A0);                         charge(12);  // LEA ($3A23AA).l,A0
    movea_l(WORK_RAM_START, A1);                    charge(12);  // LEA ($FF0000).l,A1
    movea_w(0x53E0, A2);                            charge(8);   // MOVEA.W #$53E0,A2
    JSR(0x00C6D4, func_00C006, 20);                              // JSR ($00C006).l
    move_b_m(0x1E, VINT_ROUTINE);                   charge(16);  // MOVE.B #$1E,($F62A).w
    JSR(0x00C6E0, func_001D18, 20);                              // JSR ($001D18).l
    movea_l(OBJECT_ART, A0);                        charge(12);  // LEA ($15A774).l,A0
    movea_l(WORK_RAM_START, A1);                    charge(12);  // LEA ($FF0000).l,A1
    movea_l(0x8A80, A2);                            charge(12);  // MOVEA.L #$8A80,A2
    JSR(0x00C6F8, func_00C006, 20);                              // JSR ($00C006).l
    move_b_m(0x1E, VINT_ROUTINE);                   charge(16);  // MOVE.B #$1E,($F62A).w
    JSR(0x00C704, func_001D18, 20);                              // JSR ($001D18).l
    movea_l(BACKGROUND_PALETTE, A1);                charge(12);  // LEA ($39D262).l,A1
    movea_w(PALETTE_TARGET, A2);                    charge(8);   // LEA ($FC80).w,A2
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
loc_00C710:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_00C710;                   // DBF D0,loc_00C710
    movea_l(SCREEN_PALETTE, A1);                    charge(8);   // LEA $00CA78(PC),A1
    moveq(15, D0);                                  charge(4);   // MOVEQ #15,D0
loc_00C71C:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_00C71C;                   // DBF D0,loc_00C71C
    movea_w(OBJECT_SLOTS, A0);                      charge(8);   // LEA ($B000).w,A0
    movea_l(OBJECT_RECORDS, A1);                    charge(8);   // LEA $00D13E(PC),A1
    moveq(11, D1);                                  charge(4);   // MOVEQ #11,D1
loc_00C72C:
    // One object a record: code, the screen's art and mappings, x twice, y, frame, +$2E.
    move_l(read32(pi_l(A1)), D0);                   charge(12);  // MOVE.L (A1)+,D0
    move_l_m(D0, A0);                               charge(12);  // MOVE.L D0,(A0)
    move_w_m(SLOT_SCREEN_ART_TILE, A0 + OBJ_ART_TILE); charge(16); // MOVE.W #$829F,$A(A0)
    move_l_m(SLOT_SCREEN_MAPPINGS, A0 + OBJ_MAPPINGS); charge(24); // MOVE.L #$CE0E,$C(A0)
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    move_w_m(D0, A0 + OBJ_X);                       charge(12);  // MOVE.W D0,$10(A0)
    move_w_m(D0, A0 + STRIP_X);                     charge(12);  // MOVE.W D0,$12(A0)
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    move_w_m(D0, A0 + OBJ_Y);                       charge(12);  // MOVE.W D0,$14(A0)
    move_b(read8(pi_b(A1)), D0);                    charge(8);   // MOVE.B (A1)+,D0
    move_b_m(D0, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D0,$22(A0)
    move_b(read8(pi_b(A1)), D0);                    charge(8);   // MOVE.B (A1)+,D0
    move_b_m(D0, A0 + SLOT_INDEX);                  charge(12);  // MOVE.B D0,$2E(A0)
    move_b_m(0x40, A0 + OBJ_RENDER_FLAGS);          charge(16);  // MOVE.B #$40,4(A0)
    movea_l(A0 + OBJECT_SLOT_SIZE, A0);             charge(8);   // LEA $4A(A0),A0
    charge(10); if (dbra(D1)) goto loc_00C72C;                   // DBF D1,loc_00C72C
    JSR(0x00C76E, func_01AA6E, 20);                              // JSR ($01AA6E).l
    JSR(0x00C774, func_01AADA, 20);                              // JSR ($01AADA).l
    JSR(0x00C77A, func_01AD20, 20);                              // JSR ($01AD20).l
loc_00C77A:
    // Palette line 3 moves to the fade target and is cleared.
    movea_w(PALETTE + 0x60, A1);                    charge(8);   // LEA ($FC60).w,A1
    movea_l(PALETTE_TARGET + 0x60, A2);             charge(12);  // LEA ($FFFCE0).l,A2
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
move_line3:
    move_l_m(read32(A1), pi_l(A2));                 charge(20);  // MOVE.L (A1),(A2)+
    clr_l_m(pi_l(A1));                              charge(20);  // CLR.L (A1)+
    charge(10); if (dbra(D0)) goto move_line3;                   // DBF D0,move_line3
    // The slot pictures, 0x8C0 bytes each, built in the RAM buffer.
    movea_l(PICTURES_ART_A, A0);                    charge(12);  // LEA ($20C7E0).l,A0
    movea_l(SLOT_PICTURE_BUFFER, A1);               charge(12);  // LEA ($FF0000).l,A1
    JSR(0x00C79E, func_001A32, 18);                              // JSR ($1A32).w
    movea_l(0xFF2BC0, A2);                          charge(12);  // LEA ($FF2BC0).l,A2
loc_00C7A4:
    movea_l(A2 - 0x8C0, A1);                        charge(8);   // LEA -$8C0(A2),A1
    move_w(0x22F, D0);                              charge(8);   // MOVE.W #$22F,D0
copy_pictures:
    move_l_m(read32(pi_l(A2)), pi_l(A1));           charge(20);  // MOVE.L (A2)+,(A1)+
    move_l_m(read32(pi_l(A2)), pi_l(A1));           charge(20);  // MOVE.L (A2)+,(A1)+
    charge(10); if (dbra(D0)) goto copy_pictures;                // DBF D0,copy_pictures
    movea_l(PICTURES_ART_B, A0);                    charge(12);  // LEA ($15CD62).l,A0
    JSR(0x00C7BE, func_001A32, 18);                              // JSR ($1A32).w
    movea_l(PICTURES_ART_C, A0);                    charge(12);  // LEA ($15EDB2).l,A0
    JSR(0x00C7C8, func_001A32, 18);                              // JSR ($1A32).w
    movea_l(A1 - 0x8C0, A2);                        charge(8);   // LEA -$8C0(A1),A2
loc_00C7CC:
    move_w(0x14F, D0);                              charge(8);   // MOVE.W #$14F,D0
copy_last_picture:
    move_l_m(read32(pi_l(A2)), pi_l(A1));           charge(20);  // MOVE.L (A2)+,(A1)+
    charge(10); if (dbra(D0)) goto copy_last_picture;            // DBF D0,copy_last_picture
    moveq(0x2F, D0);                                charge(4);   // MOVEQ #$2F,D0
    JSR(0x00C7DE, func_001358, 20);                              // JSR ($001358).l
    move_l_m(0x00C890, SCRIPTED_SCREEN_ROUTINE);    charge(24);  // MOVE.L #$C890,($EF44).w
    move_b_m(0x1E, VINT_ROUTINE);                   charge(16);  // MOVE.B #$1E,($F62A).w
    JSR(0x00C7F0, func_001D18, 18);                              // JSR ($1D18).w
    move_w(read16(VDP_REG1_CACHE), D0);             charge(12);  // MOVE.W ($F60E).w,D0
    or_b(0x40, D0);                                 charge(8);   // ORI.B #$40,D0
    move_w_m(D0, VDP_CTRL);                         charge(16);  // MOVE.W D0,($C00004).l
    JSR(0x00C802, func_003AF0, 18);                              // JSR ($3AF0).w
loc_00C802:
    move_b_m(0x1E, VINT_ROUTINE);                   charge(16);  // MOVE.B #$1E,($F62A).w
    JSR(0x00C80E, func_001D18, 20);                              // JSR ($001D18).l
    add_w_m(1, LEVEL_FRAME_WORD);                   charge(16);  // ADDQ.W #1,($FE04).w
    JSR(0x00C818, func_01AADA, 20);                              // JSR ($01AADA).l
    move_w(read16(PLANE_A_X), D0);                  charge(12);  // MOVE.W ($EE80).w,D0
    neg_w(D0);                                      charge(4);   // NEG.W D0
    move_w_m(D0, HSCROLL_BUFFER + 2);               charge(12);  // MOVE.W D0,($E002).w
    JSR(0x00C828, func_01AD20, 20);                              // JSR ($01AD20).l
    movea_w(PALETTE + 0x42, A1);                    charge(8);   // LEA ($FC42).w,A1
    moveq(14, D1);                                  charge(4);   // MOVEQ #14,D1
    move_w(read16(SCREEN_FLASH_PHASE), D0);         charge(12);  // MOVE.W ($E666).w,D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    cmp_w(3, D0);                                   charge(8);   // CMPI.W #3,D0
    charge(8); if (C()) goto loc_00C83C;                         // BCS.S loc_00C83C
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
loc_00C83C:
    move_w_m(D0, SCREEN_FLASH_PHASE);               charge(12);  // MOVE.W D0,($E666).w
    charge(8); if (Z()) goto loc_00C84E;                         // BEQ.S loc_00C84E
    movea_l(FLASH_COLOURS, A2);                     charge(8);   // LEA $00CA9A(PC),A2
loc_00C846:
    move_w_m(read16(pi_w(A2)), pi_w(A1));           charge(12);  // MOVE.W (A2)+,(A1)+
    charge(10); if (dbra(D1)) goto loc_00C846;                   // DBF D1,loc_00C846
    charge(10); goto loc_00C856;                                 // BRA.S loc_00C856
loc_00C84E:
    move_w_m(0x0EEE, pi_w(A1));                     charge(12);  // MOVE.W #$EEE,(A1)+
    charge(10); if (dbra(D1)) goto loc_00C84E;                   // DBF D1,loc_00C84E
loc_00C856:
    cmp_b(0x4C, read8(GAME_MODE));                  charge(16);  // CMPI.B #$4C,($F600).w
    charge(8); if (Z()) goto loc_00C802;                         // BEQ.S loc_00C802
    moveq(-0x51, D0);                               charge(4);   // MOVEQ #-$51,D0
    charge(12); JMP(0x001380);                                   // JMP ($001380).l
}
uint32_t func_00C570(uint32_t) { return slot_screen(0x00C570); }
uint32_t func_00C710(uint32_t) { return slot_screen(0x00C710); }
uint32_t func_00C71C(uint32_t) { return slot_screen(0x00C71C); }
uint32_t func_00C72C(uint32_t) { return slot_screen(0x00C72C); }
uint32_t func_00C77A(uint32_t) { return slot_screen(0x00C77A); }
uint32_t func_00C7A4(uint32_t) { return slot_screen(0x00C7A4); }
uint32_t func_00C7CC(uint32_t) { return slot_screen(0x00C7CC); }
uint32_t func_00C802(uint32_t) { return slot_screen(0x00C802); }
uint32_t func_00C83C(uint32_t) { return slot_screen(0x00C83C); }
uint32_t func_00C846(uint32_t) { return slot_screen(0x00C846); }
uint32_t func_00C84E(uint32_t) { return slot_screen(0x00C84E); }
uint32_t func_00C856(uint32_t) { return slot_screen(0x00C856); }

// Draws each tile-map rectangle of the list at A0 on a plane 128 cells wide: a count - 1,
// then 12-byte entries of source long, VRAM address, width - 1 and height - 1 (the last
// word of an entry is not read).
uint32_t func_00C866(uint32_t) {
    move_w(read16(pi_w(A0)), D7);                   charge(8);   // MOVE.W (A0)+,D7
next_rectangle:
    movea_l(read32(pi_l(A0)), A1);                  charge(12);  // MOVEA.L (A0)+,A1
    move_w(read16(pi_w(A0)), D0);                   charge(8);   // MOVE.W (A0)+,D0
    BSR(0x00C86E, func_00C87E, 18);                              // BSR.S $00C87E
    move_w(read16(pi_w(A0)), D1);                   charge(8);   // MOVE.W (A0)+,D1
    move_w(read16(pi_w(A0)), D2);                   charge(8);   // MOVE.W (A0)+,D2
    adda_w(2, A0);                                  charge(8);   // ADDQ.W #2,A0
    JSR(0x00C878, func_001506, 18);                              // JSR ($1506).w
    charge(10); if (dbra(D7)) goto next_rectangle;               // DBF D7,next_rectangle
    RTS();                                                       // RTS
}

// The VDP write command for the VRAM address in D0.w: (a AND 0x3FFF) OR 0x4000 in the
// upper word, a >> 14 in the lower.
uint32_t func_00C87E(uint32_t) {
    and_l(0x0000FFFF, D0);                          charge(14);  // ANDI.L #$FFFF,D0
    lsl_l(2, D0);                                   charge(12);  // LSL.L #2,D0
    lsr_w(2, D0);                                   charge(10);  // LSR.W #2,D0
    or_w(0x4000, D0);                               charge(8);   // ORI.W #$4000,D0
    swap_words(D0);                                 charge(4);   // SWAP D0
    RTS();                                                       // RTS
}

// Draws the string at A1 at VRAM address D0.w; A1 ends past its end byte.
uint32_t func_00D9F4(uint32_t) {
    movea_l(VDP_DATA, A6);                          charge(12);  // LEA ($C00000).l,A6
    BSR(0x00D9FE, func_00C87E, 18);                              // BSR.W $00C87E
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
    move_w(0xA552, D5);                             charge(8);   // MOVE.W #$A552,D5
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    FALL_THROUGH(0x00DA08);
}

// The glyph loop: 0 draws the blank 0x8000, 0x01-0x7F the glyph 0xA552 + byte, a byte
// with bit 7 set ends the string.
static uint32_t text_writer(uint32_t entry) {
    switch (entry) {
    case 0x00DA12: goto loc_00DA12;
    case 0x00DA1C: goto loc_00DA1C;
    }
loc_00DA08:
    move_b(read8(pi_b(A1)), D6);                    charge(8);   // MOVE.B (A1)+,D6
    charge(8); if (N()) goto loc_00DA1C;                         // BMI.S loc_00DA1C
    move_w(0x8000, D4);                             charge(8);   // MOVE.W #$8000,D4
    tst_b(D6);                                      charge(4);   // TST.B D6
loc_00DA12:
    charge(8); if (Z()) goto write_cell;                         // BEQ.S write_cell
    move_w(D5, D4);                                 charge(4);   // MOVE.W D5,D4
    add_w(D6, D4);                                  charge(4);   // ADD.W D6,D4
write_cell:
    move_w_m(D4, A6);                               charge(8);   // MOVE.W D4,(A6)
    charge(10); goto loc_00DA08;                                 // BRA.S loc_00DA08
loc_00DA1C:
    RTS();                                                       // RTS
}
uint32_t func_00DA08(uint32_t) { return text_writer(0x00DA08); }
uint32_t func_00DA12(uint32_t) { return text_writer(0x00DA12); }
uint32_t func_00DA1C(uint32_t) { return text_writer(0x00DA1C); }
