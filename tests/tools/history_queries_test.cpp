// Frame-history queries over a real connection, on a ring filled with frames whose
// machine state differs from frame to frame.
#include <string>
#include <vector>

#include "runtime/glue.h"
#include "tests/tools/server_fixture.h"
#include "tools/frame_history.h"

namespace {

// Frame F of the recorded span: lead character at x = 0x100 + F, y = 0x200, xvel -F,
// game mode F & 0xFF, camera 0x40 + F, the byte $FFFE10 = F & 0xFF and the word
// $FFFE10 = (F & 0xFF) << 8 | 0x5A, Z80 RAM byte 0x123 = F & 0xFF, A7 = 0xFFFE00 - 4F.
void set_frame_state(uint32_t f) {
    server_test_ram_put(0xB010, {static_cast<uint8_t>((0x100 + f) >> 8), static_cast<uint8_t>(0x100 + f)});
    server_test_ram_put(0xB014, {0x02, 0x00});
    uint16_t xvel = static_cast<uint16_t>(-static_cast<int32_t>(f));
    server_test_ram_put(0xB018, {static_cast<uint8_t>(xvel >> 8), static_cast<uint8_t>(xvel)});
    server_test_ram_put(0xB01A, {0x00, 0x10});
    server_test_ram_put(0xB01C, {0xFF, 0xFE});
    server_test_ram_put(0xB005, {4});
    server_test_ram_put(0xB02A, {0x21});
    server_test_ram_put(0xB026, {0x80});
    server_test_ram_put(0xB038, {1});
    server_test_ram_put(0xF600, {static_cast<uint8_t>(f)});
    server_test_ram_put(0xF62A, {0x14});
    server_test_ram_put(0xF604, {0x80, 0x40});
    server_test_ram_put(0xEE78, {static_cast<uint8_t>((0x40 + f) >> 8), static_cast<uint8_t>(0x40 + f)});
    server_test_ram_put(0xFE0C, {0, 0, static_cast<uint8_t>(f >> 8), static_cast<uint8_t>(f)});
    server_test_ram_put(0xFE10, {static_cast<uint8_t>(f), 0x5A, 0x01, 0x02});
    g_voskodemu.z80_ram[0x123] = static_cast<uint8_t>(f);
    g_cpu.A[7] = 0xFFFE00 - 4 * f;
    g_cpu.SR = 0x2704;
}

class HistoryQueries : public ServerTest {
protected:
    // Records frames 0 to 699: the ring then holds 100 to 699.
    void SetUp() override {
        ServerTest::SetUp();
        for (uint32_t f = 0; f < 700; f++) {
            set_frame_state(f);
            cmd_server_record_frame(f);
        }
    }
};

TEST_F(HistoryQueries, FrameInfoNamesTheHeldSpan) {
    EXPECT_EQ(ask("{\"id\":1,\"cmd\":\"frame_info\"}"),
              "{\"id\":1,\"ok\":true,\"current_frame\":700,\"oldest_frame\":100,\"capacity\":600}");
}

TEST_F(HistoryQueries, SpanQueriesListAvailableAndMissingFrames) {
    EXPECT_EQ(ask("{\"id\":2,\"cmd\":\"pellix_history\",\"start\":99,\"end\":100}"),
              "{\"id\":2,\"ok\":true,\"frames\":[{\"frame\":99,\"available\":false},"
              "{\"frame\":100,\"x\":356,\"y\":512,\"xvel\":-100,\"yvel\":16,\"inertia\":-2,\"routine\":4,\"status\":33,"
              "\"angle\":128,\"game_mode\":100,\"joy_held\":128,\"joy_press\":64}]}");
    EXPECT_EQ(ask("{\"id\":3,\"cmd\":\"frame_range\",\"start\":699,\"end\":700}"),
              "{\"id\":3,\"ok\":true,\"frames\":[{\"frame\":699,\"game_mode\":187,\"yvel\":16,\"routine\":4,"
              "\"joy\":128,\"scroll_x\":763},{\"frame\":700,\"available\":false}]}");
    std::string one = ask("{\"id\":4,\"cmd\":\"pellix_history\",\"start\":5,\"end\":5}");
    EXPECT_EQ(one, "{\"id\":4,\"ok\":true,\"frames\":[{\"frame\":5,\"available\":false}]}");
    std::string wide = ask("{\"id\":5,\"cmd\":\"pellix_history\",\"start\":100,\"end\":699}");
    EXPECT_EQ(wide.rfind("{\"id\":5,\"ok\":true,\"frames\":[{\"frame\":100,", 0), 0u);
    EXPECT_NE(wide.find("{\"frame\":699,\"x\":955,"), std::string::npos);
    EXPECT_EQ(wide.find("available"), std::string::npos);

    struct Case {
        const char* cmd;
        const char* fields;
        const char* error;
    };
    const Case errors[] = {
        {"pellix_history", "\"start\":0,\"end\":600", "max 600 frames per request"},
        {"frame_range", "\"start\":3", "invalid start/end"},
        {"frame_range", "\"start\":\"3\",\"end\":4", "invalid start/end"},
        {"pellix_history", "\"start\":4,\"end\":3", "invalid start/end"},
        {"frame_range", "\"start\":-2,\"end\":3", "invalid start/end"},
    };
    for (const Case& c : errors)
        EXPECT_EQ(ask(std::string("{\"id\":6,\"cmd\":\"") + c.cmd + "\"," + c.fields + "}"), server_test_err(6, c.error))
            << c.cmd << " " << c.fields;
}

TEST_F(HistoryQueries, GetFrameIncludesWhatItsListNames) {
    struct Case {
        const char* include;
        bool z80_ram, vram, cram, wram;
    };
    const Case cases[] = {
        {nullptr, false, false, false, false},
        {"wram,vram", false, true, false, true},
        {"wramx,allx", false, false, false, false},
        {"z80_ram,cram", true, false, true, false},
        {"all", true, true, true, true},
    };
    for (const Case& c : cases) {
        std::string req = "{\"id\":7,\"cmd\":\"get_frame\",\"frame\":650";
        if (c.include) req += std::string(",\"include\":\"") + c.include + "\"";
        std::string r = ask(req + "}");
        const char* what = c.include ? c.include : "(none)";
        EXPECT_EQ(r.rfind("{\"id\":7,\"ok\":true,\"frame\":650,\"verify_pass\":-1,\"m68k\":{\"D\":[", 0), 0u) << what;
        EXPECT_EQ(r.find("\"ram\":\"") != std::string::npos, c.z80_ram) << what;
        EXPECT_EQ(r.find("\"vram\":\"") != std::string::npos, c.vram) << what;
        EXPECT_EQ(r.find("\"cram\":[") != std::string::npos, c.cram) << what;
        EXPECT_EQ(r.find(",\"wram\":\"") != std::string::npos, c.wram) << what;
        EXPECT_EQ(r.back(), '}') << what;
        // The game data of the frame, and the stack pointer and flags it had.
        EXPECT_NE(r.find("\"game_data\":{\"pellix\":{\"version\":2,\"game_mode\":138,\"vblank_flag\":20,"
                         "\"joy_held\":128,\"joy_press\":64,\"scroll_x\":714,\"x\":906,\"y\":512,\"xvel\":-650,"
                         "\"yvel\":16,\"inertia\":-2,\"routine\":4,\"status\":33,\"angle\":128,\"obj_id\":1,"
                         "\"internal_frame\":650},\"raw\":\"02000000"),
                  std::string::npos)
            << what;
        EXPECT_NE(r.find("\"USP\":0,\"PC\":0,\"SR\":9988,\"flags\":{\"C\":0,\"V\":0,\"Z\":1,\"N\":0,\"X\":0,\"S\":1,"
                         "\"imask\":7}},\"z80\":{"),
                  std::string::npos)
            << what;
        EXPECT_NE(r.find(std::to_string(0xFFFE00 - 4 * 650) + "],\"USP\""), std::string::npos) << what;
    }
    // Work RAM in the reply is the frame's own: $FFFE10 holds 650 & 0xFF = 0x8A.
    std::string all = ask("{\"id\":8,\"cmd\":\"get_frame\",\"frame\":650,\"include\":\"wram\"}");
    size_t w = all.find(",\"wram\":\"");
    ASSERT_NE(w, std::string::npos);
    EXPECT_EQ(all.substr(w + 9 + 2 * 0xFE10, 8), "8a5a0102");
    EXPECT_EQ(all.size() - w, std::string(",\"wram\":\"\"}").size() + 2 * 0x10000);

    struct Err {
        const char* fields;
        const char* error;
    };
    const Err errors[] = {
        {"", "missing or invalid frame"},
        {",\"frame\":\"650\"", "missing or invalid frame"},
        {",\"frame\":-1", "missing or invalid frame"},
        {",\"frame\":99", "frame not in ring buffer"},
        {",\"frame\":700", "frame not in ring buffer"},
    };
    for (const Err& e : errors)
        EXPECT_EQ(ask(std::string("{\"id\":9,\"cmd\":\"get_frame\"") + e.fields + "}"), server_test_err(9, e.error))
            << e.fields;
}

TEST_F(HistoryQueries, TimeseriesReadsOneFieldPerFrame) {
    struct Case {
        const char* field;
        std::string values;  // frames 99 (not held), 100 and 101
    };
    const Case cases[] = {
        {"pellix.x", "null,356,357"},
        {"pellix.xvel", "null,-100,-101"},
        {"game_mode", "null,100,101"},
        {"internal_frame", "null,100,101"},
        {"scroll_x", "null,164,165"},
        {"m68k.A7", "null," + std::to_string(0xFFFE00 - 400) + "," + std::to_string(0xFFFE00 - 404)},
        {"m68k.SR", "null,9988,9988"},
        {"verify_pass", "null,-1,-1"},
        {"wram[FE10]", "null,100,101"},
        {"wram[FE10", "null,100,101"},              // the closing bracket is not needed
        {"wram[1FE10]", "null,100,101"},            // the index wraps into work RAM
        {"wram16[FE10]", "null,25690,25946"},       // 0x645A, 0x655A
        {"wram16[FE11]", "null,25690,25946"},       // an odd index reads the word below
        {"wram32[FE12]", "null,1683620098,1700397314"},  // 0x645A0102 from $FFFE10
        {"z80ram[2123]", "null,100,101"},           // the index wraps into the 8 KB
        {"fm[400]", "null,0,0"},                    // beyond the raw bytes: 0, not null
        {"pellix.X", "null,null,null"},
        {"nothing", "null,null,null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ask(std::string("{\"id\":10,\"cmd\":\"frame_timeseries\",\"from\":99,\"to\":101,\"field\":\"") +
                      c.field + "\"}"),
                  std::string("{\"id\":10,\"ok\":true,\"field\":\"") + c.field + "\",\"values\":[" + c.values + "]}")
            << c.field;
    }
    // The FM raw bytes are indexed in hexadecimal.
    const frame_history_record* r = frame_history_get(100);
    ASSERT_NE(r, nullptr);
    std::string fm = ask("{\"id\":11,\"cmd\":\"frame_timeseries\",\"from\":100,\"to\":100,\"field\":\"fm[10]\"}");
    EXPECT_EQ(fm, "{\"id\":11,\"ok\":true,\"field\":\"fm[10]\",\"values\":[" + std::to_string(r->fm.raw[16]) + "]}");
    // The name is echoed as it stands in the request; one cut at an escaped quote is
    // escaped, so that the reply stays one JSON object.
    struct Echo {
        const char* field;   // as written in the request
        const char* echoed;  // as written in the reply
    };
    const Echo echoes[] = {{"a\\\\", "a\\\\"}, {"b\\\"c", "b\\\\"}};
    for (const Echo& e : echoes) {
        std::string reply = ask(std::string("{\"id\":12,\"cmd\":\"frame_timeseries\",\"from\":100,\"to\":100,"
                                            "\"field\":\"") + e.field + "\"}");
        EXPECT_EQ(reply, std::string("{\"id\":12,\"ok\":true,\"field\":\"") + e.echoed + "\",\"values\":[null]}");
        EXPECT_TRUE(json_line_is_object(reply.c_str())) << reply;
    }

    struct Err {
        const char* fields;
        const char* error;
    };
    const Err errors[] = {
        {"\"from\":1,\"to\":2", "missing field"},
        {"\"from\":1,\"to\":2,\"field\":7", "missing field"},
        {"\"to\":2,\"field\":\"game_mode\"", "invalid from/to"},
        {"\"from\":3,\"to\":2,\"field\":\"game_mode\"", "invalid from/to"},
        {"\"from\":0,\"to\":600,\"field\":\"game_mode\"", "range exceeds ring"},
    };
    for (const Err& e : errors)
        EXPECT_EQ(ask(std::string("{\"id\":13,\"cmd\":\"frame_timeseries\",") + e.fields + "}"),
                  server_test_err(13, e.error))
            << e.fields;
}

TEST_F(HistoryQueries, VblankInfoReadsTheLiveRuntime) {
    g_cycle_accumulator = 12345;
    g_vblank_threshold = 109312;
    g_cpu.SR = 0x2500;
    g_frame_count = 77;
    EXPECT_EQ(ask("{\"id\":14,\"cmd\":\"vblank_info\"}"),
              "{\"id\":14,\"ok\":true,\"cycle_accum\":12345,\"threshold\":109312,\"imask\":5,\"frame_count\":77}");
}

}  // namespace
