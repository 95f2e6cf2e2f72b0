// Frame scripts: the framework's own animation. An object keeps a ROM byte string in
// `script_ptr` and calls one step routine per frame; when `anim_timer` runs out the step
// shows the next mapping frame or runs a command: 0xFC restart, 0xF8 n jump n bytes from
// the script's start, 0xF4 stop and run `callback`. One-byte steps share one delay (the
// script's byte 0); two-byte steps are (frame, delay) pairs. The flip forms toggle the
// x- or y-flip for a frame byte with bit 6 set; the 0xFF forms take only 0xFF as the
// escape to a command; the reporting forms leave D2 = 0 (waiting), 1 (new frame or
// restart) or -1 (stop, or any command in the 0xFF forms). The speed animators at the end
// loop a plain frame list ever faster or ever slower and call back after a number of
// passes at the final speed.
//
// A command is run by an indexed call into a table of three branches (table + 4 for 0xFC,
// + 8 for 0xF8, + 12 for 0xF4, the negated command byte). Any other command byte would
// send that call to table minus the byte, into the code around the table, running some
// handler with a wrong operand: here no handler runs and the step ends as after a
// command (anim_frame 0; D2 -1 in the reporting forms); the script is logged once.
#include <cstdio>

#include "game/objects/frame_scripts.h"
#include "game/objects/ram.h"
#include "runtime/translated.h"

uint32_t g_frame_script_bad_commands;

enum { BAD_COMMAND_LOG_MAX = 32 };
static uint32_t s_logged_scripts[BAD_COMMAND_LOG_MAX];
static uint32_t s_logged_count;

void frame_script_bad_command_log_reset(void) {
    g_frame_script_bad_commands = 0;
    s_logged_count = 0;
}

// True when the negated command byte in D1 indexes one of the table's three branches.
// Otherwise counts and (once per script) logs the byte, sets D2 to -1 for the reporting
// forms, and the caller skips the call.
static bool command_has_handler(uint32_t index_word, uint32_t script, bool reports) {
    uint32_t index = index_word & 0xFFFF;
    if (index == 4 || index == 8 || index == 12) return true;
    g_frame_script_bad_commands += 1;
    script &= 0xFFFFFF;
    bool logged = false;
    for (uint32_t i = 0; i < s_logged_count; i++) logged = logged || s_logged_scripts[i] == script;
    if (!logged && s_logged_count < BAD_COMMAND_LOG_MAX) {
        s_logged_scripts[s_logged_count++] = script;
        fprintf(stderr, "frame script at $%06X: command byte $%02X has no handler; the step ends\n", script,
                (unsigned)((0x100 - index) & 0xFF));
    }
    if (reports) g_cpu.D[2] = 0xFFFFFFFFu;
    return false;
}

// ---- One-byte steps ----------------------------------------------------------------------

// Plain step: 0x084400 loads the script from `script_ptr`, 0x084404 takes it in A1.
// 0x084426 is the return while the timer runs, 0x084428 runs a command through the table
// at 0x084430 (branches at 0x084434, 0x084438, 0x08443C); the handlers are 0x084440 (0xF8,
// continuing into 0x08444E), 0x08444E (0xFC) and 0x08445A (0xF4, a jump to the callback,
// which returns to the dispatcher). The two flip forms share the dispatcher.
static uint32_t frame_step(uint32_t entry) {
    switch (entry) {
    case 0x084404: goto loc_084404;
    case 0x084426: goto loc_084426;
    case 0x084428: goto loc_084428;
    case 0x084434: goto loc_084434;
    case 0x084438: goto loc_084438;
    case 0x08443C: goto loc_08443C;
    case 0x084440: goto loc_084440;
    case 0x08444E: goto loc_08444E;
    case 0x08445A: goto loc_08445A;
    }
loc_084400:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
loc_084404:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_084426;                       // BPL.S loc_084426
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + sext_w(D0) + 1), D1);         charge(14);  // MOVE.B 1(A1,D0.W),D1
    charge(8); if (N()) goto loc_084428;                         // BMI.S loc_084428
    move_b_m(read8(A1), A0 + OBJ_ANIM_TIMER);       charge(16);  // MOVE.B (A1),$24(A0)
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
loc_084426:
    RTS();                                                       // RTS
loc_084428:
    neg_b(D1);                                      charge(4);   // NEG.B D1
    if (command_has_handler(D1, A1, false)) JSR_ADDR(0x08442E, 0x084430 + sext_w(D1), 22); // JSR $084430(PC,D1.W)
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    RTS();                                                       // RTS
loc_084434:
    charge(10); goto loc_08444E;                                 // BRA.W loc_08444E
loc_084438:
    charge(10); goto loc_084440;                                 // BRA.W loc_084440
loc_08443C:
    charge(10); goto loc_08445A;                                 // BRA.W loc_08445A
loc_084440:
    // 0xF8 n: the script moves n bytes from its start; then as 0xFC.
    move_b(read8(A1 + sext_w(D0) + 2), D1);         charge(14);  // MOVE.B 2(A1,D0.W),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    ext_l(D1);                                      charge(4);   // EXT.L D1
    adda_l(D1, A1);                                 charge(8);   // ADDA.L D1,A1
    move_l_m(A1, A0 + OBJ_SCRIPT_PTR);              charge(16);  // MOVE.L A1,$30(A0)
loc_08444E:
    // 0xFC: the script's first step again.
    move_b_m(read8(A1 + 1), A0 + OBJ_MAPPING_FRAME); charge(20); // MOVE.B 1(A1),$22(A0)
    move_b_m(read8(A1), A0 + OBJ_ANIM_TIMER);       charge(16);  // MOVE.B (A1),$24(A0)
    RTS();                                                       // RTS
loc_08445A:
    // 0xF4: stop; the callback returns to the dispatcher.
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
}
uint32_t func_084400(uint32_t) { return frame_step(0x084400); }
uint32_t func_084404(uint32_t) { return frame_step(0x084404); }
uint32_t func_084426(uint32_t) { return frame_step(0x084426); }
uint32_t func_084428(uint32_t) { return frame_step(0x084428); }
uint32_t func_084434(uint32_t) { return frame_step(0x084434); }
uint32_t func_084438(uint32_t) { return frame_step(0x084438); }
uint32_t func_08443C(uint32_t) { return frame_step(0x08443C); }
uint32_t func_084440(uint32_t) { return frame_step(0x084440); }
uint32_t func_08444E(uint32_t) { return frame_step(0x08444E); }
uint32_t func_08445A(uint32_t) { return frame_step(0x08445A); }

// X-flip step: a frame byte with bit 6 set shows the frame without it and inverts the
// x-flip. Pieces: 0x08448E show the frame, 0x084496 the return.
static uint32_t frame_step_x_flip(uint32_t entry) {
    switch (entry) {
    case 0x08448E: goto loc_08448E;
    case 0x084496: goto loc_084496;
    }
loc_084464:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_084496;                       // BPL.S loc_084496
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + sext_w(D0) + 1), D1);         charge(14);  // MOVE.B 1(A1,D0.W),D1
    charge(8); if (N()) JMP(0x084428);                           // BMI.S $084428
    bclr_l(6, D1);                                  charge(14);  // BCLR #6,D1
    charge(8); if (Z()) goto loc_08448E;                         // BEQ.S loc_08448E
    bchg_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCHG #0,4(A0)
loc_08448E:
    move_b_m(read8(A1), A0 + OBJ_ANIM_TIMER);       charge(16);  // MOVE.B (A1),$24(A0)
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
loc_084496:
    RTS();                                                       // RTS
}
uint32_t func_084464(uint32_t) { return frame_step_x_flip(0x084464); }
uint32_t func_08448E(uint32_t) { return frame_step_x_flip(0x08448E); }
uint32_t func_084496(uint32_t) { return frame_step_x_flip(0x084496); }

// Y-flip step: as the x-flip step with bit 1 of render_flags. Pieces: 0x0844C4 show the
// frame, 0x0844CC the return.
static uint32_t frame_step_y_flip(uint32_t entry) {
    switch (entry) {
    case 0x0844C4: goto loc_0844C4;
    case 0x0844CC: goto loc_0844CC;
    }
loc_084498:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0844CC;                       // BPL.S loc_0844CC
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + sext_w(D0) + 1), D1);         charge(14);  // MOVE.B 1(A1,D0.W),D1
    charge(12); if (N()) JMP(0x084428);                          // BMI.W $084428
    bclr_l(6, D1);                                  charge(14);  // BCLR #6,D1
    charge(8); if (Z()) goto loc_0844C4;                         // BEQ.S loc_0844C4
    bchg_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCHG #1,4(A0)
loc_0844C4:
    move_b_m(read8(A1), A0 + OBJ_ANIM_TIMER);       charge(16);  // MOVE.B (A1),$24(A0)
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
loc_0844CC:
    RTS();                                                       // RTS
}
uint32_t func_084498(uint32_t) { return frame_step_y_flip(0x084498); }
uint32_t func_0844C4(uint32_t) { return frame_step_y_flip(0x0844C4); }
uint32_t func_0844CC(uint32_t) { return frame_step_y_flip(0x0844CC); }

// Animate another object (a player character) A1 from the frame-and-flip pair script A2
// on behalf of the caller A0; the character's own routine runs every call (0x084500, a
// jump whose return goes to this routine's caller). A frame byte of 0 ends the script:
// the character's routine runs, then the caller's callback is jumped to (0x084504).
static uint32_t animate_other(uint32_t entry) {
    switch (entry) {
    case 0x084500: goto loc_084500;
    case 0x084504: goto loc_084504;
    }
loc_0844CE:
    sub_b_m(1, A1 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A1)
    charge(10); if (!N()) goto loc_084500;                       // BPL.S loc_084500
    move_b_m(read8(A2), A1 + OBJ_ANIM_TIMER);       charge(16);  // MOVE.B (A2),$24(A1)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A1 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A1),D0
    add_b(2, D0);                                   charge(4);   // ADDQ.B #2,D0
    move_b_m(D0, A1 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A1)
    move_b(read8(A2 + sext_w(D0) + 1), D1);         charge(14);  // MOVE.B 1(A2,D0.W),D1
    charge(8); if (Z()) goto loc_084504;                         // BEQ.S loc_084504
    move_b_m(D1, A1 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A1)
    bclr_m(0, A1 + OBJ_RENDER_FLAGS);               charge(20);  // BCLR #0,4(A1)
    tst_b(read8(A2 + sext_w(D0) + 2));              charge(14);  // TST.B 2(A2,D0.W)
    charge(8); if (Z()) goto loc_084500;                         // BEQ.S loc_084500
    bset_m(0, A1 + OBJ_RENDER_FLAGS);               charge(20);  // BSET #0,4(A1)
loc_084500:
    charge(10); JMP(0x085FC4);                                   // BRA.W $085FC4
loc_084504:
    BSR(0x084508, func_085FC4, 18);                              // BSR.W $085FC4
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
}
uint32_t func_0844CE(uint32_t) { return animate_other(0x0844CE); }
uint32_t func_084500(uint32_t) { return animate_other(0x084500); }
uint32_t func_084504(uint32_t) { return animate_other(0x084504); }

// 0xFF-escape step with one-byte steps: every byte but 0xFF is a frame; 0xFF is followed
// by the command. Reports in D2. 0x08450E loads the script, 0x084512 takes it in A1;
// 0x08453E the return while waiting; 0x084542 the dispatcher (table 0x08454E, branches at
// 0x084552, 0x084556, 0x08455A); handlers 0x08455E (0xF8, into 0x08456A), 0x08456A (0xFC),
// 0x084576 (0xF4).
static uint32_t frame_step_escape(uint32_t entry) {
    switch (entry) {
    case 0x084512: goto loc_084512;
    case 0x08453E: goto loc_08453E;
    case 0x084542: goto loc_084542;
    case 0x084552: goto loc_084552;
    case 0x084556: goto loc_084556;
    case 0x08455A: goto loc_08455A;
    case 0x08455E: goto loc_08455E;
    case 0x08456A: goto loc_08456A;
    case 0x084576: goto loc_084576;
    }
loc_08450E:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
loc_084512:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_08453E;                       // BPL.S loc_08453E
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    movea_l(A1 + sext_w(D0) + 1, A2);               charge(12);  // LEA 1(A1,D0.W),A2
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    cmp_b(0xFF, D1);                                charge(8);   // CMPI.B #$FF,D1
    charge(8); if (Z()) goto loc_084542;                         // BEQ.S loc_084542
    move_b_m(read8(A1), A0 + OBJ_ANIM_TIMER);       charge(16);  // MOVE.B (A1),$24(A0)
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    RTS();                                                       // RTS
loc_08453E:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    RTS();                                                       // RTS
loc_084542:
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    neg_b(D1);                                      charge(4);   // NEG.B D1
    if (command_has_handler(D1, A1, true)) JSR_ADDR(0x08454A, 0x08454E + sext_w(D1), 22); // JSR $08454E(PC,D1.W)
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    RTS();                                                       // RTS
loc_084552:
    charge(10); goto loc_08456A;                                 // BRA.W loc_08456A
loc_084556:
    charge(10); goto loc_08455E;                                 // BRA.W loc_08455E
loc_08455A:
    charge(10); goto loc_084576;                                 // BRA.W loc_084576
loc_08455E:
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    ext_l(D1);                                      charge(4);   // EXT.L D1
    adda_l(D1, A1);                                 charge(8);   // ADDA.L D1,A1
    move_l_m(A1, A0 + OBJ_SCRIPT_PTR);              charge(16);  // MOVE.L A1,$30(A0)
loc_08456A:
    move_b_m(read8(A1 + 1), A0 + OBJ_MAPPING_FRAME); charge(20); // MOVE.B 1(A1),$22(A0)
    move_b_m(read8(A1), A0 + OBJ_ANIM_TIMER);       charge(16);  // MOVE.B (A1),$24(A0)
    RTS();                                                       // RTS
loc_084576:
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    charge(8); JMP(A1);                                          // JMP (A1)
}
uint32_t func_08450E(uint32_t) { return frame_step_escape(0x08450E); }
uint32_t func_084512(uint32_t) { return frame_step_escape(0x084512); }
uint32_t func_08453E(uint32_t) { return frame_step_escape(0x08453E); }
uint32_t func_084542(uint32_t) { return frame_step_escape(0x084542); }
uint32_t func_084552(uint32_t) { return frame_step_escape(0x084552); }
uint32_t func_084556(uint32_t) { return frame_step_escape(0x084556); }
uint32_t func_08455A(uint32_t) { return frame_step_escape(0x08455A); }
uint32_t func_08455E(uint32_t) { return frame_step_escape(0x08455E); }
uint32_t func_08456A(uint32_t) { return frame_step_escape(0x08456A); }
uint32_t func_084576(uint32_t) { return frame_step_escape(0x084576); }

// Start the script A1: the first step call shows its step 1 (the frame is not touched).
uint32_t func_084580(uint32_t) {
    move_l_m(A1, A0 + OBJ_SCRIPT_PTR);              charge(16);  // MOVE.L A1,$30(A0)
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    RTS();                                                       // RTS
}

// Stop the object A1 (not necessarily the caller): its three velocity words become 0.
uint32_t func_08458E(uint32_t) {
    clr_w_m(A1 + OBJ_XVEL);                         charge(16);  // CLR.W $18(A1)
    clr_w_m(A1 + OBJ_YVEL);                         charge(16);  // CLR.W $1A(A1)
    clr_w_m(A1 + OBJ_GROUND_VEL);                   charge(16);  // CLR.W $1C(A1)
    RTS();                                                       // RTS
}

// ---- Two-byte steps ----------------------------------------------------------------------

// Pair step: (frame, delay) pairs; a frame byte with bit 7 set is a command, its operand
// the pair's second byte. Reports in D2. 0x08459C loads the script, 0x0845A0 takes it in
// A1; 0x0845C8 the return while waiting; 0x0845CC the dispatcher shared with the flip forms
// (table 0x0845D4, branches at 0x0845D8, 0x0845DC, 0x0845E0); handlers 0x0845E4 (0xF8, into
// 0x0845F2), 0x0845F2 (0xFC), 0x084600 (0xF4, a call of the callback).
static uint32_t pair_step(uint32_t entry) {
    switch (entry) {
    case 0x0845A0: goto loc_0845A0;
    case 0x0845C8: goto loc_0845C8;
    case 0x0845CC: goto loc_0845CC;
    case 0x0845D8: goto loc_0845D8;
    case 0x0845DC: goto loc_0845DC;
    case 0x0845E0: goto loc_0845E0;
    case 0x0845E4: goto loc_0845E4;
    case 0x0845F2: goto loc_0845F2;
    case 0x084600: goto loc_084600;
    }
loc_08459C:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
loc_0845A0:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0845C8;                       // BPL.S loc_0845C8
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_w(2, D0);                                   charge(4);   // ADDQ.W #2,D0
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + sext_w(D0)), D1);             charge(14);  // MOVE.B 0(A1,D0.W),D1
    charge(8); if (N()) goto loc_0845CC;                         // BMI.S loc_0845CC
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    move_b_m(read8(A1 + sext_w(D0) + 1), A0 + OBJ_ANIM_TIMER); charge(22); // MOVE.B 1(A1,D0.W),$24(A0)
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    RTS();                                                       // RTS
loc_0845C8:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    RTS();                                                       // RTS
loc_0845CC:
    neg_b(D1);                                      charge(4);   // NEG.B D1
    if (command_has_handler(D1, A1, true)) JSR_ADDR(0x0845D2, 0x0845D4 + sext_w(D1), 22); // JSR $0845D4(PC,D1.W)
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    RTS();                                                       // RTS
loc_0845D8:
    charge(10); goto loc_0845F2;                                 // BRA.W loc_0845F2
loc_0845DC:
    charge(10); goto loc_0845E4;                                 // BRA.W loc_0845E4
loc_0845E0:
    charge(10); goto loc_084600;                                 // BRA.W loc_084600
loc_0845E4:
    move_b(read8(A1 + sext_w(D0) + 1), D1);         charge(14);  // MOVE.B 1(A1,D0.W),D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    ext_l(D1);                                      charge(4);   // EXT.L D1
    adda_l(D1, A1);                                 charge(8);   // ADDA.L D1,A1
    move_l_m(A1, A0 + OBJ_SCRIPT_PTR);              charge(16);  // MOVE.L A1,$30(A0)
loc_0845F2:
    move_b_m(read8(A1), A0 + OBJ_MAPPING_FRAME);    charge(16);  // MOVE.B (A1),$22(A0)
    move_b_m(read8(A1 + 1), A0 + OBJ_ANIM_TIMER);   charge(20);  // MOVE.B 1(A1),$24(A0)
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    RTS();                                                       // RTS
loc_084600:
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    JSR_ADDR(0x08460A, A1, 16);                                  // JSR (A1)
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    RTS();                                                       // RTS
}
uint32_t func_08459C(uint32_t) { return pair_step(0x08459C); }
uint32_t func_0845A0(uint32_t) { return pair_step(0x0845A0); }
uint32_t func_0845C8(uint32_t) { return pair_step(0x0845C8); }
uint32_t func_0845CC(uint32_t) { return pair_step(0x0845CC); }
uint32_t func_0845D8(uint32_t) { return pair_step(0x0845D8); }
uint32_t func_0845DC(uint32_t) { return pair_step(0x0845DC); }
uint32_t func_0845E0(uint32_t) { return pair_step(0x0845E0); }
uint32_t func_0845E4(uint32_t) { return pair_step(0x0845E4); }
uint32_t func_0845F2(uint32_t) { return pair_step(0x0845F2); }
uint32_t func_084600(uint32_t) { return pair_step(0x084600); }

// X-flip pair step: 0x08460E loads the script, 0x084612 takes it in A1; 0x084638 shows
// the frame, 0x084646 the return while waiting.
static uint32_t pair_step_x_flip(uint32_t entry) {
    switch (entry) {
    case 0x084612: goto loc_084612;
    case 0x084638: goto loc_084638;
    case 0x084646: goto loc_084646;
    }
loc_08460E:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
loc_084612:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_084646;                       // BPL.S loc_084646
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_w(2, D0);                                   charge(4);   // ADDQ.W #2,D0
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + sext_w(D0)), D1);             charge(14);  // MOVE.B 0(A1,D0.W),D1
    charge(8); if (N()) JMP(0x0845CC);                           // BMI.S $0845CC
    bclr_l(6, D1);                                  charge(14);  // BCLR #6,D1
    charge(8); if (Z()) goto loc_084638;                         // BEQ.S loc_084638
    bchg_m(0, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCHG #0,4(A0)
loc_084638:
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    move_b_m(read8(A1 + sext_w(D0) + 1), A0 + OBJ_ANIM_TIMER); charge(22); // MOVE.B 1(A1,D0.W),$24(A0)
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    RTS();                                                       // RTS
loc_084646:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    RTS();                                                       // RTS
}
uint32_t func_08460E(uint32_t) { return pair_step_x_flip(0x08460E); }
uint32_t func_084612(uint32_t) { return pair_step_x_flip(0x084612); }
uint32_t func_084638(uint32_t) { return pair_step_x_flip(0x084638); }
uint32_t func_084646(uint32_t) { return pair_step_x_flip(0x084646); }

// Y-flip pair step (loads the script itself): 0x084676 shows the frame, 0x084684 the
// return while waiting.
static uint32_t pair_step_y_flip(uint32_t entry) {
    switch (entry) {
    case 0x084676: goto loc_084676;
    case 0x084684: goto loc_084684;
    }
loc_08464A:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_084684;                       // BPL.S loc_084684
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_w(2, D0);                                   charge(4);   // ADDQ.W #2,D0
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1 + sext_w(D0)), D1);             charge(14);  // MOVE.B 0(A1,D0.W),D1
    charge(12); if (N()) JMP(0x0845CC);                          // BMI.W $0845CC
    bclr_l(6, D1);                                  charge(14);  // BCLR #6,D1
    charge(8); if (Z()) goto loc_084676;                         // BEQ.S loc_084676
    bchg_m(1, A0 + OBJ_RENDER_FLAGS);               charge(20);  // BCHG #1,4(A0)
loc_084676:
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    move_b_m(read8(A1 + sext_w(D0) + 1), A0 + OBJ_ANIM_TIMER); charge(22); // MOVE.B 1(A1,D0.W),$24(A0)
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    RTS();                                                       // RTS
loc_084684:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    RTS();                                                       // RTS
}
uint32_t func_08464A(uint32_t) { return pair_step_y_flip(0x08464A); }
uint32_t func_084676(uint32_t) { return pair_step_y_flip(0x084676); }
uint32_t func_084684(uint32_t) { return pair_step_y_flip(0x084684); }

// 0xFF-escape pair step: only a frame byte 0xFF is special; the command is the pair's
// second byte, a jump's operand the byte after it. Every command reports D2 = -1.
// 0x084688 loads the script, 0x08468C takes it in A1; 0x0846BA the return while waiting;
// 0x0846BE the dispatcher (table 0x0846C8, branches at 0x0846CC, 0x0846D0, 0x0846D4);
// handlers 0x0846D8 (0xF8, into 0x0846E4), 0x0846E4 (0xFC), 0x0846F2 (0xF4, a call).
static uint32_t pair_step_escape(uint32_t entry) {
    switch (entry) {
    case 0x08468C: goto loc_08468C;
    case 0x0846BA: goto loc_0846BA;
    case 0x0846BE: goto loc_0846BE;
    case 0x0846CC: goto loc_0846CC;
    case 0x0846D0: goto loc_0846D0;
    case 0x0846D4: goto loc_0846D4;
    case 0x0846D8: goto loc_0846D8;
    case 0x0846E4: goto loc_0846E4;
    case 0x0846F2: goto loc_0846F2;
    }
loc_084688:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
loc_08468C:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0846BA;                       // BPL.S loc_0846BA
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_w(2, D0);                                   charge(4);   // ADDQ.W #2,D0
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    movea_l(A1 + sext_w(D0), A2);                   charge(12);  // LEA 0(A1,D0.W),A2
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    cmp_b(0xFF, D1);                                charge(8);   // CMPI.B #$FF,D1
    charge(8); if (Z()) goto loc_0846BE;                         // BEQ.S loc_0846BE
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    move_b_m(read8(A1 + sext_w(D0) + 1), A0 + OBJ_ANIM_TIMER); charge(22); // MOVE.B 1(A1,D0.W),$24(A0)
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    RTS();                                                       // RTS
loc_0846BA:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    RTS();                                                       // RTS
loc_0846BE:
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    neg_b(D1);                                      charge(4);   // NEG.B D1
    if (command_has_handler(D1, A1, true)) JSR_ADDR(0x0846C6, 0x0846C8 + sext_w(D1), 22); // JSR $0846C8(PC,D1.W)
    clr_b_m(A0 + OBJ_ANIM_FRAME);                   charge(16);  // CLR.B $23(A0)
    RTS();                                                       // RTS
loc_0846CC:
    charge(10); goto loc_0846E4;                                 // BRA.W loc_0846E4
loc_0846D0:
    charge(10); goto loc_0846D8;                                 // BRA.W loc_0846D8
loc_0846D4:
    charge(10); goto loc_0846F2;                                 // BRA.W loc_0846F2
loc_0846D8:
    move_b(read8(pi_b(A2)), D1);                    charge(8);   // MOVE.B (A2)+,D1
    ext_w(D1);                                      charge(4);   // EXT.W D1
    ext_l(D1);                                      charge(4);   // EXT.L D1
    adda_l(D1, A1);                                 charge(8);   // ADDA.L D1,A1
    move_l_m(A1, A0 + OBJ_SCRIPT_PTR);              charge(16);  // MOVE.L A1,$30(A0)
loc_0846E4:
    move_b_m(read8(A1), A0 + OBJ_MAPPING_FRAME);    charge(16);  // MOVE.B (A1),$22(A0)
    move_b_m(read8(A1 + 1), A0 + OBJ_ANIM_TIMER);   charge(20);  // MOVE.B 1(A1),$24(A0)
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    RTS();                                                       // RTS
loc_0846F2:
    clr_b_m(A0 + OBJ_ANIM_TIMER);                   charge(16);  // CLR.B $24(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A1);         charge(16);  // MOVEA.L $34(A0),A1
    JSR_ADDR(0x0846FC, A1, 16);                                  // JSR (A1)
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    RTS();                                                       // RTS
}
uint32_t func_084688(uint32_t) { return pair_step_escape(0x084688); }
uint32_t func_08468C(uint32_t) { return pair_step_escape(0x08468C); }
uint32_t func_0846BA(uint32_t) { return pair_step_escape(0x0846BA); }
uint32_t func_0846BE(uint32_t) { return pair_step_escape(0x0846BE); }
uint32_t func_0846CC(uint32_t) { return pair_step_escape(0x0846CC); }
uint32_t func_0846D0(uint32_t) { return pair_step_escape(0x0846D0); }
uint32_t func_0846D4(uint32_t) { return pair_step_escape(0x0846D4); }
uint32_t func_0846D8(uint32_t) { return pair_step_escape(0x0846D8); }
uint32_t func_0846E4(uint32_t) { return pair_step_escape(0x0846E4); }
uint32_t func_0846F2(uint32_t) { return pair_step_escape(0x0846F2); }

// ---- Speed animators ---------------------------------------------------------------------
// Frame lists in `script_ptr`, ended by any byte with bit 7 set; the current delay is the
// high byte of `timer`, the passes counted at the final speed its low byte; bit 5 of the
// framework flags is set while an animation runs (clear: the next call starts afresh).

// Faster on every pass: byte 0 the start delay, byte 1 the passes at delay 0 before the
// callback (called, then D2 = -1), frames from byte 2. D2: 0 waiting, 1 new frame, -1 a
// pass ended at delay 0. Pieces: 0x084714 the step, 0x08473C show the frame, 0x08474C the
// return while waiting, 0x084750 a pass at delay 0, 0x08477C its return.
static uint32_t accelerating_animation(uint32_t entry) {
    switch (entry) {
    case 0x084714: goto loc_084714;
    case 0x08473C: goto loc_08473C;
    case 0x08474C: goto loc_08474C;
    case 0x084750: goto loc_084750;
    case 0x08477C: goto loc_08477C;
    }
loc_084700:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
    bset_m(5, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BSET #5,$38(A0)
    charge(10); if (!Z()) goto loc_084714;                       // BNE.S loc_084714
    move_b_m(read8(A1), A0 + OBJ_TIMER);            charge(16);  // MOVE.B (A1),$2E(A0)
    clr_b_m(A0 + OBJ_TIMER + 1);                    charge(16);  // CLR.B $2F(A0)
loc_084714:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_08474C;                       // BPL.S loc_08474C
    move_b(read8(A0 + OBJ_TIMER), D2);              charge(12);  // MOVE.B $2E(A0),D2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    move_b(read8(A1 + sext_w(D0) + 2), D1);         charge(14);  // MOVE.B 2(A1,D0.W),D1
    charge(10); if (!N()) goto loc_08473C;                       // BPL.S loc_08473C
    // End of the list: entry 0 again, one step faster.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A1 + 2), D1);                      charge(12);  // MOVE.B 2(A1),D1
    tst_b(D2);                                      charge(4);   // TST.B D2
    charge(8); if (Z()) goto loc_084750;                         // BEQ.S loc_084750
    sub_b(1, D2);                                   charge(4);   // SUBQ.B #1,D2
    move_b_m(D2, A0 + OBJ_TIMER);                   charge(12);  // MOVE.B D2,$2E(A0)
loc_08473C:
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    moveq(1, D2);                                   charge(4);   // MOVEQ #1,D2
    RTS();                                                       // RTS
loc_08474C:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    RTS();                                                       // RTS
loc_084750:
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    move_b(read8(A0 + OBJ_TIMER + 1), D0);          charge(12);  // MOVE.B $2F(A0),D0
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    move_b_m(D0, A0 + OBJ_TIMER + 1);               charge(12);  // MOVE.B D0,$2F(A0)
    cmp_b(read8(A1 + 1), D0);                       charge(12);  // CMP.B 1(A1),D0
    charge(8); if (C()) goto loc_08477C;                         // BCS.S loc_08477C
    bclr_m(5, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BCLR #5,$38(A0)
    clr_b_m(A0 + OBJ_TIMER + 1);                    charge(16);  // CLR.B $2F(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A2);         charge(16);  // MOVEA.L $34(A0),A2
    JSR_ADDR(0x08477C, A2, 16);                                  // JSR (A2)
loc_08477C:
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    RTS();                                                       // RTS
}
uint32_t func_084700(uint32_t) { return accelerating_animation(0x084700); }
uint32_t func_084714(uint32_t) { return accelerating_animation(0x084714); }
uint32_t func_08473C(uint32_t) { return accelerating_animation(0x08473C); }
uint32_t func_08474C(uint32_t) { return accelerating_animation(0x08474C); }
uint32_t func_084750(uint32_t) { return accelerating_animation(0x084750); }
uint32_t func_08477C(uint32_t) { return accelerating_animation(0x08477C); }

// Slower on every pass: byte 0 the maximum delay, frames from byte 1 (whose first frame
// byte is also the pass limit); once the delay would reach the maximum, every step at it
// counts a pass and the last one jumps to the callback. D2 is the delay used on a step.
// Pieces: 0x084790 the step, 0x0847B0 show the frame, 0x0847C4 the return, 0x0847C6 a step
// at the maximum delay.
static uint32_t decelerating_animation(uint32_t entry) {
    switch (entry) {
    case 0x084790: goto loc_084790;
    case 0x0847B0: goto loc_0847B0;
    case 0x0847C4: goto loc_0847C4;
    case 0x0847C6: goto loc_0847C6;
    }
loc_084780:
    movea_l(read32(A0 + OBJ_SCRIPT_PTR), A1);       charge(16);  // MOVEA.L $30(A0),A1
    bset_m(5, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BSET #5,$38(A0)
    charge(10); if (!Z()) goto loc_084790;                       // BNE.S loc_084790
    clr_w_m(A0 + OBJ_TIMER);                        charge(16);  // CLR.W $2E(A0)
loc_084790:
    sub_b_m(1, A0 + OBJ_ANIM_TIMER);                charge(16);  // SUBQ.B #1,$24(A0)
    charge(10); if (!N()) goto loc_0847C4;                       // BPL.S loc_0847C4
    move_b(read8(A0 + OBJ_TIMER), D2);              charge(12);  // MOVE.B $2E(A0),D2
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A0 + OBJ_ANIM_FRAME), D0);         charge(12);  // MOVE.B $23(A0),D0
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    move_b(read8(A1 + sext_w(D0) + 1), D1);         charge(14);  // MOVE.B 1(A1,D0.W),D1
    charge(10); if (!N()) goto loc_0847B0;                       // BPL.S loc_0847B0
    // End of the list: entry 0 again, one step slower.
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    move_b(read8(A1 + 1), D1);                      charge(12);  // MOVE.B 1(A1),D1
    add_b(1, D2);                                   charge(4);   // ADDQ.B #1,D2
loc_0847B0:
    move_b_m(D0, A0 + OBJ_ANIM_FRAME);              charge(12);  // MOVE.B D0,$23(A0)
    move_b_m(D1, A0 + OBJ_MAPPING_FRAME);           charge(12);  // MOVE.B D1,$22(A0)
    move_b_m(D2, A0 + OBJ_ANIM_TIMER);              charge(12);  // MOVE.B D2,$24(A0)
    cmp_b(read8(A1), D2);                           charge(8);   // CMP.B (A1),D2
    charge(10); if (!C()) goto loc_0847C6;                       // BCC.S loc_0847C6
    move_b_m(D2, A0 + OBJ_TIMER);                   charge(12);  // MOVE.B D2,$2E(A0)
loc_0847C4:
    RTS();                                                       // RTS
loc_0847C6:
    move_b(read8(A0 + OBJ_TIMER + 1), D0);          charge(12);  // MOVE.B $2F(A0),D0
    add_b(1, D0);                                   charge(4);   // ADDQ.B #1,D0
    move_b_m(D0, A0 + OBJ_TIMER + 1);               charge(12);  // MOVE.B D0,$2F(A0)
    cmp_b(read8(A1 + 1), D0);                       charge(12);  // CMP.B 1(A1),D0
    charge(8); if (C()) goto loc_0847C4;                         // BCS.S loc_0847C4
    bclr_m(5, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BCLR #5,$38(A0)
    clr_b_m(A0 + OBJ_TIMER + 1);                    charge(16);  // CLR.B $2F(A0)
    movea_l(read32(A0 + OBJ_CALLBACK), A2);         charge(16);  // MOVEA.L $34(A0),A2
    charge(8); JMP(A2);                                          // JMP (A2)
}
uint32_t func_084780(uint32_t) { return decelerating_animation(0x084780); }
uint32_t func_084790(uint32_t) { return decelerating_animation(0x084790); }
uint32_t func_0847B0(uint32_t) { return decelerating_animation(0x0847B0); }
uint32_t func_0847C4(uint32_t) { return decelerating_animation(0x0847C4); }
uint32_t func_0847C6(uint32_t) { return decelerating_animation(0x0847C6); }
