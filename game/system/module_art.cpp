// Module-art queue: art cut into modules of 0x1000 bytes, each an LZ stream of its own,
// loaded into VRAM one module at a time. Each module is decoded into decomp_buffer by a
// RAM decompression job on the main flow, then sent by a DMA transfer queued for the
// next vertical blank. Place 0 is the art in progress, places 1-3 wait. There is no
// check for room when art is queued: a caller queues no more art than fits.
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t MODULE_ART_VRAM = MODULE_ART_QUEUE + 4;   // $FFFF68

// Queue art A1 for VRAM address D2: start it when nothing is in progress, else put it
// into the first free waiting place.
uint32_t func_001AD2(uint32_t) {
    tst_l(read32(MODULE_ART_QUEUE));                charge(16);  // TST.L ($FF64).w
    charge(8); if (Z()) JMP(0x001AEA);                           // BEQ.S $001AEA
    movea_w(MODULE_ART_QUEUE + 6, A2);              charge(8);   // LEA ($FF6A).w,A2
find:
    tst_l(read32(A2));                              charge(12);  // TST.L (A2)
    charge(8); if (Z()) goto free_place;                         // BEQ.S free_place
    adda_w(6, A2);                                  charge(8);   // ADDQ.W #6,A2
    charge(10); goto find;                                       // BRA.S find
free_place:
    move_l_m(A1, pi_l(A2));                         charge(12);  // MOVE.L A1,(A2)+
    move_w_m(D2, A2);                               charge(8);   // MOVE.W D2,(A2)
    RTS();                                                       // RTS
}

// Start art A1 in place 0: module count from the header (0xA000 counts as 0x8000) and
// the size of the last module.
uint32_t func_001AEA(uint32_t) {
    move_w(read16(pi_w(A1)), D0);                   charge(8);   // MOVE.W (A1)+,D0
    cmp_w(0xA000, D0);                              charge(8);   // CMPI.W #$A000,D0
    charge(10); if (!Z()) goto sized;                            // BNE.S sized
    move_w(0x8000, D0);                             charge(8);   // MOVE.W #$8000,D0
sized:
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    lsr_w(8, D3);                                   charge(22);  // LSR.W #8,D3
    lsr_w(3, D3);                                   charge(12);  // LSR.W #3,D3
    move_b_m(D3, MODULE_ART_STATE);                 charge(12);  // MOVE.B D3,($FF60).w
    and_w(0x07FF, D0);                              charge(8);   // ANDI.W #$7FF,D0
    charge(10); if (!Z()) goto last_size;                        // BNE.S last_size
    sub_b_m(1, MODULE_ART_STATE);                   charge(16);  // SUBQ.B #1,($FF60).w
    move_w(0x0800, D0);                             charge(8);   // MOVE.W #$800,D0
last_size:
    move_w_m(D0, MODULE_ART_LAST_SIZE);             charge(16);  // MOVE.W D0,($FFFF62).l
    move_w_m(D2, MODULE_ART_VRAM);                  charge(16);  // MOVE.W D2,($FFFF68).l
    move_l_m(A1, MODULE_ART_QUEUE);                 charge(20);  // MOVE.L A1,($FFFF64).l
    add_b_m(1, MODULE_ART_STATE);                   charge(16);  // ADDQ.B #1,($FF60).w
    RTS();                                                       // RTS
}

// Per-frame step on the main flow: nothing in progress (the return at 0x001B2E); a
// module waiting (0x001B30), whose RAM decompression job into decomp_buffer is queued
// unless four jobs are queued or one is running (0x001B3E); or the transfer step
// (0x001B4E): once no job is left, queue the module's DMA, advance the VRAM address and
// the source to the next module (16-byte steps from this module's start), and when the
// art is complete move the waiting art up and start it.
static uint32_t module_art_step(uint32_t entry) {
    switch (entry) {
    case 0x001B2E: goto loc_001B2E;
    case 0x001B30: goto loc_001B30;
    case 0x001B3E: goto loc_001B3E;
    case 0x001B4E: goto loc_001B4E;
    }
loc_001B28:
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_001B30;                       // BNE.S loc_001B30
loc_001B2E:
    RTS();                                                       // RTS
loc_001B30:
    charge(8); if (N()) goto loc_001B4E;                         // BMI.S loc_001B4E
    cmp_w(4, read16(RAM_DECOMP_COUNT));             charge(16);  // CMPI.W #4,($FF0E).w
    charge(10); if (!C()) goto loc_001B2E;                       // BCC.S loc_001B2E
    movea_l(read32(MODULE_ART_QUEUE), A1);          charge(16);  // MOVEA.L ($FF64).w,A1
loc_001B3E:
    movea_w(DECOMP_BUFFER, A2);                     charge(8);   // LEA ($D000).w,A2
    BSR(0x001B46, func_001BD8, 18);                              // BSR.W $001BD8
    bset_m(7, MODULE_ART_STATE);                    charge(20);  // BSET #7,($FF60).w
    RTS();                                                       // RTS
loc_001B4E:
    tst_w(read16(RAM_DECOMP_COUNT));                charge(12);  // TST.W ($FF0E).w
    charge(10); if (!Z()) goto loc_001B2E;                       // BNE.S loc_001B2E
    bclr_m(7, MODULE_ART_STATE);                    charge(20);  // BCLR #7,($FF60).w
    move_w(0x0800, D3);                             charge(8);   // MOVE.W #$800,D3
    sub_b_m(1, MODULE_ART_STATE);                   charge(16);  // SUBQ.B #1,($FF60).w
    charge(10); if (!Z()) goto full_module;                      // BNE.S full_module
    move_w(read16(MODULE_ART_LAST_SIZE), D3);       charge(12);  // MOVE.W ($FF62).w,D3
full_module:
    move_w(read16(MODULE_ART_VRAM), D2);            charge(12);  // MOVE.W ($FF68).w,D2
    move_w(D3, D0);                                 charge(4);   // MOVE.W D3,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    add_w_m(D0, MODULE_ART_VRAM);                   charge(16);  // ADD.W D0,($FF68).w
    // The next module starts at the finished job's end, rounded up to a 16-byte step
    // from this module's start.
    move_l(read32(MODULE_ART_QUEUE), D0);           charge(16);  // MOVE.L ($FF64).w,D0
    movea_l(read32(RAM_DECOMP_JOBS), A0);           charge(16);  // MOVEA.L ($FF40).w,A0
    sub_l(A0, D0);                                  charge(8);   // SUB.L A0,D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    move_l_m(A0, MODULE_ART_QUEUE);                 charge(16);  // MOVE.L A0,($FF64).w
    move_l(DECOMP_BUFFER, D1);                      charge(12);  // MOVE.L #$FFD000,D1
    JSR(0x001B92, func_001526, 18);                              // JSR ($1526).w
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) goto loc_001B2E;                       // BNE.S loc_001B2E
    // The art is complete: the waiting art moves up one place, place 3 is cleared.
    move_l_m(read32(MODULE_ART_QUEUE + 6), MODULE_ART_QUEUE);        charge(28);  // MOVE.L ($FF6A).w,($FF64).w
    move_w_m(read16(MODULE_ART_QUEUE + 10), MODULE_ART_QUEUE + 4);   charge(20);  // MOVE.W ($FF6E).w,($FF68).w
    move_l_m(read32(MODULE_ART_QUEUE + 12), MODULE_ART_QUEUE + 6);   charge(28);  // MOVE.L ($FF70).w,($FF6A).w
    move_w_m(read16(MODULE_ART_QUEUE + 16), MODULE_ART_QUEUE + 10);  charge(20);  // MOVE.W ($FF74).w,($FF6E).w
    move_l_m(read32(MODULE_ART_QUEUE + 18), MODULE_ART_QUEUE + 12);  charge(28);  // MOVE.L ($FF76).w,($FF70).w
    move_w_m(read16(MODULE_ART_QUEUE + 22), MODULE_ART_QUEUE + 16);  charge(20);  // MOVE.W ($FF7A).w,($FF74).w
    clr_l_m(MODULE_ART_QUEUE + 18);                 charge(24);  // CLR.L ($FF76).w
    clr_w_m(MODULE_ART_QUEUE + 22);                 charge(16);  // CLR.W ($FF7A).w
    tst_l(read32(MODULE_ART_QUEUE));                charge(16);  // TST.L ($FF64).w
    charge(12); if (Z()) goto loc_001B2E;                        // BEQ.W loc_001B2E
    movea_l(read32(MODULE_ART_QUEUE), A1);          charge(16);  // MOVEA.L ($FF64).w,A1
    move_w(read16(MODULE_ART_VRAM), D2);            charge(12);  // MOVE.W ($FF68).w,D2
    charge(10); JMP(0x001AEA);                                   // BRA.W $001AEA
}

uint32_t func_001B28(uint32_t) { return module_art_step(0x001B28); }
uint32_t func_001B2E(uint32_t) { return module_art_step(0x001B2E); }
uint32_t func_001B30(uint32_t) { return module_art_step(0x001B30); }
uint32_t func_001B3E(uint32_t) { return module_art_step(0x001B3E); }
uint32_t func_001B4E(uint32_t) { return module_art_step(0x001B4E); }
