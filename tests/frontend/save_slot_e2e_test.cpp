// End-to-end: the built program runs the save-slot screen of a synthetic image with the
// screen's real objects (selector, no-save panel, erase item, eight save slots). A new
// game started in an empty slot writes that slot's record into both copies of the slot
// block in save RAM; the program's save-RAM file holds them once it has ended, and the
// next run's boot load takes the record from that file, so that the slot then continues
// the saved game.
#include "tests/frontend/frontend_test_util.h"
#include "tests/game/level/level_mode_fixture.h"
#include "tests/game/screens/save_slots/slot_start_fixture.h"
#include "tests/game/system/stream_builders.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Object routines of the screen, as the object records name them.
constexpr uint32_t NO_SAVE_PANEL = 0x00D30C, SELECTOR = 0x00D1B6, ERASE_ITEM = 0x00D782, SAVE_SLOT = 0x00D39E;
constexpr uint32_t OBJECT_RECORDS = 0x00D13E;
// ROM defaults of the two save blocks (41 words each, the last one the signature).
constexpr uint32_t MAIN_DEFAULTS = 0x00C262, SLOT_DEFAULTS = 0x00C2B4;
constexpr uint32_t MODE_TABLE = 0x0004C6, IDLE = 0x001D18, SCREEN_ENTRY = 0x00C570;
// Slot block layout: 40 record words, the signature word, the check word.
constexpr uint32_t BLOCK_WORDS = 42;
constexpr uint32_t SLOT = 1;

// The cartridge: the save-slot fixtures' tables, small streams for every load of the
// screen's set-up, the twelve object records, the save blocks' defaults (eight empty
// slots), the vertical-blank table, every game mode idling but 0x4C, which runs the
// screen, and a save-RAM record (odd bytes, non-volatile, 16 KiB).
std::vector<uint8_t> save_slot_rom()
{
    ssb::build_rom();
    fixture_rom_poke32(0, 0x00FFFE00);
    fixture_rom_poke32(4, 0x00000206);
    const char name[] = "ORVA DRIVE      ";
    fixture_rom_poke_bytes(0x100, reinterpret_cast<const uint8_t*>(name), 16);
    fixture_rom_poke32(0x1B0, 0x5241F820);
    fixture_rom_poke32(0x1B4, 0x00200001);
    fixture_rom_poke32(0x1B8, 0x00203FFF);
    for (uint32_t i = 0; i < 21; i++) fixture_rom_poke32(MODE_TABLE + 4 * i, IDLE);
    fixture_rom_poke32(MODE_TABLE + 0x4C, SCREEN_ENTRY);

    // The set-up's maps, rectangle list, glyphs, art, pictures and palettes.
    ssb::poke_slot_screen_setup_data();

    // Objects: the no-save panel, the selector, the erase item, an empty slot, then the
    // eight save slots along the strip.
    auto object = [](uint32_t k, uint32_t code, uint16_t x, uint8_t index) {
        fixture_rom_poke32(OBJECT_RECORDS + 10 * k, code);
        fixture_rom_poke16(OBJECT_RECORDS + 10 * k + 4, x);
        fixture_rom_poke16(OBJECT_RECORDS + 10 * k + 6, 0x0100);
        fixture_rom_poke8(OBJECT_RECORDS + 10 * k + 8, 0);
        fixture_rom_poke8(OBJECT_RECORDS + 10 * k + 9, index);
    };
    object(0, NO_SAVE_PANEL, 0x00C0, 0);
    object(1, SELECTOR, 0x00C0, 0);
    object(2, ERASE_ITEM, 0x0400, 0);
    object(3, 0, 0, 0);
    for (uint32_t n = 0; n < 8; n++) object(4 + n, SAVE_SLOT, (uint16_t)(0x0110 + 0x50 * n), (uint8_t)n);

    // Save-block defaults: an empty main block, eight empty slots.
    fixture_rom_poke16(MAIN_DEFAULTS + 80, 0x4C44);
    for (uint32_t n = 0; n < 8; n++)
        fixture_rom_poke_bytes(SLOT_DEFAULTS + 10 * n, ssb::EMPTY_RECORD.data(), 10);
    fixture_rom_poke16(SLOT_DEFAULTS + 80, 0x4244);
    return std::vector<uint8_t>(fixture_rom_data(), fixture_rom_data() + fixture_rom_size());
}

// One copy of the slot block as the save-RAM file holds it (block byte j at the odd
// address copy + 2j, the file starting at 0x200000).
std::vector<uint8_t> stored_block(const std::vector<uint8_t>& srm, uint32_t copy)
{
    std::vector<uint8_t> block;
    for (uint32_t j = 0; j < 2 * BLOCK_WORDS; j++) block.push_back(srm[copy - 0x200000 + 2 * j]);
    return block;
}

// The check word over the block's first 41 words: per word, XOR it in, shift right by
// one, XOR 0x8810 when the bit shifted out was set.
uint16_t check_word(const std::vector<uint8_t>& block)
{
    uint16_t sum = 0;
    for (uint32_t i = 0; i + 1 < BLOCK_WORDS; i++) {
        sum ^= (uint16_t)(block[2 * i] << 8 | block[2 * i + 1]);
        bool out = sum & 1;
        sum >>= 1;
        if (out) sum ^= 0x8810;
    }
    return sum;
}

ssb::Record record_of(const std::vector<uint8_t>& block, uint32_t n)
{
    ssb::Record r{};
    for (uint32_t i = 0; i < 10; i++) r[i] = block[10 * n + i];
    return r;
}

struct program_dir {
    std::string dir;
    program_dir()
    {
        dir = fe_scratch_dir("e2e_slots");
        std::filesystem::copy_file(std::string(TSL_BINARY_DIR) + "/frontend/tessaline", dir + "tessaline",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~program_dir()
    {
        if (!testing::Test::HasFailure()) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    }
    // Runs the program on the script; the frame limit is only a bound against a hang.
    int run(const std::string& script, std::string& err) const
    {
        fe_write_file(dir + "script.txt", std::vector<uint8_t>(script.begin(), script.end()));
        std::string cmd = "cd '" + dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                          "timeout 300 ./tessaline slots.bin --input-script script.txt --turbo --max-frames 6000 "
                          "> out.txt 2> err.txt";
        int raw = std::system(cmd.c_str());
        std::vector<uint8_t> e = fe_read_file(dir + "err.txt");
        err.assign(e.begin(), e.end());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
};

// Into the save-slot screen once the main loop runs, then on until its set-up has
// installed the panel drawing and a few frames of its loop have run.
const std::string enter_screen = "WAIT_RAM16 FFFE0E 0001\nWRITE_RAM8 FFF600 4C\nWAIT_RAM16 FFEF46 C890\n"
                                 "WAIT_RAM16 FFFE04 0004\n";
// The selector one place right, onto slot 1, and the end of its glide.
const std::string to_slot_one = "PRESS RIGHT 2\nWAIT_RAM8 FFEF4B 02\nWAIT_RAM16 FFB07A 0000\nWAIT 4\n";

TEST(ProgramSaveSlots, NewGameInAnEmptySlotIsInTheSaveFileAndContinuesInTheNextRun)
{
    program_dir p;
    fe_write_file(p.dir + "slots.bin", save_slot_rom());
    const uint32_t slot_mode = ssb::slot_object(SLOT) + SLOT_PLAYER_MODE;
    char wait_mode[64];
    snprintf(wait_mode, sizeof wait_mode, "WAIT_RAM16 %06X 0001\n", slot_mode);

    // First run: no save file; player mode 1 chosen with up on the empty slot 1, then start.
    std::string err;
    int status = p.run(enter_screen + to_slot_one + "PRESS UP 2\n" + wait_mode + "WAIT 4\nPRESS START 2\n"
                           "WAIT_RAM8 FFF600 0C\nWAIT 5\nDUMP_RAM first.bin\nWAIT 2\nEXIT 0\n",
                       err);
    ASSERT_EQ(status, 0) << err;
    ASSERT_NE(err.find("[input_script] exiting per script directive (code=0)"), std::string::npos)
        << "the script did not reach its end\n" << err;
    EXPECT_NE(err.find("[SRAM] no save file yet (" + p.dir + "slots.srm)"), std::string::npos) << err;
    EXPECT_NE(err.find("[SRAM] flushed 16384 bytes to " + p.dir + "slots.srm"), std::string::npos) << err;

    // The game started as a new game of player mode 1 with slot 1 as its own.
    std::vector<uint8_t> ram = fe_read_file(p.dir + "first.bin");
    ASSERT_EQ(ram.size(), 65536u);
    auto ram16 = [&](uint32_t a) { return (uint16_t)(ram[a & 0xFFFF] << 8 | ram[(a + 1) & 0xFFFF]); };
    auto ram32 = [&](uint32_t a) { return (uint32_t)ram16(a) << 16 | ram16(a + 2); };
    EXPECT_EQ(ram[GAME_MODE & 0xFFFF], 0x0C);
    EXPECT_EQ(ram16(REQUESTED_PLAYER_MODE), 1);
    EXPECT_EQ(ram[LIVES & 0xFFFF], 3);
    EXPECT_EQ(ram32(SAVE_SLOT_PTR), ssb::record(SLOT) | 0xFF000000u);

    // Both copies of the slot block: slot 1 a used slot of player mode 1 at zone 0 with
    // 3 lives, the other slots empty as the defaults left them, the signature and a check
    // word that verifies.
    std::vector<uint8_t> srm = fe_read_file(p.dir + "slots.srm");
    ASSERT_EQ(srm.size(), 16384u);
    const ssb::Record started = {0x00, 0, 0x10, 0, 0, 0, 0, 0, 3, 0};
    for (uint32_t copy : {ssb::SLOT_COPY1, ssb::SLOT_COPY2}) {
        SCOPED_TRACE(testing::Message() << std::hex << "copy at " << copy);
        std::vector<uint8_t> block = stored_block(srm, copy);
        for (uint32_t n = 0; n < 8; n++) EXPECT_EQ(record_of(block, n), n == SLOT ? started : ssb::EMPTY_RECORD) << n;
        EXPECT_EQ(block[80] << 8 | block[81], 0x4244);
        EXPECT_EQ(block[82] << 8 | block[83], check_word(block));
        for (uint32_t j = 0; j < 2 * BLOCK_WORDS; j++)
            EXPECT_EQ(block[j], ram[(SAVE_BLOCK_B + j) & 0xFFFF]) << "block byte " << j << " differs from work RAM";
    }

    // Second run: the file is loaded, the boot load takes the record, and start on slot 1
    // continues that game (player mode 1 from the record, zone index 0).
    status = p.run(enter_screen + "DUMP_RAM loaded.bin\n" + to_slot_one +
                       "PRESS START 2\nWAIT_RAM8 FFF600 0C\nWAIT 5\nDUMP_RAM second.bin\nWAIT 2\nEXIT 0\n",
                   err);
    ASSERT_EQ(status, 0) << err;
    ASSERT_NE(err.find("[input_script] exiting per script directive (code=0)"), std::string::npos)
        << "the script did not reach its end\n" << err;
    EXPECT_NE(err.find("[SRAM] loaded 16384/16384 bytes from " + p.dir + "slots.srm"), std::string::npos) << err;
    ram = fe_read_file(p.dir + "loaded.bin");
    ASSERT_EQ(ram.size(), 65536u);
    ssb::Record in_ram{};
    for (uint32_t i = 0; i < 10; i++) in_ram[i] = ram[(ssb::record(SLOT) + i) & 0xFFFF];
    EXPECT_EQ(in_ram, started);
    EXPECT_EQ(ram16(slot_mode), 1) << "the slot object read the player mode from the loaded record";
    ram = fe_read_file(p.dir + "second.bin");
    ASSERT_EQ(ram.size(), 65536u);
    EXPECT_EQ(ram[GAME_MODE & 0xFFFF], 0x0C);
    EXPECT_EQ(ram16(ZONE_ACT), ssb::table_zone_act(0));
    EXPECT_EQ(ram16(REQUESTED_PLAYER_MODE), 1);
    EXPECT_EQ(ram[LIVES & 0xFFFF], 3);
    EXPECT_EQ(ram[CONTINUES & 0xFFFF], 0);
    // The continue wrote the unchanged record back: the file still holds it, verified.
    std::vector<uint8_t> again = fe_read_file(p.dir + "slots.srm");
    ASSERT_EQ(again.size(), 16384u);
    for (uint32_t copy : {ssb::SLOT_COPY1, ssb::SLOT_COPY2}) {
        std::vector<uint8_t> block = stored_block(again, copy);
        EXPECT_EQ(record_of(block, SLOT), started);
        EXPECT_EQ(block[82] << 8 | block[83], check_word(block));
    }
}

}  // namespace
