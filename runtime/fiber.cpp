// Fibers on user contexts (getcontext, makecontext, swapcontext).
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "runtime/fiber.h"

static fiber* s_current_fiber;

// Captures a context to be redirected by makecontext; it is never resumed here.
static int capture_context(ucontext_t* c) { return getcontext(c); }

// makecontext passes int arguments: the record's address travels as two 32-bit halves.
static void fiber_trampoline(unsigned int hi, unsigned int lo) {
    uintptr_t p = ((uintptr_t)hi << 32) | (uintptr_t)lo;
    fiber* f = (fiber*)p;
    f->entry(f->argument);
    abort();  // a fiber's entry never returns
}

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
    f->stack = malloc(size);
    if (!f->stack) {
        free(f);
        return nullptr;
    }
    f->stack_size = size;
    f->entry = entry;
    f->argument = argument;
    if (capture_context(&f->context) != 0) {
        free(f->stack);
        free(f);
        return nullptr;
    }
    f->context.uc_stack.ss_sp = f->stack;
    f->context.uc_stack.ss_size = size;
    f->context.uc_link = nullptr;
    uintptr_t p = (uintptr_t)f;
    makecontext(&f->context, (void (*)())fiber_trampoline, 2, (unsigned int)(p >> 32), (unsigned int)(p & 0xFFFFFFFFu));
    return f;
}

void fiber_switch(fiber* target) {
    fiber* from = s_current_fiber;
    if (!target || !from || target == from) return;
    s_current_fiber = target;
    swapcontext(&from->context, &target->context);
}

void fiber_destroy(fiber* f) {
    if (!f) return;
    free(f->stack);
    free(f);
}

void fiber_revert_thread(void) {
    if (s_current_fiber && !s_current_fiber->stack) free(s_current_fiber);
    s_current_fiber = nullptr;
}

fiber* fiber_current(void) { return s_current_fiber; }
