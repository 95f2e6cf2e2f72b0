// Boss fight end sequence on a synthetic image (level bounds table, child and art lists,
// boss art offsets): the whole sequence frame by frame from a beaten boss to the deleted
// object, the act's camera goals by zone, the goals by byte offset, boss points and the
// boss art lists.
#include <gtest/gtest.h>

#include <vector>

#include "game/hud/ram.h"
#include "game/level/ram.h"
#include "tests/game/objects/boss_palette_support.h"
#include "tests/game/objects/framework_routines.h"

namespace {

constexpr uint32_t END_SEQUENCE = 0x085BA8;
constexpr uint32_t ACT_GOALS = 0x085DA8;
constexpr uint32_t GOALS_BY_OFFSET = 0x085E0E;
constexpr uint32_t AFTER_BOSS_RESTORE = 0x083C06;
constexpr uint32_t FREE_SLOT_COUNT_TABLE = 0x01BB16;   // ROM bytes read by the search after A0
constexpr uint32_t LEVEL_BOUNDS_TABLE = 0x01BCC6;
constexpr uint32_t BOSS_SLOT = 50;

// Code pointers the child lists give (stored, never run).
constexpr uint32_t END_CHILD = 0x3F0500;
constexpr uint32_t ACT_CHILD = 0x3F0510;
constexpr uint32_t OFFSET_CHILD = 0x3F0520;

int s_restores;
uint32_t restore_after_boss(uint32_t) {
    s_restores++;
    RTS();
}

std::vector<dispatch_entry> s_table;

// The bounds record of zone z, act a: four words, 0x1000 * a + 0x100 * z + 1 .. + 4.
uint16_t bound(uint32_t zone, uint32_t act, uint32_t k) { return (uint16_t)(0x1000 * act + 0x100 * zone + 1 + k); }

void build_image() {
    fixture_rom_reset(0x100000);
    for (uint32_t k = 4; k <= 93; k++)
        fixture_rom_poke8(FREE_SLOT_COUNT_TABLE + (((93 - k) * 0x4A) >> 6), (uint8_t)(93 - k - 1));
    for (uint32_t zone = 0; zone < 0x18; zone++)
        for (uint32_t act = 0; act < 2; act++)
            for (uint32_t k = 0; k < 4; k++) fixture_rom_poke16(LEVEL_BOUNDS_TABLE + 16 * zone + 8 * act + 2 * k, bound(zone, act, k));
    // End children: one shared code; act children: one with offsets (+16, -8); the
    // children by offset: one, from slot 4.
    fixture_rom_poke16(0x085BFA, 0);
    fixture_rom_poke32(0x085BFC, END_CHILD);
    fixture_rom_poke16(0x085DE8, 0);
    fixture_rom_poke32(0x085DEA, ACT_CHILD);
    fixture_rom_poke8(0x085DEE, 0x10);
    fixture_rom_poke8(0x085DEF, 0xF8);
    fixture_rom_poke16(0x090660, 0);
    fixture_rom_poke32(0x090662, OFFSET_CHILD);
    // The end art list: two entries.
    fixture_rom_poke16(0x085BC8, 1);
    fixture_rom_poke32(0x085BCA, 0x00012340);
    fixture_rom_poke16(0x085BCE, 0x1000);
    fixture_rom_poke32(0x085BD0, 0x00056780);
    fixture_rom_poke16(0x085BD4, 0x2000);
}

void start_machine(uint8_t zone) {
    effects_machine_reset();
    install_framework_routines(s_table, {{AFTER_BOSS_RESTORE, restore_after_boss}});
    s_restores = 0;
    fixture_ram_write8(ZONE_ACT, zone);
    fixture_ram_write8(ZONE_ACT + 1, 1);
    uint32_t s = slot(BOSS_SLOT);
    fixture_ram_write32(s + OBJ_CODE, 0x3F0530);
    fixture_ram_write16(s + OBJ_X, 0x1234);
    fixture_ram_write16(s + OBJ_Y, 0x0456);
}

uint32_t plc_source(uint32_t entry) { return fixture_ram_read32(PLC_QUEUE + 6 * entry); }
uint16_t plc_vram(uint32_t entry) { return fixture_ram_read16(PLC_QUEUE + 6 * entry + 4); }
uint16_t word(uint32_t address) { return fixture_ram_read16(address); }

// A character whose plain-state fields are all set.
void put_busy_character(uint32_t address) {
    fixture_ram_write8(address + OBJ_OBJECT_CONTROL, 0x81);
    fixture_ram_write8(address + OBJ_STATUS, 0xFF);
    fixture_ram_write16(address + OBJ_ANIM, 0x1A1A);
    fixture_ram_write8(address + OBJ_ANIM_FRAME, 3);
    fixture_ram_write8(address + OBJ_ANIM_TIMER, 7);
}
void expect_plain_character(uint32_t address) {
    EXPECT_EQ(fixture_ram_read8(address + OBJ_OBJECT_CONTROL), 0u);
    EXPECT_EQ(fixture_ram_read8(address + OBJ_STATUS), 0xFDu);
    EXPECT_EQ(word(address + OBJ_ANIM), 0x0505u);
    EXPECT_EQ(fixture_ram_read8(address + OBJ_ANIM_FRAME), 0u);
    EXPECT_EQ(fixture_ram_read8(address + OBJ_ANIM_TIMER), 0u);
}

}  // namespace

// The whole end sequence of a boss in zone 3: 120 frames of waiting, then boss_active
// cleared, the end child and the end art list queued and the act's palette and art
// restored; a wait on boss_defeated_flag, the characters' plain state; a wait on
// end_of_act_flag, the camera goals of the act, the act child, and the object deleted.
TEST(BossEnd, EndSequence) {
    build_image();
    start_machine(3);
    fixture_ram_write8(BOSS_ACTIVE, 1);
    put_busy_character(PLAYER_1);
    put_busy_character(PLAYER_2);
    uint32_t s = slot(BOSS_SLOT);
    call_with_slot(END_SEQUENCE, BOSS_SLOT);
    EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), 0x085BD6u);
    EXPECT_EQ(fixture_ram_read8(BOSS_DEFEATED_FLAG), 0xFFu);
    EXPECT_EQ(fixture_ram_read8(s + OBJ_FRAMEWORK_FLAGS), 0x10u);
    EXPECT_EQ(word(s + OBJ_TIMER), 0x77u);
    EXPECT_EQ(fixture_ram_read32(s + OBJ_CALLBACK), 0x085BDAu);

    for (int frame = 1; frame < 120; frame++) {
        run_slot(BOSS_SLOT);
        ASSERT_EQ(fixture_ram_read32(s + OBJ_CODE), 0x085BD6u) << "frame " << frame;
    }
    EXPECT_EQ(fixture_ram_read8(BOSS_ACTIVE), 1u);
    EXPECT_EQ(plc_source(0), 0u);
    run_slot(BOSS_SLOT);   // frame 120
    EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), 0x085C00u);
    EXPECT_EQ(fixture_ram_read8(BOSS_ACTIVE), 0u);
    EXPECT_EQ(s_restores, 1);
    uint32_t child = slot(BOSS_SLOT + 1);
    EXPECT_EQ(fixture_ram_read32(child + OBJ_CODE), END_CHILD);
    EXPECT_EQ(word(child + OBJ_X), 0x1234u);
    EXPECT_EQ(word(child + OBJ_Y), 0x0456u);
    EXPECT_EQ(plc_source(0), 0x00012340u);
    EXPECT_EQ(plc_vram(0), 0x1000u);
    EXPECT_EQ(plc_source(1), 0x00056780u);
    EXPECT_EQ(plc_vram(1), 0x2000u);

    for (int frame = 0; frame < 3; frame++) run_slot(BOSS_SLOT);
    EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), 0x085C00u);
    EXPECT_EQ(fixture_ram_read8(PLAYER_1 + OBJ_OBJECT_CONTROL), 0x81u);
    fixture_ram_write8(BOSS_DEFEATED_FLAG, 0);
    run_slot(BOSS_SLOT);
    EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), 0x085C1Au);
    expect_plain_character(PLAYER_1);
    expect_plain_character(PLAYER_2);

    for (int frame = 0; frame < 3; frame++) run_slot(BOSS_SLOT);
    EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), 0x085C1Au);
    EXPECT_EQ(word(CAMERA_MIN_X_GOAL), 0u);
    fixture_ram_write8(END_OF_ACT_FLAG, 0xFF);
    run_slot(BOSS_SLOT);
    EXPECT_EQ(word(CAMERA_MIN_X_GOAL), bound(3, 1, 0));
    EXPECT_EQ(word(CAMERA_MAX_X_GOAL), bound(3, 1, 1));
    EXPECT_EQ(word(CAMERA_MIN_Y_GOAL), bound(3, 1, 2));
    EXPECT_EQ(word(CAMERA_MAX_Y_GOAL), bound(3, 1, 3));
    EXPECT_EQ(word(CAMERA_MAX_Y_TARGET), bound(3, 1, 3));
    uint32_t act_child = slot(BOSS_SLOT + 2);
    EXPECT_EQ(fixture_ram_read32(act_child + OBJ_CODE), ACT_CHILD);
    EXPECT_EQ(word(act_child + OBJ_X), 0x1244u);
    EXPECT_EQ(word(act_child + OBJ_Y), 0x044Eu);
    EXPECT_EQ(fixture_ram_read32(s + OBJ_CODE), 0u) << "deleted";
    restore_program_routines();
}

// The act's goals by zone: zone 8 changes nothing; zones 1 and 17 (only the low byte of
// zone x 16 is compared) get the goals but no children; the others both.
TEST(BossEnd, ActGoalsByZone) {
    struct Case {
        uint8_t zone;
        bool goals, child;
    };
    const Case cases[] = {{8, false, false}, {1, true, false}, {17, true, false}, {3, true, true}, {0, true, true}};
    build_image();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << (int)c.zone);
        start_machine(c.zone);
        call_with_slot(ACT_GOALS, BOSS_SLOT);
        EXPECT_EQ(word(CAMERA_MIN_X_GOAL), c.goals ? bound(c.zone, 1, 0) : 0u);
        EXPECT_EQ(word(CAMERA_MAX_X_GOAL), c.goals ? bound(c.zone, 1, 1) : 0u);
        EXPECT_EQ(word(CAMERA_MIN_Y_GOAL), c.goals ? bound(c.zone, 1, 2) : 0u);
        EXPECT_EQ(word(CAMERA_MAX_Y_GOAL), c.goals ? bound(c.zone, 1, 3) : 0u);
        EXPECT_EQ(word(CAMERA_MAX_Y_TARGET), c.goals ? bound(c.zone, 1, 3) : 0u);
        EXPECT_EQ(fixture_ram_read32(slot(BOSS_SLOT + 1) + OBJ_CODE), c.child ? ACT_CHILD : 0u);
    }
    restore_program_routines();
}

// Goals from the byte offset D0 + D1 (here zone 2, act 0), and the child of 0x090660 in
// the first free slot from slot 4.
TEST(BossEnd, GoalsByOffset) {
    build_image();
    start_machine(5);
    D0 = 0x0018;
    D1 = 0x0008;
    call_with_slot(GOALS_BY_OFFSET, BOSS_SLOT);
    EXPECT_EQ(word(CAMERA_MIN_X_GOAL), bound(2, 0, 0));
    EXPECT_EQ(word(CAMERA_MAX_X_GOAL), bound(2, 0, 1));
    EXPECT_EQ(word(CAMERA_MIN_Y_GOAL), bound(2, 0, 2));
    EXPECT_EQ(word(CAMERA_MAX_Y_GOAL), bound(2, 0, 3));
    EXPECT_EQ(word(CAMERA_MAX_Y_TARGET), bound(2, 0, 3));
    EXPECT_EQ(fixture_ram_read32(slot(4) + OBJ_CODE), OFFSET_CHILD);
    restore_program_routines();
}

// Boss points: 100 points, the timer +$2E at 63, the on-screen bit cleared (the other
// render flags kept); the entry that also stops the level timer.
TEST(BossEnd, BossPoints) {
    for (uint32_t entry : {0x085F86u, 0x085F8Au}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        build_image();
        start_machine(0);
        fixture_ram_write32(NEXT_EXTRA_LIFE_SCORE, 50000);
        fixture_ram_write32(SCORE, 1200);
        fixture_ram_write8(HUD_TIMER_RUNNING, 1);
        fixture_ram_write8(slot(BOSS_SLOT) + OBJ_RENDER_FLAGS, 0x84);
        call_with_slot(entry, BOSS_SLOT);
        EXPECT_EQ(fixture_ram_read32(SCORE), 1300u);
        EXPECT_EQ(word(slot(BOSS_SLOT) + OBJ_TIMER), 63u);
        EXPECT_EQ(fixture_ram_read8(slot(BOSS_SLOT) + OBJ_RENDER_FLAGS), 0x04u);
        EXPECT_EQ(fixture_ram_read8(HUD_TIMER_RUNNING), entry == 0x085F86u ? 0u : 1u);
    }
    restore_program_routines();
}

// The boss art lists: the common list, then the zone's list at its signed offset from the
// offset table, both in the pattern-load queue after what it already holds.
TEST(BossEnd, BossArtLists) {
    struct Case {
        uint8_t zone;
        int16_t offset;
    };
    for (const Case& c : {Case{2, 0x0040}, Case{5, -0x0200}}) {
        SCOPED_TRACE(testing::Message() << "zone " << (int)c.zone);
        build_image();
        fixture_rom_poke16(0x083D6C, 0);
        fixture_rom_poke32(0x083D6E, 0x00011110);
        fixture_rom_poke16(0x083D72, 0x3000);
        fixture_rom_poke16(0x085FFE + 2 * c.zone, (uint16_t)c.offset);
        uint32_t list = 0x085FFE + c.offset;
        fixture_rom_poke16(list, 0);
        fixture_rom_poke32(list + 2, 0x00022220 + c.zone);
        fixture_rom_poke16(list + 6, 0x4000);
        start_machine(c.zone);
        fixture_ram_write32(PLC_QUEUE, 0x00099990);
        fixture_call(0x085FDE);
        EXPECT_EQ(plc_source(0), 0x00099990u);
        EXPECT_EQ(plc_source(1), 0x00011110u);
        EXPECT_EQ(plc_vram(1), 0x3000u);
        EXPECT_EQ(plc_source(2), 0x00022220u + c.zone);
        EXPECT_EQ(plc_vram(2), 0x4000u);
        EXPECT_EQ(plc_source(3), 0u);
    }
    restore_program_routines();
}
