// VDP renderer: golden-pixel scenes built from small synthetic VRAM contents.
#include "tests/core/vdp/vdp_fixture.h"

#include <functional>

namespace vdptest {
namespace {

constexpr uint32_t PLANE_A = 0xC000, PLANE_B = 0xE000, WINDOW = 0xB000, SPRITES = 0xD800, HSCROLL = 0xFC00;
constexpr unsigned int BG = 3;  // backdrop colour index

// Name-table word.
constexpr uint16_t name(unsigned int tile, unsigned int palette = 0, bool priority = false, bool hflip = false,
                        bool vflip = false) {
    return static_cast<uint16_t>((priority ? 0x8000 : 0) | (palette << 13) | (vflip ? 0x1000 : 0) |
                                 (hflip ? 0x0800 : 0) | tile);
}

class Render : public VdpTest {
public:
    void SetUp() override {
        VdpTest::SetUp();
        reg(1, 0x44);   // display on, mode 5
        reg(12, 0x81);  // H40
        reg(2, PLANE_A >> 10);
        reg(3, WINDOW >> 10);
        reg(4, PLANE_B >> 13);
        reg(5, SPRITES >> 9);
        reg(13, HSCROLL >> 10);
        reg(16, 0x01);  // 64 x 32 cells
        reg(7, BG);
    }

    // Eight rows of eight pixels, one hex digit per pixel, left pixel first.
    void tile(unsigned int index, const std::vector<uint32_t>& rows) {
        std::vector<uint16_t> words;
        for (uint32_t r : rows) {
            words.push_back(static_cast<uint16_t>(r >> 16));
            words.push_back(static_cast<uint16_t>(r & 0xFFFF));
        }
        write_vram_words(index * static_cast<uint32_t>(rows.size()) * 4, words);
    }
    void solid_tile(unsigned int index, unsigned int colour) {
        tile(index, std::vector<uint32_t>(8, colour * 0x11111111u));
    }
    void fill_plane(uint32_t table, unsigned int width, unsigned int height,
                    const std::function<uint16_t(unsigned int col, unsigned int row)>& entry) {
        std::vector<uint16_t> words;
        for (unsigned int row = 0; row < height; ++row)
            for (unsigned int col = 0; col < width; ++col)
                words.push_back(entry(col, row));
        write_vram_words(table, words);
    }
    void set_name(uint32_t table, unsigned int width, unsigned int col, unsigned int row, uint16_t entry) {
        write_vram(table + (row * width + col) * 2, {entry});
    }
    // Raw attribute-table entry: Y and X in sprite coordinates (128 = top/left edge).
    void sprite_raw(unsigned int index, unsigned int y, unsigned int w, unsigned int h, unsigned int link,
                    uint16_t attr, unsigned int x) {
        write_vram(SPRITES + index * 8, {static_cast<uint16_t>(y),
                                         static_cast<uint16_t>(((w - 1) << 10) | ((h - 1) << 8) | link), attr,
                                         static_cast<uint16_t>(x)});
    }
    void sprite(unsigned int index, int line, int x, unsigned int w, unsigned int h, unsigned int link, uint16_t attr) {
        sprite_raw(index, static_cast<unsigned int>(128 + line), w, h, link, attr, static_cast<unsigned int>(128 + x));
    }
    void hscroll_entry(unsigned int index, uint16_t plane_a, uint16_t plane_b) {
        write_vram(HSCROLL + index * 4, {plane_a, plane_b});
    }
    void render(unsigned int line) {
        VDP_BeginScanline(vdp);
        VDP_EndScanline(vdp, line, record_span, rec);
    }
    uint8_t px(unsigned int line, unsigned int x) const { return rec->picture[line][x]; }
};

TEST_F(Render, DisplayOffAndDebugLayersOffShowOnlyTheBackdrop) {
    struct Case { const char* name; std::function<void(Render*)> setup; };
    const Case cases[] = {
        {"display off", [](Render* t) { t->reg(1, 0x04); }},
        {"debug layers off", [](Render*) { VDP_WriteDebugControl(&g_vdp, 0); VDP_WriteDebugData(&g_vdp, 0x40); }},
    };
    for (const Case& c : cases) {
        SetUp();
        solid_tile(1, 5);
        fill_plane(PLANE_A, 64, 32, [](unsigned int, unsigned int) { return name(1, 0, true); });
        fill_plane(PLANE_B, 64, 32, [](unsigned int, unsigned int) { return name(1, 1, true); });
        sprite(0, 0, 0, 4, 4, 0, name(1, 2, true));
        c.setup(this);
        render(3);
        ASSERT_EQ(rec->spans.size(), 1u) << c.name;
        EXPECT_EQ(rec->spans[0].line, 3u);
        EXPECT_EQ(rec->spans[0].left, 0u);
        EXPECT_EQ(rec->spans[0].right, 320u);
        EXPECT_EQ(rec->spans[0].width, 320u);
        EXPECT_EQ(rec->spans[0].height, 224u);
        for (unsigned int x = 0; x < 320; ++x)
            ASSERT_EQ(px(3, x), BG) << c.name << " x=" << x;
    }
}

// Plane B column k shows solid tile 1 + k % 15 in palette line 1.
static unsigned int column_colour(int plane_x) {
    unsigned int cell = static_cast<unsigned int>(plane_x & 511) >> 3;
    return 16 + 1 + cell % 15;
}

TEST_F(Render, HorizontalScrollModes) {
    auto value = [](unsigned int entry) -> uint16_t { return entry == 150 ? 0x3FF : static_cast<uint16_t>((7 * entry + 3) & 0x3FF); };
    struct Case { unsigned int reg11, line, entry; };
    const Case cases[] = {
        {0x00, 0, 0}, {0x00, 100, 0},                  // whole screen
        {0x01, 9, 1}, {0x01, 100, 4},                  // first eight lines repeated
        {0x02, 13, 8}, {0x02, 100, 96},                // per cell
        {0x03, 13, 13}, {0x03, 200, 200}, {0x03, 150, 150},  // per line; 0x3FF scrolls left by one
    };
    for (const Case& c : cases) {
        SetUp();
        for (unsigned int t = 1; t < 16; ++t)
            solid_tile(t, t);
        fill_plane(PLANE_B, 64, 32, [](unsigned int col, unsigned int) { return name(1 + col % 15, 1); });
        for (unsigned int i = 0; i < 224; ++i)
            hscroll_entry(i, 0, value(i));
        reg(11, c.reg11);
        render(c.line);
        int v = value(c.entry);
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(px(c.line, x), column_colour(x - v)) << "reg11=" << c.reg11 << " line=" << c.line << " x=" << x;
    }
}

TEST_F(Render, PlaneAUsesTheFirstScrollWord) {
    for (unsigned int t = 1; t < 16; ++t)
        solid_tile(t, t);
    fill_plane(PLANE_A, 64, 32, [](unsigned int col, unsigned int) { return name(1 + col % 15, 1); });
    hscroll_entry(0, 21, 200);
    render(0);
    for (int x = 0; x < 320; ++x)
        ASSERT_EQ(px(0, x), column_colour(x - 21)) << x;
}

TEST_F(Render, WholeScreenVerticalScrollIsLatchedPerLine) {
    for (unsigned int t = 1; t < 16; ++t)
        solid_tile(t, t);
    fill_plane(PLANE_B, 64, 32, [](unsigned int, unsigned int row) { return name(1 + row % 15, 1); });
    struct Case { uint16_t vscroll; unsigned int line, colour; };
    const Case cases[] = {
        {0, 0, 17}, {20, 0, 19}, {20, 5, 20}, {0x7FF, 1, 17}, {0x7F8, 0, 16 + 1 + 31 % 15},
    };
    for (const Case& c : cases) {
        write_vsram(1, c.vscroll);
        write_vsram(0, 40);  // plane A's value must not matter
        rec->picture[c.line][100] = 0xEE;
        render(c.line);
        EXPECT_EQ(px(c.line, 100), c.colour) << c.vscroll << " line " << c.line;
    }
    // A change after the line began takes effect on the next line.
    write_vsram(1, 0);
    VDP_BeginScanline(vdp);
    write_vsram(1, 8);
    VDP_EndScanline(vdp, 0, record_span, rec);
    EXPECT_EQ(px(0, 10), 17);
    render(0);
    EXPECT_EQ(px(0, 10), 18);
}

TEST_F(Render, PerColumnVerticalScroll) {
    for (unsigned int t = 1; t < 16; ++t)
        solid_tile(t, t);
    fill_plane(PLANE_B, 64, 32, [](unsigned int, unsigned int row) { return name(1 + row % 15, 1); });
    reg(11, 0x04);
    for (unsigned int k = 0; k < 20; ++k)
        write_vsram(2 * k + 1, static_cast<uint16_t>(8 * (k % 7)));
    write_vsram(1, 8 * 5);
    write_vsram(39, 8 * 2);
    write_vsram(0, 8 * 9);  // plane A's column 0: must not reach plane B
    render(0);
    for (unsigned int k = 1; k < 19; ++k)
        for (unsigned int x = 16 * k; x < 16 * k + 16; ++x)
            ASSERT_EQ(px(0, x), 17 + k % 7) << x;
    EXPECT_EQ(px(0, 0), 17 + 5);
    EXPECT_EQ(px(0, 319), 17 + 2);

    // With a fine scroll the leading partial pair uses entries 0/1 (through their mirrors),
    // not the last column's value.
    hscroll_entry(0, 0, 4);
    render(1);
    for (unsigned int x = 0; x < 20; ++x)
        ASSERT_EQ(px(1, x), 17 + 5) << x;
    EXPECT_EQ(px(1, 20), 17 + 1);
}

TEST_F(Render, WindowSplits) {
    struct Span { unsigned int left, right; };
    struct Case {
        unsigned int reg17, reg18, line;
        std::vector<Span> spans;
        std::function<bool(unsigned int x)> window_at;
    };
    const Case cases[] = {
        {0x05, 0x00, 10, {{0, 80}, {80, 320}}, [](unsigned int x) { return x < 80; }},
        {0x85, 0x00, 10, {{80, 320}, {0, 80}}, [](unsigned int x) { return x >= 80; }},
        {0x00, 0x02, 5, {{0, 320}}, [](unsigned int) { return true; }},
        {0x00, 0x02, 20, {{0, 320}}, [](unsigned int) { return false; }},
        {0x00, 0x82, 5, {{0, 320}}, [](unsigned int) { return false; }},
        {0x00, 0x82, 20, {{0, 320}}, [](unsigned int) { return true; }},
        {0x80, 0x00, 10, {{0, 320}}, [](unsigned int) { return true; }},
        {0x1F, 0x00, 10, {{0, 320}, {320, 320}}, [](unsigned int) { return true; }},  // boundary past the line
        {0x05, 0x02, 5, {{0, 320}}, [](unsigned int) { return true; }},                // band wins over the split
    };
    for (const Case& c : cases) {
        SetUp();
        solid_tile(1, 5);
        solid_tile(2, 9);
        fill_plane(PLANE_A, 64, 32, [](unsigned int, unsigned int) { return name(1, 0); });
        fill_plane(WINDOW, 64, 32, [](unsigned int, unsigned int) { return name(2, 2); });
        reg(17, c.reg17);
        reg(18, c.reg18);
        render(c.line);
        ASSERT_EQ(rec->spans.size(), c.spans.size()) << std::hex << c.reg17 << " " << c.reg18;
        for (size_t i = 0; i < c.spans.size(); ++i) {
            EXPECT_EQ(rec->spans[i].left, c.spans[i].left) << std::hex << c.reg17 << " " << c.reg18;
            EXPECT_EQ(rec->spans[i].right, c.spans[i].right) << std::hex << c.reg17 << " " << c.reg18;
        }
        for (unsigned int x = 0; x < 320; ++x)
            ASSERT_EQ(px(c.line, x), c.window_at(x) ? 32 + 9 : 5)
                << std::hex << c.reg17 << " " << c.reg18 << std::dec << " x=" << x;
    }
}

TEST_F(Render, WindowRowsAndColumns) {
    // H40 window rows are 64 cells; H32 rows are 32 cells. Cell (col, row) shows palette row % 4, tile 1 + col % 15.
    for (unsigned int t = 1; t < 16; ++t)
        solid_tile(t, t);
    for (int h40 = 0; h40 < 2; ++h40) {
        unsigned int cells = h40 ? 64 : 32;
        reg(12, h40 ? 0x81 : 0x00);
        fill_plane(WINDOW, cells, 32, [](unsigned int col, unsigned int row) { return name(1 + col % 15, row % 4); });
        reg(17, 0x80);  // window over the whole line
        render(19);     // cell row 2
        unsigned int width = h40 ? 320 : 256;
        for (unsigned int x = 0; x < width; ++x)
            ASSERT_EQ(px(19, x), 32 + 1 + (x / 8) % 15) << "h40=" << h40 << " x=" << x;
    }
}

TEST_F(Render, FineScrollNextToLeftWindowRepeatsTheFirstPair) {
    // Plane A cells: pixel column c has colour c + 1, palette line = cell column % 4.
    tile(1, std::vector<uint32_t>(8, 0x12345678));
    solid_tile(2, 9);
    fill_plane(PLANE_A, 64, 32, [](unsigned int col, unsigned int) { return name(1, col % 4); });
    fill_plane(WINDOW, 64, 32, [](unsigned int, unsigned int) { return name(2, 2); });
    hscroll_entry(0, 3, 0);
    reg(17, 0x05);
    render(0);
    for (unsigned int x = 0; x < 80; ++x)
        ASSERT_EQ(px(0, x), 32 + 9) << x;
    // Pair 5 (cells 10 and 11) is drawn in full from x = 83; the three pixels before it
    // show the last three pixels of those same cells (cell 11, columns 5-7).
    EXPECT_EQ(px(0, 80), 48 + 6);
    EXPECT_EQ(px(0, 81), 48 + 7);
    EXPECT_EQ(px(0, 82), 48 + 8);
    EXPECT_EQ(px(0, 83), 32 + 1);
    EXPECT_EQ(px(0, 91), 48 + 1);
    EXPECT_EQ(px(0, 99), 0 + 1);
}

TEST_F(Render, LayerPriority) {
    enum Layer { NONE, LOW, HIGH, LOW_CLEAR, HIGH_CLEAR };
    struct Case { Layer b, a, s; unsigned int expected; };
    const unsigned int B = 16 + 2, A = 32 + 3, S = 48 + 4;
    const Case cases[] = {
        {LOW, LOW, LOW, S},
        {LOW, HIGH, LOW, A},
        {LOW, HIGH_CLEAR, LOW, S},  // a transparent high pixel hides nothing
        {HIGH, LOW, LOW, B},
        {HIGH, HIGH, LOW, A},
        {HIGH, LOW, HIGH, S},
        {LOW, LOW, NONE, A},
        {LOW, LOW_CLEAR, NONE, B},
        {NONE, NONE, NONE, BG},
        {HIGH, LOW_CLEAR, LOW_CLEAR, B},
        {HIGH, HIGH_CLEAR, HIGH, S},
        {LOW, HIGH_CLEAR, NONE, B},
        {HIGH_CLEAR, LOW, NONE, A},
        {NONE, NONE, HIGH_CLEAR, BG},
    };
    auto entry = [](Layer l, unsigned int palette) -> uint16_t {
        switch (l) {
        case LOW: return name(1 + palette, palette, false);
        case HIGH: return name(1 + palette, palette, true);
        case LOW_CLEAR: return name(0, palette, false);
        case HIGH_CLEAR: return name(0, palette, true);
        default: return 0;
        }
    };
    for (const Case& c : cases) {
        SetUp();
        solid_tile(2, 2);
        solid_tile(3, 3);
        solid_tile(4, 4);
        set_name(PLANE_B, 64, 5, 0, entry(c.b, 1));
        set_name(PLANE_A, 64, 5, 0, entry(c.a, 2));
        if (c.s != NONE)
            sprite(0, 0, 40, 1, 1, 0, entry(c.s, 3));
        render(2);
        EXPECT_EQ(px(2, 43), c.expected) << c.b << " " << c.a << " " << c.s;
        EXPECT_EQ(px(2, 60), BG);
    }
}

TEST_F(Render, SpriteTilesAndFlips) {
    // Tile 0x20 + n: columns 0-3 colour 1 + n, columns 4-7 colour 5 + n, row 7 colour 15.
    auto make_tiles = [this]() {
        for (unsigned int n = 0; n < 4; ++n) {
            uint32_t row = (1 + n) * 0x11110000u + (5 + n) * 0x1111u;
            std::vector<uint32_t> rows(7, row);
            rows.push_back(0xFFFFFFFF);
            tile(0x20 + n, rows);
        }
    };
    struct Case { bool hflip, vflip; unsigned int line; unsigned int colours[4]; };  // x = 40, 44, 48, 52
    const Case cases[] = {
        {false, false, 10, {1, 5, 3, 7}},
        {false, false, 17, {15, 15, 15, 15}},
        {false, false, 18, {2, 6, 4, 8}},
        {true, false, 10, {7, 3, 5, 1}},
        {true, false, 18, {8, 4, 6, 2}},
        {false, true, 10, {15, 15, 15, 15}},
        {false, true, 11, {2, 6, 4, 8}},
        {false, true, 18, {15, 15, 15, 15}},
        {false, true, 19, {1, 5, 3, 7}},
        {true, true, 19, {7, 3, 5, 1}},
    };
    for (const Case& c : cases) {
        SetUp();
        make_tiles();
        sprite(0, 10, 40, 2, 2, 0, name(0x20, 1, false, c.hflip, c.vflip));
        render(c.line);
        for (unsigned int q = 0; q < 4; ++q)
            for (unsigned int x = 40 + 4 * q; x < 44 + 4 * q; ++x)
                ASSERT_EQ(px(c.line, x), 16 + c.colours[q]) << c.hflip << c.vflip << " line " << c.line << " x " << x;
        EXPECT_EQ(px(c.line, 39), BG);
        EXPECT_EQ(px(c.line, 56), BG);
    }
    SetUp();
    make_tiles();
    sprite(0, 10, 40, 2, 2, 0, name(0x20, 1));
    render(9);
    render(26);
    EXPECT_EQ(px(9, 40), BG);
    EXPECT_EQ(px(26, 40), BG);
}

TEST_F(Render, EarlierSpriteInListWinsAndTransparentPixelsLetLaterOnesThrough) {
    tile(1, std::vector<uint32_t>(8, 0x11110000));  // left half opaque
    solid_tile(2, 2);
    sprite(0, 0, 20, 1, 1, 1, name(1, 1));
    sprite(1, 0, 20, 1, 1, 0, name(2, 2));
    render(0);
    EXPECT_EQ(px(0, 20), 16 + 1);
    EXPECT_EQ(px(0, 24), 32 + 2);
}

TEST_F(Render, SpritesAtTheScreenEdges) {
    struct Case { int x; unsigned int first_visible, last_visible; };
    const Case cases[] = {{-8, 1, 0}, {-5, 0, 2}, {316, 316, 319}, {320, 1, 0}};
    for (const Case& c : cases) {
        SetUp();
        solid_tile(1, 6);
        sprite(0, 0, c.x, 1, 1, 0, name(1, 0));
        render(0);
        for (unsigned int x = 0; x < 320; ++x) {
            bool inside = x >= c.first_visible && x <= c.last_visible;
            ASSERT_EQ(px(0, x), inside ? 6u : BG) << "sprite x " << c.x << " pixel " << x;
        }
    }
}

TEST_F(Render, SpritesPerLineLimit) {
    struct Case { bool h40; unsigned int sprites, drawn; };
    const Case cases[] = {{true, 21, 20}, {true, 20, 20}, {false, 17, 16}};
    for (const Case& c : cases) {
        SetUp();
        reg(12, c.h40 ? 0x81 : 0x00);
        solid_tile(1, 7);
        for (unsigned int k = 0; k < c.sprites; ++k)
            sprite(k, 50, static_cast<int>(12 * k), 1, 1, k + 1 < c.sprites ? k + 1 : 0, name(1, k % 4));
        render(50);
        for (unsigned int k = 0; k < c.sprites; ++k)
            EXPECT_EQ(px(50, 12 * k), k < c.drawn ? 16 * (k % 4) + 7 : BG) << "h40=" << c.h40 << " sprite " << k;
    }
}

TEST_F(Render, SpritePixelBudgetCutsTheLine) {
    for (unsigned int t = 1; t < 5; ++t)
        solid_tile(t, 7);
    for (unsigned int t = 8; t < 12; ++t)
        solid_tile(t, 8);
    sprite(0, 30, 0, 1, 1, 1, name(1, 0));            // 8 pixels
    for (unsigned int k = 1; k <= 9; ++k)              // 9 x 32 pixels
        sprite(k, 30, 0, 4, 1, k + 1, name(1, 0));
    sprite(10, 30, 100, 4, 1, 11, name(8, 1));         // only 24 pixels left
    sprite(11, 30, 200, 1, 1, 0, name(8, 2));          // nothing left
    render(30);
    EXPECT_EQ(px(30, 100), 16 + 8);
    EXPECT_EQ(px(30, 123), 16 + 8);
    EXPECT_EQ(px(30, 124), BG);
    EXPECT_EQ(px(30, 131), BG);
    EXPECT_EQ(px(30, 200), BG);
}

TEST_F(Render, SpriteMasking) {
    struct Case {
        const char* name;
        unsigned int wide_sprites_on_previous_line;  // 32-pixel sprites ending on line 39
        bool visible_before_mask;                     // a visible sprite precedes the X = 0 sprite on line 40
        bool later_sprite_drawn;
    };
    const Case cases[] = {
        {"X=0 first on a line", 0, false, true},
        {"X=0 after a visible sprite", 0, true, false},
        {"X=0 first after a line that ran out of budget", 10, false, false},
        {"X=0 first after a line that kept budget", 9, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        solid_tile(1, 7);
        unsigned int n = 0;
        for (unsigned int k = 0; k < c.wide_sprites_on_previous_line; ++k, ++n)
            sprite(n, 32, 0, 4, 1, n + 1, name(1, 0));
        if (c.visible_before_mask) {
            sprite(n, 40, 10, 1, 1, n + 1, name(1, 1));
            ++n;
        }
        sprite_raw(n, 128 + 40, 1, 1, n + 1, name(1, 2), 0);  // X = 0
        ++n;
        sprite(n, 40, 100, 1, 1, 0, name(1, 3));
        render(39);
        render(40);
        EXPECT_EQ(px(40, 100), c.later_sprite_drawn ? 48 + 7 : BG) << c.name;
        if (c.visible_before_mask) {
            EXPECT_EQ(px(40, 10), 16 + 7) << c.name;
        }
    }
}

TEST_F(Render, SpriteLinkCycleStopsAtTheSpriteCount) {
    solid_tile(1, 7);
    sprite(0, 100, 0, 1, 1, 1, name(1, 0));
    sprite(1, 30, 50, 1, 1, 2, name(1, 1));
    sprite(2, 30, 60, 1, 1, 1, name(1, 2));  // links back to sprite 1
    render(30);
    EXPECT_EQ(s->sprite_row_cache[30].count, 20);
    EXPECT_EQ(px(30, 50), 16 + 7);
    EXPECT_EQ(px(30, 60), 32 + 7);
    render(100);
    EXPECT_EQ(px(100, 0), 7);
}

TEST_F(Render, SpriteRowCacheFollowsSpriteTableWrites) {
    solid_tile(1, 7);
    sprite(0, 10, 0, 1, 1, 0, name(1, 0));
    render(10);
    EXPECT_EQ(px(10, 0), 7);
    sprite(0, 20, 0, 1, 1, 0, name(1, 0));  // moved down
    render(10);
    render(20);
    EXPECT_EQ(px(10, 0), BG);
    EXPECT_EQ(px(20, 0), 7);
    write_vram(SPRITES + 6, {128 + 30});  // X is read from VRAM at draw time
    render(20);
    EXPECT_EQ(px(20, 0), BG);
    EXPECT_EQ(px(20, 30), 7);
}

TEST_F(Render, ShadowHighlight) {
    enum Plane { P_NONE, P_LOW, P_HIGH, P_HIGH_CLEAR };
    struct Case { Plane b; int sprite_palette, sprite_colour; bool sprite_high; unsigned int expected; };
    const unsigned int B = 16 + 2;
    const Case cases[] = {
        {P_NONE, -1, 0, false, BG + 64},
        {P_HIGH_CLEAR, -1, 0, false, BG},
        {P_LOW, -1, 0, false, B + 64},
        {P_HIGH, -1, 0, false, B},
        {P_LOW, 3, 14, false, B},               // highlight operator over shadow: normal
        {P_HIGH, 3, 14, false, B},              // operator behind a high plane pixel
        {P_HIGH_CLEAR, 3, 14, false, BG + 128},  // highlight
        {P_HIGH_CLEAR, 3, 15, false, BG + 64},   // shadow
        {P_NONE, 3, 15, false, BG + 64},         // shadow is not applied twice
        {P_LOW, 3, 14, true, B},
        {P_LOW, 0, 14, false, 14},               // colour 14 of lines 0-2 is never shadowed
        {P_LOW, 2, 14, false, 32 + 14},
        {P_LOW, 1, 5, false, 16 + 5 + 64},
        {P_LOW, 1, 5, true, 16 + 5},
        {P_HIGH_CLEAR, 1, 5, false, 16 + 5},
        {P_HIGH, 1, 5, false, B},
    };
    for (const Case& c : cases) {
        SetUp();
        reg(12, 0x89);
        solid_tile(2, 2);
        solid_tile(5, 5);
        solid_tile(14, 14);
        solid_tile(15, 15);
        if (c.b == P_LOW)
            set_name(PLANE_B, 64, 2, 0, name(2, 1, false));
        else if (c.b == P_HIGH)
            set_name(PLANE_B, 64, 2, 0, name(2, 1, true));
        else if (c.b == P_HIGH_CLEAR)
            set_name(PLANE_B, 64, 2, 0, name(0, 1, true));
        if (c.sprite_palette >= 0)
            sprite(0, 0, 16, 1, 1, 0,
                   name(static_cast<unsigned int>(c.sprite_colour), static_cast<unsigned int>(c.sprite_palette), c.sprite_high));
        render(1);
        EXPECT_EQ(px(1, 18), c.expected) << c.b << " " << c.sprite_palette << "/" << c.sprite_colour << " " << c.sprite_high;
        EXPECT_EQ(px(1, 100), BG + 64);
    }
}

TEST_F(Render, DoubleResolutionInterlace) {
    reg(12, 0x87);
    // 16-line tiles of 64 bytes: tile 1 rows 0-7 colour 1, rows 8-15 colour 2; tile 2 colour 3.
    std::vector<uint32_t> rows(8, 0x11111111);
    rows.insert(rows.end(), 8, 0x22222222);
    tile(1, rows);
    tile(2, std::vector<uint32_t>(16, 0x33333333));
    std::vector<uint32_t> sprite_rows(8, 0x44444444);
    sprite_rows.insert(sprite_rows.end(), 8, 0x55555555);
    tile(3, sprite_rows);
    fill_plane(PLANE_B, 64, 32, [](unsigned int, unsigned int row) { return name(row == 0 ? 1 : 2, 0); });
    sprite_raw(0, 256 + 4, 1, 1, 0, name(3, 1), 128 + 200);  // 10-bit Y: the top is 256

    struct Case { unsigned int line, plane, sprite; };  // sprite colour, 0 where none
    const Case cases[] = {
        {0, 1, 0}, {3, 1, 0}, {4, 1, 4}, {7, 1, 4}, {8, 2, 4}, {11, 2, 4}, {12, 2, 5},
        {15, 2, 5}, {16, 3, 5}, {19, 3, 5}, {20, 3, 0}, {447, 3, 0},
    };
    for (const Case& c : cases) {
        rec->spans.clear();
        render(c.line);
        ASSERT_FALSE(rec->spans.empty());
        EXPECT_EQ(rec->spans.back().height, 448u);
        EXPECT_EQ(px(c.line, 0), c.plane) << c.line;
        EXPECT_EQ(px(c.line, 200), c.sprite ? 16 + c.sprite : c.plane) << c.line;
    }
}

TEST_F(Render, ConfigurationSwitches) {
    // Plane B palette 1, plane A palette 2, window palette 0 (colour 5), sprite palette 3 at x = 100.
    struct Case { const char* name; uint8_t VDP::*flag; unsigned int at10, at100, at200; };
    const Case cases[] = {
        {"plane A off", &VDP::plane_a_disabled, 16 + 2, 48 + 4, 5},
        {"plane B off", &VDP::plane_b_disabled, 32 + 3, 48 + 4, 5},
        {"sprites off", &VDP::sprites_disabled, 32 + 3, 5, 5},
        {"window off", &VDP::window_disabled, 32 + 3, 48 + 4, 32 + 3},
    };
    for (const Case& c : cases) {
        SetUp();
        solid_tile(2, 2);
        solid_tile(3, 3);
        solid_tile(4, 4);
        solid_tile(5, 5);
        fill_plane(PLANE_B, 64, 32, [](unsigned int, unsigned int) { return name(2, 1); });
        fill_plane(PLANE_A, 64, 32, [](unsigned int, unsigned int) { return name(3, 2); });
        fill_plane(WINDOW, 64, 32, [](unsigned int, unsigned int) { return name(5, 0); });
        sprite(0, 0, 100, 1, 1, 0, name(4, 3));
        reg(17, 0x85);  // window right of x = 80 unless switched off
        g_vdp.*(c.flag) = 1;
        render(0);
        EXPECT_EQ(px(0, 10), c.at10) << c.name;
        EXPECT_EQ(px(0, 100), c.at100) << c.name;
        EXPECT_EQ(px(0, 200), c.at200) << c.name;
    }
}

TEST_F(Render, DebugForcedLayer) {
    // Plane B palette 1 colour 2, plane A palette 2 colour 3 (cells 0-1 only), sprite palette 3 colour 4 at x = 0.
    struct Case { uint16_t debug_data; unsigned int at0, at20, at100; };
    const Case cases[] = {
        {0x01C0, 16 + 2, 16 + 2, 16 + 2},  // plane B alone
        {0x0140, 32 + 3, 32 + 3, 32},      // plane A alone; its transparent cells keep the palette line
        {0x00C0, 48 + 4, 0, 0},            // sprites alone
        {0x0100, 32, 32 + 3, 0},           // layers on: plane A masks the finished picture
    };
    for (const Case& c : cases) {
        SetUp();
        solid_tile(2, 2);
        solid_tile(3, 3);
        solid_tile(4, 4);
        fill_plane(PLANE_B, 64, 32, [](unsigned int, unsigned int) { return name(2, 1); });
        fill_plane(PLANE_A, 64, 32, [](unsigned int col, unsigned int) { return name(col < 4 ? 3 : 0, 2); });
        sprite(0, 0, 0, 1, 1, 0, name(4, 3));
        VDP_WriteDebugControl(vdp, 0);
        VDP_WriteDebugData(vdp, c.debug_data);
        render(0);
        EXPECT_EQ(px(0, 0), c.at0) << std::hex << c.debug_data;
        EXPECT_EQ(px(0, 20), c.at20) << std::hex << c.debug_data;
        EXPECT_EQ(px(0, 100), c.at100) << std::hex << c.debug_data;
    }
}

TEST_F(Render, ExtraWidthWidensTheLine) {
    for (unsigned int t = 1; t < 16; ++t)
        solid_tile(t, t);
    fill_plane(PLANE_B, 64, 32, [](unsigned int col, unsigned int) { return name(1 + col % 15, 1); });
    g_vdp.extra_width_tiles = 1;
    sprite(0, 0, 0, 1, 1, 0, name(15, 2));
    render(0);
    ASSERT_EQ(rec->spans.size(), 1u);
    EXPECT_EQ(rec->spans[0].width, 336u);
    EXPECT_EQ(rec->spans[0].right, 336u);
    // One extra cell on each side: the picture starts with the plane's last column.
    EXPECT_EQ(px(0, 0), 16 + 1 + 63 % 15);
    EXPECT_EQ(px(0, 16), 16 + 2);   // cell 1
    EXPECT_EQ(px(0, 8), 32 + 15);   // a sprite at X = 128 aligns with cell 0
    EXPECT_EQ(px(0, 335), 16 + 1 + 40 % 15);
}

TEST_F(Render, OversizedExtraWidthIsClamped) {
    solid_tile(1, 4);
    fill_plane(PLANE_B, 64, 32, [](unsigned int, unsigned int) { return name(1, 1); });
    for (unsigned int k = 0; k < 40; ++k)
        sprite(k, 0, static_cast<int>(12 * k) - 96, 4, 1, k + 1 < 40 ? k + 1 : 0, name(1, 2));
    g_vdp.extra_width_tiles = 250;  // a configuration the core should have clamped
    reg(17, 0x9F);
    render(0);
    render(1);
    ASSERT_FALSE(rec->spans.empty());
    for (const SpanCall& sp : rec->spans) {
        EXPECT_EQ(sp.width, 320u + 16u * VDP_MAX_EXTRA_WIDTH_TILES);
        EXPECT_LE(sp.left, sp.right);
        EXPECT_LE(sp.right, sp.width);
    }
    EXPECT_EQ(px(1, 0), 32 + 4);    // sprites
    EXPECT_EQ(px(1, 511), 16 + 4);  // plane B to the end of the widest line
}

}  // namespace
}  // namespace vdptest
