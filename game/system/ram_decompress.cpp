// RAM decompression jobs: LZ streams decoded into RAM on the main flow, up to four
// queued. The job decoder is a copy of the whole-stream decoder that keeps its
// descriptor word at a fixed RAM word and nothing on the stack, so that a vertical blank
// can suspend it (registers to RAM) and the next job step can resume it.
//
// This runtime runs the vertical-blank handler on its own stack without an exception
// frame and returns to the very instruction it interrupted, so a started job always runs
// to its end marker inside one job step; the suspension path is never taken.
#include "game/system/ram.h"
#include "runtime/game_ram.h"
#include "runtime/translated.h"

static constexpr uint32_t SAVED_SR = RAM_DECOMP_SAVED + 0x28;   // $FFFF38
static constexpr uint32_t SAVED_PC = RAM_DECOMP_SAVED + 0x2A;   // $FFFF3A

// Queue a job: A1 stream, A2 destination. Bit 15 of the count is shifted out of the index.
uint32_t func_001BD8(uint32_t) {
    move_w(read16(RAM_DECOMP_COUNT), D0);           charge(12);  // MOVE.W ($FF0E).w,D0
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_w(RAM_DECOMP_JOBS, A3);                   charge(8);   // LEA ($FF40).w,A3
    move_l_m(A1, A3 + sext_w(D0));                  charge(18);  // MOVE.L A1,0(A3,D0.W)
    move_l_m(A2, A3 + sext_w(D0) + 4);              charge(18);  // MOVE.L A2,4(A3,D0.W)
    add_w_m(1, RAM_DECOMP_COUNT);                   charge(16);  // ADDQ.W #1,($FF0E).w
    RTS();                                                       // RTS
}

// The interrupt's stacked program counter, 66 bytes above the stack pointer. This
// runtime's handler stack holds no exception frame: a long that does not lie wholly
// below the stack top is game RAM, not a program counter, and is not read (0 lies
// outside the job decoder, so nothing is redirected either).
static uint32_t stacked_pc(uint32_t address) {
    return (address & 0xFFFFFF) + 4 <= STACK_TOP ? read32(address) : 0;
}

// Vertical-blank part: when a job is running and the interrupt arrived inside the job
// decoder (0x001C26 up to 0x001CFA), keep the interrupted program counter and redirect
// the interrupt's return to the suspension at 0x001D0C.
uint32_t func_001BF0(uint32_t) {
    btst_m(7, RAM_DECOMP_COUNT);                    charge(16);  // BTST #7,($FF0E).w
    charge(8); if (Z()) goto done;                               // BEQ.S done
    move_l(stacked_pc(A7 + 66), D0);                charge(16);  // MOVE.L 66(A7),D0
    cmp_l(0x001C26, D0);                            charge(14);  // CMPI.L #$1C26,D0
    charge(8); if (C()) goto done;                               // BCS.S done
    cmp_l(0x001CFA, D0);                            charge(14);  // CMPI.L #$1CFA,D0
    charge(10); if (!C()) goto done;                             // BCC.S done
    move_l_m(D0, SAVED_PC);                         charge(16);  // MOVE.L D0,($FF3A).w
    move_l_m(0x001D0C, A7 + 66);                    charge(24);  // MOVE.L #$1D0C,66(A7)
done:
    RTS();                                                       // RTS
}

// Job step, once per frame before the wait for vertical blank: nothing queued, resume a
// suspended job, or start the head job.
uint32_t func_001C1A(uint32_t) {
    tst_w(read16(RAM_DECOMP_COUNT));                charge(12);  // TST.W ($FF0E).w
    charge(12); if (Z()) JMP(0x001CFA);                          // BEQ.W $001CFA
    charge(12); if (N()) JMP(0x001CFC);                          // BMI.W $001CFC
    FALL_THROUGH(0x001C26);
}

// The job decoder: start the head job (0x001C26), take a command bit (0x001C42), the
// literal (0x001C54), the copy kind (0x001C5C), the short copy (0x001C70), the long copy
// (0x001CA0), the copy loop (0x001CB6, counted at 0x001CBC), the count byte of a long copy
// (0x001CC2), the end of the job (0x001CD2) and the return (0x001CFA).
static uint32_t job_decode(uint32_t entry) {
    switch (entry) {
    case 0x001C42: goto loc_001C42;
    case 0x001C54: goto loc_001C54;
    case 0x001C5C: goto loc_001C5C;
    case 0x001C70: goto loc_001C70;
    case 0x001CA0: goto loc_001CA0;
    case 0x001CB6: goto loc_001CB6;
    case 0x001CBC: goto loc_001CBC;
    case 0x001CC2: goto loc_001CC2;
    case 0x001CD2: goto loc_001CD2;
    case 0x001CFA: goto loc_001CFA;
    }
loc_001C26:
    // Mark the head job started, load its pointers and its first descriptor.
    or_w_m(0x8000, RAM_DECOMP_COUNT);               charge(20);  // ORI.W #$8000,($FF0E).w
    movea_l(read32(RAM_DECOMP_JOBS), A0);           charge(16);  // MOVEA.L ($FF40).w,A0
    movea_l(read32(RAM_DECOMP_JOBS + 4), A1);       charge(16);  // MOVEA.L ($FF44).w,A1
    movea_w(RAM_DECOMP_DESCRIPTOR, A2);             charge(8);   // LEA ($FF3E).w,A2
    move_b_m(read8(pi_b(A0)), A2 + 1);              charge(16);  // MOVE.B (A0)+,1(A2)
    move_b_m(read8(pi_b(A0)), A2);                  charge(12);  // MOVE.B (A0)+,(A2)
    move_w(read16(A2), D5);                         charge(8);   // MOVE.W (A2),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
loc_001C42:
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    set_w(D6, move_from_sr());                      charge(6);   // MOVE SR,D6
    charge(10); if (dbra(D4)) goto loc_001C54;                   // DBF D4,loc_001C54
    move_b_m(read8(pi_b(A0)), A2 + 1);              charge(16);  // MOVE.B (A0)+,1(A2)
    move_b_m(read8(pi_b(A0)), A2);                  charge(12);  // MOVE.B (A0)+,(A2)
    move_w(read16(A2), D5);                         charge(8);   // MOVE.W (A2),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
loc_001C54:
    // 1 is a literal, 0 a copy.
    move_to_ccr(D6);                                charge(12);  // MOVE D6,CCR
    charge(10); if (!C()) goto loc_001C5C;                       // BCC.S loc_001C5C
    move_b_m(read8(pi_b(A0)), pi_b(A1));            charge(12);  // MOVE.B (A0)+,(A1)+
    charge(10); goto loc_001C42;                                 // BRA.S loc_001C42
loc_001C5C:
    // 0 short, 1 long.
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    set_w(D6, move_from_sr());                      charge(6);   // MOVE SR,D6
    charge(10); if (dbra(D4)) goto loc_001C70;                   // DBF D4,loc_001C70
    move_b_m(read8(pi_b(A0)), A2 + 1);              charge(16);  // MOVE.B (A0)+,1(A2)
    move_b_m(read8(pi_b(A0)), A2);                  charge(12);  // MOVE.B (A0)+,(A2)
    move_w(read16(A2), D5);                         charge(8);   // MOVE.W (A2),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
loc_001C70:
    move_to_ccr(D6);                                charge(12);  // MOVE D6,CCR
    charge(8); if (C()) goto loc_001CA0;                         // BCS.S loc_001CA0
    // Two count bits (x first) into D3 through X, then the distance byte.
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    charge(10); if (dbra(D4)) goto count_x;                      // DBF D4,count_x
    move_b_m(read8(pi_b(A0)), A2 + 1);              charge(16);  // MOVE.B (A0)+,1(A2)
    move_b_m(read8(pi_b(A0)), A2);                  charge(12);  // MOVE.B (A0)+,(A2)
    move_w(read16(A2), D5);                         charge(8);   // MOVE.W (A2),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
count_x:
    roxl_w(1, D3);                                  charge(8);   // ROXL.W #1,D3
    lsr_w(1, D5);                                   charge(8);   // LSR.W #1,D5
    charge(10); if (dbra(D4)) goto count_y;                      // DBF D4,count_y
    move_b_m(read8(pi_b(A0)), A2 + 1);              charge(16);  // MOVE.B (A0)+,1(A2)
    move_b_m(read8(pi_b(A0)), A2);                  charge(12);  // MOVE.B (A0)+,(A2)
    move_w(read16(A2), D5);                         charge(8);   // MOVE.W (A2),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
count_y:
    roxl_w(1, D3);                                  charge(8);   // ROXL.W #1,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    move_b(read8(pi_b(A0)), D2);                    charge(8);   // MOVE.B (A0)+,D2
    charge(10); goto loc_001CB6;                                 // BRA.S loc_001CB6
loc_001CA0:
    // Distance 0xE000 | (b1 & 0xF8) << 5 | b0; the count in b1's low bits or a third byte.
    move_b(read8(pi_b(A0)), D0);                    charge(8);   // MOVE.B (A0)+,D0
    move_b(read8(pi_b(A0)), D1);                    charge(8);   // MOVE.B (A0)+,D1
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    move_b(D1, D2);                                 charge(4);   // MOVE.B D1,D2
    lsl_w(5, D2);                                   charge(16);  // LSL.W #5,D2
    move_b(D0, D2);                                 charge(4);   // MOVE.B D0,D2
    and_w(7, D1);                                   charge(8);   // ANDI.W #7,D1
    charge(8); if (Z()) goto loc_001CC2;                         // BEQ.S loc_001CC2
    move_b(D1, D3);                                 charge(4);   // MOVE.B D1,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
loc_001CB6:
    // D3 + 1 bytes from the output at the distance in D2.
    move_b(read8(A1 + sext_w(D2)), D0);             charge(14);  // MOVE.B 0(A1,D2.W),D0
    move_b_m(D0, pi_b(A1));                         charge(8);   // MOVE.B D0,(A1)+
loc_001CBC:
    charge(10); if (dbra(D3)) goto loc_001CB6;                   // DBF D3,loc_001CB6
    charge(10); goto loc_001C42;                                 // BRA.S loc_001C42
loc_001CC2:
    // 0 ends the job, 1 is a marker without output.
    move_b(read8(pi_b(A0)), D1);                    charge(8);   // MOVE.B (A0)+,D1
    charge(8); if (Z()) goto loc_001CD2;                         // BEQ.S loc_001CD2
    cmp_b(1, D1);                                   charge(8);   // CMPI.B #1,D1
    charge(12); if (Z()) goto loc_001C42;                        // BEQ.W loc_001C42
    move_b(D1, D3);                                 charge(4);   // MOVE.B D1,D3
    charge(10); goto loc_001CB6;                                 // BRA.S loc_001CB6
loc_001CD2:
    // The job's place keeps the final pointers; the next jobs move down one place.
    move_l_m(A0, RAM_DECOMP_JOBS);                  charge(16);  // MOVE.L A0,($FF40).w
    move_l_m(A1, RAM_DECOMP_JOBS + 4);              charge(16);  // MOVE.L A1,($FF44).w
    and_w_m(0x7FFF, RAM_DECOMP_COUNT);              charge(20);  // ANDI.W #$7FFF,($FF0E).w
    sub_w_m(1, RAM_DECOMP_COUNT);                   charge(16);  // SUBQ.W #1,($FF0E).w
    charge(8); if (Z()) goto loc_001CFA;                         // BEQ.S loc_001CFA
    movea_w(RAM_DECOMP_JOBS + 8, A0);               charge(8);   // LEA ($FF48).w,A0
    movea_w(RAM_DECOMP_JOBS, A1);                   charge(8);   // LEA ($FF40).w,A1
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
    move_l_m(read32(pi_l(A0)), pi_l(A1));           charge(20);  // MOVE.L (A0)+,(A1)+
loc_001CFA:
    RTS();                                                       // RTS
}

uint32_t func_001C26(uint32_t) { return job_decode(0x001C26); }
uint32_t func_001C42(uint32_t) { return job_decode(0x001C42); }
uint32_t func_001C54(uint32_t) { return job_decode(0x001C54); }
uint32_t func_001C5C(uint32_t) { return job_decode(0x001C5C); }
uint32_t func_001C70(uint32_t) { return job_decode(0x001C70); }
uint32_t func_001CA0(uint32_t) { return job_decode(0x001CA0); }
uint32_t func_001CB6(uint32_t) { return job_decode(0x001CB6); }
uint32_t func_001CBC(uint32_t) { return job_decode(0x001CBC); }
uint32_t func_001CC2(uint32_t) { return job_decode(0x001CC2); }
uint32_t func_001CD2(uint32_t) { return job_decode(0x001CD2); }
uint32_t func_001CFA(uint32_t) { return job_decode(0x001CFA); }

// Resume a suspended job: reload its registers and return from exception to the saved
// program counter with the saved condition codes; the return continues through the
// dispatch at that address.
uint32_t func_001CFC(uint32_t) {
    movem_l_load(0x077F, RAM_DECOMP_SAVED);         charge(96);  // MOVEM.L ($FF10).w,D0-D6/A0-A2
    move_l_m(read32(SAVED_PC), pd_l(A7));           charge(24);  // MOVE.L ($FF3A).w,-(A7)
    move_w_m(read16(SAVED_SR), pd_w(A7));           charge(16);  // MOVE.W ($FF38).w,-(A7)
    RTE_RESUME();                                                // RTE
}

// Suspension, entered in place of the interrupted decoder instruction: save the
// condition codes and the decoder's registers, then return from the job step.
uint32_t func_001D0C(uint32_t) {
    write16(SAVED_SR, move_from_sr());              charge(16);  // MOVE SR,($FF38).w
    movem_l_store(0x077F, RAM_DECOMP_SAVED);        charge(92);  // MOVEM.L D0-D6/A0-A2,($FF10).w
    RTS();                                                       // RTS
}
