// Cooperative fibers on user contexts: the thread's own context becomes the host fiber,
// the game runs on a second fiber with its own stack. Switches happen only in fiber_switch.
#pragma once
#include <cstddef>
#include <ucontext.h>

struct fiber {
    ucontext_t context;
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
