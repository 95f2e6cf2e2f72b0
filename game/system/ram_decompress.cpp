// RAM decompression jobs: LZ streams decoded into RAM on the main flow, up to four
// queued. The job decoder is a copy of the whole-stream decoder that keeps its
// descriptor word at a fixed RAM word and nothing on the stack, so that a vertical blank
// can suspend it (registers to RAM) and the next job step can resume it.
//
// This runtime runs the vertical-blank handler on its own stack without an exception
// frame and returns to the very instruction it interrupted, so a started job always runs
// to its end marker inside one job step; the suspension path is never taken.
#include "game/system/load_routines.h"
#include "game/system/lz_bits.h"
#include "game/system/ram.h"
#include "runtime/translated.h"

static constexpr uint32_t JOB_DECODER_START = 0x001C26;
static constexpr uint32_t JOB_DECODER_END = 0x001CFA;
static constexpr uint32_t SAVED_SR = RAM_DECOMP_SAVED + 0x28;   // $FFFF38
static constexpr uint32_t SAVED_PC = RAM_DECOMP_SAVED + 0x2A;   // $FFFF3A

// Queue a job: A1 stream, A2 destination. Bit 15 of the count is shifted out of the index.
uint32_t func_001BD8(uint32_t v) {
    move_w(read16(RAM_DECOMP_COUNT), D0);           charge(12);  // MOVE.W ($FF0E).w,D0
    lsl_w(3, D0);                                   charge(12);  // LSL.W #3,D0
    movea_w(RAM_DECOMP_JOBS, A3);                   charge(8);   // LEA ($FF40).w,A3
    write32(A3 + sext_w(D0), A1);                   charge(18);  // MOVE.L A1,(A3,D0.W)
    write32(A3 + sext_w(D0) + 4, A2);               charge(18);  // MOVE.L A2,4(A3,D0.W)
    add_w_m(1, RAM_DECOMP_COUNT);                   charge(16);  // ADDQ.W #1,($FF0E).w
    RTS();
}

// Vertical-blank part: when a job is running, look at the interrupted program counter
// 66 bytes above the stack pointer and, when it lies in the job decoder, redirect the
// interrupt's return to the suspension. Without an exception frame (this runtime's
// handler stack starts at $FFFE00) that long lies at the stack top among game variables
// ($FFFE02-$FFFE05): it is then neither read nor written.
uint32_t func_001BF0(uint32_t v) {
    tst_w(read16(RAM_DECOMP_COUNT));                charge(12);  // TST.W ($FF0E).w
    charge(10); if (!N()) goto done;                             // BPL.S
    move_l(A7, D0);                                 charge(4);   // MOVE.L A7,D0
    and_l(0x00FFFFFF, D0);                          charge(16);  // ANDI.L #$FFFFFF,D0
    add_l(66, D0);                                  charge(16);  // ADDI.L #66,D0
    cmp_l(STACK_TOP, D0);                           charge(14);  // CMPI.L #$FFFE00,D0
    charge(10); if (!C()) goto done;                             // BCC.S no frame below the stack top
    move_l(read32(A7 + 66), D0);                    charge(16);  // MOVE.L 66(A7),D0
    cmp_l(JOB_DECODER_START, D0);                   charge(14);  // CMPI.L #$1C26,D0
    charge(8); if (C()) goto done;                               // BCS.S
    cmp_l(JOB_DECODER_END, D0);                     charge(14);  // CMPI.L #$1CFA,D0
    charge(10); if (!C()) goto done;                             // BCC.S
    move_l_m(D0, SAVED_PC);                         charge(16);  // MOVE.L D0,($FF3A).w
    write32(A7 + 66, 0x001D0C);                     charge(24);  // MOVE.L #$1D0C,66(A7)
done:
    RTS();
}

// Job step, once per frame before the wait for vertical blank.
uint32_t func_001C1A(uint32_t v) {
    tst_w(read16(RAM_DECOMP_COUNT));                charge(12);  // TST.W ($FF0E).w
    charge(8); if (Z()) JMP(0x001CFA);                           // BEQ.S
    charge(8); if (N()) JMP(0x001CFC);                           // BMI.S resume
    JMP(0x001C26);
}

// Start the head job: mark it running, load its pointers and first descriptor.
uint32_t func_001C26(uint32_t v) {
    or_w_m(0x8000, RAM_DECOMP_COUNT);               charge(20);  // ORI.W #$8000,($FF0E).w
    movea_l(read32(RAM_DECOMP_JOBS), A0);           charge(16);  // MOVEA.L ($FF40).w,A0
    movea_l(read32(RAM_DECOMP_JOBS + 4), A1);       charge(16);  // MOVEA.L ($FF44).w,A1
    movea_w(RAM_DECOMP_DESCRIPTOR, A2);             charge(8);   // LEA ($FF3E).w,A2
    { uint32_t b = read8(A0); A0 += 1; write8(A2 + 1, b); flags_move_b(b); } charge(16); // MOVE.B (A0)+,1(A2)
    { uint32_t b = read8(A0); A0 += 1; write8(A2, b); flags_move_b(b); } charge(12);     // MOVE.B (A0)+,(A2)
    move_w(read16(A2), D5);                         charge(8);   // MOVE.W (A2),D5
    moveq(15, D4);                                  charge(4);   // MOVEQ #15,D4
    JMP(0x001C42);
}

// The job decoder: one block of code with several entries (command bit 0x001C42,
// literal 0x001C54, copy kind 0x001C5C, short copy 0x001C70, long copy 0x001CA0, copy
// 0x001CB6 / 0x001CBC, count byte 0x001CC2, end 0x001CD2, return 0x001CFA); inside it
// the branches are native.
enum JobEntry { JOB_COMMAND, JOB_LITERAL, JOB_COPY_KIND, JOB_SHORT, JOB_LONG, JOB_COPY, JOB_COPY_NEXT,
                JOB_COUNT_BYTE, JOB_END, JOB_RETURN };

static uint32_t job_decode_loop(JobEntry entry) {
    switch (entry) {
    case JOB_COMMAND: goto command;
    case JOB_LITERAL: goto literal;
    case JOB_COPY_KIND: goto copy_kind;
    case JOB_SHORT: goto short_copy;
    case JOB_LONG: goto long_copy;
    case JOB_COPY: goto copy;
    case JOB_COPY_NEXT: goto copy_next;
    case JOB_COUNT_BYTE: goto count_byte;
    case JOB_END: goto end;
    case JOB_RETURN: goto done;
    }
command:
    lz_take_bit(A2);
    charge(10); if (!C()) goto copy_kind;                        // BCC.S
literal:
    { uint32_t b = read8(A0); A0 += 1; write8(A1, b); A1 += 1; flags_move_b(b); } charge(12); // MOVE.B (A0)+,(A1)+
    charge(10);                                                  // BRA.S
    goto command;
copy_kind:
    moveq(0, D3);                                   charge(4);   // MOVEQ #0,D3
    lz_take_bit(A2);
    charge(8); if (C()) goto long_copy;                          // BCS.S long copy
short_copy:
    lz_take_bit(A2);
    roxl_w(1, D3);                                  charge(8);   // ROXL.W #1,D3
    lz_take_bit(A2);
    roxl_w(1, D3);                                  charge(8);   // ROXL.W #1,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D2); } charge(8); // MOVE.B (A0)+,D2
    charge(10);                                                  // BRA.S
    goto copy;
long_copy:
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D0); } charge(8); // MOVE.B (A0)+,D0
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D1); } charge(8); // MOVE.B (A0)+,D1
    moveq(-1, D2);                                  charge(4);   // MOVEQ #-1,D2
    move_b(D1, D2);                                 charge(4);   // MOVE.B D1,D2
    lsl_w(5, D2);                                   charge(16);  // LSL.W #5,D2
    move_b(D0, D2);                                 charge(4);   // MOVE.B D0,D2
    and_w(7, D1);                                   charge(8);   // ANDI.W #7,D1
    charge(8); if (Z()) goto count_byte;                         // BEQ.S count byte
    move_b(D1, D3);                                 charge(4);   // MOVE.B D1,D3
    add_w(1, D3);                                   charge(4);   // ADDQ.W #1,D3
copy:
    move_b(read8(A1 + sext_w(D2)), D0);             charge(14);  // MOVE.B (A1,D2.W),D0
    write8(A1, D0); A1 += 1; flags_move_b(D0);      charge(8);   // MOVE.B D0,(A1)+
copy_next:
    charge(10); if (dbra(D3)) goto copy;                         // DBF D3
    charge(10);                                                  // BRA.S
    goto command;
count_byte:
    // 0 ends the job, 1 is a marker.
    { uint32_t b = read8(A0); A0 += 1; move_b(b, D1); } charge(8); // MOVE.B (A0)+,D1
    charge(8); if (Z()) goto end;                                // BEQ.S
    cmp_b(1, D1);                                   charge(8);   // CMPI.B #1,D1
    charge(8); if (Z()) goto command;                            // BEQ.S
    move_b(D1, D3);                                 charge(4);   // MOVE.B D1,D3
    charge(10);                                                  // BRA.S
    goto copy;
end:
    // The job's place keeps the final pointers; the next job moves to the head.
    movem_l_store(0x0300, RAM_DECOMP_JOBS);         charge(28);  // MOVEM.L A0-A1,($FF40).w
    and_w_m(0x7FFF, RAM_DECOMP_COUNT);              charge(20);  // ANDI.W #$7FFF,($FF0E).w
    sub_w_m(1, RAM_DECOMP_COUNT);                   charge(16);  // SUBQ.W #1,($FF0E).w
    charge(8); if (Z()) goto done;                               // BEQ.S
    movem_l_load(0x003F, RAM_DECOMP_JOBS + 8);      charge(64);  // MOVEM.L ($FF48).w,D0-D5
    movem_l_store(0x003F, RAM_DECOMP_JOBS);         charge(60);  // MOVEM.L D0-D5,($FF40).w
done:
    RTS();
}

uint32_t func_001C42(uint32_t v) { return job_decode_loop(JOB_COMMAND); }
uint32_t func_001C54(uint32_t v) { return job_decode_loop(JOB_LITERAL); }
uint32_t func_001C5C(uint32_t v) { return job_decode_loop(JOB_COPY_KIND); }
uint32_t func_001C70(uint32_t v) { return job_decode_loop(JOB_SHORT); }
uint32_t func_001CA0(uint32_t v) { return job_decode_loop(JOB_LONG); }
uint32_t func_001CB6(uint32_t v) { return job_decode_loop(JOB_COPY); }
uint32_t func_001CBC(uint32_t v) { return job_decode_loop(JOB_COPY_NEXT); }
uint32_t func_001CC2(uint32_t v) { return job_decode_loop(JOB_COUNT_BYTE); }
uint32_t func_001CD2(uint32_t v) { return job_decode_loop(JOB_END); }
uint32_t func_001CFA(uint32_t v) { return job_decode_loop(JOB_RETURN); }

// Resume a suspended job: reload its registers and return from exception to the saved
// program counter with the saved condition codes. The return continues through the
// dispatch at that address.
uint32_t func_001CFC(uint32_t v) {
    movem_l_load(0x077F, RAM_DECOMP_SAVED);         charge(96);  // MOVEM.L ($FF10).w,D0-D6/A0-A2
    push_l(read32(SAVED_PC));                       charge(20);  // MOVE.L ($FF3A).w,-(A7)
    push_w(read16(SAVED_SR));                       charge(16);  // MOVE.W ($FF38).w,-(A7)
    SR = (uint16_t)pop_w();
    uint32_t pc = pop_l();
    g_cpu.PC = pc;                                  charge(20);  // RTE
    return hybrid_jmp_interpret(pc);
}

// Suspension, entered in place of the interrupted decoder instruction: save the
// condition codes and the decoder's registers, then return from the job step.
uint32_t func_001D0C(uint32_t v) {
    write16(SAVED_SR, move_from_sr());              charge(16);  // MOVE SR,($FF38).w
    movem_l_store(0x077F, RAM_DECOMP_SAVED);        charge(92);  // MOVEM.L D0-D6/A0-A2,($FF10).w
    RTS();
}
