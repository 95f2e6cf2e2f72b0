// Small rules of the frame loop: the pacer's deadline and the step-screenshot frames.
#include "frontend/frontend.h"

uint64_t frontend_pace_deadline(uint64_t previous_deadline, uint64_t frequency, double rate)
{
    return previous_deadline + (uint64_t)((double)frequency / rate);
}

int frontend_step_screenshot_due(uint32_t f)
{
    if (f < 300) return f % 30 == 0;
    if (f <= 900) return f % 60 == 0;
    return 0;
}
