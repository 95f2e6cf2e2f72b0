// Palette scripts and palette cycling, the two palette animators objects call each frame;
// both hold still while a fade or flash object runs (pal_fade_active).
//
// Palette scripts: pal_script_slots at $FFFADE holds 8-byte records (position word, the
// byte offset of the next entry in the script, 0 ending the list; timer byte; loop
// counter byte; script address long). A script starts with the address word of its
// colours in RAM, the colours per entry minus one and a loop count, then entries of
// colours followed by a word whose low byte is the entry's timer. A negative word where
// an entry would start is a command, run through a jump to 0x0859D2 minus the word:
// -$10 chains to the next script after the loop count, -$30 calls the routine at
// event_pointer after the loop count.
//
// Palette cycling: a script of a colour-set table address, the colours per set minus one
// and (set number, delay) byte pairs ending with a negative set number; the object keeps
// its frame countdown in +$3A and its place in the pairs in +$3B.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// The script runner: every slot of pal_script_slots whose timer runs out shows its next
// entry (0x085994 per slot, 0x0859B0 the copy, 0x0859CA the next slot). A command word
// goes to the command routine (0x0859CE), whose handlers either leave A4 at the entry
// to show or, for -$30 past the loop count, drop the command call's return address and
// go on with the next slot.
static uint32_t palette_script_runner(uint32_t entry) {
    switch (entry) {
    case 0x085994: goto loc_085994;
    case 0x0859B0: goto loc_0859B0;
    case 0x0859B6: goto loc_0859B6;
    case 0x0859CA: goto loc_0859CA;
    case 0x0859CE: goto loc_0859CE;
    case 0x0859E2: goto loc_0859E2;
    case 0x0859FC: goto loc_0859FC;
    case 0x085A00: goto loc_085A00;
    case 0x085A02: goto loc_085A02;
    }
loc_08598A:
    tst_b(read8(PAL_FADE_ACTIVE));                  charge(12);  // TST.B ($FABF).w
    charge(10); if (!Z()) goto loc_085A00;                       // BNE.S loc_085A00
    movea_w(PAL_SCRIPT_SLOTS, A1);                  charge(8);   // LEA ($FADE).w,A1
loc_085994:
    move_w(read16(A1), D0);                         charge(8);   // MOVE.W (A1),D0
    charge(8); if (Z()) goto loc_085A00;                         // BEQ.S loc_085A00
    sub_b_m(1, A1 + 2);                             charge(16);  // SUBQ.B #1,2(A1)
    charge(10); if (!N()) goto loc_0859CA;                       // BPL.S loc_0859CA
    movea_l(read32(A1 + 4), A2);                    charge(16);  // MOVEA.L 4(A1),A2
    movea_w(read16(A2), A3);                        charge(8);   // MOVEA.W (A2),A3
    movea_l(A2, A4);                                charge(4);   // MOVEA.L A2,A4
    adda_w(D0, A4);                                 charge(8);   // ADDA.W D0,A4
    move_w(read16(A4), D1);                         charge(8);   // MOVE.W (A4),D1
    charge(10); if (!N()) goto loc_0859B0;                       // BPL.S loc_0859B0
    BSR(0x0859B0, func_0859CE, 18);                              // BSR.W $0859CE
loc_0859B0:
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A2 + 2), D2);                      charge(12);  // MOVE.B 2(A2),D2
loc_0859B6:
    move_w_m(read16(pi_w(A4)), pi_w(A3));           charge(12);  // MOVE.W (A4)+,(A3)+
    charge(10); if (dbra(D2)) goto loc_0859B6;                   // DBF D2,loc_0859B6
    move_b_m(read8(A4 + 1), A1 + 2);                charge(20);  // MOVE.B 1(A4),2(A1)
    adda_l(2, A4);                                  charge(8);   // ADDQ.L #2,A4
    move_l(A4, D0);                                 charge(4);   // MOVE.L A4,D0
    sub_l(A2, D0);                                  charge(8);   // SUB.L A2,D0
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
loc_0859CA:
    adda_w(8, A1);                                  charge(8);   // ADDQ.W #8,A1
    charge(10); goto loc_085994;                                 // BRA.S loc_085994
loc_0859CE:
    // The command routine: A2 = the script, A4 at the command word, D1 = the word.
    move_b(read8(A2 + 3), D2);                      charge(12);  // MOVE.B 3(A2),D2
    charge(8); if (Z()) goto loc_0859FC;                         // BEQ.S loc_0859FC
    neg_w(D1);                                      charge(4);   // NEG.W D1
    charge(14); JMP(0x0859D2 + sext_w(D1));                      // JMP $0859D2(PC,D1.W)
loc_0859E2:
    // -$10: after the loop count, chain to the script at the signed distance after the
    // command; its first entry shows in this frame.
    add_b_m(1, A1 + 3);                             charge(16);  // ADDQ.B #1,3(A1)
    cmp_b(read8(A1 + 3), D2);                       charge(12);  // CMP.B 3(A1),D2
    charge(10); if (cc_hi()) goto loc_0859FC;                    // BHI.S loc_0859FC
    move_w(read16(A4 + 2), D1);                     charge(12);  // MOVE.W 2(A4),D1
    adda_w(D1, A2);                                 charge(8);   // ADDA.W D1,A2
    move_l_m(A2, A1 + 4);                           charge(16);  // MOVE.L A2,4(A1)
    movea_w(read16(A2), A3);                        charge(8);   // MOVEA.W (A2),A3
    clr_w_m(A1 + 2);                                charge(16);  // CLR.W 2(A1)
loc_0859FC:
    movea_l(A2 + 4, A4);                            charge(8);   // LEA 4(A2),A4
loc_085A00:
    RTS();                                                       // RTS
loc_085A02:
    // -$30: after the loop count, call the routine at event_pointer, then drop the
    // command call's return address: nothing is shown for this slot this frame.
    add_b_m(1, A1 + 3);                             charge(16);  // ADDQ.B #1,3(A1)
    cmp_b(read8(A1 + 3), D2);                       charge(12);  // CMP.B 3(A1),D2
    charge(10); if (cc_hi()) goto loc_0859FC;                    // BHI.S loc_0859FC
    move_l_m(A1, pd_l(A7));                         charge(12);  // MOVE.L A1,-(A7)
    movea_l(read32(EVENT_POINTER), A2);             charge(16);  // MOVEA.L ($FADA).w,A2
    JSR_ADDR(0x085A14, A2, 16);                                  // JSR (A2)
    movea_l(read32(pi_l(A7)), A1);                  charge(12);  // MOVEA.L (A7)+,A1
    adda_l(4, A7); discard_return();                charge(8);   // ADDQ.L #4,A7
    charge(10); goto loc_0859CA;                                 // BRA.S loc_0859CA
}
uint32_t func_08598A(uint32_t) { return palette_script_runner(0x08598A); }
uint32_t func_085994(uint32_t) { return palette_script_runner(0x085994); }
uint32_t func_0859B0(uint32_t) { return palette_script_runner(0x0859B0); }
uint32_t func_0859B6(uint32_t) { return palette_script_runner(0x0859B6); }
uint32_t func_0859CA(uint32_t) { return palette_script_runner(0x0859CA); }
uint32_t func_0859CE(uint32_t) { return palette_script_runner(0x0859CE); }
uint32_t func_0859E2(uint32_t) { return palette_script_runner(0x0859E2); }
uint32_t func_0859FC(uint32_t) { return palette_script_runner(0x0859FC); }
uint32_t func_085A00(uint32_t) { return palette_script_runner(0x085A00); }
uint32_t func_085A02(uint32_t) { return palette_script_runner(0x085A02); }

// One frame of palette cycling for the object A0: A1 = the cycling script, A2 = the RAM
// address of the first colour. When the countdown runs out, the next pair (wrapping to
// the first at a negative set number) gives the colour set to copy and the new delay.
static uint32_t palette_cycling(uint32_t entry) {
    switch (entry) {
    case 0x085A3E: goto loc_085A3E;
    case 0x085A52: goto loc_085A52;
    case 0x085A58: goto loc_085A58;
    }
loc_085A1A:
    tst_b(read8(PAL_FADE_ACTIVE));                  charge(12);  // TST.B ($FABF).w
    charge(10); if (!Z()) goto loc_085A58;                       // BNE.S loc_085A58
    sub_b_m(1, A0 + 0x3A);                          charge(16);  // SUBQ.B #1,$3A(A0)
    charge(10); if (!N()) goto loc_085A58;                       // BPL.S loc_085A58
    movea_l(read32(pi_l(A1)), A3);                  charge(12);  // MOVEA.L (A1)+,A3
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    moveq(0, D2);                                   charge(4);   // MOVEQ #0,D2
    move_b(read8(A0 + 0x3B), D1);                   charge(12);  // MOVE.B $3B(A0),D1
    add_b(2, D1);                                   charge(4);   // ADDQ.B #2,D1
    move_b(read8(A1 + sext_w(D1)), D2);             charge(14);  // MOVE.B 0(A1,D1.W),D2
    charge(10); if (!N()) goto loc_085A3E;                       // BPL.S loc_085A3E
    moveq(0, D1);                                   charge(4);   // MOVEQ #0,D1
    move_b(read8(A1), D2);                          charge(8);   // MOVE.B (A1),D2
loc_085A3E:
    move_b_m(D1, A0 + 0x3B);                        charge(12);  // MOVE.B D1,$3B(A0)
    adda_w(D1, A1);                                 charge(8);   // ADDA.W D1,A1
    move_b_m(read8(A1 + 1), A0 + 0x3A);             charge(20);  // MOVE.B 1(A1),$3A(A0)
    add_w(D2, D2);                                  charge(4);   // ADD.W D2,D2
    move_w(read16(A3 + sext_w(D2)), D2);            charge(14);  // MOVE.W 0(A3,D2.W),D2
    adda_w(D2, A3);                                 charge(8);   // ADDA.W D2,A3
loc_085A52:
    move_w_m(read16(pi_w(A3)), pi_w(A2));           charge(12);  // MOVE.W (A3)+,(A2)+
    charge(10); if (dbra(D0)) goto loc_085A52;                   // DBF D0,loc_085A52
loc_085A58:
    RTS();                                                       // RTS
}
uint32_t func_085A1A(uint32_t) { return palette_cycling(0x085A1A); }
uint32_t func_085A3E(uint32_t) { return palette_cycling(0x085A3E); }
uint32_t func_085A52(uint32_t) { return palette_cycling(0x085A52); }
uint32_t func_085A58(uint32_t) { return palette_cycling(0x085A58); }
