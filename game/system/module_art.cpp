// Module-art queue: art cut into modules of 0x1000 bytes, each an LZ stream of its own,
// loaded into VRAM one module at a time. Each module is decoded into decomp_buffer by a
// RAM decompression job on the main flow, then sent by a DMA transfer queued for the
// next vertical blank. Place 0 is the art in progress, places 1-3 wait.
#include "game/system/load_routines.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t MODULE_ART_VRAM = MODULE_ART_QUEUE + 4;   // $FFFF68
static constexpr uint32_t MODULE_ART_END = MODULE_ART_QUEUE + 4 * 6; // $FFFF7C

// Queue art A1 for VRAM address D2: start it when nothing is in progress, else put it
// into the first free waiting place. With all places taken the art is not queued, so it
// cannot overwrite the variables behind the queue.
uint32_t func_001AD2(uint32_t v) {
    tst_l(read32(MODULE_ART_QUEUE));                charge(16);  // TST.L ($FF64).w
    charge(8); if (Z()) JMP(0x001AEA);                           // BEQ.S start now
    movea_w(MODULE_ART_QUEUE + 6, A2);              charge(8);   // LEA ($FF6A).w,A2
find:
    cmpa_w(MODULE_ART_END, A2);                     charge(10);  // CMPA.W #$FF7C,A2
    charge(10); if (!C()) goto full;                             // BCC.S
    tst_l(read32(A2));                              charge(12);  // TST.L (A2)
    charge(8); if (Z()) goto free_place;                         // BEQ.S
    adda_w(6, A2);                                  charge(8);   // ADDQ.W #6,A2
    charge(10); goto find;                                       // BRA.S
free_place:
    write32(A2, A1); A2 += 4;                       charge(12);  // MOVE.L A1,(A2)+
    write16(A2, D2); flags_move_w(D2);              charge(8);   // MOVE.W D2,(A2)
full:
    RTS();
}

// Start art A1 in place 0: module count from the header (0xA000 counts as 0x8000) and
// the size of the last module.
uint32_t func_001AEA(uint32_t v) {
    { uint32_t w = read16(A1); A1 += 2; move_w(w, D0); } charge(8); // MOVE.W (A1)+,D0
    cmp_w(0xA000, D0);                              charge(8);   // CMPI.W #$A000,D0
    charge(10); if (!Z()) goto sized;                            // BNE.S
    move_w(0x8000, D0);                             charge(8);   // MOVE.W #$8000,D0
sized:
    lsr_w(1, D0);                                   charge(8);   // LSR.W #1,D0
    move_w(D0, D3);                                 charge(4);   // MOVE.W D0,D3
    lsr_w(8, D3);                                   charge(22);  // LSR.W #8,D3
    lsr_w(3, D3);                                   charge(12);  // LSR.W #3,D3
    move_b_m(D3, MODULE_ART_STATE);                 charge(12);  // MOVE.B D3,($FF60).w
    and_w(0x07FF, D0);                              charge(8);   // ANDI.W #$7FF,D0
    charge(10); if (!Z()) goto last_size;                        // BNE.S
    sub_b_m(1, MODULE_ART_STATE);                   charge(16);  // SUBQ.B #1,($FF60).w
    move_w(0x0800, D0);                             charge(8);   // MOVE.W #$800,D0
last_size:
    move_w_m(D0, MODULE_ART_LAST_SIZE);             charge(12);  // MOVE.W D0,($FF62).w
    move_w_m(D2, MODULE_ART_VRAM);                  charge(12);  // MOVE.W D2,($FF68).w
    move_l_m(A1, MODULE_ART_QUEUE);                 charge(16);  // MOVE.L A1,($FF64).w
    add_b_m(1, MODULE_ART_STATE);                   charge(16);  // ADDQ.B #1,($FF60).w
    RTS();
}

// Per-frame step on the main flow.
uint32_t func_001B28(uint32_t v) {
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) JMP(0x001B30);                         // BNE.S
    JMP(0x001B2E);
}

uint32_t func_001B2E(uint32_t v) {
    RTS();
}

// A module waiting: queue its job unless four jobs are queued or one is running.
uint32_t func_001B30(uint32_t v) {
    charge(8); if (N()) JMP(0x001B4E);                           // BMI.S transfer step
    cmp_w(4, read16(RAM_DECOMP_COUNT));             charge(16);  // CMPI.W #4,($FF0E).w
    charge(10); if (!C()) JMP(0x001B2E);                         // BCC.S
    JMP(0x001B3E);
}

// Queue the module's RAM decompression job into decomp_buffer.
uint32_t func_001B3E(uint32_t v) {
    movea_l(read32(MODULE_ART_QUEUE), A1);          charge(16);  // MOVEA.L ($FF64).w,A1
    movea_w(DECOMP_BUFFER, A2);                     charge(8);   // LEA ($D000).w,A2
    bset_m(7, MODULE_ART_STATE);                    charge(20);  // BSET #7,($FF60).w
    charge(10);                                                  // BRA.W
    JMP(0x001BD8);
}

// Transfer step: once no job is left, queue the module's DMA, advance the VRAM address
// and the source to the next module (16-byte steps from this module's start), and when
// the art is complete move the waiting art up and start it.
uint32_t func_001B4E(uint32_t v) {
    tst_w(read16(RAM_DECOMP_COUNT));                charge(12);  // TST.W ($FF0E).w
    charge(10); if (!Z()) JMP(0x001B2E);                         // BNE.S
    bclr_m(7, MODULE_ART_STATE);                    charge(20);  // BCLR #7,($FF60).w
    move_w(0x0800, D3);                             charge(8);   // MOVE.W #$800,D3
    sub_b_m(1, MODULE_ART_STATE);                   charge(16);  // SUBQ.B #1,($FF60).w
    charge(10); if (!Z()) goto full_module;                      // BNE.S
    move_w(read16(MODULE_ART_LAST_SIZE), D3);       charge(12);  // MOVE.W ($FF62).w,D3
full_module:
    move_w(read16(MODULE_ART_VRAM), D2);            charge(12);  // MOVE.W ($FF68).w,D2
    move_w(D3, D0);                                 charge(4);   // MOVE.W D3,D0
    add_w(D0, D0);                                  charge(4);   // ADD.W D0,D0
    add_w_m(D0, MODULE_ART_VRAM);                   charge(16);  // ADD.W D0,($FF68).w
    move_l(read32(MODULE_ART_QUEUE), D0);           charge(16);  // MOVE.L ($FF64).w,D0
    movea_l(read32(RAM_DECOMP_JOBS), A0);           charge(16);  // MOVEA.L ($FF40).w,A0
    sub_l(A0, D0);                                  charge(8);   // SUB.L A0,D0
    and_w(0x000F, D0);                              charge(8);   // ANDI.W #$F,D0
    adda_w(D0, A0);                                 charge(8);   // ADDA.W D0,A0
    write32(MODULE_ART_QUEUE, A0);                  charge(16);  // MOVE.L A0,($FF64).w
    move_l(0xFFD000, D1);                           charge(12);  // MOVE.L #$FFD000,D1
    JSR_ADDR(0x001B8C, 0x001526, 18);                            // JSR queue DMA transfer
    tst_b(read8(MODULE_ART_STATE));                 charge(12);  // TST.B ($FF60).w
    charge(10); if (!Z()) JMP(0x001B2E);                         // BNE.S
    movea_w(MODULE_ART_QUEUE, A0);                  charge(8);   // LEA ($FF64).w,A0
    moveq(2, D0);                                   charge(4);   // MOVEQ #2,D0
shift:
    { uint32_t l = read32(A0 + 6); write32(A0, l); A0 += 4; flags_move_l(l); } charge(24); // MOVE.L 6(A0),(A0)+
    { uint32_t w = read16(A0 + 6); write16(A0, w); A0 += 2; flags_move_w(w); } charge(16); // MOVE.W 6(A0),(A0)+
    charge(10); if (dbra(D0)) goto shift;                        // DBF D0
    write32(A0, 0); A0 += 4; tst_l(0);              charge(20);  // CLR.L (A0)+
    write16(A0, 0); tst_w(0);                       charge(12);  // CLR.W (A0)
    tst_l(read32(MODULE_ART_QUEUE));                charge(16);  // TST.L ($FF64).w
    charge(8); if (Z()) JMP(0x001B2E);                           // BEQ.S
    movea_l(read32(MODULE_ART_QUEUE), A1);          charge(16);  // MOVEA.L ($FF64).w,A1
    move_w(read16(MODULE_ART_VRAM), D2);            charge(12);  // MOVE.W ($FF68).w,D2
    charge(10);                                                  // BRA.W
    JMP(0x001AEA);
}
