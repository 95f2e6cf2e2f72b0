// The HUD's digit and text writers. The numbers are not tile-map entries: each writer copies
// character images from the fonts in ROM through the VDP data port (A6 = 0xC00000, the
// control port at 4(A6)) into the video memory of the HUD's sprite tiles. The HUD line is
// 15 cells of two tiles (64 bytes) from VRAM 0xDC40; adding 0x400000 to a VDP write command
// moves it one cell on. The lives use one-tile digits at VRAM 0xFBA0 and 0xFBE0.
//
// A digit is found by subtracting its place value until the subtraction borrows; a value of
// ten or more times the first place value gives a "digit" past 9, which selects the font
// entry of that number.
#include "game/hud/ram.h"
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

constexpr uint32_t HUD_PLACE_VALUES = 0x00E040;   // longs 100000, 10000, 1000, 100, 10, 1
constexpr uint32_t HUD_FONT = 0x00E18A;           // 64 bytes a character; digit d at 64 x d
constexpr uint32_t HUD_LIVES_FONT = 0x00E48A;     // 32 bytes a digit
constexpr uint32_t HUD_HEX_FONT = 0x00E5CA;       // 32 bytes a tile; hex value v at v, or v + 7 from 10 on
constexpr uint32_t HUD_RING_TEXT = 0x00DEF8;      // the HUD line's text for its three ring cells

// Ring cells back to what the HUD line shows there, before the ring count is drawn anew.
uint32_t func_00DE88(uint32_t) {
    move_l_m(0x5F400003, VDP_CTRL);                 charge(28);  // MOVE.L #$5F400003,($C00004).l
    movea_l(HUD_RING_TEXT, A2);                     charge(12);  // LEA ($00DEF8).l,A2
    moveq(2, D2);                                   charge(4);   // MOVEQ #2,D2
    charge(10); JMP(0x00DEBE);                                   // BRA.S $00DEBE
}

// Text writer: D2 + 1 cells from the text bytes at A2, from the VDP address the caller set.
// A byte is a font index in 32-byte units; a negative byte blanks its cell.
static uint32_t text_writer(uint32_t entry) {
    switch (entry) {
    case 0x00DEC2: goto loc_00DEC2;
    case 0x00DED2: goto loc_00DED2;
    case 0x00DED8: goto loc_00DED8;
    case 0x00DEDE: goto loc_00DEDE;
    }
loc_00DEBE:
    movea_l(HUD_FONT, A1);                          charge(8);   // LEA $00E18A(PC),A1
loc_00DEC2:
    moveq(15, D1);                                  charge(4);   // MOVEQ #15,D1
    move_b(read8(pi_b(A2)), D0);                    charge(8);   // MOVE.B (A2)+,D0
    charge(12); if (N()) goto loc_00DEDE;                        // BMI.W loc_00DEDE
    ext_w(D0);                                      charge(4);   // EXT.W D0
    lsl_w(5, D0);                                   charge(16);  // LSL.W #5,D0
    movea_l(A1 + sext_w(D0), A3);                   charge(12);  // LEA 0(A1,D0.W),A3
loc_00DED2:
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    charge(10); if (dbra(D1)) goto loc_00DED2;                   // DBF D1,loc_00DED2
loc_00DED8:
    charge(10); if (dbra(D2)) goto loc_00DEC2;                   // DBF D2,loc_00DEC2
    RTS();                                                       // RTS
loc_00DEDE:
    move_l_m(0, A6);                                charge(20);  // MOVE.L #0,(A6)
    charge(10); if (dbra(D1)) goto loc_00DEDE;                   // DBF D1,loc_00DEDE
    charge(10); goto loc_00DED8;                                 // BRA.S loc_00DED8
}
uint32_t func_00DEBE(uint32_t) { return text_writer(0x00DEBE); }
uint32_t func_00DEC2(uint32_t) { return text_writer(0x00DEC2); }
uint32_t func_00DED2(uint32_t) { return text_writer(0x00DED2); }
uint32_t func_00DED8(uint32_t) { return text_writer(0x00DED8); }
uint32_t func_00DEDE(uint32_t) { return text_writer(0x00DEDE); }

// Edit mode's position display in cells 0-7: x, then y, of player 1 (first tile of each
// cell) and of the camera (second tile), one hex digit a cell, most significant first.
uint32_t func_00DEFC(uint32_t) {
    move_l_m(0x5C400003, VDP_CTRL);                 charge(28);  // MOVE.L #$5C400003,($C00004).l
    move_w(read16(CAMERA_X), D1);                   charge(12);  // MOVE.W ($EE78).w,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w(read16(PLAYER_1 + OBJ_X), D1);           charge(12);  // MOVE.W ($B010).w,D1
    BSR(0x00DF12, func_00DF1C, 18);                              // BSR.S $00DF1C
    move_w(read16(CAMERA_Y), D1);                   charge(12);  // MOVE.W ($EE7C).w,D1
    swap_words(D1);                                 charge(4);   // SWAP D1
    move_w(read16(PLAYER_1 + OBJ_Y), D1);           charge(12);  // MOVE.W ($B014).w,D1
    FALL_THROUGH(0x00DF1C);
}

// Hex writer: four cells from D1, the low word's nibbles in the first tiles and the high
// word's in the second, most significant first. D1 ends as it began (eight swaps, each
// word rotated by 16).
static uint32_t hex_writer(uint32_t entry) {
    switch (entry) {
    case 0x00DF24: goto loc_00DF24;
    case 0x00DF36: goto loc_00DF36;
    }
loc_00DF1C:
    moveq(7, D6);                                   charge(4);   // MOVEQ #7,D6
    movea_l(HUD_HEX_FONT, A1);                      charge(12);  // LEA ($00E5CA).l,A1
loc_00DF24:
    rol_w(4, D1);                                   charge(14);  // ROL.W #4,D1
    move_w(D1, D2);                                 charge(4);   // MOVE.W D1,D2
    and_w(0xF, D2);                                 charge(8);   // ANDI.W #$F,D2
    cmp_w(10, D2);                                  charge(8);   // CMPI.W #10,D2
    charge(8); if (C()) goto loc_00DF36;                         // BCS.S loc_00DF36
    add_w(7, D2);                                   charge(8);   // ADDI.W #7,D2
loc_00DF36:
    lsl_w(5, D2);                                   charge(16);  // LSL.W #5,D2
    movea_l(A1 + sext_w(D2), A3);                   charge(12);  // LEA 0(A1,D2.W),A3
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    swap_words(D1);                                 charge(4);   // SWAP D1
    charge(10); if (dbra(D6)) goto loc_00DF24;                   // DBF D6,loc_00DF24
    RTS();                                                       // RTS
}
uint32_t func_00DF1C(uint32_t) { return hex_writer(0x00DF1C); }
uint32_t func_00DF24(uint32_t) { return hex_writer(0x00DF24); }
uint32_t func_00DF36(uint32_t) { return hex_writer(0x00DF36); }

// Decimal writer with leading zeros left undrawn: rings (3 digits, 0x00DF80) and score
// (6 digits, 0x00DF8A), D0 = the VDP command of the first cell, D1 = the value. A cell is
// addressed only once a nonzero digit has been seen; an undrawn cell keeps what it showed.
static uint32_t suppressed_writer(uint32_t entry) {
    switch (entry) {
    case 0x00DF8A: goto loc_00DF8A;
    case 0x00DF92: goto loc_00DF92;
    case 0x00DF98: goto loc_00DF98;
    case 0x00DF9C: goto loc_00DF9C;
    case 0x00DFA4: goto loc_00DFA4;
    case 0x00DFAE: goto loc_00DFAE;
    case 0x00DFDC: goto loc_00DFDC;
    }
loc_00DF80:
    movea_l(HUD_PLACE_VALUES + 12, A2);             charge(12);  // LEA ($00E04C).l,A2
    moveq(2, D6);                                   charge(4);   // MOVEQ #2,D6
    charge(10); goto loc_00DF92;                                 // BRA.S loc_00DF92
loc_00DF8A:
    movea_l(HUD_PLACE_VALUES, A2);                  charge(12);  // LEA ($00E040).l,A2
    moveq(5, D6);                                   charge(4);   // MOVEQ #5,D6
loc_00DF92:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    movea_l(HUD_FONT, A1);                          charge(8);   // LEA $00E18A(PC),A1
loc_00DF98:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_l(read32(pi_l(A2)), D3);                   charge(12);  // MOVE.L (A2)+,D3
loc_00DF9C:
    sub_l(D3, D1);                                  charge(8);   // SUB.L D3,D1
    charge(8); if (C()) goto loc_00DFA4;                         // BCS.S loc_00DFA4
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
    charge(10); goto loc_00DF9C;                                 // BRA.S loc_00DF9C
loc_00DFA4:
    add_l(D3, D1);                                  charge(8);   // ADD.L D3,D1
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (Z()) goto loc_00DFAE;                         // BEQ.S loc_00DFAE
    move_w(1, D4);                                  charge(8);   // MOVE.W #1,D4
loc_00DFAE:
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (Z()) goto loc_00DFDC;                         // BEQ.S loc_00DFDC
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
    lsl_w(6, D2);                                   charge(18);  // LSL.W #6,D2
    movea_l(A1 + sext_w(D2), A3);                   charge(12);  // LEA 0(A1,D2.W),A3
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
loc_00DFDC:
    add_l(0x400000, D0);                            charge(16);  // ADDI.L #$400000,D0
    charge(10); if (dbra(D6)) goto loc_00DF98;                   // DBF D6,loc_00DF98
    RTS();                                                       // RTS
}
uint32_t func_00DF80(uint32_t) { return suppressed_writer(0x00DF80); }
uint32_t func_00DF8A(uint32_t) { return suppressed_writer(0x00DF8A); }
uint32_t func_00DF92(uint32_t) { return suppressed_writer(0x00DF92); }
uint32_t func_00DF98(uint32_t) { return suppressed_writer(0x00DF98); }
uint32_t func_00DF9C(uint32_t) { return suppressed_writer(0x00DF9C); }
uint32_t func_00DFA4(uint32_t) { return suppressed_writer(0x00DFA4); }
uint32_t func_00DFAE(uint32_t) { return suppressed_writer(0x00DFAE); }
uint32_t func_00DFDC(uint32_t) { return suppressed_writer(0x00DFDC); }

// Loop of a writer that draws every digit at the current VDP address (no address per
// cell). Nothing in the game sets it up: only its own loop comes back to its start.
static uint32_t sequential_writer(uint32_t entry) {
    switch (entry) {
    case 0x00E00A: goto loc_00E00A;
    case 0x00E012: goto loc_00E012;
    }
loc_00E006:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_l(read32(pi_l(A2)), D3);                   charge(12);  // MOVE.L (A2)+,D3
loc_00E00A:
    sub_l(D3, D1);                                  charge(8);   // SUB.L D3,D1
    charge(8); if (C()) goto loc_00E012;                         // BCS.S loc_00E012
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
    charge(10); goto loc_00E00A;                                 // BRA.S loc_00E00A
loc_00E012:
    add_l(D3, D1);                                  charge(8);   // ADD.L D3,D1
    lsl_w(6, D2);                                   charge(18);  // LSL.W #6,D2
    movea_l(A1 + sext_w(D2), A3);                   charge(12);  // LEA 0(A1,D2.W),A3
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    charge(10); if (dbra(D6)) goto loc_00E006;                   // DBF D6,loc_00E006
    RTS();                                                       // RTS
}
uint32_t func_00E006(uint32_t) { return sequential_writer(0x00E006); }
uint32_t func_00E00A(uint32_t) { return sequential_writer(0x00E00A); }
uint32_t func_00E012(uint32_t) { return sequential_writer(0x00E012); }

// Time writer: every digit drawn, leading zeros included: minutes (1 digit, 0x00E058) and
// seconds (2 digits, 0x00E062), D0 = the VDP command of the first cell, D1 = the value.
static uint32_t time_writer(uint32_t entry) {
    switch (entry) {
    case 0x00E062: goto loc_00E062;
    case 0x00E06A: goto loc_00E06A;
    case 0x00E070: goto loc_00E070;
    case 0x00E074: goto loc_00E074;
    case 0x00E07C: goto loc_00E07C;
    case 0x00E086: goto loc_00E086;
    }
loc_00E058:
    movea_l(HUD_PLACE_VALUES + 20, A2);             charge(12);  // LEA ($00E054).l,A2
    moveq(0, D6);                                   charge(4);   // MOVEQ #0,D6
    charge(10); goto loc_00E06A;                                 // BRA.S loc_00E06A
loc_00E062:
    movea_l(HUD_PLACE_VALUES + 16, A2);             charge(12);  // LEA ($00E050).l,A2
    moveq(1, D6);                                   charge(4);   // MOVEQ #1,D6
loc_00E06A:
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    movea_l(HUD_FONT, A1);                          charge(8);   // LEA $00E18A(PC),A1
loc_00E070:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_l(read32(pi_l(A2)), D3);                   charge(12);  // MOVE.L (A2)+,D3
loc_00E074:
    sub_l(D3, D1);                                  charge(8);   // SUB.L D3,D1
    charge(8); if (C()) goto loc_00E07C;                         // BCS.S loc_00E07C
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
    charge(10); goto loc_00E074;                                 // BRA.S loc_00E074
loc_00E07C:
    add_l(D3, D1);                                  charge(8);   // ADD.L D3,D1
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (Z()) goto loc_00E086;                         // BEQ.S loc_00E086
    move_w(1, D4);                                  charge(8);   // MOVE.W #1,D4
loc_00E086:
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
    lsl_w(6, D2);                                   charge(18);  // LSL.W #6,D2
    movea_l(A1 + sext_w(D2), A3);                   charge(12);  // LEA 0(A1,D2.W),A3
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    add_l(0x400000, D0);                            charge(16);  // ADDI.L #$400000,D0
    charge(10); if (dbra(D6)) goto loc_00E070;                   // DBF D6,loc_00E070
    RTS();                                                       // RTS
}
uint32_t func_00E058(uint32_t) { return time_writer(0x00E058); }
uint32_t func_00E062(uint32_t) { return time_writer(0x00E062); }
uint32_t func_00E06A(uint32_t) { return time_writer(0x00E06A); }
uint32_t func_00E070(uint32_t) { return time_writer(0x00E070); }
uint32_t func_00E074(uint32_t) { return time_writer(0x00E074); }
uint32_t func_00E07C(uint32_t) { return time_writer(0x00E07C); }
uint32_t func_00E086(uint32_t) { return time_writer(0x00E086); }

// Loop of a writer that draws at the current VDP address and blanks a cell for each
// leading zero. Nothing in the game sets it up: only its own loop comes back to its start.
static uint32_t sequential_blank_writer(uint32_t entry) {
    switch (entry) {
    case 0x00E0CE: goto loc_00E0CE;
    case 0x00E0D6: goto loc_00E0D6;
    case 0x00E0E0: goto loc_00E0E0;
    case 0x00E10A: goto loc_00E10A;
    case 0x00E110: goto loc_00E110;
    case 0x00E112: goto loc_00E112;
    }
loc_00E0CA:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_l(read32(pi_l(A2)), D3);                   charge(12);  // MOVE.L (A2)+,D3
loc_00E0CE:
    sub_l(D3, D1);                                  charge(8);   // SUB.L D3,D1
    charge(8); if (C()) goto loc_00E0D6;                         // BCS.S loc_00E0D6
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
    charge(10); goto loc_00E0CE;                                 // BRA.S loc_00E0CE
loc_00E0D6:
    add_l(D3, D1);                                  charge(8);   // ADD.L D3,D1
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (Z()) goto loc_00E0E0;                         // BEQ.S loc_00E0E0
    move_w(1, D4);                                  charge(8);   // MOVE.W #1,D4
loc_00E0E0:
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (Z()) goto loc_00E110;                         // BEQ.S loc_00E110
    lsl_w(6, D2);                                   charge(18);  // LSL.W #6,D2
    movea_l(A1 + sext_w(D2), A3);                   charge(12);  // LEA 0(A1,D2.W),A3
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
loc_00E10A:
    charge(10); if (dbra(D6)) goto loc_00E0CA;                   // DBF D6,loc_00E0CA
    RTS();                                                       // RTS
loc_00E110:
    moveq(15, D5);                                  charge(4);   // MOVEQ #15,D5
loc_00E112:
    move_l_m(0, A6);                                charge(20);  // MOVE.L #0,(A6)
    charge(10); if (dbra(D5)) goto loc_00E112;                   // DBF D5,loc_00E112
    charge(10); goto loc_00E10A;                                 // BRA.S loc_00E10A
}
uint32_t func_00E0CA(uint32_t) { return sequential_blank_writer(0x00E0CA); }
uint32_t func_00E0CE(uint32_t) { return sequential_blank_writer(0x00E0CE); }
uint32_t func_00E0D6(uint32_t) { return sequential_blank_writer(0x00E0D6); }
uint32_t func_00E0E0(uint32_t) { return sequential_blank_writer(0x00E0E0); }
uint32_t func_00E10A(uint32_t) { return sequential_blank_writer(0x00E10A); }
uint32_t func_00E110(uint32_t) { return sequential_blank_writer(0x00E110); }
uint32_t func_00E112(uint32_t) { return sequential_blank_writer(0x00E112); }

// Lives writer: the byte `lives` as two one-tile digits at VRAM 0xFBA0 and 0xFBE0, a
// leading zero blank (the units digit is always drawn). 100 lives or more make a tens
// digit of 10 or more, which selects a tile past the ten digits.
static uint32_t lives_writer(uint32_t entry) {
    switch (entry) {
    case 0x00E138: goto loc_00E138;
    case 0x00E140: goto loc_00E140;
    case 0x00E148: goto loc_00E148;
    case 0x00E152: goto loc_00E152;
    case 0x00E156: goto loc_00E156;
    case 0x00E16C: goto loc_00E16C;
    case 0x00E178: goto loc_00E178;
    case 0x00E17E: goto loc_00E17E;
    }
loc_00E11E:
    move_l(0x7BA00003, D0);                         charge(12);  // MOVE.L #$7BA00003,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(LIVES), D1);                       charge(12);  // MOVE.B ($FE12).w,D1
    movea_l(HUD_PLACE_VALUES + 16, A2);             charge(12);  // LEA ($00E050).l,A2
    moveq(1, D6);                                   charge(4);   // MOVEQ #1,D6
    moveq(0, D4);                                   charge(4);   // MOVEQ #0,D4
    movea_l(HUD_LIVES_FONT, A1);                    charge(8);   // LEA $00E48A(PC),A1
loc_00E138:
    move_l_m(D0, A6 + 4);                           charge(16);  // MOVE.L D0,4(A6)
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_l(read32(pi_l(A2)), D3);                   charge(12);  // MOVE.L (A2)+,D3
loc_00E140:
    sub_l(D3, D1);                                  charge(8);   // SUB.L D3,D1
    charge(8); if (C()) goto loc_00E148;                         // BCS.S loc_00E148
    add_w(1, D2);                                   charge(4);   // ADDQ.W #1,D2
    charge(10); goto loc_00E140;                                 // BRA.S loc_00E140
loc_00E148:
    add_l(D3, D1);                                  charge(8);   // ADD.L D3,D1
    tst_w(D2);                                      charge(4);   // TST.W D2
    charge(8); if (Z()) goto loc_00E152;                         // BEQ.S loc_00E152
    move_w(1, D4);                                  charge(8);   // MOVE.W #1,D4
loc_00E152:
    tst_w(D4);                                      charge(4);   // TST.W D4
    charge(8); if (Z()) goto loc_00E178;                         // BEQ.S loc_00E178
loc_00E156:
    lsl_w(5, D2);                                   charge(16);  // LSL.W #5,D2
    movea_l(A1 + sext_w(D2), A3);                   charge(12);  // LEA 0(A1,D2.W),A3
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
    move_l_m(read32(pi_l(A3)), A6);                 charge(20);  // MOVE.L (A3)+,(A6)
loc_00E16C:
    add_l(0x400000, D0);                            charge(16);  // ADDI.L #$400000,D0
    charge(10); if (dbra(D6)) goto loc_00E138;                   // DBF D6,loc_00E138
    RTS();                                                       // RTS
loc_00E178:
    tst_w(D6);                                      charge(4);   // TST.W D6
    charge(8); if (Z()) goto loc_00E156;                         // BEQ.S loc_00E156
    moveq(7, D5);                                   charge(4);   // MOVEQ #7,D5
loc_00E17E:
    move_l_m(0, A6);                                charge(20);  // MOVE.L #0,(A6)
    charge(10); if (dbra(D5)) goto loc_00E17E;                   // DBF D5,loc_00E17E
    charge(10); goto loc_00E16C;                                 // BRA.S loc_00E16C
}
uint32_t func_00E11E(uint32_t) { return lives_writer(0x00E11E); }
uint32_t func_00E138(uint32_t) { return lives_writer(0x00E138); }
uint32_t func_00E140(uint32_t) { return lives_writer(0x00E140); }
uint32_t func_00E148(uint32_t) { return lives_writer(0x00E148); }
uint32_t func_00E152(uint32_t) { return lives_writer(0x00E152); }
uint32_t func_00E156(uint32_t) { return lives_writer(0x00E156); }
uint32_t func_00E16C(uint32_t) { return lives_writer(0x00E16C); }
uint32_t func_00E178(uint32_t) { return lives_writer(0x00E178); }
uint32_t func_00E17E(uint32_t) { return lives_writer(0x00E17E); }
