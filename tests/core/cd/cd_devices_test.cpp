// The CD add-on's devices each on their own: data controller, CD audio, PCM chip and the
// graphics operation.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/cd/cd.h"

// ---------------------------------------------------------------------------
// Data controller

namespace {

struct Disc {
    std::vector<uint64_t> sectors_read;
    uint64_t next;
};

// Fills each sector with its own number in every word.
void ReadSector(void* user_data, uint8_t* buffer)
{
    Disc* disc = (Disc*)user_data;
    const uint64_t sector = disc->next++;
    disc->sectors_read.push_back(sector);
    for (uint32_t i = 0; i < CDC_SECTOR_BYTES; i += 2) {
        buffer[i] = (uint8_t)(sector >> 8);
        buffer[i + 1] = (uint8_t)(sector + i / 2);
    }
}

}  // namespace

TEST(CDC, SectorHeadersCountMinutesSecondsAndFramesInBCD)
{
    struct Case {
        uint64_t sector;
        uint16_t word0, word1;
    };
    const Case cases[] = {
        {0, 0x0000, 0x0001},
        {4653, 0x0102, 0x0301},          // 1 minute, 2 seconds, 3 frames
        {74, 0x0000, 0x7401},
        {75 * 59 + 74, 0x0059, 0x7401},
        {4500 * 10 + 75 * 45 + 12, 0x1045, 0x1201},
        {4500 * 99, 0x9900, 0x0001},
    };
    for (const Case& c : cases) {
        uint16_t header[2];
        CDC_SectorHeader(c.sector, header);
        EXPECT_EQ(header[0], c.word0) << c.sector;
        EXPECT_EQ(header[1], c.word1) << c.sector;
    }
}

TEST(CDC, ReadingFillsFiveBuffersAndStopsAtTheSectorLimit)
{
    CDC_State cdc;
    CDC_Initialise(&cdc);
    Disc disc = {{}, 100};     // the frontend's disc positioned at sector 100
    CDC_Seek(&cdc, ReadSector, &disc, 100, 8);
    EXPECT_TRUE(disc.sectors_read.empty());     // not reading yet
    CDC_Start(&cdc, ReadSector, &disc);
    EXPECT_EQ(disc.sectors_read.size(), 5u);
    EXPECT_EQ(cdc.buffered_sectors, 5);
    EXPECT_EQ(cdc.current_sector, 105u);

    // Take the sectors one by one: each read and acknowledgement makes room for one more.
    for (int taken = 0; taken < 8; ++taken) {
        uint32_t header = 0;
        ASSERT_TRUE(CDC_Read(&cdc, ReadSector, &disc, &header)) << taken;
        uint16_t expected[2];
        CDC_SectorHeader(100 + taken, expected);
        EXPECT_EQ(header, ((uint32_t)expected[0] << 16) | expected[1]);
        EXPECT_EQ(CDC_HostData(&cdc, 1), expected[0]);
        EXPECT_EQ(CDC_HostData(&cdc, 1), expected[1]);
        EXPECT_EQ(CDC_HostData(&cdc, 1), (uint16_t)((((100 + taken) >> 8) << 8) | (uint8_t)(100 + taken)));
        CDC_Ack(&cdc);
    }
    EXPECT_EQ(disc.sectors_read.size(), 8u);
    EXPECT_EQ(cdc.reading, 0);
    uint32_t header = 0;
    EXPECT_FALSE(CDC_Read(&cdc, ReadSector, &disc, &header));
}

TEST(CDC, StatusReportsNotReadyOnTheFirstTwoOfEverySixCalls)
{
    CDC_State cdc;
    CDC_Initialise(&cdc);
    Disc disc = {{}, 0};
    CDC_Start(&cdc, ReadSector, &disc);
    // The divider starts at 0 and the first call makes it 1: not ready.
    std::vector<bool> reported;
    for (int i = 0; i < 12; ++i)
        reported.push_back(CDC_Stat(&cdc, ReadSector, &disc));
    const std::vector<bool> pattern = {false, true, true, true, true, false, false, true, true, true, true, false};
    EXPECT_EQ(reported, pattern);
}

TEST(CDC, HostTransferEndsOnTheLastDataWordAndOnlyTheChosenSideReads)
{
    CDC_State cdc;
    CDC_Initialise(&cdc);
    Disc disc = {{}, 7};
    CDC_Start(&cdc, ReadSector, &disc);

    // Destinations other than 2, 3, 4, 5, 7 are refused.
    CDC_SetDeviceDestination(&cdc, 6);
    uint32_t header = 0;
    EXPECT_FALSE(CDC_Read(&cdc, ReadSector, &disc, &header));

    CDC_SetDeviceDestination(&cdc, 2);          // the main CPU reads
    ASSERT_TRUE(CDC_Read(&cdc, ReadSector, &disc, &header));
    EXPECT_FALSE(CDC_Read(&cdc, ReadSector, &disc, &header));   // already ready
    EXPECT_EQ(CDC_HostData(&cdc, 1), 0);        // the wrong side
    EXPECT_EQ(CDC_Mode(&cdc, 1), 0x8000);
    EXPECT_EQ(CDC_Mode(&cdc, 0), 0x4000);
    uint16_t last = 0;
    for (int i = 0; i < CDC_TRANSFER_WORDS; ++i)
        last = CDC_HostData(&cdc, 0);
    EXPECT_EQ(last, (uint16_t)(uint8_t)(7 + 1023));   // data word 1,023 of sector 7
    EXPECT_EQ(CDC_Mode(&cdc, 0), 0x8000);       // index past 1,024, transfer over
    EXPECT_EQ(CDC_HostData(&cdc, 0), last);
    EXPECT_EQ(CDC_HostData(&cdc, 0), last);
}

// ---------------------------------------------------------------------------
// CD audio

TEST(CDDA, FadesAndVolumes)
{
    CDDA_State cdda = {};
    CDDA_Initialise(&cdda);
    CDDA_FadeToVolume(&cdda, 0, 0x40);
    int frames = 0;
    while (cdda.volume != 0 && frames < 100) {
        CDDA_UpdateFade(&cdda);
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(cdda.volume, 0);

    // Upwards, with a step that overshoots the rest.
    CDDA_FadeToVolume(&cdda, 0x300, 0x100);
    const uint16_t upward[] = {0x100, 0x200, 0x300, 0x300};
    for (uint16_t v : upward) {
        CDDA_UpdateFade(&cdda);
        EXPECT_EQ(cdda.volume, v);
    }

    CDDA_Initialise(&cdda);
    CDDA_SetMasterVolume(&cdda, 0x200);
    EXPECT_EQ(cdda.volume, 0x200);
    CDDA_SetMasterVolume(&cdda, 0x400);
    EXPECT_EQ(cdda.volume, 0x400);
    CDDA_SetVolume(&cdda, 0x200);
    EXPECT_EQ(cdda.volume, 0x200);
    // A master of 0 loses the volume rather than dividing by it.
    CDDA_SetMasterVolume(&cdda, 0);
    CDDA_SetMasterVolume(&cdda, 0x400);
    EXPECT_EQ(cdda.volume, 0);
}

TEST(CDDA, FadesWithAMasterOtherThanUnityStayInsideTheVolumeRange)
{
    // The distance is unscaled, the target scaled: the volume must neither wrap below 0
    // nor climb past 0xFFF on the way, and it ends on the scaled target.
    struct Case {
        uint16_t master;
        int volume;                     // set after the master, or -1 to keep the scaled one
        uint16_t target, step;
        std::vector<uint16_t> volumes;  // after each frame
    };
    const Case cases[] = {
        {0x200, 0, 0x400, 0x100, {0x000, 0x000, 0x100, 0x200, 0x200}},
        {0xC00, -1, 0x500, 0x380, {0xFFF, 0xF00, 0xF00}},
        {0x400, -1, 0x100, 0x180, {0x280, 0x100, 0x100}},
    };
    for (const Case& c : cases) {
        CDDA_State cdda = {};
        CDDA_Initialise(&cdda);
        CDDA_SetMasterVolume(&cdda, c.master);
        if (c.volume >= 0)
            CDDA_SetVolume(&cdda, (uint16_t)c.volume);
        CDDA_FadeToVolume(&cdda, c.target, c.step);
        std::vector<uint16_t> volumes;
        for (size_t i = 0; i < c.volumes.size(); ++i) {
            CDDA_UpdateFade(&cdda);
            volumes.push_back(cdda.volume);
        }
        EXPECT_EQ(volumes, c.volumes) << std::hex << c.master << " " << c.target;
    }
}

TEST(CDDA, UpdateScalesDeliveredFramesAndSilencesTheRest)
{
    static size_t asked;
    const CDDA_AudioReadCallback two_frames = [](void*, int16_t* buffer, size_t frames) -> size_t {
        asked = frames;
        const int16_t samples[] = {1000, -1000, 3, -3};
        memcpy(buffer, samples, sizeof(samples));
        return 2;
    };
    struct Case {
        uint8_t playing, paused, disabled;
        uint16_t volume;
        std::vector<int16_t> out;
        size_t asked;
    };
    const Case cases[] = {
        {1, 0, 0, 0x200, {500, -500, 1, -1, 0, 0}, 3},
        {1, 0, 0, 0x400, {1000, -1000, 3, -3, 0, 0}, 3},
        {1, 1, 0, 0x400, {0, 0, 0, 0, 0, 0}, 0},
        {0, 0, 0, 0x400, {0, 0, 0, 0, 0, 0}, 0},
        {1, 0, 1, 0x400, {0, 0, 0, 0, 0, 0}, 3},   // read, then silenced
    };
    for (const Case& c : cases) {
        CDDA_State cdda = {};
        CDDA_Initialise(&cdda);
        cdda.playing = c.playing;
        cdda.paused = c.paused;
        cdda.disabled = c.disabled;
        cdda.volume = c.volume;
        std::vector<int16_t> buffer(6, 0x5555);
        asked = 0;
        CDDA_Update(&cdda, two_frames, nullptr, buffer.data(), 3);
        EXPECT_EQ(buffer, c.out);
        EXPECT_EQ(asked, c.asked);
    }
    // Above unity the scaled samples clip at the 16-bit limits instead of wrapping round.
    const CDDA_AudioReadCallback loud = [](void*, int16_t* buffer, size_t) -> size_t {
        const int16_t samples[] = {30000, -30000, 16000, -17000};
        memcpy(buffer, samples, sizeof(samples));
        return 2;
    };
    struct Loud {
        uint16_t volume;
        std::vector<int16_t> out;
    };
    const Loud louder[] = {
        {0x800, {32767, -32768, 32000, -32768}},
        {0xFFF, {32767, -32768, 32767, -32768}},
        {0x200, {15000, -15000, 8000, -8500}},
    };
    for (const Loud& c : louder) {
        CDDA_State cdda = {};
        CDDA_Initialise(&cdda);
        cdda.playing = 1;
        cdda.volume = c.volume;
        std::vector<int16_t> buffer(4, 0);
        CDDA_Update(&cdda, loud, nullptr, buffer.data(), 2);
        EXPECT_EQ(buffer, c.out) << std::hex << c.volume;
    }

    // A frontend that claims more frames than asked cannot make the core read past the buffer.
    const CDDA_AudioReadCallback too_many = [](void*, int16_t*, size_t frames) -> size_t { return frames + 100; };
    CDDA_State cdda = {};
    CDDA_Initialise(&cdda);
    cdda.playing = 1;
    std::vector<int16_t> buffer(8, 0x100);
    CDDA_Update(&cdda, too_many, nullptr, buffer.data(), 4);
    EXPECT_EQ(buffer, std::vector<int16_t>(8, 0x100));
}

// ---------------------------------------------------------------------------
// PCM chip

TEST(PCM, RegistersChannelSelectionBankAndResets)
{
    PCM_State pcm = {};
    PCM_Initialise(&pcm);
    // Master off: writing ST sets the address even for a channel that is on.
    PCM_WriteRegister(&pcm, 8, 0xFE);           // channel 0 on
    PCM_WriteRegister(&pcm, 6, 0x12);
    EXPECT_EQ(pcm.channels[0].address, 0x12ull << 19);
    EXPECT_EQ(PCM_ReadRegister(&pcm, 17), 0x12);
    EXPECT_EQ(PCM_ReadRegister(&pcm, 16), 0x00);

    // Register 7 with bit 6 selects a channel and keeps the bank; without, sets the bank.
    PCM_WriteRegister(&pcm, 7, 0x43);
    EXPECT_EQ(pcm.current_channel, 3);
    EXPECT_EQ(pcm.wave_bank, 0);
    PCM_WriteRegister(&pcm, 7, 0x05);
    EXPECT_EQ(pcm.current_channel, 3);
    EXPECT_EQ(pcm.wave_bank, 5);
    PCM_WriteWaveRAM(&pcm, 0x1123, 0x77);       // offset masked to 12 bits, bank 5
    EXPECT_EQ(pcm.wave_ram[0x5123], 0x77);
    EXPECT_EQ(PCM_ReadWaveRAM(&pcm, 0x0123), 0x77);

    struct Case {
        uint16_t reg;
        uint8_t value;
        uint8_t read_back;
    };
    const Case cases[] = {{0, 0xC8, 0xC8}, {1, 0x5A, 0x5A}, {2, 0x34, 0x34}, {3, 0x12, 0x12},
                          {4, 0x78, 0x78}, {5, 0x56, 0x56}, {6, 0x9A, 0x9A}, {9, 0xFF, 0x00}, {40, 0xFF, 0x00}};
    for (const Case& c : cases) {
        PCM_WriteRegister(&pcm, c.reg, c.value);
        EXPECT_EQ(PCM_ReadRegister(&pcm, c.reg), c.read_back) << c.reg;
    }
    EXPECT_EQ(pcm.channels[3].frequency, 0x1234);
    EXPECT_EQ(pcm.channels[3].loop_start, 0x5678);
    EXPECT_EQ(PCM_ReadRegister(&pcm, 8), 0xFE);
}

TEST(PCM, RenderingLoopsAtTheMarkerAndMutedChannelsStillAdvance)
{
    PCM_State pcm = {};
    PCM_Initialise(&pcm);
    pcm.wave_ram[0] = 0x81;     // +1
    pcm.wave_ram[1] = 0x02;     // -2
    pcm.wave_ram[2] = 0xFF;     // loop marker
    pcm.wave_ram[0x40] = 0x84;  // +4, the loop start
    PCM_WriteRegister(&pcm, 7, 0xC0);           // master on, channel 0
    PCM_WriteRegister(&pcm, 0, 0x20);           // ENV 32
    PCM_WriteRegister(&pcm, 1, 0x21);           // left 1, right 2
    PCM_WriteRegister(&pcm, 2, 0x00);
    PCM_WriteRegister(&pcm, 3, 0x08);           // one sample per frame (1 << 11)
    PCM_WriteRegister(&pcm, 4, 0x40);           // LS 0x40
    PCM_WriteRegister(&pcm, 8, 0xFE);           // channel 0 on

    std::vector<int16_t> buffer(8, 0);
    PCM_Update(&pcm, buffer.data(), 4);
    // m = 32 x magnitude; left = m x 1 >> 5, right = m x 2 >> 5.
    const std::vector<int16_t> expected = {1, 2, -2, -4, 4, 8, 4, 8};
    // Frame 3 reads the marker and plays the sample at LS; frame 4 starts from LS again.
    EXPECT_EQ(buffer, expected);
    EXPECT_EQ(pcm.channels[0].address, (0x40ull << 11) + 0x800);

    // Muted: silent, but the address moves on.
    pcm.channel_disabled[0] = 1;
    const uint64_t before = pcm.channels[0].address;
    std::vector<int16_t> silent(4, 0);
    PCM_Update(&pcm, silent.data(), 2);
    EXPECT_EQ(silent, std::vector<int16_t>(4, 0));
    EXPECT_EQ(pcm.channels[0].address, before + 0x1000);

    // An accumulator driven to 0 gives -32,767.
    pcm.channel_disabled[0] = 0;
    PCM_WriteRegister(&pcm, 0, 0xFF);
    PCM_WriteRegister(&pcm, 1, 0xFF);
    for (PCM_Channel& channel : pcm.channels) {
        channel.off = 0;
        channel.envelope = 0xFF;
        channel.pan[0] = 15;
        channel.pan[1] = 15;
        channel.address = 0x10ull << 11;
        channel.frequency = 0;
    }
    pcm.wave_ram[0x10] = 0x7F;
    std::vector<int16_t> floor(2, 0);
    PCM_Update(&pcm, floor.data(), 1);
    EXPECT_EQ(floor[0], -32767);
    EXPECT_EQ(floor[1], -32767);
}

// ---------------------------------------------------------------------------
// Graphics operation

namespace {

struct GraphicsFixture {
    std::vector<uint16_t> word_ram = std::vector<uint16_t>(CD_GRAPHICS_WORD_RAM_WORDS, 0);
    CD_GraphicsRegisters g = {};

    // A 16-pixel stamp number 1 at 128 bytes, pixel (x, y) = value(x, y).
    template <typename F>
    void DrawStamp(F value)
    {
        DrawStampAt(128, 16, value);
    }
    // A stamp of `size` pixels whose data starts at WORD-RAM byte `base`.
    template <typename F>
    void DrawStampAt(uint32_t base, uint32_t size, F value)
    {
        const uint32_t shift = size == 32 ? 5 : 4;
        for (uint32_t y = 0; y < size; ++y)
            for (uint32_t x = 0; x < size; ++x) {
                const uint32_t byte = base + (((x >> 3) << shift) + y) * 4 + (x & 4) / 2;
                uint16_t& word = word_ram[byte / 2];
                const uint32_t shift = 12 - 4 * (x & 3);
                word = (uint16_t)((word & ~(0xF << shift)) | ((value(x, y) & 0xF) << shift));
            }
    }
    void Trace(uint32_t line, int16_t x, int16_t y, int16_t dx, int16_t dy)
    {
        const uint32_t base = 0x8000 / 2 + line * 4;
        word_ram[base] = (uint16_t)x;
        word_ram[base + 1] = (uint16_t)y;
        word_ram[base + 2] = (uint16_t)dx;
        word_ram[base + 3] = (uint16_t)dy;
    }
    uint8_t Pixel(uint32_t j, uint32_t i) const
    {
        const uint32_t rows = ((uint32_t)g.image_buffer_vertical_cells + 1) * 8;
        const uint32_t byte = 0x10000 + ((j >> 3) * rows + i) * 4 + (j & 4) / 2;
        return (word_ram[byte / 2] >> (12 - 4 * (j & 3))) & 0xF;
    }
    void Run()
    {
        g.stamp_map_base = 0x4000 / 4;
        g.image_buffer_start = 0x10000 / 4;
        CD_Graphics_Run(&g, word_ram.data(), 0x8000 / 4);
    }
};

}  // namespace

TEST(CDGraphics, StampRotationsAndFlip)
{
    struct Case {
        uint16_t attributes;    // rotation and flip bits of the map entry
        uint32_t source_x, source_y;  // in-stamp pixel sampled for output (x, y)
    };
    // Output pixel (3, 5) of line 5 samples, per the rotation, this stamp pixel.
    const Case cases[] = {
        {0x0000, 3, 5},
        {0x8000, 12, 5},        // flip
        {0x4000, 12, 10},       // rotation 2: upside down and mirrored
        {0xC000, 3, 10},        // rotation 2 flipped
        {0x2000, 10, 3},        // rotation 1: (15 - y, x)
        {0x6000, 5, 12},        // rotation 3: (y, 15 - x)
    };
    for (const Case& c : cases) {
        GraphicsFixture f;
        f.DrawStamp([](uint32_t x, uint32_t y) { return (x * 3 + y * 5) & 0xF; });
        f.word_ram[0x4000 / 2] = (uint16_t)(1 | c.attributes);     // map cell (0, 0)
        f.g.image_buffer_vertical_cells = 1;
        f.g.image_buffer_horizontal_dots = 8;
        f.g.image_buffer_vertical_dots = 8;
        for (uint32_t line = 0; line < 8; ++line)
            f.Trace(line, 0, (int16_t)(line << 3), 1 << 11, 0);
        f.Run();
        EXPECT_EQ(f.Pixel(3, 5), (c.source_x * 3 + c.source_y * 5) & 0xF) << std::hex << c.attributes;
        EXPECT_EQ(f.g.image_buffer_vertical_dots, 0);
    }
}

TEST(CDGraphics, OutsideTheMapWithoutRepeatIsBlankAndNoLinesDrawNothing)
{
    GraphicsFixture f;
    f.DrawStamp([](uint32_t, uint32_t) { return 9; });
    for (uint32_t cell = 0; cell < 16 * 16; ++cell)
        f.word_ram[0x4000 / 2 + cell] = 1;
    f.g.image_buffer_vertical_cells = 0;
    f.g.image_buffer_horizontal_dots = 16;
    f.g.image_buffer_vertical_dots = 1;
    f.Trace(0, -4 << 3, 0, 1 << 11, 0);     // starts 4 pixels left of the map
    f.Run();
    for (uint32_t j = 0; j < 16; ++j)
        EXPECT_EQ(f.Pixel(j, 0), j < 4 ? 0 : 9) << j;

    // With repeat the same line wraps round the map.
    GraphicsFixture r;
    r.DrawStamp([](uint32_t, uint32_t) { return 9; });
    for (uint32_t cell = 0; cell < 16 * 16; ++cell)
        r.word_ram[0x4000 / 2 + cell] = 1;
    r.g.repeat = 1;
    r.g.image_buffer_horizontal_dots = 16;
    r.g.image_buffer_vertical_dots = 1;
    r.Trace(0, -4 << 3, 0, 1 << 11, 0);
    r.Run();
    for (uint32_t j = 0; j < 16; ++j)
        EXPECT_EQ(r.Pixel(j, 0), 9) << j;

    // A vertical dot size of 0 draws nothing.
    GraphicsFixture n;
    n.DrawStamp([](uint32_t, uint32_t) { return 9; });
    n.word_ram[0x4000 / 2] = 1;
    n.g.image_buffer_horizontal_dots = 8;
    n.g.image_buffer_vertical_dots = 0;
    n.Trace(0, 0, 0, 1 << 11, 0);
    const std::vector<uint16_t> before = n.word_ram;
    n.Run();
    EXPECT_EQ(n.word_ram, before);
}

TEST(CDGraphics, OffsetsFromRegistersStayInsideWordRAM)
{
    GraphicsFixture f;
    f.g.stamp_size_large = 1;
    f.g.map_size_large = 1;
    f.g.repeat = 1;
    f.g.image_buffer_vertical_cells = 0xFF;
    f.g.image_buffer_horizontal_dots = 0xFFFF;
    f.g.image_buffer_vertical_dots = 4;
    f.word_ram[0x4000 / 2] = 0x7FF;             // the highest stamp number
    for (uint32_t line = 0; line < 4; ++line)
        f.Trace(line, 0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF);
    f.g.stamp_map_base = 0xFFFF;
    f.g.image_buffer_start = 0xFFFF;
    CD_Graphics_Run(&f.g, f.word_ram.data(), 0xFFFF);
    EXPECT_EQ(f.word_ram.size(), (size_t)CD_GRAPHICS_WORD_RAM_WORDS);
    EXPECT_EQ(f.g.image_buffer_vertical_dots, 0);
}

TEST(CDGraphics, StampNumbersSelectTheirDataBySize)
{
    // A 16-pixel stamp is 128 bytes; a 32-pixel stamp is 512 bytes and ignores the low two
    // bits of its number.
    struct Case {
        uint8_t large;
        uint16_t number;
        uint32_t data_byte;
    };
    const Case cases[] = {
        {0, 1, 128}, {0, 3, 384}, {0, 5, 640}, {1, 4, 512}, {1, 7, 512}, {1, 8, 1024}, {1, 0x7FF, 0x1FF * 512},
    };
    const auto value = [](uint32_t x, uint32_t y) { return 1 + (x * 3 + y * 5) % 15; };
    for (const Case& c : cases) {
        GraphicsFixture f;
        const uint32_t size = c.large ? 32 : 16;
        f.DrawStampAt(c.data_byte, size, value);
        f.word_ram[0x4000 / 2] = c.number;          // map cell (0, 0)
        f.g.stamp_size_large = c.large;
        f.g.image_buffer_vertical_cells = 3;
        f.g.image_buffer_horizontal_dots = (uint16_t)size;
        f.g.image_buffer_vertical_dots = (uint8_t)size;
        for (uint32_t line = 0; line < size; ++line)
            f.Trace(line, 0, (int16_t)(line << 3), 1 << 11, 0);
        f.Run();
        uint32_t wrong = 0;
        for (uint32_t i = 0; i < size; ++i)
            for (uint32_t j = 0; j < size; ++j)
                wrong += f.Pixel(j, i) != value(j, i);
        EXPECT_EQ(wrong, 0u) << "size " << size << " number " << c.number;
    }
}

TEST(CDGraphics, ImageBufferOffsetMovesTheStartAndNoDotsSkipTheLines)
{
    // The horizontal and vertical pixel offsets are taken off the trace's start position.
    struct Case {
        uint8_t offset;                 // bits 2-0 horizontal, 5-3 vertical
        uint32_t start_x, start_y;      // pixels
        uint32_t source_x, source_y;    // stamp pixel that output pixel 0 shows
    };
    const Case cases[] = {{0x00, 4, 4, 4, 4}, {0x02, 4, 4, 2, 4}, {0x18, 4, 4, 4, 1}, {0x3F, 7, 7, 0, 0}, {0x09, 5, 9, 4, 8}};
    const auto value = [](uint32_t x, uint32_t y) { return (x * 3 + y * 5) & 0xF; };
    for (const Case& c : cases) {
        GraphicsFixture f;
        f.DrawStamp(value);
        f.word_ram[0x4000 / 2] = 1;
        f.g.image_buffer_offset = c.offset;
        f.g.image_buffer_horizontal_dots = 1;
        f.g.image_buffer_vertical_dots = 1;
        f.Trace(0, (int16_t)(c.start_x << 3), (int16_t)(c.start_y << 3), 1 << 11, 0);
        f.Run();
        EXPECT_EQ(f.Pixel(0, 0), value(c.source_x, c.source_y)) << std::hex << (int)c.offset;
    }

    // A horizontal dot size of 0 draws no line at all, however many lines are asked for.
    GraphicsFixture n;
    n.DrawStamp([](uint32_t, uint32_t) { return 9; });
    n.word_ram[0x4000 / 2] = 1;
    n.g.image_buffer_horizontal_dots = 0;
    n.g.image_buffer_vertical_dots = 8;
    for (uint32_t line = 0; line < 8; ++line)
        n.Trace(line, 0, 0, 1 << 11, 0);
    const std::vector<uint16_t> before = n.word_ram;
    n.Run();
    EXPECT_EQ(n.word_ram, before);
    EXPECT_EQ(n.g.image_buffer_vertical_dots, 0);
}
