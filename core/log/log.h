// The core's log: one process-wide callback that receives a printf-style format and its
// arguments. Every device of the core reports through it; it depends on nothing else.
#pragma once
#include <cstdarg>

typedef void (*VoskODEmu_LogCallback)(void* user_data, const char* format, va_list arguments);

void SetLogCallback(VoskODEmu_LogCallback callback, void* user_data);
void LogMessage(const char* format, ...);
void LogMessageV(const char* format, va_list arguments);
