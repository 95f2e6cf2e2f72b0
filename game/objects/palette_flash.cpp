// Palette flash to white and fade back: a flash object brightens the whole working
// palette toward white in eight steps; with subtype 0 it then ends, otherwise it turns
// into the fade-back object, which lowers the palette toward palette_target in eight
// steps, one every fourth frame. pal_fade_active holds the palette animators off from
// the flash's first run to the end of the last stage.
//
// Object fields: subtype +$2C, timer +$2E, +$38 bit 5 (set at the hand-over to the fade
// back), +$39 the steps left, +$3A the frames between flash steps minus one.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// The flash: the start (0x085E64) runs the first frame at once; each frame (0x085E74)
// counts the timer down and, when it runs out, brightens all 64 colours (0x085E86);
// after the eighth step (0x085E96) the object ends (0x085EAA) or hands over to the fade
// back. The shared return is 0x085EA8.
static uint32_t palette_flash(uint32_t entry) {
    switch (entry) {
    case 0x085E74: goto loc_085E74;
    case 0x085E86: goto loc_085E86;
    case 0x085E96: goto loc_085E96;
    case 0x085EA8: goto loc_085EA8;
    case 0x085EAA: goto loc_085EAA;
    }
loc_085E64:
    move_b_m(7, A0 + 0x39);                         charge(16);  // MOVE.B #7,$39(A0)
    move_l_m(0x085E74, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$085E74,(A0)
    scc_m(true, PAL_FADE_ACTIVE);                   charge(16);  // ST ($FABF).w
loc_085E74:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!N()) goto loc_085EA8;                       // BPL.S loc_085EA8
    move_w_m(read16(A0 + 0x3A), A0 + OBJ_TIMER);    charge(20);  // MOVE.W $3A(A0),$2E(A0)
    movea_w(PALETTE, A1);                           charge(8);   // LEA ($FC00).w,A1
    moveq(63, D0);                                  charge(4);   // MOVEQ #63,D0
loc_085E86:
    JSR(0x085E8C, func_085EB4, 20);                              // JSR ($085EB4).l
    charge(10); if (dbra(D0)) goto loc_085E86;                   // DBF D0,loc_085E86
    sub_b_m(1, A0 + 0x39);                          charge(16);  // SUBQ.B #1,$39(A0)
    charge(10); if (!N()) goto loc_085EA8;                       // BPL.S loc_085EA8
loc_085E96:
    tst_b(read8(A0 + OBJ_SUBTYPE));                 charge(12);  // TST.B $2C(A0)
    charge(8); if (Z()) goto loc_085EAA;                         // BEQ.S loc_085EAA
    move_l_m(0x085EE6, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$085EE6,(A0)
    bset_m(5, A0 + OBJ_FRAMEWORK_FLAGS);            charge(20);  // BSET #5,$38(A0)
loc_085EA8:
    RTS();                                                       // RTS
loc_085EAA:
    clr_b_m(PAL_FADE_ACTIVE);                       charge(16);  // CLR.B ($FABF).w
    charge(12); JMP(0x0852A0);                                   // JMP ($0852A0).l
}
uint32_t func_085E64(uint32_t) { return palette_flash(0x085E64); }
uint32_t func_085E74(uint32_t) { return palette_flash(0x085E74); }
uint32_t func_085E86(uint32_t) { return palette_flash(0x085E86); }
uint32_t func_085E96(uint32_t) { return palette_flash(0x085E96); }
uint32_t func_085EA8(uint32_t) { return palette_flash(0x085EA8); }
uint32_t func_085EAA(uint32_t) { return palette_flash(0x085EAA); }

// Brighten the colour at A1 one level per component toward white (blue and red $0E,
// green $E0); A1 advances past it; D2 = $0E on return, D3 and D4 are used. The blue byte
// is written only when blue rises, and then holds the blue bits alone.
static uint32_t brighten_colour(uint32_t entry) {
    switch (entry) {
    case 0x085EC2: goto loc_085EC2;
    case 0x085EDA: goto loc_085EDA;
    case 0x085EE0: goto loc_085EE0;
    }
loc_085EB4:
    moveq(0x0E, D2);                                charge(4);   // MOVEQ #$E,D2
    move_b(read8(A1), D3);                          charge(8);   // MOVE.B (A1),D3
    and_b(D2, D3);                                  charge(4);   // AND.B D2,D3
    cmp_b(D2, D3);                                  charge(4);   // CMP.B D2,D3
    charge(10); if (!C()) goto loc_085EC2;                       // BCC.S loc_085EC2
    add_b(2, D3);                                   charge(4);   // ADDQ.B #2,D3
    move_b_m(D3, A1);                               charge(8);   // MOVE.B D3,(A1)
loc_085EC2:
    adda_w(1, A1);                                  charge(8);   // ADDQ.W #1,A1
    move_b(read8(A1), D3);                          charge(8);   // MOVE.B (A1),D3
    move_b(D3, D4);                                 charge(4);   // MOVE.B D3,D4
    and_b(0xE0, D3);                                charge(8);   // ANDI.B #$E0,D3
    and_b(0x0E, D4);                                charge(8);   // ANDI.B #$E,D4
    cmp_b(0xE0, D3);                                charge(8);   // CMPI.B #$E0,D3
    charge(10); if (!C()) goto loc_085EDA;                       // BCC.S loc_085EDA
    add_b(0x20, D3);                                charge(8);   // ADDI.B #$20,D3
loc_085EDA:
    cmp_b(D2, D4);                                  charge(4);   // CMP.B D2,D4
    charge(10); if (!C()) goto loc_085EE0;                       // BCC.S loc_085EE0
    add_b(2, D4);                                   charge(4);   // ADDQ.B #2,D4
loc_085EE0:
    or_b(D4, D3);                                   charge(4);   // OR.B D4,D3
    move_b_m(D3, pi_b(A1));                         charge(8);   // MOVE.B D3,(A1)+
    RTS();                                                       // RTS
}
uint32_t func_085EB4(uint32_t) { return brighten_colour(0x085EB4); }
uint32_t func_085EC2(uint32_t) { return brighten_colour(0x085EC2); }
uint32_t func_085EDA(uint32_t) { return brighten_colour(0x085EDA); }
uint32_t func_085EE0(uint32_t) { return brighten_colour(0x085EE0); }

// The fade back: the start (0x085EE6) runs the first frame at once; each frame (0x085EF8)
// counts the timer of 3 down and, when it runs out, lowers all 64 colours toward
// palette_target (0x085F10); after the eighth step the flag is cleared and the object
// marked for deletion. It returns through the flash's return.
static uint32_t palette_fade_back(uint32_t entry) {
    switch (entry) {
    case 0x085EF8: goto loc_085EF8;
    case 0x085F10: goto loc_085F10;
    }
loc_085EE6:
    move_b_m(7, A0 + 0x39);                         charge(16);  // MOVE.B #7,$39(A0)
    move_w_m(3, A0 + OBJ_TIMER);                    charge(16);  // MOVE.W #3,$2E(A0)
    move_l_m(0x085EF8, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$085EF8,(A0)
loc_085EF8:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!N()) JMP(0x085EA8);                         // BPL.S $085EA8
    move_w_m(3, A0 + OBJ_TIMER);                    charge(16);  // MOVE.W #3,$2E(A0)
    movea_w(PALETTE, A1);                           charge(8);   // LEA ($FC00).w,A1
    movea_w(PALETTE_TARGET, A2);                    charge(8);   // LEA ($FC80).w,A2
    move_w(63, D0);                                 charge(8);   // MOVE.W #63,D0
loc_085F10:
    JSR(0x085F16, func_085F2A, 20);                              // JSR ($085F2A).l
    charge(10); if (dbra(D0)) goto loc_085F10;                   // DBF D0,loc_085F10
    sub_b_m(1, A0 + 0x39);                          charge(16);  // SUBQ.B #1,$39(A0)
    charge(10); if (!N()) JMP(0x085EA8);                         // BPL.S $085EA8
    clr_b_m(PAL_FADE_ACTIVE);                       charge(16);  // CLR.B ($FABF).w
    charge(12); JMP(0x0852A0);                                   // JMP ($0852A0).l
}
uint32_t func_085EE6(uint32_t) { return palette_fade_back(0x085EE6); }
uint32_t func_085EF8(uint32_t) { return palette_fade_back(0x085EF8); }
uint32_t func_085F10(uint32_t) { return palette_fade_back(0x085F10); }

// Lower the colour at A1 one level per component toward the colour at A2; a component
// at or below its target stays. A1 and A2 advance past their colours; D2-D5 are used.
static uint32_t lower_colour(uint32_t entry) {
    switch (entry) {
    case 0x085F3A: goto loc_085F3A;
    case 0x085F5C: goto loc_085F5C;
    case 0x085F62: goto loc_085F62;
    }
loc_085F2A:
    move_b(read8(pi_b(A2)), D2);                    charge(8);   // MOVE.B (A2)+,D2
    and_b(0x0E, D2);                                charge(8);   // ANDI.B #$E,D2
    move_b(read8(A1), D3);                          charge(8);   // MOVE.B (A1),D3
    cmp_b(D2, D3);                                  charge(4);   // CMP.B D2,D3
    charge(8); if (cc_ls()) goto loc_085F3A;                     // BLS.S loc_085F3A
    sub_b(2, D3);                                   charge(4);   // SUBQ.B #2,D3
    move_b_m(D3, A1);                               charge(8);   // MOVE.B D3,(A1)
loc_085F3A:
    adda_w(1, A1);                                  charge(8);   // ADDQ.W #1,A1
    move_b(read8(pi_b(A2)), D2);                    charge(8);   // MOVE.B (A2)+,D2
    move_b(D2, D3);                                 charge(4);   // MOVE.B D2,D3
    and_b(0x0E, D3);                                charge(8);   // ANDI.B #$E,D3
    and_b(0xE0, D2);                                charge(8);   // ANDI.B #$E0,D2
    move_b(read8(A1), D4);                          charge(8);   // MOVE.B (A1),D4
    move_b(D4, D5);                                 charge(4);   // MOVE.B D4,D5
    and_b(0x0E, D5);                                charge(8);   // ANDI.B #$E,D5
    and_b(0xE0, D4);                                charge(8);   // ANDI.B #$E0,D4
    cmp_b(D2, D4);                                  charge(4);   // CMP.B D2,D4
    charge(8); if (cc_ls()) goto loc_085F5C;                     // BLS.S loc_085F5C
    sub_b(0x20, D4);                                charge(8);   // SUBI.B #$20,D4
loc_085F5C:
    cmp_b(D3, D5);                                  charge(4);   // CMP.B D3,D5
    charge(8); if (cc_ls()) goto loc_085F62;                     // BLS.S loc_085F62
    sub_b(2, D5);                                   charge(4);   // SUBQ.B #2,D5
loc_085F62:
    or_b(D5, D4);                                   charge(4);   // OR.B D5,D4
    move_b_m(D4, pi_b(A1));                         charge(8);   // MOVE.B D4,(A1)+
    RTS();                                                       // RTS
}
uint32_t func_085F2A(uint32_t) { return lower_colour(0x085F2A); }
uint32_t func_085F3A(uint32_t) { return lower_colour(0x085F3A); }
uint32_t func_085F5C(uint32_t) { return lower_colour(0x085F5C); }
uint32_t func_085F62(uint32_t) { return lower_colour(0x085F62); }
