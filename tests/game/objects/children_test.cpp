// Child spawning from ROM lists and parent following, on synthetic lists and slot tables:
// what each spawner writes, where the children go, the chain forms, mirroring by the
// parent's flip, running out of slots, and the followers with and without mirroring.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/game_ram.h"
#include "runtime/translated.h"
#include "tests/support/fixture.h"

namespace {

constexpr uint32_t FREE_SLOT_COUNT_TABLE = 0x01BB16;   // ROM bytes read by the search after A0
constexpr uint32_t LIST = 0x003000;
constexpr uint32_t PARENT_SLOT = 10;
constexpr uint32_t PARENT_MAPPINGS = 0x00456789;
constexpr uint16_t PARENT_ART = 0x2345;
constexpr uint16_t PARENT_X = 0x0200;
constexpr uint16_t PARENT_Y = 0x0300;

uint32_t slot(uint32_t n) { return OBJECT_SLOTS + OBJECT_SLOT_SIZE * n; }
uint32_t slot_a0(uint32_t n) { return 0xFFFF0000u | (slot(n) & 0xFFFF); }
uint16_t slot_word(uint32_t n) { return (uint16_t)(slot(n) & 0xFFFF); }

// The image holds the free-slot count table and the list; the parent is set up in its
// slot; every slot listed in `occupied` holds a code pointer.
void build(const std::vector<uint8_t>& list, const std::vector<uint32_t>& occupied = {},
           uint8_t parent_flags = 0) {
    fixture_rom_reset(0x20000);
    for (uint32_t k = 4; k <= 93; k++)
        fixture_rom_poke8(FREE_SLOT_COUNT_TABLE + (((93 - k) * 0x4A) >> 6), (uint8_t)(93 - k - 1));
    fixture_rom_poke_bytes(LIST, list.data(), (uint32_t)list.size());
    fixture_reset();
    g_vblank_threshold = 0xFFFFFFFFu;
    uint32_t p = slot(PARENT_SLOT);
    fixture_ram_write32(p + OBJ_CODE, 0x00001234);
    fixture_ram_write8(p + OBJ_RENDER_FLAGS, parent_flags);
    fixture_ram_write32(p + OBJ_MAPPINGS, PARENT_MAPPINGS);
    fixture_ram_write16(p + OBJ_ART_TILE, PARENT_ART);
    fixture_ram_write16(p + OBJ_X, PARENT_X);
    fixture_ram_write16(p + OBJ_Y, PARENT_Y);
    for (uint32_t n : occupied) fixture_ram_write32(slot(n), 0x00009999);
}

fixture_call_result spawn(uint32_t routine) {
    A0 = slot_a0(PARENT_SLOT);
    A2 = LIST;
    fixture_call_result r = fixture_call(routine);
    EXPECT_EQ(A7, r.a7_before);
    return r;
}

void push16(std::vector<uint8_t>& v, uint16_t w) {
    v.push_back((uint8_t)(w >> 8));
    v.push_back((uint8_t)w);
}
void push32(std::vector<uint8_t>& v, uint32_t l) {
    push16(v, (uint16_t)(l >> 16));
    push16(v, (uint16_t)l);
}

// A `child_spawn_list` of codes 0x10000 + i with offsets (dx, dy).
std::vector<uint8_t> offset_list(const std::vector<std::pair<int8_t, int8_t>>& offsets) {
    std::vector<uint8_t> v;
    push16(v, (uint16_t)(offsets.size() - 1));
    for (size_t i = 0; i < offsets.size(); i++) {
        push32(v, 0x10000 + (uint32_t)i);
        v.push_back((uint8_t)offsets[i].first);
        v.push_back((uint8_t)offsets[i].second);
    }
    return v;
}

std::vector<uint32_t> slots_after_parent_except(std::vector<uint32_t> free) {
    std::vector<uint32_t> out;
    for (uint32_t n = 4; n <= 93; n++) {
        bool is_free = n <= PARENT_SLOT;
        for (uint32_t f : free) is_free = is_free || f == n;
        if (!is_free) out.push_back(n);
    }
    return out;
}

}  // namespace

// Three entries with only two free slots after the parent: two children (subtypes 0 and
// 2), Z clear, D2 = 4, and the third entry left unread.
TEST(ChildSpawning, StopsWhenTheSlotsRunOut) {
    build(offset_list({{0x10, -8}, {-0x20, 4}, {1, 1}}), slots_after_parent_except({13, 40}));
    fixture_ram_write32(slot(5), 0);   // a free slot before the parent is never used
    spawn(0x084060);
    EXPECT_FALSE(Z());
    EXPECT_EQ(D2 & 0xFFFF, 4u);
    EXPECT_EQ(A2, LIST + 2 + 2 * 6);
    EXPECT_EQ(fixture_ram_read32(slot(5)), 0u);
    const uint32_t children[2] = {13, 40};
    const int8_t dx[2] = {0x10, -0x20}, dy[2] = {-8, 4};
    for (uint32_t i = 0; i < 2; i++) {
        uint32_t s = slot(children[i]);
        EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), 0x10000 + i);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_SUBTYPE), 2 * i);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_PARENT), slot_word(PARENT_SLOT));
        EXPECT_EQ(fixture_ram_read32(s + OBJ_MAPPINGS), PARENT_MAPPINGS);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_ART_TILE), PARENT_ART);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_CHILD_DX), (uint8_t)dx[i]);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_CHILD_DY), (uint8_t)dy[i]);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_X), (uint16_t)(PARENT_X + dx[i]));
        EXPECT_EQ(fixture_ram_read16(s + OBJ_Y), (uint16_t)(PARENT_Y + dy[i]));
        EXPECT_EQ(fixture_ram_read8(s + OBJ_RENDER_FLAGS), 0u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_ROUTINE), 0u);
    }
}

// A whole list: the children in the free slots after the parent in order; D0 = 0 with Z
// set, D2 = 2 x children, D6 = 0xFFFF, A1 = the last child, A2 past the list.
TEST(ChildSpawning, WholeListSucceeds) {
    struct Case {
        uint32_t routine;
        uint32_t first_slot;   // where the first child goes
    };
    const Case cases[] = {
        {0x084060, PARENT_SLOT + 1},
        {0x084258, 4},          // the first free slot from slot 4, before the parent
        {0x084328, PARENT_SLOT + 1},
    };
    for (const Case& c : cases) {
        for (uint16_t header : {0, 2}) {
            std::vector<std::pair<int8_t, int8_t>> offsets(header + 1, {2, 3});
            build(offset_list(offsets), {PARENT_SLOT + 2});
            D0 = 0x5555;
            spawn(c.routine);
            SCOPED_TRACE(testing::Message() << std::hex << c.routine << " header " << header);
            EXPECT_TRUE(Z());
            EXPECT_FALSE(N() || V() || C());
            EXPECT_EQ(D0, 0u);
            EXPECT_EQ(D2 & 0xFFFF, 2u * (header + 1));
            EXPECT_EQ(D6 & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(A2, LIST + 2 + 6u * (header + 1));
            std::vector<uint32_t> expect_slots;
            for (uint32_t n = c.first_slot; expect_slots.size() < header + 1u; n++)
                if (n != PARENT_SLOT && n != PARENT_SLOT + 2) expect_slots.push_back(n);
            for (uint32_t i = 0; i <= header; i++)
                EXPECT_EQ(fixture_ram_read8(slot(expect_slots[i]) + OBJ_SUBTYPE), 2 * i);
            EXPECT_EQ(A1, slot_a0(expect_slots.back()));
        }
    }
}

// The mirroring spawner: a flipped parent gives the child its x-flip bit and the negated
// offset byte; an unflipped one leaves the child's flip bit as the slot had it.
TEST(ChildSpawning, MirroredByTheParentsFlip) {
    build(offset_list({{0x10, 0x08}}), {}, 0x01);
    fixture_ram_write8(slot(PARENT_SLOT + 1) + OBJ_RENDER_FLAGS, 0x40);
    spawn(0x084328);
    uint32_t s = slot(PARENT_SLOT + 1);
    EXPECT_EQ(fixture_ram_read8(s + OBJ_CHILD_DX), 0xF0u);
    EXPECT_EQ(fixture_ram_read16(s + OBJ_X), (uint16_t)(PARENT_X - 16));
    EXPECT_EQ(fixture_ram_read16(s + OBJ_Y), (uint16_t)(PARENT_Y + 8));
    EXPECT_EQ(fixture_ram_read8(s + OBJ_RENDER_FLAGS), 0x41u);

    build(offset_list({{0x10, 0x08}}), {}, 0x00);
    fixture_ram_write8(slot(PARENT_SLOT + 1) + OBJ_RENDER_FLAGS, 0x01);
    spawn(0x084328);
    EXPECT_EQ(fixture_ram_read8(s + OBJ_CHILD_DX), 0x10u);
    EXPECT_EQ(fixture_ram_read16(s + OBJ_X), (uint16_t)(PARENT_X + 16));
    EXPECT_EQ(fixture_ram_read8(s + OBJ_RENDER_FLAGS), 0x01u);
}

// The full list, plain and mirrored: the extra longs and the velocities; a flipped parent
// negates the position offset and the x velocity only.
TEST(ChildSpawning, FullList) {
    std::vector<uint8_t> list;
    push16(list, 0);
    push32(list, 0x00012340);      // code
    push32(list, 0xCAFEF00D);      // +$3E
    push32(list, 0x00020000);      // script_ptr
    push32(list, 0x00030000);      // callback
    list.push_back(0x10);
    list.push_back(0xF8);
    push16(list, 0x0200);
    push16(list, 0xFF00);
    struct Case {
        uint32_t routine;
        uint8_t parent_flags;
        uint16_t x, xvel;
    };
    const Case cases[] = {
        {0x0840B0, 0x01, PARENT_X + 16, 0x0200},   // no mirroring in this form
        {0x0841A6, 0x00, PARENT_X + 16, 0x0200},
        {0x0841A6, 0x01, PARENT_X - 16, 0xFE00},
    };
    for (const Case& c : cases) {
        build(list, {}, c.parent_flags);
        spawn(c.routine);
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " flags " << (int)c.parent_flags);
        uint32_t s = slot(PARENT_SLOT + 1);
        EXPECT_TRUE(Z());
        EXPECT_EQ(A2, LIST + 2 + 22);
        EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), 0x00012340u);
        EXPECT_EQ(fixture_ram_read32(s + OBJ_CHILD_VALUE), 0xCAFEF00Du);
        EXPECT_EQ(fixture_ram_read32(s + OBJ_SCRIPT_PTR), 0x00020000u);
        EXPECT_EQ(fixture_ram_read32(s + OBJ_CALLBACK), 0x00030000u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_CHILD_DX), 0x10u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_CHILD_DY), 0xF8u);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_X), c.x);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_Y), (uint16_t)(PARENT_Y - 8));
        EXPECT_EQ(fixture_ram_read16(s + OBJ_XVEL), c.xvel);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_YVEL), 0xFF00u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_RENDER_FLAGS), 0u);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_PARENT), slot_word(PARENT_SLOT));
    }
}

// Shared forms: one entry or one code re-read for every child (A2 ends at list + 2).
TEST(ChildSpawning, SharedEntryAndSharedCode) {
    std::vector<uint8_t> list;
    push16(list, 1);
    push32(list, 0x00055550);
    list.push_back(0xFC);
    list.push_back(0x06);

    build(list);
    spawn(0x084114);
    EXPECT_EQ(A2, LIST + 2);
    EXPECT_EQ(A3, LIST + 8);
    for (uint32_t i = 0; i < 2; i++) {
        uint32_t s = slot(PARENT_SLOT + 1 + i);
        EXPECT_EQ(fixture_ram_read32(s), 0x00055550u);
        EXPECT_EQ(fixture_ram_read8(s + OBJ_SUBTYPE), 2 * i);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_X), (uint16_t)(PARENT_X - 4));
        EXPECT_EQ(fixture_ram_read16(s + OBJ_Y), (uint16_t)(PARENT_Y + 6));
        EXPECT_EQ(fixture_ram_read8(s + OBJ_CHILD_DX), 0xFCu);
    }

    build(list);
    fixture_ram_write16(slot(PARENT_SLOT + 1) + OBJ_CHILD_DX, 0x7777);
    D1 = 0x4321;
    spawn(0x084220);
    EXPECT_EQ(A2, LIST + 2);
    EXPECT_EQ(D1, 0x4321u);
    for (uint32_t i = 0; i < 2; i++) {
        uint32_t s = slot(PARENT_SLOT + 1 + i);
        EXPECT_EQ(fixture_ram_read32(s), 0x00055550u);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_X), PARENT_X);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_Y), PARENT_Y);
        EXPECT_EQ(fixture_ram_read16(s + OBJ_PARENT), slot_word(PARENT_SLOT));
    }
    EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT + 1) + OBJ_CHILD_DX), 0x7777u);
}

// The chain forms: links forward and back (0x084166), or back with every +$44 naming the
// head (0x0842A8 with one shared code, 0x0842E8 with a code per child).
TEST(ChildSpawning, Chains) {
    std::vector<uint8_t> shared;
    push16(shared, 1);
    push32(shared, 0x00066660);
    const uint16_t parent = slot_word(PARENT_SLOT), c0 = slot_word(PARENT_SLOT + 1),
                   c1 = slot_word(PARENT_SLOT + 2);

    build(shared);
    fixture_ram_write16(slot(PARENT_SLOT + 2) + OBJ_CHAIN, 0xABCD);
    spawn(0x084166);
    EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT) + OBJ_CHAIN), c0);
    EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT + 1) + OBJ_CHAIN), c1);
    EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT + 2) + OBJ_CHAIN), 0xABCDu);   // not written
    EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT + 1) + OBJ_PARENT), parent);
    EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT + 2) + OBJ_PARENT), c0);
    EXPECT_EQ(A3, slot_a0(PARENT_SLOT + 2));
    EXPECT_EQ(A2, LIST + 2);

    std::vector<uint8_t> codes;
    push16(codes, 1);
    push32(codes, 0x00077770);
    push32(codes, 0x00077774);
    for (uint32_t routine : {0x0842A8u, 0x0842E8u}) {
        build(routine == 0x0842A8u ? shared : codes);
        fixture_ram_write16(slot(PARENT_SLOT) + OBJ_CHAIN, 0x1357);
        spawn(routine);
        SCOPED_TRACE(testing::Message() << std::hex << routine);
        EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT) + OBJ_CHAIN), 0x1357u);
        EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT + 1) + OBJ_CHAIN), parent);
        EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT + 2) + OBJ_CHAIN), parent);
        EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT + 1) + OBJ_PARENT), parent);
        EXPECT_EQ(fixture_ram_read16(slot(PARENT_SLOT + 2) + OBJ_PARENT), c0);
        EXPECT_EQ(A3, slot_a0(PARENT_SLOT + 2));
        EXPECT_EQ(A2, routine == 0x0842A8u ? LIST + 2 : LIST + 10);
        EXPECT_EQ(fixture_ram_read32(slot(PARENT_SLOT + 2)), routine == 0x0842A8u ? 0x00066660u : 0x00077774u);
    }
}

// A child whose code pointer is 0 leaves its slot free, so the next child takes it; the
// offsets wrap in 16 bits.
TEST(ChildSpawning, ZeroCodeAndWrappingOffsets) {
    std::vector<uint8_t> list;
    push16(list, 1);
    push32(list, 0);
    list.push_back(0x10);
    list.push_back(0x00);
    push32(list, 0x00088880);
    list.push_back(0x20);
    list.push_back(0x00);
    build(list);
    fixture_ram_write16(slot(PARENT_SLOT) + OBJ_X, 0xFFF8);
    spawn(0x084060);
    uint32_t s = slot(PARENT_SLOT + 1);
    EXPECT_EQ(fixture_ram_read32(s), 0x00088880u);
    EXPECT_EQ(fixture_ram_read8(s + OBJ_SUBTYPE), 2u);
    EXPECT_EQ(fixture_ram_read16(s + OBJ_X), 0x0018u);
    EXPECT_EQ(fixture_ram_read32(slot(PARENT_SLOT + 2)), 0u);
}

// Following the parent: the child at the parent's position plus its offsets; the mirrored
// form negates an offset while the parent has the matching flip bit and copies both flip
// bits. Only the pixel words change.
TEST(ParentFollowing, PlainAndMirrored) {
    struct Case {
        uint32_t routine;
        uint8_t parent_flags, child_flags_before;
        int8_t dx, dy;
        uint16_t x, y;
        uint8_t child_flags_after;
    };
    const Case cases[] = {
        {0x084388, 0x03, 0x41, -0x10, 0x08, 0x00F0, 0x0308, 0x41},
        {0x0843AE, 0x00, 0x43, -0x10, 0x08, 0x00F0, 0x0308, 0x40},   // flips cleared
        {0x0843AE, 0x01, 0x40, -0x10, 0x08, 0x0110, 0x0308, 0x41},   // mirrored around x
        {0x0843AE, 0x02, 0x00, 0x10, -0x80, 0x0110, 0x0380, 0x02},   // y-flip: -128 becomes +128
        {0x0843AE, 0x03, 0x84, 0x7F, 0x7F, 0x0081, 0x0281, 0x87},
        {0x084388, 0x00, 0x00, 0x10, -0x80, 0x0110, 0x0280, 0x00},
    };
    for (const Case& c : cases) {
        fixture_rom_reset(0x1000);
        fixture_reset();
        uint32_t p = slot(20), ch = slot(30);
        fixture_ram_write8(p + OBJ_RENDER_FLAGS, c.parent_flags);
        fixture_ram_write32(p + OBJ_X, 0x0100ABCD);
        fixture_ram_write32(p + OBJ_Y, 0x03001234);
        fixture_ram_write16(ch + OBJ_PARENT, slot_word(20));
        fixture_ram_write8(ch + OBJ_RENDER_FLAGS, c.child_flags_before);
        fixture_ram_write8(ch + OBJ_CHILD_DX, (uint8_t)c.dx);
        fixture_ram_write8(ch + OBJ_CHILD_DY, (uint8_t)c.dy);
        fixture_ram_write32(ch + OBJ_X, 0x5555AAAA);
        fixture_ram_write32(ch + OBJ_Y, 0x6666BBBB);
        A0 = slot_a0(30);
        fixture_call_result r = fixture_call(c.routine);
        SCOPED_TRACE(testing::Message() << std::hex << c.routine << " " << (int)c.parent_flags);
        EXPECT_EQ(A7, r.a7_before);
        EXPECT_EQ(A1, slot_a0(20));
        EXPECT_EQ(fixture_ram_read32(ch + OBJ_X), ((uint32_t)c.x << 16) | 0xAAAA);
        EXPECT_EQ(fixture_ram_read32(ch + OBJ_Y), ((uint32_t)c.y << 16) | 0xBBBB);
        EXPECT_EQ(D0 & 0xFFFF, c.y);
        EXPECT_EQ(fixture_ram_read8(ch + OBJ_RENDER_FLAGS), c.child_flags_after);
    }
}

// A child spawned mirrored by a flipped parent stays on the mirrored side as the parent
// moves (plain follower); the mirroring follower puts a child with the list's offset on
// the flipped parent's other side and brings it back when the parent turns.
TEST(ParentFollowing, ChildMirroredAroundAFlippedParent) {
    build(offset_list({{0x18, -4}}), {}, 0x01);
    spawn(0x084328);
    uint32_t ch = slot(PARENT_SLOT + 1);
    EXPECT_EQ(fixture_ram_read16(ch + OBJ_X), (uint16_t)(PARENT_X - 0x18));
    EXPECT_EQ(fixture_ram_read8(ch + OBJ_RENDER_FLAGS) & 1, 1u);
    EXPECT_EQ(fixture_ram_read8(ch + OBJ_CHILD_DX), 0xE8u);

    fixture_ram_write16(slot(PARENT_SLOT) + OBJ_X, 0x0400);
    A0 = slot_a0(PARENT_SLOT + 1);
    fixture_call(0x084388);
    EXPECT_EQ(fixture_ram_read16(ch + OBJ_X), 0x03E8u);
    EXPECT_EQ(fixture_ram_read16(ch + OBJ_Y), (uint16_t)(PARENT_Y - 4));

    fixture_ram_write8(ch + OBJ_CHILD_DX, 0x18);
    fixture_ram_write8(ch + OBJ_RENDER_FLAGS, 0x00);
    A0 = slot_a0(PARENT_SLOT + 1);
    fixture_call(0x0843AE);
    EXPECT_EQ(fixture_ram_read16(ch + OBJ_X), 0x03E8u);
    EXPECT_EQ(fixture_ram_read8(ch + OBJ_RENDER_FLAGS) & 1, 1u);
    fixture_ram_write8(slot(PARENT_SLOT) + OBJ_RENDER_FLAGS, 0x00);
    A0 = slot_a0(PARENT_SLOT + 1);
    fixture_call(0x0843AE);
    EXPECT_EQ(fixture_ram_read16(ch + OBJ_X), 0x0418u);
    EXPECT_EQ(fixture_ram_read8(ch + OBJ_RENDER_FLAGS) & 1, 0u);
}
