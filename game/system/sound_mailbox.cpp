// The 68000 side of sound: the boot-time load of the Z80 sound driver, and the command
// bytes written into the driver's mailboxes in Z80 RAM while the 68000 holds the Z80 bus.
#include "game/system/ram.h"
#include "game/system/routines.h"
#include "runtime/translated.h"

// Driver load: unpack the two parts of the driver into Z80 RAM, copy the 16 mailbox
// bytes, flag the console variant, then reset the Z80 and let it start the driver.
uint32_t func_0012CE(uint32_t v) {
    charge(4);                                                   // NOP
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
    move_w_m(0x0100, Z80_RESET);                    charge(20);  // MOVE.W #$100,($A11200).l
    movea_l(0x0F6960, A0);                          charge(12);  // LEA ($F6960).l,A0
    movea_l(Z80_RAM, A1);                           charge(12);  // LEA ($A00000).l,A1
    BSR(0x0012F0, func_001A32, 18);                              // BSR.W decompress
    movea_l(0x0F7760, A0);                          charge(12);  // LEA ($F7760).l,A0
    movea_l(Z80_RAM + 0x1300, A1);                  charge(12);  // LEA ($A01300).l,A1
    BSR(0x001300, func_001A32, 18);                              // BSR.W decompress
    movea_l(0x001348, A0);                          charge(12);  // LEA ($1348).l,A0
    movea_l(Z80_RAM + 0x1C00, A1);                  charge(12);  // LEA ($A01C00).l,A1
    move_w(15, D0);                                 charge(8);   // MOVE.W #15,D0
copy:
    {
        uint32_t b = read8(A0); A0 += 1;
        write8(A1, b); A1 += 1; flags_move_b(b);    charge(12);  // MOVE.B (A0)+,(A1)+
    }
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0
    btst_m(6, abs_w(CONSOLE_VERSION));              charge(16);  // BTST #6,($FFD8).w
    charge(8); if (Z()) goto start;                              // BEQ.S
    move_b_m(1, SOUND_MAILBOX_FLAG);                charge(20);  // MOVE.B #1,($A01C02).l
start:
    move_w_m(0, Z80_RESET);                         charge(20);  // MOVE.W #0,($A11200).l
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    move_w_m(0x0100, Z80_RESET);                    charge(20);  // MOVE.W #$100,($A11200).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();
}

// Music or driver command in D0.b.
uint32_t func_001358(uint32_t v) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_b(0, read8(Z80_BUS_REQUEST));              charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S
    write8(SOUND_MAILBOX_MUSIC, D0); flags_move_b(D0); charge(16); // MOVE.B D0,($A01C0A).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();
}

// Sound effect D0.b of the object at A0: only while the object is on screen.
uint32_t func_00137A(uint32_t v) {
    tst_b(read8(A0 + 4));                           charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) JMP(0x0013C0);                         // BPL.S
    JMP(0x001380);
}

// Sound effect D0.b: dropped when it already waits in the first slot; else the first
// slot when free, else the second slot (replacing what it holds).
uint32_t func_001380(uint32_t v) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_b(0, read8(Z80_BUS_REQUEST));              charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S
    cmp_b(read8(SOUND_MAILBOX_SFX1), D0);           charge(16);  // CMP.B ($A01C0B).l,D0
    charge(8); if (Z()) goto release;                            // BEQ.S
    tst_b(read8(SOUND_MAILBOX_SFX1));               charge(16);  // TST.B ($A01C0B).l
    charge(10); if (!Z()) goto second;                           // BNE.S
    write8(SOUND_MAILBOX_SFX1, D0); flags_move_b(D0); charge(16); // MOVE.B D0,($A01C0B).l
    charge(10); goto release;                                    // BRA.S
second:
    write8(SOUND_MAILBOX_SFX2, D0); flags_move_b(D0); charge(16); // MOVE.B D0,($A01C0C).l
release:
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();
}

// Shared return of the two sound-effect entries.
uint32_t func_0013C0(uint32_t v) {
    RTS();
}

// Further command byte D0.b.
uint32_t func_0013C2(uint32_t v) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_b(0, read8(Z80_BUS_REQUEST));              charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S
    write8(SOUND_MAILBOX_EXTRA, D0); flags_move_b(D0); charge(16); // MOVE.B D0,($A01C08).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();
}

// LZ decompression of the stream at A0 into A1: reserve the descriptor word on the stack,
// assemble the first descriptor from the first two bytes (low byte first), 15 bits left;
// the decoder loop follows at 0x001A3E.
uint32_t func_001A32(uint32_t v) {
    suba_l(2, A7);                                  charge(8);   // SUBQ.L #2,A7
    {
        uint32_t b = read8(A0); A0 += 1;
        write8(A7 + 1, b); flags_move_b(b);         charge(16);  // MOVE.B (A0)+,1(A7)
    }
    {
        uint32_t b = read8(A0); A0 += 1;
        write8(A7, b); flags_move_b(b);             charge(12);  // MOVE.B (A0)+,(A7)
    }
    move_w(read16(A7), D5);                         charge(8);   // MOVE.W (A7),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
    JMP(0x001A3E);
}
