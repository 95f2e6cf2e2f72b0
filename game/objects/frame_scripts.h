// Frame scripts: what the step routines report about scripts they cannot run. A command
// byte without a handler ends the step as a command would, without running any handler;
// the first such byte of each script is logged (for the first 32 scripts that have one).
#pragma once
#include <cstdint>

// Command bytes met that have no handler (every occurrence, logged or not).
extern uint32_t g_frame_script_bad_commands;

// Forgets which scripts were logged (and the count), so the next bad command of any
// script is logged again.
void frame_script_bad_command_log_reset(void);
