// The frame walk: line order, the 68000's slices, line and frame interrupts, the DMA
// hold, and device synchronisation between the frame's context and the game's.
#include "core_fixture.h"

#include "core/core_internal.h"


using namespace core_test;

namespace {

struct Slice {
    uint64_t base;      // master time at which the slice starts
    uint32_t cycles;    // 68000 cycles
    uint16_t line;      // current line while it runs
    uint8_t h_int_pending;
    uint8_t v_int_pending;
    uint8_t z80_interrupt;
    uint64_t z80_time;  // the frame context's Z80 position
};

std::vector<Slice>& Slices()
{
    static std::vector<Slice> slices;
    return slices;
}

// What the "game" does inside each slice; null for nothing.
void (*g_in_slice)(SyncContext* context, uint32_t cycles);

void RecordSlice(SyncContext* context, uint32_t cycles)
{
    VoskODEmu* state = context->state;
    Slices().push_back({context->m68k_base, cycles, state->current_line, state->h_int_pending, state->v_int_pending,
                        state->z80.interrupt_line, context->z80.current_cycle});
    if (g_in_slice != nullptr)
        g_in_slice(context, cycles);
}

// The line values of one frame in walk order, from the slices (one or two per line).
std::vector<uint16_t> WalkedLines()
{
    std::vector<uint16_t> lines;
    for (const Slice& slice : Slices())
        if (lines.empty() || lines.back() != slice.line)
            lines.push_back(slice.line);
    return lines;
}

std::vector<uint16_t> Range(uint32_t first, uint32_t last)
{
    std::vector<uint16_t> values;
    for (uint32_t v = first; v <= last; ++v)
        values.push_back((uint16_t)v);
    return values;
}

class FrameTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        Slices().clear();
        g_in_slice = nullptr;
        g_m68k_slice_trace_fn = RecordSlice;
    }
    void TearDown() override
    {
        g_in_slice = nullptr;
        CoreTest::TearDown();
    }
};

}  // namespace

TEST_F(FrameTest, LinesWalkInOrderAndSlicesCoverTheFrameExactly)
{
    struct Case {
        uint32_t tv_standard;
        uint8_t v30;
        uint32_t last_blank;        // the line before the jump
        uint32_t first_negative;    // where the counter jumps to
        uint32_t visible;
        uint64_t frame_cycles;
        uint64_t line_cycles;
        uint64_t left_over;         // master cycles after the last line
    };
    const Case cases[] = {
        {VOSKODEMU_TV_NTSC, 0, 234, 0xFFE5, 224, 895780, 3419, 226},
        {VOSKODEMU_TV_NTSC, 1, 242, 0xFFED, 240, 895780, 3419, 242},
        {VOSKODEMU_TV_PAL, 0, 258, 0xFFCB, 224, 1064068, 3410, 148},
        {VOSKODEMU_TV_PAL, 1, 266, 0xFFD3, 240, 1064068, 3410, 148},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "standard " << c.tv_standard << " v30 " << (int)c.v30);
        configuration.tv_standard = c.tv_standard;
        Reboot();
        state->vdp.state.v30 = c.v30;
        Slices().clear();
        VoskODEmu_Iterate(state);

        std::vector<uint16_t> expected = Range(c.visible, c.last_blank);
        const std::vector<uint16_t> negative = Range(c.first_negative, 0xFFFF);
        expected.insert(expected.end(), negative.begin(), negative.end());
        const std::vector<uint16_t> visible = Range(0, c.visible - 1);
        expected.insert(expected.end(), visible.begin(), visible.end());
        const uint32_t lines = c.tv_standard == VOSKODEMU_TV_PAL ? 312 : 262;
        ASSERT_EQ(expected.size(), lines);
        // The final catch-up to the frame's end runs with the counter already past the
        // last visible line.
        std::vector<uint16_t> walked = WalkedLines();
        ASSERT_FALSE(walked.empty());
        EXPECT_EQ(walked.back(), c.visible);
        walked.pop_back();
        EXPECT_EQ(walked, expected);

        // Slices are contiguous from 0 and end at the last whole 68000 cycle of the frame.
        uint64_t time = 0;
        for (const Slice& slice : Slices()) {
            EXPECT_EQ(slice.base, time);
            time += (uint64_t)slice.cycles * 7;
        }
        EXPECT_EQ(time, c.frame_cycles / 7 * 7);

        // Visible lines are split at half a line and last 2 x floor(C / 2); the others last C.
        uint64_t line_start = 0;
        size_t index = 0;
        for (uint16_t line : expected) {
            const bool is_visible = line < c.visible;
            const uint64_t half = c.line_cycles / 2;
            const uint64_t line_end = line_start + (is_visible ? half * 2 : c.line_cycles);
            if (is_visible) {
                ASSERT_LT(index, Slices().size());
                EXPECT_EQ(Slices()[index].line, line);
                const uint64_t mid_end = Slices()[index].base + Slices()[index].cycles * 7ull;
                EXPECT_LE(mid_end, line_start + half);
                EXPECT_GT(mid_end + 7, line_start + half);
                ++index;
            }
            ASSERT_LT(index, Slices().size());
            const uint64_t end = Slices()[index].base + Slices()[index].cycles * 7ull;
            EXPECT_LE(end, line_end);
            EXPECT_GT(end + 7, line_end);
            ++index;
            line_start = line_end;
        }
        // What the lines leave over goes to the final catch-up.
        EXPECT_EQ(c.frame_cycles - line_start, c.left_over);
        EXPECT_EQ(state->current_line, c.visible);
    }
}

TEST_F(FrameTest, FrameInterruptAndZ80InterruptAtTheFirstBlankLine)
{
    VoskODEmu_Iterate(state);
    ASSERT_GE(Slices().size(), 2u);
    // Line 224 (the frame's first) raises the V-int condition at T = 0 (the enable is
    // off, so it stays pending) and holds the Z80's interrupt line for one line.
    EXPECT_EQ(Slices()[0].line, 224);
    EXPECT_EQ(Slices()[0].v_int_pending, 1);
    EXPECT_EQ(Slices()[0].z80_interrupt, 1);
    EXPECT_EQ(Slices()[0].z80_time, 0u);
    EXPECT_EQ(Slices()[1].line, 225);
    EXPECT_EQ(Slices()[1].z80_interrupt, 0);
    EXPECT_EQ(Slices()[1].z80_time, 3419u);
    EXPECT_EQ(state->vdp.state.in_vblank, 0);  // cleared at line 0xFFFF, set again next frame

    // With the enable on, the condition is taken at once.
    state->vdp.state.vint = 1;
    Slices().clear();
    VoskODEmu_Iterate(state);
    EXPECT_EQ(Slices()[0].v_int_pending, 0);
    EXPECT_EQ(state->vdp.state.in_vblank, 0);
}

TEST_F(FrameTest, LineInterruptEveryIntervalPlusOneVisibleLines)
{
    const uint8_t intervals[] = {0, 1, 5, 100, 223, 224, 255};
    for (uint8_t interval : intervals) {
        SCOPED_TRACE(testing::Message() << "interval " << (int)interval);
        Reboot();
        state->vdp.state.hint_int = interval;
        // The game acknowledges nothing; the test clears the flag after each visible line's
        // first slice, so each slice shows what that line raised.
        g_in_slice = [](SyncContext* context, uint32_t) { context->state->h_int_pending = 0; };
        Slices().clear();
        VoskODEmu_Iterate(state);

        std::vector<uint16_t> raised;
        uint16_t previous_line = 0xFFFF;
        for (const Slice& slice : Slices()) {
            if (slice.line < 224 && slice.line != previous_line && slice.h_int_pending)
                raised.push_back(slice.line);
            previous_line = slice.line;
        }
        std::vector<uint16_t> expected;
        for (uint32_t line = interval; line < 224; line += interval + 1u)
            expected.push_back((uint16_t)line);
        EXPECT_EQ(raised, expected);
    }
}

TEST_F(FrameTest, LineInterruptIsTakenAtOnceWhenEnabledAndLaterWhenTheEnableComesOn)
{
    state->vdp.state.hint_int = 0;
    state->vdp.state.hint = 1;
    VoskODEmu_Iterate(state);
    for (const Slice& slice : Slices())
        EXPECT_EQ(slice.h_int_pending, 0) << slice.line;

    // Disabled: the condition stays pending until a control write turns the enable on.
    state->vdp.state.hint = 0;
    VoskODEmu_Iterate(state);
    EXPECT_EQ(state->h_int_pending, 1);
    WriteWord(0xC00004, 0x8014);    // register 0: H-int enable
    EXPECT_EQ(state->vdp.state.hint, 1);
    EXPECT_EQ(state->h_int_pending, 0);
}

// What runs in the 68000's slot is the program's: each budget and each line interrupt
// reach the slot's hooks; without them the frame walks the same and nothing is called.
struct SlotCalls {
    uint64_t budget_cycles = 0;
    uint32_t budgets = 0;
    uint32_t buses = 0;
    std::vector<int> interrupts;
};

SlotCalls& Calls()
{
    static SlotCalls calls;
    return calls;
}

TEST_F(FrameTest, TheSlotHandsBudgetsAndLineInterruptsToItsHooks)
{
    state->vdp.state.hint_int = 0;
    state->vdp.state.hint = 1;
    for (int hooked = 1; hooked >= 0; --hooked) {
        SCOPED_TRACE(hooked ? "hooks set" : "no hooks");
        Calls() = SlotCalls();
        g_voskodemu_hooks.m68k_bus = nullptr;
        g_voskodemu_hooks.m68k_run = nullptr;
        g_voskodemu_hooks.m68k_interrupt = nullptr;
        if (hooked) {
            g_voskodemu_hooks.m68k_bus = [](const Vosk68000_ReadWriteCallbacks*) { Calls().buses++; };
            g_voskodemu_hooks.m68k_run = [](uint32_t cycles) {
                Calls().budgets++;
                Calls().budget_cycles += cycles;
            };
            g_voskodemu_hooks.m68k_interrupt = [](int level) { Calls().interrupts.push_back(level); };
        }
        Slices().clear();
        VoskODEmu_Iterate(state);

        uint64_t sliced = 0;
        for (const Slice& slice : Slices())
            sliced += slice.cycles;
        EXPECT_GT(sliced, 895780u / 7 - 1000);
        if (hooked) {
            EXPECT_EQ(Calls().budget_cycles, sliced);
            EXPECT_GE(Calls().buses, Calls().budgets);
            EXPECT_EQ(Calls().interrupts, std::vector<int>(224, 4));
        } else {
            EXPECT_EQ(Calls().budgets + Calls().buses, 0u);
            EXPECT_TRUE(Calls().interrupts.empty());
        }
    }
}

TEST_F(FrameTest, V30TakesEffectAtTheNextFrame)
{
    g_in_slice = [](SyncContext* context, uint32_t) { context->state->vdp.state.v30 = 1; };
    VoskODEmu_Iterate(state);
    EXPECT_EQ(WalkedLines().front(), 224);
    EXPECT_EQ(WalkedLines()[WalkedLines().size() - 2], 223);
    Slices().clear();
    VoskODEmu_Iterate(state);
    EXPECT_EQ(WalkedLines().front(), 240);
    EXPECT_EQ(WalkedLines()[WalkedLines().size() - 2], 239);
}

TEST_F(FrameTest, ADMAFromMemoryHoldsThe68000AndTheZ80CatchesUpBeforeItResumes)
{
    struct Case {
        uint8_t h40, display, in_vblank;
        uint32_t size;
        uint64_t hold;
    };
    const Case cases[] = {
        {1, 1, 0, 100, 3419 * 100 / 18},
        {0, 1, 0, 100, 3419 * 100 / 16},
        {1, 0, 0, 1000, 3419 * 1000 / 204},
        {0, 1, 1, 1000, 3419 * 1000 / 166},
    };
    static const Case* current;
    static uint64_t hold_start;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        Reboot();
        Slices().clear();
        current = &c;
        hold_start = 0;
        // In line 0's first slice the game starts a DMA.
        g_in_slice = [](SyncContext* context, uint32_t) {
            VoskODEmu* s = context->state;
            if (s->current_line == 0 && hold_start == 0) {
                s->vdp.state.h40 = current->h40;
                s->vdp.state.display = current->display;
                s->vdp.state.in_vblank = current->in_vblank;
                VDPDMATransferBeginCallback(context, current->size);
                hold_start = 38 * 3419 + 1709;   // the slice's target: the middle of line 0
            }
        };
        VoskODEmu_Iterate(state);
        ASSERT_NE(hold_start, 0u);
        EXPECT_EQ(state->m68k_held_by_dma, 0);

        const uint64_t hold_end = hold_start + c.hold;
        // The slice after the one that started the DMA.
        size_t first_after = 0;
        while (first_after < Slices().size() && Slices()[first_after].line != 0)
            ++first_after;
        ++first_after;
        ASSERT_LT(first_after, Slices().size());
        const Slice& resumed = Slices()[first_after];
        // Nothing of the hold runs later: the game resumes at the hold's end.
        EXPECT_EQ(resumed.base, hold_end / 7 * 7);
        EXPECT_EQ(resumed.z80_time, hold_end);
    }
}

TEST_F(FrameTest, EveryDeviceEndsTheFrameAtItsEndWhereverTheGameWrote)
{
    // The game writes the PSG at several times of its own clock inside its slices.
    g_in_slice = [](SyncContext* context, uint32_t cycles) {
        static SyncContext game;
        VoskODEmu_InitialiseSyncContext(context->state, &game);
        const uint64_t base_cycles = context->m68k_base / 7;
        M68kWriteCallback(&game, 0xC00010 >> 1, false, true, (uint32_t)(base_cycles + cycles / 2), 0x9F);
    };
    ClearSoundWrites();
    for (int frame = 0; frame < 3; ++frame) {
        Audio() = AudioCounts();
        VoskODEmu_Iterate(state);
        EXPECT_EQ(Audio().psg_samples, 895780u / 240) << "frame " << frame;
        EXPECT_EQ(Audio().fm_frames * 144 + state->fm.sample_remainder, 895780u / 7) << "frame " << frame;
        state->fm.sample_remainder = 0;
        ClearSoundWrites();
    }
}

TEST_F(FrameTest, TheGamesClockRunningPastTheFrameStepsNoDeviceBeyondIt)
{
    // The game's bus clock is its own; interrupt handlers add to it outside the slices'
    // budgets, so it can pass the frame's end.
    g_in_slice = [](SyncContext* context, uint32_t) {
        static SyncContext game;
        VoskODEmu_InitialiseSyncContext(context->state, &game);
        M68kWriteCallback(&game, 0xC00010 >> 1, false, true, 200000, 0x9F);
    };
    for (int frame = 0; frame < 2; ++frame) {
        Audio() = AudioCounts();
        VoskODEmu_Iterate(state);
        EXPECT_EQ(Audio().psg_samples, 895780u / 240) << "frame " << frame;
    }
}

TEST_F(FrameTest, SynchronisationStepsOnlyElapsedTime)
{
    SyncContext context;
    VoskODEmu_InitialiseSyncContext(state, &context);

    // The PSG produces a sample per 240 master cycles; less makes no call.
    SyncPSG(&context, 239);
    EXPECT_EQ(Audio().psg_calls, 0u);
    SyncPSG(&context, 480);
    EXPECT_EQ(Audio().psg_calls, 1u);
    EXPECT_EQ(Audio().psg_samples, 2u);
    SyncPSG(&context, 480);
    SyncPSG(&context, 719);
    EXPECT_EQ(Audio().psg_calls, 1u);
    // Another context does not step the PSG over the same time again.
    SyncContext other;
    VoskODEmu_InitialiseSyncContext(state, &other);
    SyncPSG(&other, 700);
    EXPECT_EQ(Audio().psg_samples, 2u);
    SyncPSG(&other, 960);
    EXPECT_EQ(Audio().psg_samples, 4u);

    // SyncCommon returns the whole units elapsed and never runs backwards.
    uint64_t counter = 0;
    EXPECT_EQ(SyncCommon(&counter, 530, 53), 10u);
    EXPECT_EQ(SyncCommon(&counter, 582, 53), 0u);
    EXPECT_EQ(SyncCommon(&counter, 583, 53), 1u);
    EXPECT_EQ(SyncCommon(&counter, 100, 53), 0u);
    EXPECT_EQ(counter, 11u);
}

TEST_F(FrameTest, CatchUpLoopHonoursHaltAndAZeroCountdown)
{
    struct Probe {
        uint32_t calls;
        uint64_t next;
    };
    static Probe probe;
    const SyncCPUCallback count = [](VoskODEmu*, void*) -> uint64_t {
        ++probe.calls;
        return probe.next;
    };
    uint64_t countdown = 5;
    CPUSync sync = {0, &countdown};

    probe = {0, 10};
    SyncCPUCommon(state, &sync, 100, false, count, nullptr);
    EXPECT_EQ(probe.calls, 10u);        // at 5, 15, ..., 95
    EXPECT_EQ(countdown, 5u);           // the next event at 105
    EXPECT_EQ(sync.current_cycle, 100u);

    SyncCPUCommon(state, &sync, 100, false, count, nullptr);
    EXPECT_EQ(probe.calls, 10u);        // same target: nothing

    SyncCPUCommon(state, &sync, 200, true, count, nullptr);
    EXPECT_EQ(probe.calls, 10u);        // halted: time passes, countdown kept
    EXPECT_EQ(countdown, 5u);
    EXPECT_EQ(sync.current_cycle, 200u);

    probe.next = 0;                     // the callback ends the events
    SyncCPUCommon(state, &sync, 300, false, count, nullptr);
    EXPECT_EQ(probe.calls, 11u);
    EXPECT_EQ(countdown, 0u);
    EXPECT_EQ(sync.current_cycle, 300u);
    SyncCPUCommon(state, &sync, 400, false, count, nullptr);
    EXPECT_EQ(probe.calls, 11u);
    EXPECT_EQ(sync.current_cycle, 400u);
}

// ---------------------------------------------------------------------------
// The Z80 over a frame

namespace {

// Counts loop passes into the word at 0x1000 (34 T-states a pass).
const uint8_t kCountingLoop[] = {
    0x21, 0x00, 0x00,   // LD HL,0
    0x23,               // INC HL
    0x22, 0x00, 0x10,   // LD (1000h),HL
    0x18, 0xFA,         // JR -6
};

// The same with a read through the bank window to the 68000 side in each pass (47 T-states).
const uint8_t kBankReadingLoop[] = {
    0x21, 0x00, 0x00,   // LD HL,0
    0x3A, 0x00, 0x80,   // LD A,(8000h)
    0x23,               // INC HL
    0x22, 0x00, 0x10,   // LD (1000h),HL
    0x18, 0xF7,         // JR -9
};

uint32_t g_slice_depth;
uint32_t g_max_slice_depth;

}  // namespace

class Z80FrameTest : public FrameTest {
protected:
    // Loads a program and lets the Z80 run (bus released, reset released).
    void Start(const uint8_t* program, size_t size)
    {
        Reboot();
        for (size_t i = 0; i < size; ++i)
            state->z80_ram[i] = program[i];
        WriteWord(0xA11200, 0x0100);
        ASSERT_EQ(state->z80_bus_requested, 0);
        ASSERT_EQ(state->z80_reset_held, 0);
        Slices().clear();
        g_slice_depth = 0;
        g_max_slice_depth = 0;
    }
    uint16_t Passes() const { return (uint16_t)(state->z80_ram[0x1000] | state->z80_ram[0x1001] << 8); }
};

TEST_F(Z80FrameTest, Z80RunsTheFrameOnceWhateverTheGameSynchronises)
{
    struct Case {
        const uint8_t* program;
        size_t size;
        uint32_t pass_cycles;
        uint32_t setup_cycles;
    };
    const Case cases[] = {
        {kCountingLoop, sizeof(kCountingLoop), 34, 10},
        {kBankReadingLoop, sizeof(kBankReadingLoop), 47, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pass of " << c.pass_cycles << " T-states");
        // Undisturbed: one frame of Z80 time is F / 15 T-states.
        Start(c.program, c.size);
        VoskODEmu_Iterate(state);
        const uint16_t undisturbed = Passes();
        const uint32_t t_states = 895780 / 15;
        EXPECT_GE(undisturbed, (t_states - c.setup_cycles) / c.pass_cycles - 1);
        EXPECT_LE(undisturbed, (t_states - c.setup_cycles) / c.pass_cycles + 1);

        // The game's own accesses synchronise the Z80 through its context, at times of its
        // own clock, from inside its slices; a PSG write does it, and so does a write to
        // the bus-request register that changes nothing.
        Start(c.program, c.size);
        g_in_slice = [](SyncContext* context, uint32_t cycles) {
            ++g_slice_depth;
            if (g_slice_depth > g_max_slice_depth)
                g_max_slice_depth = g_slice_depth;
            static SyncContext game;
            if (game.state == nullptr)
                VoskODEmu_InitialiseSyncContext(context->state, &game);
            const uint32_t at = (uint32_t)(context->m68k_base / 7) + cycles;
            M68kWriteCallback(&game, 0xC00010 >> 1, false, true, at, 0x9F);
            M68kWriteCallback(&game, 0xA11100 >> 1, true, true, at, 0x0100);
            M68kWriteCallback(&game, 0xA11100 >> 1, true, true, at, 0x0000);
            --g_slice_depth;
        };
        VoskODEmu_Iterate(state);
        EXPECT_EQ(Passes(), undisturbed);
        EXPECT_EQ(g_max_slice_depth, 1u);

        // A second frame continues at the same rate.
        VoskODEmu_Iterate(state);
        EXPECT_GE(Passes(), 2 * undisturbed - 1);
        EXPECT_LE(Passes(), 2 * undisturbed + 1);
    }
}

TEST_F(Z80FrameTest, AZ80StepIsNotReenteredThroughTheGameSlice)
{
    // The Z80 leads the 68000 in the frame's context, so its read of the 68000 side runs
    // a game slice from inside the Z80's instruction; the game then writes the PSG, which
    // synchronises the Z80 through the game's context. That must not run further Z80
    // instructions inside the one that is still executing.
    Start(kBankReadingLoop, sizeof(kBankReadingLoop));
    static uint32_t slices_inside_z80;
    static uint32_t z80_moved_inside_slice;
    slices_inside_z80 = 0;
    z80_moved_inside_slice = 0;
    g_in_slice = [](SyncContext* context, uint32_t) {
        static SyncContext game;
        VoskODEmu_InitialiseSyncContext(context->state, &game);
        const VoskZ80_State before = context->state->z80;
        const uint64_t z80_countdown = context->state->z80_countdown;
        ++slices_inside_z80;
        // Far ahead of the Z80: a second Z80 step here would run many instructions.
        M68kWriteCallback(&game, 0xC00010 >> 1, false, true, 100000, 0x9F);
        if (context->state->z80.pc != before.pc || context->state->z80.r != before.r ||
            context->state->z80_countdown != z80_countdown)
            ++z80_moved_inside_slice;
    };
    SyncContext frame;
    VoskODEmu_InitialiseSyncContext(state, &frame);
    Sync_BeginFrame(&frame);
    const uint64_t target = 47 * 15 * 100;      // one hundred passes
    SyncZ80(state, &frame, target);
    Sync_EndFrame();
    EXPECT_GT(slices_inside_z80, 50u);
    EXPECT_EQ(z80_moved_inside_slice, 0u);
    EXPECT_GE(Passes(), 99u);
    EXPECT_LE(Passes(), 100u);
    EXPECT_EQ(frame.z80.current_cycle, target);
}

TEST_F(Z80FrameTest, TheGamesOwnAccessesNeverRunTheGame)
{
    // Outside the frame walk (an interrupt handler at the end of a frame, a debugger
    // resume) the game's access runs the Z80, whose reads of the 68000 side must not hand
    // the game a slice from inside its own access.
    Start(kBankReadingLoop, sizeof(kBankReadingLoop));
    WriteByte(0xC00011, 0x9F, 10000);
    EXPECT_GE(Passes(), 98u);   // 70,000 master cycles: 4,666 T-states
    EXPECT_TRUE(Slices().empty());
}

TEST_F(FrameTest, HardResetKeepsExternalRAMAndHoldsTheZ80)
{
    state->external_ram[0] = 0x12;
    state->external_ram[0xFFFF] = 0x34;
    TakeZ80Bus();
    state->work_ram[5] = 0x5555;
    VoskODEmu_HardReset(state, true, false);
    EXPECT_EQ(state->external_ram[0], 0x12);
    EXPECT_EQ(state->external_ram[0xFFFF], 0x34);
    EXPECT_EQ(state->work_ram[5], 0);
    EXPECT_EQ(state->z80_reset_held, 1);
    EXPECT_EQ(state->z80_bus_requested, 0);
    EXPECT_EQ(state->z80_countdown, 1u);
    EXPECT_EQ(state->cartridge_inserted, 1);
    for (uint8_t i = 0; i < 8; ++i)
        EXPECT_EQ(state->cartridge_bank[i], i);
    EXPECT_EQ(state->cd.sub_reset_held, 1);
    EXPECT_EQ(state->cd.sub_bus_requested, 1);
    EXPECT_EQ(state->cd.word_ram_ret, 1);
    EXPECT_EQ(state->cd.hint_vector_override, 0xFFFF);
}

TEST_F(FrameTest, SliceAnnouncementIsPrintedAtMostOnce)
{
    testing::internal::CaptureStderr();
    VoskODEmu_Iterate(state);
    VoskODEmu_Iterate(state);
    const std::string first = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    VoskODEmu_Iterate(state);
    const std::string second = testing::internal::GetCapturedStderr();
    const std::string line = "[INTERLEAVE] DoCycles active, cycles=";
    size_t count = 0;
    for (size_t at = first.find(line); at != std::string::npos; at = first.find(line, at + 1))
        ++count;
    EXPECT_LE(count, 1u);
    EXPECT_EQ(second.find(line), std::string::npos);
}
