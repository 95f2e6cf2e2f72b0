// Members whose strips follow a RAM value: every rotated strip (row and phase from its
// value, tail then head from its length table, only when the value changes), the layered
// strips, the timed animations, the phase counter, the image sets, the six-phase strip's
// modulo and zone 22, the vertical strip, and which members run the act's script.
#include <functional>

#include "tests/game/scroll/animated_art_fixture.h"

using namespace art;

namespace {

constexpr uint32_t MARK_ART = 0x320000;
constexpr uint16_t MARK_VRAM = 0x7000;
const Transfer MARK{MARK_ART, MARK_VRAM, 16};
constexpr uint32_t SCRIPT = 0x300000;

uint16_t rom16(uint32_t a) { return (uint16_t)(fixture_rom_data()[a] << 8 | fixture_rom_data()[a + 1]); }
uint16_t ram(uint32_t a) { return fixture_ram_read16(a); }

struct Strip {
    const char* name;
    uint32_t member;
    uint32_t state;                       // the byte holding the value
    std::function<uint32_t()> value;      // from work RAM, as the member computes it
    std::function<uint32_t(uint32_t)> row, phase;
    uint32_t phases, table, base, row_size, step, vram;
};

uint32_t row7(uint32_t v) { return v & 7; }
uint32_t phase3(uint32_t v) { return (v >> 3) & 3; }
uint32_t phase7(uint32_t v) { return (v >> 3) & 7; }

const std::vector<Strip>& strips() {
    static const std::vector<Strip> s = {
        {"A58 1", 0x027A58, 0xFFF7F1, [] { return ram(EVENT_SCRATCH_O) & 0x1Fu; }, row7, phase3, 4, 0x027AB8, 0x2A87A0, 0x80, 0x20, 0x5A40},
        {"A58 2", 0x027A58, 0xFFF7F3, [] { return ram(EVENT_SCRATCH_O) & 0x1Fu; }, row7, phase3, 4, 0x027B24, 0x2A8BA0, 0x100, 0x40, 0x5AC0},
        {"A58 3", 0x027A58, 0xFFF7F5, [] { return ram(EVENT_SCRATCH_P) & 0x1Fu; }, row7, phase3, 4, 0x027B90, 0x2A93A0, 0x200, 0x80, 0x5BC0},
        {"A58 4", 0x027A58, 0xFFF7F7, [] { return ram(EVENT_SCRATCH_P) & 0x3Fu; },
         [](uint32_t v) { return (0x10000 - v) & 7; }, [](uint32_t v) { return ((v - 1) & 0xFFFF) >> 3 & 7; },
         8, 0x027C0C, 0x2AA3A0, 0x600, 0xC0, 0x5DC0},
        {"C36", 0x027C36, 0xFFF7F1, [] { return (ram(EVENT_SCRATCH_N) - ram(PLANE_B_X)) & 0x3Fu; }, row7, phase7, 8, 0x027C9C, 0x2B5B80, 0x400, 0x80, 0x6100},
        {"CCC", 0x027CCC, 0xFFF7F1, [] { return (ram(EVENT_SCRATCH_N) - ram(PLANE_B_X)) & 0x1Fu; }, row7, phase3, 4, 0x027CBC, 0x2B8580, 0x200, 0x80, 0x21C0},
        {"E00", 0x027E00, 0xFFF7F3, [] { return (ram(EVENT_SCRATCH_N) - ram(PLANE_B_X)) & 0x1Fu; }, row7, phase3, 4, 0x027EE0, 0x2BA240, 0x280, 0xA0, 0x6A00},
        {"0AC 1", 0x0280AC, 0xFFF7F1, [] { return (ram(EVENT_SCRATCH_O) - ram(PLANE_B_X)) & 0x1Fu; }, row7, phase3, 4, 0x028114, 0x0BA1C0, 0x100, 0x40, 0x3700},
        {"0AC 2", 0x0280AC, 0xFFF7F3, [] { return (ram(EVENT_SCRATCH_N) - ram(PLANE_B_X)) & 0x3Fu; }, row7, phase7, 8, 0x028198, 0x0BA9C0, 0x400, 0x80, 0x3AA0},
        {"1C8", 0x0281C8, 0xFFF7F1, [] { return (ram(EVENT_SCRATCH_N) - ram(PLANE_B_X)) & 0x1Fu; }, row7, phase3, 4, 0x0281B8, 0x0BD9C0, 0x180, 0x60, 0x6600},
        {"2B4 1", 0x0282B4, 0xFFF7F1, [] { return ((ram(EVENT_SCRATCH_O) - ram(PLANE_B_X) - 1) & 0xFFFFu) % 48; },
         row7, [](uint32_t v) { return v >> 3; }, 6, 0x02834C, 0x0C0300, 0x480, 0xC0, 0x2E00},
        {"2B4 2", 0x0282B4, 0xFFF7F3, [] { return (ram(EVENT_SCRATCH_N) - ram(PLANE_B_X)) & 0x1Fu; }, row7, phase3, 4, 0x0283D2, 0x0C2700, 0x180, 0x60, 0x3280},
        {"2BE 1", 0x0282BE, 0xFFF7F1, [] { return ((ram(EVENT_SCRATCH_O) - ram(PLANE_B_X) - 1) & 0xFFFFu) % 48; },
         row7, [](uint32_t v) { return v >> 3; }, 6, 0x02834C, 0x0C0300, 0x480, 0xC0, 0x6400},
        {"2C8 2", 0x0282C8, 0xFFF7F3, [] { return (ram(EVENT_SCRATCH_N) - ram(PLANE_B_X)) & 0x1Fu; }, row7, phase3, 4, 0x0283D2, 0x0C2700, 0x180, 0x60, 0x6880},
        {"3E2 1", 0x0283E2, 0xFFF7F1, [] { return (ram(EVENT_SCRATCH_N) - ram(PLANE_B_X)) & 0x3Fu; }, row7, phase7, 8, 0x028446, 0x2C0180, 0x400, 0x80, 0x2A60},
        {"3E2 2", 0x0283E2, 0xFFF7F3, [] { return (ram(EVENT_SCRATCH_O) - ram(LAYER_C_X)) & 0x3Fu; }, row7, phase7, 8, 0x028446, 0x2C0180, 0x400, 0x80, 0x2E60},
    };
    return s;
}

// Length tables: phase p's first transfer 0x20 + p words, the second 0x10 + p words, or
// none for phases 1 and 4.
void poke_length_tables() {
    for (const Strip& s : strips())
        for (uint32_t p = 0; p < s.phases; p++) {
            fixture_rom_poke16(s.table + 4 * p, (uint16_t)(0x20 + p));
            fixture_rom_poke16(s.table + 4 * p + 2, (uint16_t)(p == 1 || p == 4 ? 0 : 0x10 + p));
        }
}

std::vector<Transfer> expected(const Strip& s, uint32_t v) {
    uint32_t r = s.row(v), p = s.phase(v);
    uint32_t row_start = s.base + r * s.row_size, entry = s.table + 4 * p;
    std::vector<Transfer> out{{row_start + p * s.step, s.vram, rom16(entry)}};
    if (rom16(entry + 2)) out.push_back({row_start, s.vram + 2 * rom16(entry), rom16(entry + 2)});
    return out;
}

// Sets every strip value byte of the member to its current value, so that only the strip
// whose byte is then changed transfers; quiets the timed animations and the row art.
void settle_member(uint32_t member) {
    auto group = [](uint32_t m) { return m == 0x0282BE || m == 0x0282C8 ? 0x0282B4u : m; };
    for (const Strip& s : strips())
        if (group(s.member) == group(member)) fixture_ram_write8(s.state, (uint8_t)s.value());
    if (member == 0x027E00) fixture_ram_write8(0xFFF7F0, 5);
    if (member == 0x027CCC) fixture_ram_write8(ZONE_ACT + 1, 1);   // no layered strips
}

void strip_machine() {
    new_rom();
    poke_length_tables();
    poke_marker_script(SCRIPT, MARK_ART, MARK_VRAM);
    fixture_rom_poke16(0x0289B0, 0xFFFF);   // zone 6 act 0's own script: no entries
    reset();
}

std::vector<Transfer> without_mark(std::vector<Transfer> q) {
    std::vector<Transfer> out;
    for (const Transfer& t : q)
        if (!(t == MARK)) out.push_back(t);
    return out;
}

}  // namespace

TEST(RotatedStrips, EveryStripQueuesTailThenHeadOfItsRowWhenItsValueChanges) {
    // Driving words chosen so that each strip sees the wanted value with the plane words 0
    // (the six-phase strip sees its word minus 1).
    const uint32_t values[] = {0, 1, 7, 8, 0x0B, 0x13, 0x1F, 0x2D, 0x3E};
    for (const Strip& s : strips()) {
        for (uint32_t v : values) {
            strip_machine();
            uint32_t word = s.phases == 6 ? v + 1 : v;
            for (uint32_t a : {EVENT_SCRATCH_N, EVENT_SCRATCH_O, EVENT_SCRATCH_P}) fixture_ram_write16(a, (uint16_t)word);
            uint32_t want_v = s.value();
            if (s.phases == 6 ? v >= 48 : want_v != v) continue;   // beyond the strip's mask
            settle_member(s.member);
            fixture_ram_write8(s.state, (uint8_t)(v ^ 0x80));
            run_member(s.member, SCRIPT);
            std::vector<Transfer> q = without_mark(queued());
            std::vector<Transfer> want = expected(s, v);
            if (s.member == 0x027E00) {
                // The tile after the strip.
                uint32_t entry = s.table + 4 * s.phase(v);
                want.push_back({0x2BB640 + 0x20 * (v & 7), s.vram + 2u * (rom16(entry) + rom16(entry + 2)), 0x10});
            }
            if (s.member == 0x0281C8) want.push_back({0x0BE5C0 + 0xC0 * v, 0x6780, 0x60});
            EXPECT_EQ(q, want) << s.name << " v " << v;
            EXPECT_EQ(fixture_ram_read8(s.state), v) << s.name;

            // The same value again: nothing more from the strip.
            clear_queue();
            if (s.member == 0x027E00) fixture_ram_write8(0xFFF7F0, 5);
            run_member(s.member, SCRIPT);
            EXPECT_TRUE(without_mark(queued()).empty()) << s.name << " v " << v;
        }
    }
}

TEST(RotatedStrips, EdgeCasesOfRowAndPhase) {
    struct Case {
        const char* strip;
        uint16_t n, o, p, plane_b_x;
        uint32_t row, phase;
    };
    const Case cases[] = {
        {"A58 1", 0, 0x0B, 0, 0, 3, 1},
        {"A58 4", 0, 0, 0x00, 0, 0, 7}, {"A58 4", 0, 0, 0x01, 0, 7, 0}, {"A58 4", 0, 0, 0x08, 0, 0, 0},
        {"C36", 0x0003, 0, 0, 0x0005, 6, 7},
        // The six-phase strip: difference 1 gives 0, 0 gives 0xFFFF mod 48 = 15, 48 gives
        // 47, 49 gives 0 again.
        {"2B4 1", 0, 0x0001, 0, 0, 0, 0}, {"2B4 1", 0, 0x0000, 0, 0, 7, 1},
        {"2B4 1", 0, 0x0030, 0, 0, 7, 5}, {"2B4 1", 0, 0x0131, 0, 0x0100, 0, 0},
    };
    for (const Case& c : cases) {
        strip_machine();
        const Strip* s = nullptr;
        for (const Strip& t : strips())
            if (std::string(t.name) == c.strip) s = &t;
        ASSERT_NE(s, nullptr);
        fixture_ram_write16(EVENT_SCRATCH_N, c.n);
        fixture_ram_write16(EVENT_SCRATCH_O, c.o);
        fixture_ram_write16(EVENT_SCRATCH_P, c.p);
        fixture_ram_write16(PLANE_B_X, c.plane_b_x);
        uint32_t v = s->value();
        EXPECT_EQ(s->row(v), c.row) << c.strip;
        EXPECT_EQ(s->phase(v), c.phase) << c.strip;
        settle_member(s->member);
        fixture_ram_write8(s->state, 0xFF);
        run_member(s->member, SCRIPT);
        EXPECT_EQ(without_mark(queued()), expected(*s, v)) << c.strip << " " << c.o;
    }
}

TEST(RotatedStrips, ZeroValueAfterTheClearAndAnEmptyFirstLength) {
    strip_machine();
    // All values 0 and the state area cleared: nothing transfers, the script still runs.
    for (uint32_t member : {0x027A58u, 0x027C36u, 0x0280ACu, 0x0283E2u}) {
        for (uint32_t a = 0xFFF7F0; a < 0xFFF800; a += 2) fixture_ram_write16(a, 0);
        run_member(member, SCRIPT);
        EXPECT_EQ(take_queued(), (std::vector<Transfer>{MARK})) << std::hex << member;
    }
    // A first length word of 0 is queued as it is.
    fixture_rom_poke16(0x027AB8, 0);
    reset();
    fixture_ram_write8(0xFFF7F1, 0x80);
    fixture_ram_write8(0xFFF7F3, 0x00);
    run_member(0x027A58, NO_SCRIPT);
    EXPECT_EQ(queued(), (std::vector<Transfer>{{0x2A87A0, 0x5A40, 0}, {0x2A87A0, 0x5A40, 0x10}}));
}

TEST(RotatedStrips, MembersHandTheScriptThePairsAfterTheirOwn) {
    struct Case {
        uint32_t member;
        uint32_t first_pair;   // 0: the member runs no script
    };
    const Case cases[] = {{0x027A58, 0xFFF7F8}, {0x027C36, 0xFFF7F2}, {0x027CCC, 0xFFF7F4}, {0x0280AC, 0xFFF7F4},
                          {0x0281C8, 0}, {0x0282B4, 0xFFF7F4}, {0x0282BE, 0xFFF7F4}, {0x0282C8, 0xFFF7F4},
                          {0x0283E2, 0xFFF7F4}, {0x0284C8, 0}, {0x02825C, 0}, {0x027EF0, 0xFFF7F8}, {0x028C7E, 0}};
    for (const Case& c : cases) {
        strip_machine();
        settle_member(c.member);
        fixture_ram_write8(0xFFF7F0, 5);                    // timed animations quiet
        fixture_ram_write8(ZONE_ACT + 1, 1);                // no layered strips
        run_member(c.member, SCRIPT);
        bool marked = false;
        for (const Transfer& t : queued()) marked |= t == MARK;
        EXPECT_EQ(marked, c.first_pair != 0) << std::hex << c.member;
        if (c.first_pair) {
            EXPECT_EQ(fixture_ram_read8(c.first_pair + 1), 1) << std::hex << c.member << " pair";
        }
    }
}

TEST(LayeredStrips, FourLayersAtTheirRatesWhenLayerOneChanges) {
    struct Case {
        uint16_t s, y;
        uint8_t act;
        uint8_t stored;
        uint32_t v1, v2, v3, v4;   // 0xFF: nothing queued
    };
    const Case cases[] = {
        {0xFFFD, 0, 0, 0, 0x3D, 0x1D, 0x0E, 0x07},   // -3 >> 1 = -2, >> 1 = -1; -3 >> 2 = -1
        {0x0010, 0x0004, 0, 0, 0x0C, 0x08, 0x04, 0x00},
        {0x0050, 0x0010, 0, 0x3F, 0x00, 0x0C, 0x08, 0x04},
        {0xFFFD, 0, 1, 0, 0xFF, 0, 0, 0},            // act 1: no layers
        {0xFFFD, 0, 0, 0x3D, 0xFF, 0, 0, 0},         // layer 1 unchanged
    };
    for (const Case& c : cases) {
        strip_machine();
        fixture_ram_write16(EVENT_SCRATCH_O, c.s);
        fixture_ram_write16(PLANE_B_Y, c.y);
        fixture_ram_write8(ZONE_ACT + 1, c.act);
        fixture_ram_write8(0xFFF7F3, c.stored);
        A3 = 0xFFFFF7F0;
        A2 = SCRIPT;
        run(0x027D32);
        std::vector<Transfer> want;
        if (c.v1 != 0xFF)
            want = {{0x2B9580 + 4 * c.v1, 0x2440, 0x80}, {0x2B9780 + 4 * c.v2, 0x2540, 0x40},
                    {0x2B9880 + 4 * c.v3, 0x25C0, 0x20}, {0x2B9900 + 4 * c.v4, 0x2600, 0x10}};
        want.push_back(MARK);
        EXPECT_EQ(queued(), want) << c.s << " " << c.y << " act " << (int)c.act;
        EXPECT_EQ(fixture_ram_read8(0xFFF7F5), 1) << "the script's pairs start at $FFF7F4";
        if (c.v1 != 0xFF) {
            EXPECT_EQ(fixture_ram_read8(0xFFF7F3), c.v1);
        }
    }
    // Layers 2 to 4 change but layer 1 does not: nothing.
    strip_machine();
    fixture_ram_write16(EVENT_SCRATCH_O, 0x0044);
    fixture_ram_write8(0xFFF7F3, 0x04);
    A3 = 0xFFFFF7F0;
    A2 = NO_SCRIPT;
    run(0x027D32);
    EXPECT_TRUE(queued().empty());
}

TEST(TimedAnimation, SixteenFramesEveryFourthRun) {
    for (uint32_t member : {0x027E00u, 0x027EF0u}) {
        strip_machine();
        settle_member(member);
        fixture_ram_write8(0xFFF7F0, 0);
        fixture_ram_write8(0xFFF7F1, 16);   // a frame byte past the 16 frames
        fixture_ram_write16(0xFFF7F4, ram(EVENT_SCRATCH_N));   // zone 6 row art quiet
        std::vector<Transfer> timed;
        std::vector<int> runs;
        for (int r = 0; r < 13; r++) {
            if (member == 0x027E00) fixture_ram_write8(0xFFF7F3, 0);
            run_member(member, NO_SCRIPT);
            for (const Transfer& t : take_queued())
                if (t.vram == 0x2C00) {
                    timed.push_back(t);
                    runs.push_back(r);
                }
        }
        EXPECT_EQ(runs, (std::vector<int>{0, 4, 8, 12})) << std::hex << member;
        ASSERT_EQ(timed.size(), 4u);
        EXPECT_EQ(timed[0], (Transfer{0x2BC340 + 0x2000, 0x2C00, 0x100})) << "frame 16 once";
        EXPECT_EQ(timed[1], (Transfer{0x2BC340 + 0x200, 0x2C00, 0x100})) << "then frame 1";
        EXPECT_EQ(timed[3], (Transfer{0x2BC340 + 0x600, 0x2C00, 0x100}));
    }
}

TEST(FurtherMembers, Zone6Act0ScriptFlag) {
    // Own script 0x0289B0 (pairs $FFF7FC) and the act's script (pairs $FFF7F6).
    new_rom();
    poke_marker_script(SCRIPT, MARK_ART, MARK_VRAM);
    poke_marker_script(0x0289B0, 0x330000, 0x7400);
    reset();
    fixture_ram_write8(0xFFF7F0, 5);
    struct Step {
        uint16_t flag;
        uint8_t frame_before;   // the act script's frame byte $FFF7F7
        bool act_script;
    };
    const Step steps[] = {{1, 0, true}, {1, 1, true}, {0, 1, false}, {0, 3, true}, {0, 0, true}};
    for (const Step& s : steps) {
        fixture_ram_write16(0xFFF7F4, s.flag);
        fixture_ram_write8(0xFFF7F6, 0);
        fixture_ram_write8(0xFFF7F7, s.frame_before);
        fixture_ram_write16(0xFFF7FC, 0);
        fixture_ram_write8(0xFFF7F0, 5);
        run_member(0x027E00, SCRIPT);
        std::vector<Transfer> q = take_queued();
        bool act = false, own = false;
        for (const Transfer& t : q) {
            act |= t == MARK;
            own |= t.vram == 0x7400;
        }
        EXPECT_EQ(act, s.act_script) << s.flag << " " << (int)s.frame_before;
        EXPECT_TRUE(own) << "the member's own script runs every time";
        if (s.act_script && !s.flag) {
            EXPECT_EQ(fixture_ram_read8(0xFFF7F7), 1) << "cleared, then image 0 shown";
        }
    }
}

TEST(FurtherMembers, Zone6Act1SmallStripRowArtAndFreeze) {
    new_rom();
    poke_marker_script(SCRIPT, MARK_ART, MARK_VRAM);
    reset();
    fixture_ram_write8(0xFFF7F0, 5);
    fixture_ram_write16(EVENT_SCRATCH_O, 0x0027);
    fixture_ram_write16(PLANE_B_X, 0x0010);    // small strip value 7
    fixture_ram_write16(EVENT_SCRATCH_N, 0x0041);   // beyond the row art's range: nothing
    run_member(0x027EF0, SCRIPT);
    EXPECT_EQ(take_queued(), (std::vector<Transfer>{{0x2BB740 + 0x40 * 7, 0x5C60, 0x20}, MARK}));
    EXPECT_EQ(fixture_ram_read8(0xFFF7F3), 7);
    EXPECT_EQ(fixture_ram_read16(0xFFF7F4), 0x0041) << "the row art step ran";
    EXPECT_EQ(fixture_ram_read8(0xFFF7F9), 1) << "script pairs from $FFF7F8";

    // Frozen: no timed animation, no small strip, no script; the row art goes on.
    fixture_ram_write8(0xFFF7FF, 0xFF);
    fixture_ram_write8(0xFFF7F0, 0);
    fixture_ram_write8(0xFFF7F3, 0);
    fixture_ram_write16(0xFFF7F8, 0);
    fixture_ram_write16(EVENT_SCRATCH_N, 0);
    run_member(0x027EF0, SCRIPT);
    EXPECT_EQ(take_queued(), (std::vector<Transfer>{{0x2BC140, 0x5A60, 0x100}, {0x2BBD40, 0x5860, 0x100}}));
    EXPECT_EQ(fixture_ram_read8(0xFFF7F0), 0);
    EXPECT_EQ(fixture_ram_read8(0xFFF7F9), 0);
}

TEST(FurtherMembers, PhaseCounterStepsByTwoAndWrapsAt0x58) {
    struct Case {
        uint8_t before, after;
    };
    const Case cases[] = {{0x00, 0x02}, {0x54, 0x56}, {0x56, 0x00}, {0x55, 0x57}, {0x57, 0x00}, {0xFE, 0x00}};
    for (const Case& c : cases) {
        strip_machine();
        fixture_ram_write8(0xFFF7FF, c.before);
        run_member(0x0280AC, NO_SCRIPT);
        EXPECT_EQ(fixture_ram_read8(0xFFF7FF), c.after) << (int)c.before;
    }
}

TEST(FurtherMembers, ImageSetsEveryEighthRun) {
    struct Case {
        uint16_t palette_word;
        std::vector<uint32_t> images;
    };
    const Case cases[] = {{0, {0, 1, 2, 0}}, {2, {3, 4, 5, 3}}, {4, {6, 6, 6, 6}}, {5, {6, 6, 6, 6}}, {6, {9, 10, 11, 9}}};
    for (const Case& c : cases) {
        strip_machine();
        fixture_ram_write16(PAL_CYCLE_FRAME_D, c.palette_word);
        std::vector<uint32_t> images;
        for (int r = 0; r < 32; r++) {
            run_member(0x02825C, SCRIPT);
            std::vector<Transfer> q = take_queued();
            if (r % 8 == 0) {
                ASSERT_EQ(q.size(), 1u) << r;
                EXPECT_EQ(q[0].vram, 0x6600u);
                EXPECT_EQ(q[0].words, 0x60u);
                images.push_back((q[0].source - 0x0BFDC0) / 0xC0);
            } else {
                EXPECT_TRUE(q.empty()) << r;
            }
        }
        EXPECT_EQ(images, c.images) << c.palette_word;
    }
}

TEST(FurtherMembers, SixPhaseMemberInZone22DrawsOnlyItsFirstStrip) {
    for (uint8_t zone : {0x16, 0x15}) {
        strip_machine();
        fixture_ram_write16(ZONE_ACT, (uint16_t)(zone << 8));
        fixture_ram_write16(EVENT_SCRATCH_N, 0x0005);
        fixture_ram_write16(EVENT_SCRATCH_O, 0x0009);
        fixture_ram_write8(0xFFF7F1, 0xFF);
        fixture_ram_write8(0xFFF7F3, 0xFF);
        run_member(0x0282C8, SCRIPT);
        std::vector<Transfer> q = queued();
        bool strip2 = false, mark = false;
        for (const Transfer& t : q) {
            strip2 |= t.vram >= 0x6880 && t.vram < 0x6880 + 0x180;
            mark |= t == MARK;
        }
        EXPECT_EQ(fixture_ram_read8(0xFFF7F1), 8) << "strip 1 ran";
        EXPECT_EQ(strip2, zone != 0x16);
        EXPECT_EQ(mark, zone != 0x16);
        EXPECT_EQ(fixture_ram_read8(0xFFF7F3), zone == 0x16 ? 0xFF : 5);
        EXPECT_EQ(fixture_ram_read16(0xFFF7F4), zone == 0x16 ? 0 : 0x0001);
    }
}

TEST(FurtherMembers, VerticalStrip) {
    strip_machine();
    fixture_ram_write16(EVENT_SCRATCH_N, 0x0031);
    fixture_ram_write16(PLANE_B_Y, 0x0010);   // 0x21 & 0x1F = 1
    fixture_ram_write8(0xFFF7F1, 0xFF);
    run_member(0x0284C8, SCRIPT);
    EXPECT_EQ(take_queued(), (std::vector<Transfer>{{0x2C2184, 0x0A80, 0x40}}));
    run_member(0x0284C8, SCRIPT);
    EXPECT_TRUE(queued().empty());
    fixture_ram_write16(PLANE_B_Y, 0x0011);
    run_member(0x0284C8, SCRIPT);
    EXPECT_EQ(take_queued(), (std::vector<Transfer>{{0x2C2180, 0x0A80, 0x40}}));
}

// As the game does: the value is stored first, so a transfer that a full queue drops is
// not sent again while the value stays.
TEST(RotatedStrips, FullQueueDropsTheStripUntilTheValueChanges) {
    strip_machine();
    fixture_ram_write16(EVENT_SCRATCH_N, 0x0009);
    fill_queue();
    run_member(0x027C36, NO_SCRIPT);
    EXPECT_EQ(fixture_ram_read8(0xFFF7F1), 9);
    clear_queue();
    run_member(0x027C36, NO_SCRIPT);
    EXPECT_TRUE(queued().empty());
}
