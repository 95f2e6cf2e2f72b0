// Frame history ring, machine snapshots, the game's frame record and the JSON emitters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/voskodemu.h"
#include "runtime/cpu.h"
#include "tests/tools/tools_fixture.h"
#include "tools/frame_history.h"
#include "tools/json_builder.h"

namespace {


std::string text_of(const json_builder& jb) { return std::string(jb.data, jb.len); }

TEST(FrameHistory, RingKeepsTheLast600Frames) {
    // Frames 0 to 699, one per slot; the last 600 stay available.
    for (uint32_t f = 0; f < 700; f++) {
        g_cpu.D[0] = f;
        cmd_server_record_frame(f);
    }
    EXPECT_EQ(frame_history_next_frame(), 700u);
    EXPECT_EQ(frame_history_last_frame(), 699u);
    struct Case {
        uint32_t frame;
        bool available;
    };
    const Case cases[] = {{0, false}, {99, false}, {100, true}, {699, true}, {700, false}, {0xFFFFFFFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(frame_available(c.frame) != 0, c.available);
        const frame_history_record* rec = frame_history_get(c.frame);
        EXPECT_EQ(rec != nullptr, c.available);
        if (rec) {
            EXPECT_EQ(rec->frame, c.frame);
            EXPECT_EQ(rec->m68k.D[0], c.frame);
            EXPECT_EQ(rec->verify_pass, -1);
        }
    }
    // A batch after frame 699 records 700 to 704; the next displayed frame is 705.
    for (uint32_t f = 700; f <= 705; f++) cmd_server_record_frame(f);
    EXPECT_TRUE(frame_available(705));
    EXPECT_FALSE(frame_available(105));
    EXPECT_TRUE(frame_available(106));
}

TEST(FrameHistory, RegisterSnapshotSplitsTheStatusRegister) {
    struct Case {
        uint16_t sr;
        uint8_t c, v, z, n, x, s, imask;
    };
    const Case cases[] = {
        {0x2700, 0, 0, 0, 0, 0, 1, 7},
        {0x001F, 1, 1, 1, 1, 1, 0, 0},
        {0x2304, 0, 0, 1, 0, 0, 1, 3},
        {0x0511, 1, 0, 0, 0, 1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sr);
        memset(&g_cpu, 0, sizeof g_cpu);
        g_cpu.SR = c.sr;
        g_cpu.PC = 0x123456;
        g_cpu.USP = 0xFF8000;
        g_cpu.A[7] = 0xFFFE00;
        m68k_snap s;
        m68k_snapshot(&s);
        EXPECT_EQ(s.SR, c.sr);
        EXPECT_EQ(s.C, c.c);
        EXPECT_EQ(s.V, c.v);
        EXPECT_EQ(s.Z, c.z);
        EXPECT_EQ(s.N, c.n);
        EXPECT_EQ(s.X, c.x);
        EXPECT_EQ(s.S, c.s);
        EXPECT_EQ(s.imask, c.imask);
        EXPECT_EQ(s.PC, 0x123456u);
        EXPECT_EQ(s.USP, 0xFF8000u);
        EXPECT_EQ(s.A[7], 0xFFFE00u);
    }
}

TEST(FrameHistory, DeviceSnapshotsCopyTheCoreState) {
    memset(&g_voskodemu, 0, sizeof g_voskodemu);
    VDP_State& v = g_voskodemu.vdp.state;
    v.plane_a = 0xC000;
    v.plane_b = 0xE000;
    v.window = 0xA000;
    v.sprite_table = 0xF800;
    v.hscroll = 0xFC00;
    v.access_addr = 0x1FFFE;
    v.access_code = 0x21;
    v.increment = 2;
    v.h40 = 1;
    v.dma_src_high = 0x7F;
    v.dma_src_low = 0x8001;
    v.dma_len = 0x140;
    v.vram[0] = 0xAB;
    v.vram[0xFFFF] = 0xCD;
    v.cram[63] = 0x0EEE;
    v.vsram[1] = 0x123;
    g_voskodemu.z80.a = 0x11;
    g_voskodemu.z80.alt_l = 0x22;
    g_voskodemu.z80.ixh = 0x33;
    g_voskodemu.z80.sp = 0x1FF0;
    g_voskodemu.z80.pc = 0x0123;
    g_voskodemu.z80.interrupt_line = 1;
    g_voskodemu.z80_ram[0x1FFF] = 0x5A;
    g_voskodemu.z80_bus_requested = 1;
    g_voskodemu.z80_bank = 0x1FF;
    ram_put(0x0000, {0x12, 0x34});
    ram_put(0xFFFF, {0x77});

    vdp_snap vs;
    vdp_snapshot(&vs, &g_voskodemu);
    EXPECT_EQ(vs.plane_a, 0xC000u);
    EXPECT_EQ(vs.window, 0xA000u);
    EXPECT_EQ(vs.access_addr, 0x1FFFEu);
    EXPECT_EQ(vs.access_code, 0x21);
    EXPECT_EQ(vs.h40, 1);
    EXPECT_EQ(vs.dma_src, 0x7F8001u);
    EXPECT_EQ(vs.dma_len, 0x140);
    EXPECT_EQ(vs.vram[0], 0xAB);
    EXPECT_EQ(vs.vram[0xFFFF], 0xCD);
    EXPECT_EQ(vs.cram[63], 0x0EEE);
    EXPECT_EQ(vs.vsram[1], 0x123);

    z80_snap zs;
    z80_snapshot(&zs, &g_voskodemu);
    EXPECT_EQ(zs.A, 0x11);
    EXPECT_EQ(zs.Lp, 0x22);
    EXPECT_EQ(zs.IXH, 0x33);
    EXPECT_EQ(zs.SP, 0x1FF0);
    EXPECT_EQ(zs.PC, 0x0123);
    EXPECT_EQ(zs.irq_pending, 1);
    EXPECT_EQ(zs.ram[0x1FFF], 0x5A);
    EXPECT_EQ(zs.bus_requested, 1);
    EXPECT_EQ(zs.bank, 0x1FF);

    std::vector<uint8_t> wram(0x10000);
    wram_snapshot(wram.data(), &g_voskodemu);
    EXPECT_EQ(wram[0], 0x12);
    EXPECT_EQ(wram[1], 0x34);
    EXPECT_EQ(wram[0xFFFF], 0x77);

    fm_snap fs;
    fm_snapshot(&fs, &g_voskodemu);
    EXPECT_EQ(fs.len, 1024);
    psg_snap ps;
    psg_snapshot(&ps, &g_voskodemu);
    EXPECT_EQ(ps.len, 30);
    // The PSG bytes are the record's own bytes after its first four.
    g_voskodemu.psg.tones[0].countdown = 0x3FF;
    psg_snapshot(&ps, &g_voskodemu);
    EXPECT_EQ(memcmp(ps.raw, reinterpret_cast<const uint8_t*>(&g_voskodemu.psg) + 4, 30), 0);
    EXPECT_EQ(ps.raw[30], 0);
}

TEST(FrameHistory, GameRecordHoldsTheLeadCharacterAndGameFields) {
    memset(g_voskodemu.work_ram, 0, sizeof g_voskodemu.work_ram);
    ram_put(0xF600, {0x0C});              // game_mode
    ram_put(0xF604, {0x80, 0x00});        // joy_held, joy_press
    ram_put(0xF62A, {0x14});              // vint_routine
    ram_put(0xEE78, {0x12, 0x34});        // camera_x
    ram_put(0xB010, {0x01, 0x60});        // x
    ram_put(0xB014, {0x02, 0x2C});        // y
    ram_put(0xB018, {0xFE, 0x00});        // xvel -512
    ram_put(0xB01A, {0x00, 0x40});        // yvel
    ram_put(0xB01C, {0xFF, 0xFF});        // ground_vel -1
    ram_put(0xB005, {0x02});              // routine
    ram_put(0xB02A, {0x21});              // status
    ram_put(0xB026, {0xE0});              // angle
    ram_put(0xB038, {0x01});              // char_id
    ram_put(0xFE0C, {0x00, 0x01, 0x02, 0x03});  // internal_frame
    uint8_t area[256];
    memset(area, 0xEE, sizeof area);
    tsl_fill_frame_record(area);
    const uint8_t want[32] = {0x02, 0x00, 0x00, 0x00, 0x0C, 0x14, 0x80, 0x00, 0x34, 0x12, 0x60, 0x01, 0x2C, 0x02, 0x00, 0xFE,
                              0x40, 0x00, 0xFF, 0xFF, 0x02, 0x21, 0xE0, 0x01, 0x00, 0x00, 0x00, 0x00, 0x03, 0x02, 0x01, 0x00};
    EXPECT_EQ(memcmp(area, want, 32), 0);
    int16_t xvel;
    memcpy(&xvel, area + 14, 2);
    EXPECT_EQ(xvel, -512);

    // In a recorded frame the rest of the game area is 0 and the RAM copy matches.
    cmd_server_record_frame(900);
    const frame_history_record* rec = frame_history_get(900);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(memcmp(rec->game_area, want, 32), 0);
    for (int i = 32; i < 256; i++) EXPECT_EQ(rec->game_area[i], 0) << i;
    EXPECT_EQ(rec->wram[0xF600], 0x0C);
    EXPECT_EQ(rec->wram[0xFE0F], 0x03);
}

TEST(JsonBuilder, GrowsByDoublingAndWritesHexDirectly) {
    json_builder jb;
    ASSERT_EQ(jb_init(&jb, 4096), 1);
    std::string filler(4090, 'a');
    EXPECT_EQ(jb_printf(&jb, "%s", filler.c_str()), 4090);
    EXPECT_EQ(jb.cap, 4096u);
    EXPECT_EQ(jb_printf(&jb, "%s", "0123456789"), 10);
    EXPECT_EQ(jb.cap, 8192u);
    EXPECT_EQ(jb.len, 4100u);
    EXPECT_EQ(jb.data[jb.len], '\0');
    const uint8_t bytes[] = {0xAB, 0x00, 0x0F, 0xF0};
    jb_hex(&jb, bytes, sizeof bytes);
    EXPECT_EQ(text_of(jb).substr(4100), "\"ab000ff0\"");
    EXPECT_EQ(jb.data[jb.len], '\0');
    // One hex string of 64 KB grows the buffer once, to the size it needs.
    std::vector<uint8_t> big(65536, 0xAB);
    size_t before = jb.cap;
    jb_hex(&jb, big.data(), big.size());
    EXPECT_GE(jb.cap, jb.len + 1);
    EXPECT_LE(jb.cap, 2 * (before + 2 * big.size() + 5));
    EXPECT_FALSE(jb.failed);
    jb_free(&jb);
}

TEST(JsonBuilder, VdpIncludeListSelectsWholeItemsInAFixedOrder) {
    vdp_snap v;
    memset(&v, 0, sizeof v);
    v.plane_a = 0xC000;
    v.dma_src = 0x7F8001;
    v.vram[0] = 0xAB;
    v.cram[0] = 0x0EEE;
    v.cram[63] = 2;
    v.vsram[0] = 7;
    const std::string fields =
        "\"vdp\":{\"plane_a\":49152,\"plane_b\":0,\"window\":0,\"sprite_table\":0,\"hscroll\":0,\"access_addr\":0,"
        "\"access_code\":0,\"increment\":0,\"display\":0,\"vint\":0,\"hint\":0,\"h40\":0,\"v30\":0,\"shadow_hl\":0,"
        "\"bg_color\":0,\"hint_int\":0,\"plane_w_shift\":0,\"plane_h_mask\":0,\"hscroll_mask\":0,\"vscroll_mode\":0,"
        "\"in_vblank\":0,\"dma\":0,\"dma_mode\":0,\"dma_len\":0,\"dma_src\":8355841";
    std::string cram = ",\"cram\":[3822";
    for (int i = 1; i < 63; i++) cram += ",0";
    cram += ",2]";
    std::string vsram = ",\"vsram\":[7";
    for (int i = 1; i < 64; i++) vsram += ",0";
    vsram += "]";
    std::string vram = ",\"vram\":\"ab" + std::string(131070, '0') + "\"";
    struct Case {
        const char* include;
        std::string tail;
    };
    const Case cases[] = {
        {nullptr, "}"},
        {"", "}"},
        {"vram,cram", vram + cram + "}"},
        {"cram,vram", vram + cram + "}"},
        {"vramx,vra,xcram", "}"},
        {"vsram,cram,vsram", cram + vsram + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.include ? c.include : "(null)");
        json_builder jb;
        ASSERT_EQ(jb_init(&jb, 4096), 1);
        json_vdp(&jb, &v, c.include);
        EXPECT_EQ(text_of(jb), fields + c.tail);
        jb_free(&jb);
    }
}

TEST(JsonBuilder, ChipMembersHaveTheirExactForms) {
    z80_snap z;
    memset(&z, 0, sizeof z);
    z.A = 1;
    z.PC = 0x1234;
    z.bank = 0x1FF;
    z.ram[0] = 0xAB;
    fm_snap f;
    memset(&f, 0, sizeof f);
    f.len = 1024;
    f.raw[1023] = 0x5C;
    psg_snap p;
    memset(&p, 0, sizeof p);
    p.len = 30;
    p.raw[0] = 0xFF;

    json_builder jb;
    ASSERT_EQ(jb_init(&jb, 4096), 1);
    json_z80(&jb, &z, false);
    EXPECT_EQ(text_of(jb),
              "\"z80\":{\"A\":1,\"F\":0,\"B\":0,\"C\":0,\"D\":0,\"E\":0,\"H\":0,\"L\":0,\"Ap\":0,\"Fp\":0,\"Bp\":0,"
              "\"Cp\":0,\"Dp\":0,\"Ep\":0,\"Hp\":0,\"Lp\":0,\"IXH\":0,\"IXL\":0,\"IYH\":0,\"IYL\":0,\"I\":0,\"R\":0,"
              "\"SP\":0,\"PC\":4660,\"iff\":0,\"irq_pending\":0,\"bus_requested\":0,\"reset_held\":0,\"bank\":511}");
    jb.len = 0;
    json_z80(&jb, &z, true);
    std::string with_ram = text_of(jb);
    EXPECT_NE(with_ram.find(",\"bank\":511,\"ram\":\"ab" + std::string(16382, '0') + "\"}"), std::string::npos);
    jb.len = 0;
    json_fm(&jb, &f);
    EXPECT_EQ(text_of(jb), "\"fm\":{\"len\":1024,\"raw\":\"" + std::string(2046, '0') + "5c\"}");
    jb.len = 0;
    json_psg(&jb, &p);
    EXPECT_EQ(text_of(jb), "\"psg\":{\"len\":30,\"raw\":\"ff" + std::string(58, '0') + "\"}");
    jb_free(&jb);
}

}  // namespace
