// The core's log: one process-wide callback that receives a printf-style format and its
// arguments. The core formats nothing itself; with no callback installed a message
// costs only the call.
#include "core/log/log.h"

static VoskODEmu_LogCallback s_log_callback;
static void* s_log_user_data;

void SetLogCallback(VoskODEmu_LogCallback callback, void* user_data)
{
    s_log_callback = callback;
    s_log_user_data = user_data;
}

void LogMessageV(const char* format, va_list arguments)
{
    if (s_log_callback != nullptr)
        s_log_callback(s_log_user_data, format, arguments);
}

void LogMessage(const char* format, ...)
{
    if (s_log_callback == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    s_log_callback(s_log_user_data, format, arguments);
    va_end(arguments);
}
