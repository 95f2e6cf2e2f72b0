// Cooperative fibers: the thread's own context becomes the host fiber, the game runs on a
// second fiber with its own stack. Switches happen only in fiber_switch.
//
// On x86-64 and AArch64 a switch saves and restores only what a function call must keep
// (the callee-saved registers, the floating-point control words and the stack pointer);
// it makes no system call. Other targets switch through user contexts (swapcontext).
#pragma once
#include <cstddef>
#include <ucontext.h>

// Sanitizer builds keep the user contexts, which the sanitizers know how to follow.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define FIBER_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FIBER_UNDER_SANITIZER 1
#endif

#if (defined(__x86_64__) || defined(__aarch64__)) && defined(__ELF__) && !defined(FIBER_UNDER_SANITIZER)
#define FIBER_REGISTER_SWITCH 1
#else
#define FIBER_REGISTER_SWITCH 0
#endif

struct fiber {
    void* sp;                 // saved stack pointer of a suspended fiber (register switch)
    ucontext_t context;       // the user context (other targets)
    void* stack;              // owned; null for the converted thread
    size_t stack_size;
    void (*entry)(void*);
    void* argument;
};

enum { FIBER_MIN_STACK = 131072 };

fiber* fiber_convert_thread(void);
// Stack of max(commit, reserve) bytes, at least 131,072. Null (nothing allocated) on failure.
fiber* fiber_create(size_t commit, size_t reserve, void (*entry)(void*), void* argument);
void fiber_switch(fiber* target);
void fiber_destroy(fiber* f);
void fiber_revert_thread(void);
fiber* fiber_current(void);
