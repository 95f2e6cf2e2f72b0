// Frame-loop rules: which frames take step screenshots, and the pacer's deadlines.
#include "frontend/frontend.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(LoopRules, StepScreenshotFrames)
{
    std::vector<uint32_t> due;
    for (uint32_t f = 0; f < 5000; f++)
        if (frontend_step_screenshot_due(f)) due.push_back(f);
    std::vector<uint32_t> expect;
    for (uint32_t f = 0; f < 300; f += 30) expect.push_back(f);
    for (uint32_t f = 300; f <= 900; f += 60) expect.push_back(f);
    EXPECT_EQ(due, expect);
    EXPECT_EQ(due.size(), 21u);
}

TEST(LoopRules, PaceDeadlineStepsByTruncatedFramePeriod)
{
    struct row { uint64_t prev, freq; double rate; uint64_t next; };
    const row rows[] = {
        {0, 1000000000ull, 60000.0 / 1001.0, 16683333ull},
        {5, 1000000ull, 50.0, 20005ull},
        {100, 1000ull, 59.94, 116ull},  // 16.68 counts: truncated to 16
    };
    for (const row& r : rows) EXPECT_EQ(frontend_pace_deadline(r.prev, r.freq, r.rate), r.next);
}

}  // namespace
