// The reset path: from the runtime's entry at 0x000206 through the hardware set-up chain
// (VDP registers, Z80 start-up program, RAM, CRAM, VSRAM, PSG), the RAM jump vectors and
// the work-RAM clear, to the boot proper, which runs the services' set-ups and enters
// the game-mode main loop.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Three instructions that change nothing, then the reset entry.
uint32_t func_000200(uint32_t) {
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    FALL_THROUGH(0x000206);
}

// Reset entry: own stack; a warm start (pad ports already set up) skips the set-up chain.
// A5 runs through the start-up table at 0x000298 from here to the end of the chain.
uint32_t func_000206(uint32_t) {
    movea_l(abs_w(0xFE00), A7);                     charge(8);   // LEA ($FE00).w,A7
    tst_l(read32(0xA10008));                        charge(20);  // TST.L ($A10008).l
    charge(10); if (!Z()) goto tested;                           // BNE.S tested
    tst_w(read16(0xA1000C));                        charge(16);  // TST.W ($A1000C).l
tested:
    charge(10); if (!Z()) JMP(0x000296);                         // BNE.S $000296
    movea_l(0x000298, A5);                          charge(8);   // LEA $0298(PC),A5
    movem_w_load_postinc(0x00E0, A5);               charge(24);  // MOVEM.W (A5)+,D5-D7
    movem_l_load_postinc(0x1F00, A5);               charge(52);  // MOVEM.L (A5)+,A0-A4
    // The reset entry has 18 more bytes before the set-up chain; nothing this program does
    // depends on them and they are not translated.
    FALL_THROUGH_GAP(0x000238);
}

// Set-up chain: status read, cleared registers and user stack pointer.
uint32_t func_000238(uint32_t) {
    move_w(read16(A4), D0);                         charge(8);   // MOVE.W (A4),D0
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
    movea_l(D0, A6);                                charge(4);   // MOVEA.L D0,A6
    g_cpu.USP = A6;                                 charge(4);   // MOVE.L A6,USP
    moveq(23, D1);                                  charge(4);   // MOVEQ #23,D1
    FALL_THROUGH(0x000242);
}

// Set-up chain: the 24 VDP registers from the table, then the Z80 bus request and reset release.
uint32_t func_000242(uint32_t) {
registers:
    move_b(read8(pi_b(A5)), D5);                    charge(8);   // MOVE.B (A5)+,D5
    move_w_m(D5, A4);                               charge(8);   // MOVE.W D5,(A4)
    add_w(D7, D5);                                  charge(4);   // ADD.W D7,D5
    charge(10); if (dbra(D1)) goto registers;                    // DBF D1,registers
    move_l_m(read32(pi_l(A5)), A4);                 charge(20);  // MOVE.L (A5)+,(A4)
    move_w_m(D0, A3);                               charge(8);   // MOVE.W D0,(A3)
    move_w_m(D7, A1);                               charge(8);   // MOVE.W D7,(A1)
    move_w_m(D7, A2);                               charge(8);   // MOVE.W D7,(A2)
    FALL_THROUGH(0x000254);
}

// Set-up chain: wait for the Z80 bus grant.
uint32_t func_000254(uint32_t) {
grant:
    btst_m(D0, A1);                                 charge(8);   // BTST D0,(A1)
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    moveq(37, D2);                                  charge(4);   // MOVEQ #37,D2
    FALL_THROUGH(0x00025A);
}

// Set-up chain: copy the Z80 start-up program, then reset and restart the Z80.
uint32_t func_00025A(uint32_t) {
copy:
    move_b_m(read8(pi_b(A5)), pi_b(A0));            charge(12);  // MOVE.B (A5)+,(A0)+
    charge(10); if (dbra(D2)) goto copy;                         // DBF D2,copy
    move_w_m(D0, A2);                               charge(8);   // MOVE.W D0,(A2)
    move_w_m(D0, A1);                               charge(8);   // MOVE.W D0,(A1)
    move_w_m(D7, A2);                               charge(8);   // MOVE.W D7,(A2)
    FALL_THROUGH(0x000266);
}

// Set-up chain: clear work RAM downward from its top, then open CRAM for writing.
uint32_t func_000266(uint32_t) {
clear:
    move_l_m(D0, pd_l(A6));                         charge(12);  // MOVE.L D0,-(A6)
    charge(10); if (dbra(D6)) goto clear;                        // DBF D6,clear
    move_l_m(read32(pi_l(A5)), A4);                 charge(20);  // MOVE.L (A5)+,(A4)
    move_l_m(read32(pi_l(A5)), A4);                 charge(20);  // MOVE.L (A5)+,(A4)
    moveq(31, D3);                                  charge(4);   // MOVEQ #31,D3
    FALL_THROUGH(0x000272);
}

// Set-up chain: clear the 64 colours, then open VSRAM for writing.
uint32_t func_000272(uint32_t) {
colours:
    move_l_m(D0, A3);                               charge(12);  // MOVE.L D0,(A3)
    charge(10); if (dbra(D3)) goto colours;                      // DBF D3,colours
    move_l_m(read32(pi_l(A5)), A4);                 charge(20);  // MOVE.L (A5)+,(A4)
    moveq(19, D4);                                  charge(4);   // MOVEQ #19,D4
    FALL_THROUGH(0x00027C);
}

// Set-up chain: clear the 80 bytes of VSRAM.
uint32_t func_00027C(uint32_t) {
vscroll:
    move_l_m(D0, A3);                               charge(12);  // MOVE.L D0,(A3)
    charge(10); if (dbra(D4)) goto vscroll;                      // DBF D4,vscroll
    moveq(3, D5);                                   charge(4);   // MOVEQ #3,D5
    FALL_THROUGH(0x000284);
}

// Set-up chain: silence the PSG, hold the Z80 in reset, zero the registers, mask interrupts.
uint32_t func_000284(uint32_t) {
psg:
    move_b_m(read8(pi_b(A5)), A3 + 0x11);           charge(16);  // MOVE.B (A5)+,$11(A3)
    charge(10); if (dbra(D5)) goto psg;                          // DBF D5,psg
    move_w_m(D0, A2);                               charge(8);   // MOVE.W D0,(A2)
    movem_l_load(0x7FFF, A6);                       charge(132); // MOVEM.L (A6),D0-A6
    move_to_sr(0x2700);                             charge(16);  // MOVE #$2700,SR
    FALL_THROUGH(0x000296);
}

// Past the start-up table.
uint32_t func_000296(uint32_t) {
    charge(10); JMP(0x000304);                                   // BRA.S $000304
}

// RAM jump vectors, DMA wait, work-RAM clear below the stack area, save RAM unmapped.
uint32_t func_000304(uint32_t) {
    tst_w(read16(VDP_CTRL));                        charge(16);  // TST.W ($C00004).l
    move_w_m(0x4EF9, VINT_VECTOR);                  charge(16);  // MOVE.W #$4EF9,($FFF0).w
    move_l_m(0x00000584, VINT_VECTOR + 2);          charge(24);  // MOVE.L #$584,($FFF2).w
    move_w_m(0x4EF9, HINT_VECTOR);                  charge(16);  // MOVE.W #$4EF9,($FFF6).w
    move_l_m(0x00000D10, HINT_VECTOR_TARGET);       charge(24);  // MOVE.L #$D10,($FFF8).w
dma_wait:
    move_w(read16(VDP_CTRL), D1);                   charge(16);  // MOVE.W ($C00004).l,D1
    btst_l(1, D1);                                  charge(10);  // BTST #1,D1
    charge(10); if (!Z()) goto dma_wait;                         // BNE.S dma_wait
    movea_l(WORK_RAM_START, A6);                    charge(12);  // LEA ($FF0000).l,A6
    moveq(0, D7);                                   charge(4);   // MOVEQ #0,D7
    move_w(0x3F7F, D6);                             charge(8);   // MOVE.W #$3F7F,D6
clear:
    move_l_m(D7, pi_l(A6));                         charge(12);  // MOVE.L D7,(A6)+
    charge(10); if (dbra(D6)) goto clear;                        // DBF D6,clear
    move_b_m(0, SRAM_ENABLE);                       charge(20);  // MOVE.B #0,($A130F1).l
    charge(10); JMP(0x000494);                                   // BRA.W $000494
}

// A lone return.
uint32_t func_000492(uint32_t) {
    RTS();                                                       // RTS
}

// The boot proper: the services' set-ups in order, then game mode 0 and the main loop.
// Nothing is built at 0x00043A: that call is a logged dispatch miss at every boot.
uint32_t func_000494(uint32_t) {
    JSR_ADDR(0x000496, 0x00043A, 18);                            // BSR.S $00043A
    clr_w_m(BOOT_CONFIG);                           charge(16);  // CLR.W ($FFAE).w
    JSR(0x00049E, func_000558, 18);                              // BSR.W $000558
    JSR(0x0004A2, func_00111A, 18);                              // BSR.W $00111A
    JSR(0x0004A6, func_0012CE, 18);                              // BSR.W $0012CE
    JSR(0x0004AA, func_0010AE, 18);                              // BSR.W $0010AE
    JSR(0x0004B0, func_00C154, 20);                              // JSR ($00C154).l
    move_b_m(0, GAME_MODE);                         charge(16);  // MOVE.B #0,($F600).w
    FALL_THROUGH(0x0004B6);
}

// Vertical-blank period probe: counts status reads from the end of one vertical blank to
// the start of the next; the count goes to vblank_probe_count.
uint32_t func_000558(uint32_t) {
    movea_l(VDP_CTRL, A5);                          charge(12);  // LEA ($C00004).l,A5
    move_w_m(0x8174, A5);                           charge(12);  // MOVE.W #$8174,(A5)
    moveq(0, D0);                                   charge(4);   // MOVEQ #0,D0
wait_in:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    and_w(8, D1);                                   charge(8);   // ANDI.W #8,D1
    charge(8); if (Z()) goto wait_in;                            // BEQ.S wait_in
wait_out:
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    and_w(8, D1);                                   charge(8);   // ANDI.W #8,D1
    charge(10); if (!Z()) goto wait_out;                         // BNE.S wait_out
count:
    add_w(1, D0);                                   charge(4);   // ADDQ.W #1,D0
    move_w(read16(A5), D1);                         charge(8);   // MOVE.W (A5),D1
    and_w(8, D1);                                   charge(8);   // ANDI.W #8,D1
    charge(8); if (Z()) goto count;                              // BEQ.S count
    move_w_m(D0, VBLANK_PROBE_COUNT);               charge(12);  // MOVE.W D0,($FFD6).w
    RTS();                                                       // RTS
}
