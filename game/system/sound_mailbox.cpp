// The 68000 side of sound: the boot-time load of the Z80 sound driver, and the command
// bytes written into the driver's mailboxes in Z80 RAM while the 68000 holds the Z80 bus.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

// Driver load: unpack the two parts of the driver into Z80 RAM, copy the 16 mailbox
// bytes, flag the console variant, then reset the Z80 and let it start the driver.
uint32_t func_0012CE(uint32_t) {
    charge(4);                                                   // NOP
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
    move_w_m(0x0100, Z80_RESET);                    charge(20);  // MOVE.W #$100,($A11200).l
    movea_l(0x0F6960, A0);                          charge(12);  // LEA ($0F6960).l,A0
    movea_l(Z80_RAM, A1);                           charge(12);  // LEA ($A00000).l,A1
    BSR(0x0012F0, func_001A32, 18);                              // BSR.W $001A32
    movea_l(0x0F7760, A0);                          charge(12);  // LEA ($0F7760).l,A0
    movea_l(Z80_RAM + 0x1300, A1);                  charge(12);  // LEA ($A01300).l,A1
    BSR(0x001300, func_001A32, 18);                              // BSR.W $001A32
    movea_l(0x001348, A0);                          charge(12);  // LEA ($001348).l,A0
    movea_l(Z80_RAM + 0x1C00, A1);                  charge(12);  // LEA ($A01C00).l,A1
    move_w(15, D0);                                 charge(8);   // MOVE.W #15,D0
copy:
    move_b_m(read8(pi_b(A0)), pi_b(A1));            charge(12);  // MOVE.B (A0)+,(A1)+
    charge(10); if (dbra(D0)) goto copy;                         // DBF D0,copy
    btst_m(6, CONSOLE_VERSION);                     charge(16);  // BTST #6,($FFD8).w
    charge(8); if (Z()) goto start;                              // BEQ.S start
    move_b_m(1, SOUND_MAILBOX_FLAG);                charge(20);  // MOVE.B #1,($A01C02).l
start:
    move_w_m(0, Z80_RESET);                         charge(20);  // MOVE.W #0,($A11200).l
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    charge(4);                                                   // NOP
    move_w_m(0x0100, Z80_RESET);                    charge(20);  // MOVE.W #$100,($A11200).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();                                                       // RTS
}

// Music or driver command in D0.b.
uint32_t func_001358(uint32_t) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    move_b_m(D0, SOUND_MAILBOX_MUSIC);              charge(16);  // MOVE.B D0,($A01C0A).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();                                                       // RTS
}

// Sound effect D0.b (entry 0x001380): dropped when it already waits in the first slot;
// else the first slot when free, else the second slot (replacing what it holds). The
// entry 0x00137A asks for it only while the object at A0 is on screen (render flags bit
// 7); the return at 0x0013C0 is shared by both.
static uint32_t sound_effect(uint32_t entry) {
    switch (entry) {
    case 0x00137A: goto loc_00137A;
    case 0x001380: goto loc_001380;
    case 0x0013C0: goto loc_0013C0;
    }
loc_00137A:
    tst_b(read8(A0 + OBJ_RENDER_FLAGS));            charge(12);  // TST.B 4(A0)
    charge(10); if (!N()) goto loc_0013C0;                       // BPL.S loc_0013C0
loc_001380:
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    cmp_b(read8(SOUND_MAILBOX_SFX1), D0);           charge(16);  // CMP.B ($A01C0B).l,D0
    charge(8); if (Z()) goto release;                            // BEQ.S release
    tst_b(read8(SOUND_MAILBOX_SFX1));               charge(16);  // TST.B ($A01C0B).l
    charge(10); if (!Z()) goto second;                           // BNE.S second
    move_b_m(D0, SOUND_MAILBOX_SFX1);               charge(16);  // MOVE.B D0,($A01C0B).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();                                                       // RTS
second:
    move_b_m(D0, SOUND_MAILBOX_SFX2);               charge(16);  // MOVE.B D0,($A01C0C).l
release:
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
loc_0013C0:
    RTS();                                                       // RTS
}
uint32_t func_00137A(uint32_t) { return sound_effect(0x00137A); }
uint32_t func_001380(uint32_t) { return sound_effect(0x001380); }
uint32_t func_0013C0(uint32_t) { return sound_effect(0x0013C0); }

// Further command byte D0.b.
uint32_t func_0013C2(uint32_t) {
    move_w_m(0x0100, Z80_BUS_REQUEST);              charge(20);  // MOVE.W #$100,($A11100).l
grant:
    btst_m(0, Z80_BUS_REQUEST);                     charge(20);  // BTST #0,($A11100).l
    charge(10); if (!Z()) goto grant;                            // BNE.S grant
    move_b_m(D0, SOUND_MAILBOX_EXTRA);              charge(16);  // MOVE.B D0,($A01C08).l
    move_w_m(0, Z80_BUS_REQUEST);                   charge(20);  // MOVE.W #0,($A11100).l
    RTS();                                                       // RTS
}

// LZ decompression of the stream at A0 into A1: reserve the descriptor word on the stack,
// assemble the first descriptor from the first two bytes (low byte first), 15 bits left;
// the decoder loop follows at 0x001A3E.
uint32_t func_001A32(uint32_t) {
    suba_l(2, A7);                                  charge(8);   // SUBQ.L #2,A7
    move_b_m(read8(pi_b(A0)), A7 + 1);              charge(16);  // MOVE.B (A0)+,1(A7)
    move_b_m(read8(pi_b(A0)), A7);                  charge(12);  // MOVE.B (A0)+,(A7)
    move_w(read16(A7), D5);                         charge(8);   // MOVE.W (A7),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
    FALL_THROUGH(0x001A3E);
}
