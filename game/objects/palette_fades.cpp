// Palette fades run by objects: an object created with one of the two fade starters as
// its code pointer steps a range of palette colours down to black, or up toward a target
// palette, once every few frames, eight times, then clears pal_fade_active and marks
// itself for deletion. While the flag is set the palette scripts and the objects' colour
// cycling leave the palette alone. Also the load of 16 colours into palette line 1.
//
// Fade object fields: timer +$2E (a step runs when it goes negative), +$30 the address
// word of the first colour, +$32 the address word of the first target colour, +$39 the
// steps left, +$3A the timer's reload, +$3C the number of colours minus one.
//
// A colour word is 0000 BBB0 GGG0 RRR0; the one-colour steps work on its two bytes with
// D1 = $0E (blue and red) and D2 = $E0 (green) and move each component by one level.
#include "game/objects/ram.h"
#include "runtime/translated.h"

// The fade to black: the starter (0x08554E) sets the per-frame routine and the step
// count, raises pal_fade_active and runs the first frame; each frame (0x08555E) counts
// the timer down and, when it runs out, darkens the range (0x085576) and counts a step;
// after the eighth step the flag is cleared and the object marked for deletion. The
// shared return is 0x08558E.
static uint32_t fade_to_black(uint32_t entry) {
    switch (entry) {
    case 0x08555E: goto loc_08555E;
    case 0x085576: goto loc_085576;
    case 0x08558E: goto loc_08558E;
    }
loc_08554E:
    move_l_m(0x08555E, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$08555E,(A0)
    move_b_m(7, A0 + 0x39);                         charge(16);  // MOVE.B #7,$39(A0)
    scc_m(true, PAL_FADE_ACTIVE);                 charge(16);  // ST ($FABF).w
loc_08555E:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!N()) goto loc_08558E;                       // BPL.S loc_08558E
    move_w_m(read16(A0 + 0x3A), A0 + OBJ_TIMER);    charge(20);  // MOVE.W $3A(A0),$2E(A0)
    movea_w(read16(A0 + 0x30), A1);                 charge(12);  // MOVEA.W $30(A0),A1
    move_w(read16(A0 + 0x3C), D0);                  charge(12);  // MOVE.W $3C(A0),D0
    moveq(0x0E, D1);                                charge(4);   // MOVEQ #$E,D1
    moveq(-0x20, D2);                               charge(4);   // MOVEQ #-$20,D2
loc_085576:
    JSR(0x08557C, func_085590, 20);                              // JSR ($085590).l
    charge(10); if (dbra(D0)) goto loc_085576;                   // DBF D0,loc_085576
    sub_b_m(1, A0 + 0x39);                          charge(16);  // SUBQ.B #1,$39(A0)
    charge(10); if (!N()) goto loc_08558E;                       // BPL.S loc_08558E
    clr_b_m(PAL_FADE_ACTIVE);                       charge(16);  // CLR.B ($FABF).w
    charge(10); JMP(0x0852A0);                                   // BRA.W $0852A0
loc_08558E:
    RTS();                                                       // RTS
}
uint32_t func_08554E(uint32_t) { return fade_to_black(0x08554E); }
uint32_t func_08555E(uint32_t) { return fade_to_black(0x08555E); }
uint32_t func_085576(uint32_t) { return fade_to_black(0x085576); }
uint32_t func_08558E(uint32_t) { return fade_to_black(0x08558E); }

// Darken the colour at A1 by one level per component (a component at 0 stays); bits
// outside the components are cleared. A1 advances past the colour; D3 and D4 are used.
static uint32_t darken_colour(uint32_t entry) {
    switch (entry) {
    case 0x085598: goto loc_085598;
    case 0x0855A6: goto loc_0855A6;
    case 0x0855AC: goto loc_0855AC;
    }
loc_085590:
    move_b(read8(A1), D3);                          charge(8);   // MOVE.B (A1),D3
    and_b(D1, D3);                                  charge(4);   // AND.B D1,D3
    charge(8); if (Z()) goto loc_085598;                         // BEQ.S loc_085598
    sub_b(2, D3);                                   charge(4);   // SUBQ.B #2,D3
loc_085598:
    move_b_m(D3, pi_b(A1));                         charge(8);   // MOVE.B D3,(A1)+
    move_b(read8(A1), D3);                          charge(8);   // MOVE.B (A1),D3
    move_b(D3, D4);                                 charge(4);   // MOVE.B D3,D4
    and_b(D2, D3);                                  charge(4);   // AND.B D2,D3
    charge(8); if (Z()) goto loc_0855A6;                         // BEQ.S loc_0855A6
    sub_b(0x20, D3);                                charge(8);   // SUBI.B #$20,D3
loc_0855A6:
    and_b(D1, D4);                                  charge(4);   // AND.B D1,D4
    charge(8); if (Z()) goto loc_0855AC;                         // BEQ.S loc_0855AC
    sub_b(2, D4);                                   charge(4);   // SUBQ.B #2,D4
loc_0855AC:
    or_b(D3, D4);                                   charge(4);   // OR.B D3,D4
    move_b_m(D4, pi_b(A1));                         charge(8);   // MOVE.B D4,(A1)+
    RTS();                                                       // RTS
}
uint32_t func_085590(uint32_t) { return darken_colour(0x085590); }
uint32_t func_085598(uint32_t) { return darken_colour(0x085598); }
uint32_t func_0855A6(uint32_t) { return darken_colour(0x0855A6); }
uint32_t func_0855AC(uint32_t) { return darken_colour(0x0855AC); }

// The fade toward a target palette: as the fade to black, with A2 at the target colours
// and the range raised one level toward them per step (0x0855DE); return 0x0855F6.
static uint32_t fade_toward_target(uint32_t entry) {
    switch (entry) {
    case 0x0855C2: goto loc_0855C2;
    case 0x0855DE: goto loc_0855DE;
    case 0x0855F6: goto loc_0855F6;
    }
loc_0855B2:
    move_l_m(0x0855C2, A0 + OBJ_CODE);              charge(20);  // MOVE.L #$0855C2,(A0)
    move_b_m(7, A0 + 0x39);                         charge(16);  // MOVE.B #7,$39(A0)
    scc_m(true, PAL_FADE_ACTIVE);                 charge(16);  // ST ($FABF).w
loc_0855C2:
    sub_w_m(1, A0 + OBJ_TIMER);                     charge(16);  // SUBQ.W #1,$2E(A0)
    charge(10); if (!N()) goto loc_0855F6;                       // BPL.S loc_0855F6
    move_w_m(read16(A0 + 0x3A), A0 + OBJ_TIMER);    charge(20);  // MOVE.W $3A(A0),$2E(A0)
    movea_w(read16(A0 + 0x30), A1);                 charge(12);  // MOVEA.W $30(A0),A1
    movea_w(read16(A0 + 0x32), A2);                 charge(12);  // MOVEA.W $32(A0),A2
    move_w(read16(A0 + 0x3C), D0);                  charge(12);  // MOVE.W $3C(A0),D0
    moveq(0x0E, D1);                                charge(4);   // MOVEQ #$E,D1
    moveq(-0x20, D2);                               charge(4);   // MOVEQ #-$20,D2
loc_0855DE:
    JSR(0x0855E4, func_0855F8, 20);                              // JSR ($0855F8).l
    charge(10); if (dbra(D0)) goto loc_0855DE;                   // DBF D0,loc_0855DE
    sub_b_m(1, A0 + 0x39);                          charge(16);  // SUBQ.B #1,$39(A0)
    charge(10); if (!N()) goto loc_0855F6;                       // BPL.S loc_0855F6
    clr_b_m(PAL_FADE_ACTIVE);                       charge(16);  // CLR.B ($FABF).w
    charge(10); JMP(0x0852A0);                                   // BRA.W $0852A0
loc_0855F6:
    RTS();                                                       // RTS
}
uint32_t func_0855B2(uint32_t) { return fade_toward_target(0x0855B2); }
uint32_t func_0855C2(uint32_t) { return fade_toward_target(0x0855C2); }
uint32_t func_0855DE(uint32_t) { return fade_toward_target(0x0855DE); }
uint32_t func_0855F6(uint32_t) { return fade_toward_target(0x0855F6); }

// Raise the colour at A1 one level toward the colour at A2, per component; a component
// at or above its target stays. A1 and A2 advance past their colours; D3-D6 are used.
static uint32_t raise_colour(uint32_t entry) {
    switch (entry) {
    case 0x085606: goto loc_085606;
    case 0x08561C: goto loc_08561C;
    case 0x085626: goto loc_085626;
    }
loc_0855F8:
    move_b(read8(A1), D3);                          charge(8);   // MOVE.B (A1),D3
    and_b(D1, D3);                                  charge(4);   // AND.B D1,D3
    move_b(read8(pi_b(A2)), D4);                    charge(8);   // MOVE.B (A2)+,D4
    and_b(D1, D4);                                  charge(4);   // AND.B D1,D4
    cmp_b(D4, D3);                                  charge(4);   // CMP.B D4,D3
    charge(10); if (!C()) goto loc_085606;                       // BCC.S loc_085606
    add_b(2, D3);                                   charge(4);   // ADDQ.B #2,D3
loc_085606:
    move_b_m(D3, pi_b(A1));                         charge(8);   // MOVE.B D3,(A1)+
    move_b(read8(A1), D3);                          charge(8);   // MOVE.B (A1),D3
    move_b(D3, D5);                                 charge(4);   // MOVE.B D3,D5
    and_b(D2, D3);                                  charge(4);   // AND.B D2,D3
    move_b(read8(pi_b(A2)), D4);                    charge(8);   // MOVE.B (A2)+,D4
    move_b(D4, D6);                                 charge(4);   // MOVE.B D4,D6
    and_b(D2, D4);                                  charge(4);   // AND.B D2,D4
    cmp_b(D4, D3);                                  charge(4);   // CMP.B D4,D3
    charge(10); if (!C()) goto loc_08561C;                       // BCC.S loc_08561C
    add_b(0x20, D3);                                charge(8);   // ADDI.B #$20,D3
loc_08561C:
    and_b(D1, D5);                                  charge(4);   // AND.B D1,D5
    and_b(D1, D6);                                  charge(4);   // AND.B D1,D6
    cmp_b(D6, D5);                                  charge(4);   // CMP.B D6,D5
    charge(10); if (!C()) goto loc_085626;                       // BCC.S loc_085626
    add_b(2, D5);                                   charge(4);   // ADDQ.B #2,D5
loc_085626:
    or_b(D3, D5);                                   charge(4);   // OR.B D3,D5
    move_b_m(D5, pi_b(A1));                         charge(8);   // MOVE.B D5,(A1)+
    RTS();                                                       // RTS
}
uint32_t func_0855F8(uint32_t) { return raise_colour(0x0855F8); }
uint32_t func_085606(uint32_t) { return raise_colour(0x085606); }
uint32_t func_08561C(uint32_t) { return raise_colour(0x08561C); }
uint32_t func_085626(uint32_t) { return raise_colour(0x085626); }

// Load 16 colours from A1 into palette line 1 ($FFFC20-$FFFC3F). A1 and A2 end past the
// source and the line, D0.w = $FFFF.
uint32_t func_085940(uint32_t) {
    movea_w(PALETTE + 0x20, A2);                    charge(8);   // LEA ($FC20).w,A2
    moveq(7, D0);                                   charge(4);   // MOVEQ #7,D0
copy:
    move_l_m(read32(pi_l(A1)), pi_l(A2));           charge(20);  // MOVE.L (A1)+,(A2)+
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0,copy
    RTS();                                                       // RTS
}
