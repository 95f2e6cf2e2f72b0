// Object placement on synthetic act layouts: the start-up of both modes, the window
// following the camera right and left with objects that despawn by range and come back,
// rows entering on vertical moves, the load-all pass, the entry loaders' tests, the slots
// running out, the window skip, and the finished load-all state that returns at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/objects/ram.h"
#include "game/scroll/ram.h"
#include "runtime/translated.h"
#include "tests/game/objects/test_routines.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t PLACEMENT = 0x01B690;
constexpr uint32_t WINDOW_SKIP = 0x01BBBE;
constexpr uint32_t CREATE = 0x01BA0C;
constexpr uint32_t LOAD_ENTRY = 0x01BA92;
constexpr uint32_t LOAD_ENTRY_WRAPPING = 0x01BA40;
constexpr uint32_t RANGE_DESPAWN_NO_DISPLAY = 0x01B5D4;

constexpr uint32_t LAYOUT = 0x100000;          // the act's layout in the test image
constexpr uint32_t LAYOUT_B = 0x101000;        // a second layout (another zone or act)

// Test object routines at addresses the game leaves free: one that despawns by range
// through the game's range test, and one that stays whatever happens.
constexpr uint32_t DESPAWNER = 0x3F1100;
constexpr uint32_t STAYER = 0x3F1200;
constexpr uint8_t ID_DESPAWNER = 1;
constexpr uint8_t ID_STAYER = 2;

uint32_t test_despawner(uint32_t) { return recomp_tail_call(RANGE_DESPAWN_NO_DISPLAY); }
uint32_t test_stayer(uint32_t) { return 0; }

void install_routines() {
    static std::vector<dispatch_entry> table;
    install_test_routines(table, {{DESPAWNER, test_despawner}, {STAYER, test_stayer}});
}

struct Entry {
    uint16_t x;
    uint16_t y;        // the whole y word: bits 13/14 flips, bit 15 any height
    uint8_t id;
    uint8_t subtype;
};

void poke_layout(uint32_t at, const std::vector<Entry>& entries) {
    for (size_t i = 0; i < entries.size(); i++) {
        fixture_rom_poke16(at + 6 * (uint32_t)i, entries[i].x);
        fixture_rom_poke16(at + 6 * (uint32_t)i + 2, entries[i].y);
        fixture_rom_poke8(at + 6 * (uint32_t)i + 4, entries[i].id);
        fixture_rom_poke8(at + 6 * (uint32_t)i + 5, entries[i].subtype);
    }
}

// The image: the layout of zone 0 act 0 at LAYOUT (and of every other zone's act 0 and
// act 1 at LAYOUT_B unless given), both code tables mapping the ids to the test routines.
void build(const std::vector<Entry>& layout, uint16_t zone_act = 0x0000,
           const std::vector<Entry>& layout_b = {}) {
    fixture_rom_reset(0x200000);
    for (uint32_t i = 0; i < 0x40; i++) fixture_rom_poke32(OBJECT_LAYOUT_INDEX + 4 * i, LAYOUT_B);
    uint32_t index = ((uint32_t)(zone_act >> 8) << 3) | ((zone_act & 1) << 2);
    fixture_rom_poke32(OBJECT_LAYOUT_INDEX + index, LAYOUT);
    poke_layout(LAYOUT, layout);
    poke_layout(LAYOUT_B, layout_b.empty() ? std::vector<Entry>{{0xFFFF, 0, 0, 0}} : layout_b);
    for (uint32_t table : {OBJECT_CODE_TABLE_A, OBJECT_CODE_TABLE_B}) {
        fixture_rom_poke32(table + 4 * ID_DESPAWNER, DESPAWNER);
        fixture_rom_poke32(table + 4 * ID_STAYER, STAYER);
    }
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    install_routines();
    fixture_ram_write16(ZONE_ACT, zone_act);
    fixture_ram_write16(PLANE_A_Y_MASK, 0x07FF);
}

uint32_t slot(uint32_t n) { return OBJECT_SLOTS + OBJECT_SLOT_SIZE * n; }

void call_checked(uint32_t address) {
    fixture_call_result r = fixture_call(address);
    ASSERT_EQ(A7, r.a7_before) << std::hex << address;
    ASSERT_FALSE(r.unwound) << std::hex << address;
}

// One level frame as far as placement goes: the placement, then every object's routine
// in slot order with A0 = its slot (the object run's contract, without the display).
void frame(uint16_t camera_x, uint16_t camera_y = 0) {
    fixture_ram_write16(CAMERA_X, camera_x);
    fixture_ram_write16(CAMERA_Y, camera_y);
    call_checked(PLACEMENT);
    for (uint32_t n = 0; n < OBJECT_SLOT_COUNT; n++) {
        uint32_t code = fixture_ram_read32(slot(n));
        if (code == 0) continue;
        A0 = 0xFFFF0000u | (slot(n) & 0xFFFF);
        call_checked(code);
    }
}

// The layout entries whose objects are in slots 4-93, in slot order (by respawn word).
std::vector<int> live_entries(uint32_t table = RESPAWN_TABLE) {
    std::vector<int> out;
    for (uint32_t n = 4; n <= 93; n++) {
        if (fixture_ram_read32(slot(n)) == 0) continue;
        out.push_back((int)fixture_ram_read16(slot(n) + OBJ_RESPAWN_ENTRY) - (int)(table & 0xFFFF));
    }
    return out;
}

std::vector<int> respawn_bits(uint32_t count, uint32_t table = RESPAWN_TABLE) {
    std::vector<int> out;
    for (uint32_t i = 0; i < count; i++)
        if (fixture_ram_read8(table + i) & 0x80) out.push_back((int)i);
    return out;
}

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

using Ids = std::vector<int>;

// Ten entries along x at y 0x100, ended by 0xFFFF.
const std::vector<Entry> kRow = {
    {0x0000, 0x0100, ID_DESPAWNER, 0}, {0x0100, 0x0100, ID_DESPAWNER, 1},
    {0x027F, 0x0100, ID_DESPAWNER, 2}, {0x0280, 0x0100, ID_DESPAWNER, 3},
    {0x0400, 0x0100, ID_DESPAWNER, 4}, {0x057F, 0x0100, ID_DESPAWNER, 5},
    {0x0580, 0x0100, ID_DESPAWNER, 6}, {0x0700, 0x0100, ID_DESPAWNER, 7},
    {0x0A00, 0x0100, ID_DESPAWNER, 8}, {0xFFFF, 0x0000, 0, 0},
};

}  // namespace

// Start-up in the windowed mode: the entries from the column left of the camera's up to
// (camera_x & 0xFF80) + 0x280 (exclusive) are created in layout order with their bits set.
TEST(ObjectPlacement, StartUpCreatesTheWindow) {
    struct Case {
        uint16_t camera_x;
        Ids created;
        uint32_t left, right;      // entries the pointers stand on
        uint16_t x_coarse;
    };
    const Case cases[] = {
        {0x0040, {0, 1, 2}, 0, 3, 0xFF80},           // below 0x80: everything below 0x280
        {0x007F, {0, 1, 2}, 0, 3, 0xFF80},
        {0x0300, {3, 4, 5}, 3, 6, 0x0280},           // 0x280 <= x < 0x580
        {0x0330, {3, 4, 5}, 3, 6, 0x0280},
        {0x0480, {4, 5, 6}, 4, 7, 0x0400},           // 0x400 <= x < 0x700: x 0x700 stays out
    };
    for (const Case& c : cases) {
        build(kRow);
        fixture_ram_write16(CAMERA_Y, 0x0000);
        fixture_ram_write16(CAMERA_X, c.camera_x);
        call_checked(PLACEMENT);
        EXPECT_EQ(live_entries(), c.created) << std::hex << c.camera_x;
        EXPECT_EQ(respawn_bits(10), c.created) << std::hex << c.camera_x;
        EXPECT_EQ(fixture_ram_read8(OBJECT_LOAD_ROUTINE), 4u);
        EXPECT_EQ(fixture_ram_read32(OBJECT_CODE_TABLE), OBJECT_CODE_TABLE_A);
        EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_LEFT), LAYOUT + 6 * c.left) << std::hex << c.camera_x;
        EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_RIGHT), LAYOUT + 6 * c.right) << std::hex << c.camera_x;
        EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_LEFT_RESPAWN), (RESPAWN_TABLE + c.left) & 0xFFFF);
        EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_RIGHT_RESPAWN), (RESPAWN_TABLE + c.right) & 0xFFFF);
        EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_COARSE_X), (uint32_t)(c.camera_x & 0xFF80));
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_COARSE), c.x_coarse);
    }
}

// The fields a created object gets from its entry; the rest of the slot stays zero.
TEST(ObjectPlacement, CreatedObjectFields) {
    const std::vector<Entry> layout = {
        {0x0010, 0x6123, ID_STAYER, 0x5A},     // both flips
        {0x0020, 0x2FFF, ID_DESPAWNER, 0x01},  // x-flip, y at the 12-bit limit
        {0x0030, 0x9123, ID_STAYER, 0x02},     // any height, no flips
        {0xFFFF, 0, 0, 0}};
    build(layout);
    fixture_ram_write16(CAMERA_Y, 0x0C00);     // rows 0xB80-0xE00: only the bit-15 entry
    call_checked(PLACEMENT);
    EXPECT_EQ(live_entries(), (Ids{2}));
    build(layout);
    fixture_ram_write16(CAMERA_Y, 0x0E00);     // rows 0xD80-0x1000: 0xFFF is inside
    call_checked(PLACEMENT);
    EXPECT_EQ(live_entries(), (Ids{1, 2}));
    uint32_t s = slot(4);
    EXPECT_EQ(fixture_ram_read32(s), DESPAWNER);
    EXPECT_EQ(fixture_ram_read16(s + OBJ_X), 0x0020u);
    EXPECT_EQ(fixture_ram_read16(s + OBJ_Y), 0x0FFFu);
    EXPECT_EQ(fixture_ram_read8(s + OBJ_RENDER_FLAGS), 1u);
    EXPECT_EQ(fixture_ram_read8(s + OBJ_STATUS), 1u);
    EXPECT_EQ(fixture_ram_read8(s + OBJ_SUBTYPE), 0x01u);
    EXPECT_EQ(fixture_ram_read16(s + OBJ_RESPAWN_ENTRY), (RESPAWN_TABLE + 1) & 0xFFFF);
    s = slot(5);
    EXPECT_EQ(fixture_ram_read16(s + OBJ_Y), 0x0123u);
    EXPECT_EQ(fixture_ram_read8(s + OBJ_RENDER_FLAGS), 0u);
    uint32_t others = 0;
    for (uint32_t off = 0; off < OBJECT_SLOT_SIZE; off += 2) {
        if (off == OBJ_CODE || off == OBJ_CODE + 2 || off == OBJ_X || off == OBJ_Y ||
            off == OBJ_RESPAWN_ENTRY || off == OBJ_RENDER_FLAGS || off == OBJ_STATUS || off == OBJ_SUBTYPE)
            continue;
        others |= fixture_ram_read16(slot(4) + off);
    }
    EXPECT_EQ(others, 0u);
}

// The window follows the camera: entries enter on the right, objects left behind despawn
// by range and clear their bits, and an entry comes back when the camera returns to it.
TEST(ObjectPlacement, WindowFollowsTheCameraAndObjectsComeBack) {
    build(kRow);
    frame(0x0040);
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 1, 2}));
    EXPECT_EQ(respawn_bits(10), (Ids{0, 1, 2}));

    frame(0x0300);  // right: 3, 4 and 5 enter; 0, 1 and 2 fall out of range and despawn
    EXPECT_EQ(sorted(live_entries()), (Ids{3, 4, 5}));
    EXPECT_EQ(respawn_bits(10), (Ids{3, 4, 5}));
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_LEFT), LAYOUT + 6 * 3);
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_RIGHT), LAYOUT + 6 * 6);

    frame(0x0300);  // same column: nothing changes
    EXPECT_EQ(sorted(live_entries()), (Ids{3, 4, 5}));

    frame(0x0180);  // left to column 0x180: 2 (x 0x27F > 0x100) comes back, 1 (x 0x100) not;
                    // 4 and 5 leave on the right and despawn
    EXPECT_EQ(sorted(live_entries()), (Ids{2, 3}));
    EXPECT_EQ(respawn_bits(10), (Ids{2, 3}));
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_LEFT), LAYOUT + 6 * 2);
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_RIGHT), LAYOUT + 6 * 4);
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_RIGHT_RESPAWN), (RESPAWN_TABLE + 4) & 0xFFFF);

    frame(0x0300);  // right again: 4 and 5 are created once more
    EXPECT_EQ(sorted(live_entries()), (Ids{3, 4, 5}));
    EXPECT_EQ(respawn_bits(10), (Ids{3, 4, 5}));
}

// An entry whose object still exists (bit 7 set) is not created again when it re-enters.
TEST(ObjectPlacement, LiveEntryIsNotCreatedTwice) {
    std::vector<Entry> layout = kRow;
    for (Entry& e : layout)
        if (e.id) e.id = ID_STAYER;
    build(layout);
    frame(0x0040);
    frame(0x0300);
    frame(0x0180);  // entry 2 re-enters on the left but its stayer still exists
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 1, 2, 3, 4, 5}));
    frame(0x0300);
    EXPECT_EQ(live_entries().size(), 6u);
}

// The special entry flag keeps the respawn table over a start-up; zone 0x14 uses (and
// always clears) the second table.
TEST(ObjectPlacement, RespawnTablesAtStartUp) {
    build(kRow);
    fixture_ram_write8(RESPAWN_TABLE + 1, 0x80);
    fixture_ram_write8(RESPAWN_TABLE + 0x2FF, 0x7F);
    fixture_ram_write8(SPECIAL_ENTRY_FLAG, 1);
    frame(0x0040);
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 2}));  // entry 1 was removed for good
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + 0x2FF), 0x7Fu);

    build(kRow);
    fixture_ram_write8(RESPAWN_TABLE + 1, 0x80);
    fixture_ram_write8(RESPAWN_TABLE + 0x2FF, 0x7F);
    frame(0x0040);
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 1, 2}));
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + 0x2FF), 0x00u);

    build(kRow, 0x1400);
    fixture_ram_write8(SPECIAL_ENTRY_FLAG, 1);
    fixture_ram_write8(RESPAWN_TABLE + 0, 0x80);   // kept, and not consulted in zone 0x14
    fixture_ram_write8(RESPAWN_TABLE_ALT + 1, 0x80);
    fixture_ram_write8(RESPAWN_TABLE_ALT + 0x1FF, 0x55);
    frame(0x0040);
    EXPECT_EQ(sorted(live_entries(RESPAWN_TABLE_ALT)), (Ids{0, 1, 2}));
    EXPECT_EQ(respawn_bits(10, RESPAWN_TABLE_ALT), (Ids{0, 1, 2}));
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE_ALT + 0x1FF), 0x00u);
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + 0), 0x80u);
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_RIGHT_RESPAWN), (RESPAWN_TABLE_ALT + 3) & 0xFFFF);
}

// The object code table and the mode by zone and act.
TEST(ObjectPlacement, CodeTableAndModeByZone) {
    struct Case {
        uint16_t zone_act;
        uint16_t split_screen;
        uint32_t table;
        uint8_t state;   // 4 windowed, 0x0C load-all
    };
    const Case cases[] = {
        {0x0000, 0, OBJECT_CODE_TABLE_A, 4},    {0x0601, 0, OBJECT_CODE_TABLE_A, 4},
        {0x0700, 0, OBJECT_CODE_TABLE_B, 4},    {0x0D01, 0, OBJECT_CODE_TABLE_B, 4},
        {0x0E00, 0, OBJECT_CODE_TABLE_A, 4},    {0x1201, 0, OBJECT_CODE_TABLE_A, 4},
        {0x1300, 0, OBJECT_CODE_TABLE_A, 0x0C}, {0x1301, 0, OBJECT_CODE_TABLE_A, 0x0C},
        {0x1400, 1, OBJECT_CODE_TABLE_A, 4},    {0x1500, 0, OBJECT_CODE_TABLE_A, 0x0C},
        {0x1600, 1, OBJECT_CODE_TABLE_B, 4},    {0x1700, 0, OBJECT_CODE_TABLE_B, 4},
        {0x1701, 0, OBJECT_CODE_TABLE_B, 0x0C}, {0x0000, 1, OBJECT_CODE_TABLE_A, 0x0C},
        {0x1200, 1, OBJECT_CODE_TABLE_A, 0x0C}, {0x1500, 1, OBJECT_CODE_TABLE_A, 0x0C},
    };
    for (const Case& c : cases) {
        build(kRow, c.zone_act);
        fixture_ram_write16(SPLIT_SCREEN, c.split_screen);
        call_checked(PLACEMENT);
        EXPECT_EQ(fixture_ram_read32(OBJECT_CODE_TABLE), c.table) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read8(OBJECT_LOAD_ROUTINE), c.state) << std::hex << c.zone_act;
    }
}

// The load-all pass: every entry below 0x800 (0x1780 for 0x1701), once, with the shared
// respawn byte; later calls create nothing, return at once and log no dispatch miss.
TEST(ObjectPlacement, LoadAllOnceBelowTheLimit) {
    struct Case {
        uint16_t zone_act;
        uint16_t camera_x;
        Ids created;
        uint16_t x_coarse;
    };
    const std::vector<Entry> layout = {
        {0x0000, 0x0F00, ID_DESPAWNER, 0}, {0x0400, 0x0100, ID_DESPAWNER, 1},
        {0x07FF, 0x8100, ID_DESPAWNER, 2}, {0x0800, 0x0100, ID_DESPAWNER, 3},
        {0x177F, 0x0100, ID_DESPAWNER, 4}, {0x1780, 0x0100, ID_DESPAWNER, 5},
        {0xFFFF, 0, 0, 0},
    };
    const Case cases[] = {
        {0x1300, 0x0400, {0, 1, 2}, 0x0000},
        {0x1501, 0x0400, {0, 1, 2}, 0x0000},
        {0x1701, 0x15A0, {0, 1, 2, 3, 4}, 0x1500},
    };
    for (const Case& c : cases) {
        build(layout, c.zone_act);
        fixture_ram_write8(SPECIAL_ENTRY_FLAG, 1);     // keep the table: the pass does not test it
        fixture_ram_write8(RESPAWN_TABLE + 2, 0x80);
        fixture_ram_write16(CAMERA_X, c.camera_x);
        call_checked(PLACEMENT);
        std::vector<int> entries;
        for (uint32_t n = 4; n <= 93; n++) {
            uint32_t s = slot(n);
            if (fixture_ram_read32(s) == 0) continue;
            EXPECT_EQ(fixture_ram_read16(s + OBJ_RESPAWN_ENTRY), PRELOAD_RESPAWN_BYTE & 0xFFFF);
            entries.push_back(fixture_ram_read8(s + OBJ_SUBTYPE));
        }
        EXPECT_EQ(entries, c.created) << std::hex << c.zone_act;
        EXPECT_EQ(fixture_ram_read8(PRELOAD_RESPAWN_BYTE), 0u);
        EXPECT_EQ(respawn_bits(8), (Ids{2}));
        EXPECT_EQ(fixture_ram_read8(OBJECT_LOAD_ROUTINE), 0x0Cu);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_COARSE), c.x_coarse);

        // Later frames: nothing more is created, and state 0x0C is no dispatch miss.
        uint32_t misses = g_miss_count_any;
        uint32_t before = (uint32_t)live_entries().size();
        fixture_ram_write16(CAMERA_X, 0x3000);
        for (int i = 0; i < 2; i++) {
            fixture_call_result r = fixture_call(PLACEMENT);
            EXPECT_EQ(A7, r.a7_before);
            EXPECT_EQ(r.instructions, 4u);       // MOVEQ, MOVE.B, JMP, RTS
            EXPECT_EQ(r.cycles, 4u + 12 + 14 + 16);
        }
        EXPECT_EQ(g_miss_count_any, misses);
        EXPECT_EQ((uint32_t)live_entries().size(), before);
        EXPECT_EQ(fixture_ram_read16(CAMERA_X_COARSE), c.x_coarse);
    }
}

// The load-all pass stops where the slots run out, and does nothing without a free slot.
TEST(ObjectPlacement, LoadAllStopsWhenTheSlotsRunOut) {
    std::vector<Entry> layout;
    for (uint16_t i = 0; i < 10; i++) layout.push_back({(uint16_t)(i * 0x10), 0x100, ID_STAYER, (uint8_t)i});
    layout.push_back({0xFFFF, 0, 0, 0});
    for (uint32_t free_slots : {0u, 1u, 3u}) {
        build(layout, 0x1300);
        for (uint32_t n = 4; n <= 93; n++)
            if (n >= 4 + free_slots) fixture_ram_write32(slot(n), STAYER);
        call_checked(PLACEMENT);
        Ids subtypes;
        for (uint32_t n = 4; n < 4 + free_slots; n++) subtypes.push_back(fixture_ram_read8(slot(n) + OBJ_SUBTYPE));
        Ids expect;
        for (uint32_t i = 0; i < free_slots; i++) expect.push_back((int)i);
        EXPECT_EQ(subtypes, expect);
        for (uint32_t n = 4; n < 4 + free_slots; n++) EXPECT_EQ(fixture_ram_read32(slot(n)), STAYER);
        EXPECT_EQ(fixture_ram_read8(OBJECT_LOAD_ROUTINE), 0x0Cu);
    }
}

// A right move that fills the last slot stops there; the column counts as done, so the
// rest is created only when a later move crosses it again.
TEST(ObjectPlacement, RightMoveStopsWhenTheSlotsRunOut) {
    std::vector<Entry> layout = kRow;
    for (Entry& e : layout)
        if (e.id) e.id = ID_STAYER;
    build(layout);
    for (uint32_t n = 6; n <= 93; n++) fixture_ram_write32(slot(n), STAYER);  // 4 and 5 free
    fixture_ram_write16(CAMERA_X, 0x0040);
    call_checked(PLACEMENT);
    EXPECT_EQ(fixture_ram_read16(slot(4) + OBJ_RESPAWN_ENTRY), RESPAWN_TABLE & 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(slot(5) + OBJ_RESPAWN_ENTRY), (RESPAWN_TABLE + 1) & 0xFFFF);
    EXPECT_EQ(respawn_bits(10), (Ids{0, 1}));
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_RIGHT), LAYOUT + 6 * 2);  // stops on entry 2
    fixture_ram_write32(slot(50), 0);
    call_checked(PLACEMENT);  // same column: entry 2 is not retried
    EXPECT_EQ(respawn_bits(10), (Ids{0, 1}));
    fixture_ram_write16(CAMERA_X, 0x0080);
    call_checked(PLACEMENT);  // next column: entry 2 is taken up from the right pointer
    EXPECT_EQ(respawn_bits(10), (Ids{0, 1, 2}));
    EXPECT_EQ(fixture_ram_read16(slot(50) + OBJ_X), 0x027Fu);
}

// Rows: a vertical move creates the entries between the pointers whose y lies in the new
// row (bounds inclusive); bit-15 entries are created by the horizontal scans only.
TEST(ObjectPlacement, RowsEnterOnVerticalMoves) {
    build({{0x0100, 0x0000, ID_STAYER, 0},  // row 0
           {0x0110, 0x0280, ID_STAYER, 1},  // below the first window (0 .. 0x200)
           {0x0120, 0x0300, ID_STAYER, 2},  // the new row's bottom bound after a move down
           {0x0130, 0x0301, ID_STAYER, 3},  // just below it
           {0x0140, 0x8280, ID_STAYER, 4},  // any height: made by the start-up
           {0x0150, 0x0200, ID_STAYER, 5},  // the first window's bottom bound
           {0xFFFF, 0, 0, 0}});
    frame(0x0000, 0x0000);
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 4, 5}));
    frame(0x0000, 0x0100);  // down one row: the row 0x280 .. 0x300 is loaded
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 1, 2, 4, 5}));
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_COARSE_Y), 0x0100u);
    EXPECT_EQ(fixture_ram_read16(CAMERA_Y_COARSE), 0x0080u);
}

// An upward move loads the row above, none at the level's top; a move down stops at the
// level's bottom (plane_a_y_mask); the new row is recorded whatever happens.
TEST(ObjectPlacement, RowsAtTheLevelEdgesWithoutWrap) {
    build({{0x0100, 0x0000, ID_STAYER, 0}, {0x0110, 0x0080, ID_STAYER, 1},
           {0x0120, 0x0700, ID_STAYER, 2}, {0xFFFF, 0, 0, 0}});
    frame(0x0000, 0x0200);  // window 0x180 .. 0x400: nothing
    EXPECT_TRUE(live_entries().empty());
    frame(0x0000, 0x0100);  // up: row 0x80 .. 0x100
    EXPECT_EQ(live_entries(), (Ids{1}));
    frame(0x0000, 0x0080);  // up: row 0 .. 0x80
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 1}));
    frame(0x0000, 0x0000);  // up into row 0: nothing above the level
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_COARSE_Y), 0x0000u);
    frame(0x0000, 0x0580);  // down: row 0x700 .. 0x780 lies inside the level (mask 0x7FF)
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 1, 2}));
    fixture_ram_write16(PLANE_A_Y_MASK, 0x05FF);
    frame(0x0000, 0x0600);  // down: row 0x780 is beyond the level's bottom
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_COARSE_Y), 0x0600u);
}

// A level that wraps vertically (camera_min_y negative): the window wraps around the
// level's height, crossing from the last row to row 0 counts as a move down and the
// other way as a move up.
TEST(ObjectPlacement, VerticalWrap) {
    const std::vector<Entry> layout = {
        {0x0100, 0x0000, ID_STAYER, 0},   // row 0
        {0x0110, 0x0780, ID_STAYER, 1},   // the last row (height 0x800)
        {0x0120, 0x0180, ID_STAYER, 2},   // row 0x180
        {0x0130, 0x0400, ID_STAYER, 3},   // the middle
        {0xFFFF, 0, 0, 0},
    };
    // Start-up at row 0: the window 0x780 (wrapped) .. 0x200 takes rows 0, 0x180 and the last.
    build(layout);
    fixture_ram_write16(CAMERA_MIN_Y, 0xFF00);
    frame(0x0000, 0x0000);
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 1, 2}));

    // From the last row down across the wrap into row 0: the row 0x180 .. 0x200 is loaded.
    build(layout);
    fixture_ram_write16(CAMERA_MIN_Y, 0xFF00);
    frame(0x0000, 0x0780);  // window 0x700 .. 0x980 -> 0x700 .. 0x180 wrapped: rows 0x780, 0, 0x180
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 1, 2}));
    fixture_ram_write8(RESPAWN_TABLE + 2, 0);     // entry 2 (row 0x180) despawned meanwhile
    fixture_ram_write32(slot(6), 0);
    frame(0x0000, 0x0000);
    EXPECT_EQ(sorted(live_entries()), (Ids{0, 1, 2}));
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_COARSE_Y), 0x0000u);

    // From row 0 up across the wrap into the last row: the row 0x700 .. 0x780 above it.
    build({{0x0100, 0x0700, ID_STAYER, 0}, {0x0110, 0x0400, ID_STAYER, 1}, {0xFFFF, 0, 0, 0}});
    fixture_ram_write16(CAMERA_MIN_Y, 0xFF00);
    frame(0x0000, 0x0000);
    EXPECT_TRUE(live_entries().empty());
    frame(0x0000, 0x0780);
    EXPECT_EQ(live_entries(), (Ids{0}));

    // A real move up into row 0 (from 0x80) loads the level's last row.
    build({{0x0100, 0x0780, ID_STAYER, 0}, {0xFFFF, 0, 0, 0}});
    fixture_ram_write16(CAMERA_MIN_Y, 0xFF00);
    frame(0x0000, 0x0200);
    EXPECT_TRUE(live_entries().empty());
    fixture_ram_write16(OBJECT_LAYOUT_COARSE_Y, 0x0080);
    frame(0x0000, 0x0000);
    EXPECT_EQ(live_entries(), (Ids{0}));
}

// The entry loaders and the unconditional creation, called directly.
TEST(ObjectPlacement, EntryLoaders) {
    struct Case {
        uint32_t routine;
        uint16_t y_word;
        uint8_t respawn;       // the respawn byte before
        uint16_t d3, d4;       // vertical window
        bool created;
    };
    const Case cases[] = {
        {LOAD_ENTRY, 0x0100, 0x00, 0x0100, 0x0300, true},           // top bound included
        {LOAD_ENTRY, 0x0300, 0x00, 0x0100, 0x0300, true},           // bottom bound included
        {LOAD_ENTRY, 0x00FF, 0x00, 0x0100, 0x0300, false},
        {LOAD_ENTRY, 0x0301, 0x00, 0x0100, 0x0300, false},
        {LOAD_ENTRY, 0x0200, 0x80, 0x0100, 0x0300, false},          // bit 7: skipped
        {LOAD_ENTRY, 0x9FFF, 0x00, 0x0100, 0x0300, true},           // bit 15: any height
        {LOAD_ENTRY, 0x9200, 0x81, 0x0100, 0x0300, false},          // bit 7 wins over bit 15
        {LOAD_ENTRY_WRAPPING, 0x0700, 0x00, 0x0700, 0x0100, true},  // at or above the top
        {LOAD_ENTRY_WRAPPING, 0x0100, 0x00, 0x0700, 0x0100, true},  // at or below the bottom
        {LOAD_ENTRY_WRAPPING, 0x0400, 0x00, 0x0700, 0x0100, false}, // between: skipped
        {LOAD_ENTRY_WRAPPING, 0xC400, 0x00, 0x0700, 0x0100, true},  // bit 15
        {LOAD_ENTRY_WRAPPING, 0x0700, 0x80, 0x0700, 0x0100, false},
        {CREATE, 0x0400, 0x80, 0x0000, 0x0000, true},               // no bit, no height
    };
    for (const Case& c : cases) {
        build({{0x0345, c.y_word, ID_STAYER, 0x77}, {0xFFFF, 0, 0, 0}});
        fixture_ram_write8(RESPAWN_TABLE + 9, c.respawn);
        A0 = LAYOUT;
        A1 = 0xFFFF0000u | (slot(4) & 0xFFFF);
        A3 = 0xFFFF0000u | ((RESPAWN_TABLE + 9) & 0xFFFF);
        A4 = OBJECT_CODE_TABLE_A;
        D0 = 0x59;      // the count the search from slot 3 leaves at slot 4
        D3 = c.d3;
        D4 = c.d4;
        D5 = 0x0FFF;
        call_checked(c.routine);
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << c.y_word);
        EXPECT_EQ(A0, LAYOUT + 6);
        EXPECT_TRUE(Z());
        EXPECT_EQ(fixture_ram_read32(slot(4)), c.created ? STAYER : 0u);
        if (c.created) {
            EXPECT_EQ(A1, 0xFFFF0000u | (slot(5) & 0xFFFF));
            EXPECT_EQ(fixture_ram_read16(slot(4) + OBJ_Y), (uint32_t)(c.y_word & 0x0FFF));
            EXPECT_EQ(fixture_ram_read8(slot(4) + OBJ_RENDER_FLAGS), (uint32_t)((c.y_word >> 13) & 3));
            EXPECT_EQ(fixture_ram_read8(slot(4) + OBJ_SUBTYPE), 0x77u);
            EXPECT_EQ(fixture_ram_read16(slot(4) + OBJ_RESPAWN_ENTRY), (RESPAWN_TABLE + 9) & 0xFFFF);
        } else {
            EXPECT_EQ(A1, 0xFFFF0000u | (slot(4) & 0xFFFF));
            EXPECT_EQ(D1, 0u);
        }
        uint8_t bit_after = c.routine == CREATE ? c.respawn : (uint8_t)(c.respawn | (c.created ? 0x80 : 0));
        EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + 9), bit_after);
    }
}

// Creation into the last free slot: the object is complete, its bit set, and Z is clear.
TEST(ObjectPlacement, EntryLoaderIntoTheLastSlot) {
    build({{0x0345, 0x0200, ID_STAYER, 0x01}, {0xFFFF, 0, 0, 0}});
    A0 = LAYOUT;
    A1 = 0xFFFF0000u | (slot(93) & 0xFFFF);
    A3 = 0xFFFF0000u | (RESPAWN_TABLE & 0xFFFF);
    A4 = OBJECT_CODE_TABLE_A;
    D0 = 0;
    D3 = 0;
    D4 = 0x0400;
    D5 = 0x0FFF;
    call_checked(LOAD_ENTRY);
    EXPECT_FALSE(Z());
    EXPECT_EQ(fixture_ram_read32(slot(93)), STAYER);
    EXPECT_EQ(fixture_ram_read16(slot(93) + OBJ_X), 0x0345u);
    EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE), 0x80u);
}

// The window skip: the camera moved back by 0x2000 moves both pointers back to the column
// of camera_x + 0x400 without creating anything or touching a respawn byte; the next
// update then makes a left move from there.
TEST(ObjectPlacement, WindowSkip) {
    std::vector<Entry> layout;
    for (uint16_t i = 0; i < 0x30; i++) layout.push_back({(uint16_t)(i * 0x100), 0x100, ID_STAYER, (uint8_t)i});
    layout.push_back({0xFFFF, 0, 0, 0});
    build(layout);
    frame(0x2800);  // window 0x2780 .. 0x2A80: entries 0x28, 0x29, 0x2A
    EXPECT_EQ(sorted(live_entries()), (Ids{0x28, 0x29, 0x2A}));
    std::vector<uint8_t> bits_before;
    for (uint32_t i = 0; i < 0x30; i++) bits_before.push_back(fixture_ram_read8(RESPAWN_TABLE + i));

    fixture_ram_write16(CAMERA_X, 0x0800);
    A0 = 0x12345678;
    call_checked(WINDOW_SKIP);
    EXPECT_EQ(A0, 0x12345678u);
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_COARSE_X), 0x0C00u);
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_LEFT), LAYOUT + 6 * 0x0C);   // x > 0xB80
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_RIGHT), LAYOUT + 6 * 0x0F);  // x >= 0xE80
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_LEFT_RESPAWN), (RESPAWN_TABLE + 0x0C) & 0xFFFF);
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_RIGHT_RESPAWN), (RESPAWN_TABLE + 0x0F) & 0xFFFF);
    EXPECT_EQ(live_entries().size(), 3u);
    for (uint32_t i = 0; i < 0x30; i++) EXPECT_EQ(fixture_ram_read8(RESPAWN_TABLE + i), bits_before[i]);
    EXPECT_EQ(fixture_ram_read16(CAMERA_X_COARSE), 0x2780u);

    call_checked(WINDOW_SKIP);  // same column: nothing
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_LEFT), LAYOUT + 6 * 0x0C);

    frame(0x0800);  // a left move from 0xC00 to 0x800: entries 0x0B down to 0x08 are made
    EXPECT_EQ(sorted(live_entries()), (Ids{0x08, 0x09, 0x0A, 0x0B, 0x28, 0x29, 0x2A}));
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_LEFT), LAYOUT + 6 * 0x08);
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_RIGHT), LAYOUT + 6 * 0x0B);

    // A skip forward moves both pointers forward.
    fixture_ram_write16(CAMERA_X, 0x1000);
    call_checked(WINDOW_SKIP);
    EXPECT_EQ(fixture_ram_read16(OBJECT_LAYOUT_COARSE_X), 0x1400u);
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_RIGHT), LAYOUT + 6 * 0x17);  // x < 0x1680 passed
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_LEFT), LAYOUT + 6 * 0x14);   // x < 0x1380 passed
}

// A left move in the first column creates nothing on the left; the right pointer still
// retreats. State 8 behaves as state 4.
TEST(ObjectPlacement, LeftMoveInTheFirstColumn) {
    build(kRow);
    frame(0x0300);
    EXPECT_EQ(sorted(live_entries()), (Ids{3, 4, 5}));
    fixture_ram_write8(OBJECT_LOAD_ROUTINE, 8);
    frame(0x0000);  // entries 0..2 stay uncreated (no left creation from column 0); 3..5
                    // are out of range from the origin 0xFF80 and despawn
    EXPECT_TRUE(live_entries().empty());
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_LEFT), LAYOUT + 6 * 3);
    EXPECT_EQ(fixture_ram_read32(OBJECT_LAYOUT_RIGHT), LAYOUT + 6 * 3);
    EXPECT_EQ(fixture_ram_read16(CAMERA_X_COARSE), 0xFF80u);
}

// A state byte outside the table's values jumps to an address without a routine: a logged
// dispatch miss that returns, as any unknown target does.
TEST(ObjectPlacement, UnknownStateIsADispatchMiss) {
    for (uint8_t state : {0x02, 0x10, 0xFE}) {
        build(kRow);
        fixture_ram_write8(OBJECT_LOAD_ROUTINE, state);
        uint32_t misses = g_miss_count_any;
        call_checked(PLACEMENT);
        EXPECT_EQ(g_miss_count_any, misses + 1) << (int)state;
        EXPECT_EQ(g_miss_last_addr, 0x01B69Au + state);
        EXPECT_TRUE(live_entries().empty());
        EXPECT_EQ(fixture_ram_read8(OBJECT_LOAD_ROUTINE), state);
    }
}
