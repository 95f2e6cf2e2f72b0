// Fibers. On x86-64 and AArch64 a switch is a short assembly routine that pushes the
// callee-saved registers on the running fiber's stack, stores its stack pointer, loads the
// target's and pops the target's registers: everything else a fiber holds is already
// saved by the compiler around the call, as for any other function call. A new fiber's
// stack starts with such a saved frame whose return address is a small start routine.
// Other targets (and sanitizer builds) use user contexts: getcontext, makecontext and
// swapcontext, which also save the signal mask with a system call on every switch.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "runtime/fiber.h"

static fiber* s_current_fiber;
// The stack of the last fiber destroyed, kept for the next fiber of the same size: the
// game fiber is replaced on every restart, and a kept stack needs no new mapping and no
// new page faults.
static void* s_spare_stack;
static size_t s_spare_size;

static void* take_stack(size_t size) {
    if (s_spare_stack && s_spare_size == size) {
        void* stack = s_spare_stack;
        s_spare_stack = nullptr;
        return stack;
    }
    return malloc(size);
}

static void give_back_stack(void* stack, size_t size) {
    if (!stack) return;
#if FIBER_UNDER_SANITIZER
    // The sanitizer keeps the frames of a fiber destroyed while suspended poisoned on its
    // stack: a stack is not reused there, so the next fiber starts on clean memory.
    free(stack);
    return;
#endif
    if (s_spare_stack) free(s_spare_stack);
    s_spare_stack = stack;
    s_spare_size = size;
}

// Runs a new fiber's entry; reached from the start routine with the fiber's record.
extern "C" __attribute__((used, visibility("hidden"))) void tsl_fiber_run(fiber* f) {
    f->entry(f->argument);
    abort();  // a fiber's entry never returns
}

#if FIBER_REGISTER_SWITCH

// Saves the running fiber's registers and stack pointer into *save, continues on new_sp.
extern "C" void tsl_fiber_switch_registers(void** save, void* new_sp);
// First return address of a new fiber: calls tsl_fiber_run with the record that the
// prepared frame holds in the first callee-saved register.
extern "C" void tsl_fiber_start(void);

#if defined(__x86_64__)
// Frame, from the saved stack pointer up: MXCSR and the x87 control word (8 bytes), r15,
// r14, r13, r12, rbx, rbp, return address.
asm(R"(
    .text
    .p2align 4
    .globl tsl_fiber_switch_registers
    .hidden tsl_fiber_switch_registers
    .type tsl_fiber_switch_registers, @function
tsl_fiber_switch_registers:
    pushq %rbp
    pushq %rbx
    pushq %r12
    pushq %r13
    pushq %r14
    pushq %r15
    subq $8, %rsp
    stmxcsr (%rsp)
    fnstcw 4(%rsp)
    movq %rsp, (%rdi)
    movq %rsi, %rsp
    ldmxcsr (%rsp)
    fldcw 4(%rsp)
    addq $8, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .size tsl_fiber_switch_registers, .-tsl_fiber_switch_registers

    .p2align 4
    .globl tsl_fiber_start
    .hidden tsl_fiber_start
    .type tsl_fiber_start, @function
tsl_fiber_start:
    movq %r12, %rdi
    call tsl_fiber_run
    ud2
    .size tsl_fiber_start, .-tsl_fiber_start
)");

enum { FRAME_BYTES = 64, FRAME_R12 = 4, FRAME_RETURN = 7 };

static void prepare_frame(fiber* f) {
    // The start routine is entered by a return: the stack must then be 16-byte aligned,
    // as at any call site. Sixteen bytes above it stay zero (no caller).
    uintptr_t top = ((uintptr_t)f->stack + f->stack_size) & ~(uintptr_t)15;
    uint64_t* frame = (uint64_t*)(top - 16 - FRAME_BYTES);
    memset(frame, 0, FRAME_BYTES + 16);
    uint32_t mxcsr = 0;
    uint16_t fpucw = 0;
    asm volatile("stmxcsr %0" : "=m"(mxcsr));
    asm volatile("fnstcw %0" : "=m"(fpucw));
    frame[0] = (uint64_t)mxcsr | (uint64_t)fpucw << 32;
    frame[FRAME_R12] = (uint64_t)(uintptr_t)f;
    frame[FRAME_RETURN] = (uint64_t)(uintptr_t)tsl_fiber_start;
    f->sp = frame;
}

#elif defined(__aarch64__)
// Frame, from the saved stack pointer up: x19-x28, x29 (frame pointer), x30 (link
// register, the return address), d8-d15, FPCR (and 8 bytes of padding).
asm(R"(
    .text
    .p2align 4
    .globl tsl_fiber_switch_registers
    .hidden tsl_fiber_switch_registers
    .type tsl_fiber_switch_registers, %function
tsl_fiber_switch_registers:
    sub sp, sp, #176
    stp x19, x20, [sp, #0]
    stp x21, x22, [sp, #16]
    stp x23, x24, [sp, #32]
    stp x25, x26, [sp, #48]
    stp x27, x28, [sp, #64]
    stp x29, x30, [sp, #80]
    stp d8, d9, [sp, #96]
    stp d10, d11, [sp, #112]
    stp d12, d13, [sp, #128]
    stp d14, d15, [sp, #144]
    mrs x3, fpcr
    str x3, [sp, #160]
    mov x2, sp
    str x2, [x0]
    mov sp, x1
    ldp x19, x20, [sp, #0]
    ldp x21, x22, [sp, #16]
    ldp x23, x24, [sp, #32]
    ldp x25, x26, [sp, #48]
    ldp x27, x28, [sp, #64]
    ldp x29, x30, [sp, #80]
    ldp d8, d9, [sp, #96]
    ldp d10, d11, [sp, #112]
    ldp d12, d13, [sp, #128]
    ldp d14, d15, [sp, #144]
    ldr x3, [sp, #160]
    msr fpcr, x3
    add sp, sp, #176
    ret
    .size tsl_fiber_switch_registers, .-tsl_fiber_switch_registers

    .p2align 4
    .globl tsl_fiber_start
    .hidden tsl_fiber_start
    .type tsl_fiber_start, %function
tsl_fiber_start:
    mov x0, x19
    bl tsl_fiber_run
    brk #1
    .size tsl_fiber_start, .-tsl_fiber_start
)");

enum { FRAME_BYTES = 176, FRAME_X19 = 0, FRAME_X30 = 11, FRAME_FPCR = 20 };

static void prepare_frame(fiber* f) {
    uintptr_t top = ((uintptr_t)f->stack + f->stack_size) & ~(uintptr_t)15;
    uint64_t* frame = (uint64_t*)(top - 16 - FRAME_BYTES);
    memset(frame, 0, FRAME_BYTES + 16);
    frame[FRAME_X19] = (uint64_t)(uintptr_t)f;
    frame[FRAME_X30] = (uint64_t)(uintptr_t)tsl_fiber_start;
    uint64_t fpcr = 0;
    asm volatile("mrs %0, fpcr" : "=r"(fpcr));
    frame[FRAME_FPCR] = fpcr;
    f->sp = frame;
}
#endif

static bool prepare_fiber(fiber* f) {
    prepare_frame(f);
    return true;
}

static void switch_to(fiber* from, fiber* target) { tsl_fiber_switch_registers(&from->sp, target->sp); }

#else  // user contexts

// Captures a context to be redirected by makecontext; it is never resumed here.
static int capture_context(ucontext_t* c) { return getcontext(c); }

// makecontext passes int arguments: the record's address travels as two 32-bit halves.
static void fiber_trampoline(unsigned int hi, unsigned int lo) {
    uintptr_t p = ((uintptr_t)hi << 32) | (uintptr_t)lo;
    tsl_fiber_run((fiber*)p);
}

static bool prepare_fiber(fiber* f) {
    if (capture_context(&f->context) != 0) return false;
    f->context.uc_stack.ss_sp = f->stack;
    f->context.uc_stack.ss_size = f->stack_size;
    f->context.uc_link = nullptr;
    uintptr_t p = (uintptr_t)f;
    makecontext(&f->context, (void (*)())fiber_trampoline, 2, (unsigned int)((uint64_t)p >> 32),
                (unsigned int)(p & 0xFFFFFFFFu));
    return true;
}

static void switch_to(fiber* from, fiber* target) { swapcontext(&from->context, &target->context); }

#endif

fiber* fiber_convert_thread(void) {
    fiber* f = (fiber*)calloc(1, sizeof(fiber));
    if (!f) return nullptr;
    s_current_fiber = f;
    return f;
}

fiber* fiber_create(size_t commit, size_t reserve, void (*entry)(void*), void* argument) {
    size_t size = commit > reserve ? commit : reserve;
    if (size < FIBER_MIN_STACK) size = FIBER_MIN_STACK;
    fiber* f = (fiber*)calloc(1, sizeof(fiber));
    if (!f) return nullptr;
    f->stack = take_stack(size);
    if (!f->stack) {
        free(f);
        return nullptr;
    }
    f->stack_size = size;
    f->entry = entry;
    f->argument = argument;
    if (!prepare_fiber(f)) {
        give_back_stack(f->stack, size);
        free(f);
        return nullptr;
    }
    return f;
}

void fiber_switch(fiber* target) {
    fiber* from = s_current_fiber;
    if (!target || !from || target == from) return;
    s_current_fiber = target;
    switch_to(from, target);
}

void fiber_destroy(fiber* f) {
    if (!f) return;
    give_back_stack(f->stack, f->stack_size);
    free(f);
}

void fiber_revert_thread(void) {
    if (s_current_fiber && !s_current_fiber->stack) free(s_current_fiber);
    s_current_fiber = nullptr;
    free(s_spare_stack);
    s_spare_stack = nullptr;
}

fiber* fiber_current(void) { return s_current_fiber; }
