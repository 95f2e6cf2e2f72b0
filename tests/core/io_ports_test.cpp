// The I/O ports on the 68000 bus: pads behind ports 0 and 1, timed by emulated time.
#include "core_fixture.h"

using namespace core_test;

namespace {

// 68000 cycles for a number of microseconds (53 master cycles each, 7 per 68000 cycle),
// rounded up so that the whole microsecond has passed.
uint32_t Microseconds(uint32_t us)
{
    return (us * 53 + 6) / 7;
}

}  // namespace

TEST_F(CoreTest, PadBehindPortZeroThroughTheBus)
{
    Held()[0][CONTROLLER_BUTTON_LEFT] = true;
    Held()[0][CONTROLLER_BUTTON_B] = true;
    Held()[0][CONTROLLER_BUTTON_START] = true;
    Held()[1][CONTROLLER_BUTTON_DOWN] = true;

    WriteByte(0xA10009, 0x40);      // TH is an output
    EXPECT_EQ(ReadByte(0xA10009), 0x40);
    WriteByte(0xA10003, 0x40);
    // C B right left down up, left and B held, bit 6 from the output latch.
    EXPECT_EQ(ReadByte(0xA10003), 0x40 | 0x2B);
    WriteByte(0xA10003, 0x00);
    // start A 0 0 down up: start held.
    EXPECT_EQ(ReadByte(0xA10003), 0x13);
    // Word accesses carry the port in the low byte; a byte read of the even address is 0.
    EXPECT_EQ(ReadWord(0xA10002), 0x0013);
    EXPECT_EQ(ReadByte(0xA10002), 0);

    // Port 1 is player 1.
    WriteByte(0xA1000B, 0x40);
    WriteByte(0xA10005, 0x40);
    EXPECT_EQ(ReadByte(0xA10005), 0x40 | 0x3D);

    // Port 2 has nothing behind it: 0 whatever was written.
    WriteByte(0xA1000D, 0xFF);
    WriteByte(0xA10007, 0xFF);
    EXPECT_EQ(ReadByte(0xA10007), 0);
    EXPECT_EQ(state->io_ports[2].data, 0);
    EXPECT_EQ(ReadByte(0xA1000D), 0xFF);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CoreTest, SixButtonSequenceKeepsToTheWindowInEmulatedTime)
{
    Held()[0][CONTROLLER_BUTTON_START] = true;
    Held()[0][CONTROLLER_BUTTON_X] = true;
    Held()[0][CONTROLLER_BUTTON_UP] = true;
    WriteByte(0xA10009, 0x40);

    struct Step {
        uint32_t at_us;     // time of the access
        int write;          // TH byte, or -1 for a read
        uint8_t expected;
    };
    const Step steps[] = {
        {0, 0x00, 0},
        {100, 0x40, 0}, {110, 0x00, 0},
        {200, 0x40, 0}, {210, 0x00, 0},
        {300, 0x40, 0}, {310, 0x00, 0},
        {320, -1, 0x1F},                // third TH-low read: start held, low nybble 1111
        {330, 0x40, 0},                 // the fourth rise wraps the counter to 0
        {340, -1, 0x40 | 0x3E},         // up held
        {350, 0x00, 0}, {360, 0x40, 0}, {370, 0x00, 0}, {380, 0x40, 0}, {390, 0x00, 0}, {400, 0x40, 0},
        {410, -1, 0x40 | 0x3B},         // the extra buttons: X held
        // More than 1,500 microseconds without a rise: back to the directions.
        {2000, -1, 0x40 | 0x3E},
    };
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++);
        if (s.write >= 0)
            WriteByte(0xA10003, (uint8_t)s.write, Microseconds(s.at_us));
        else
            EXPECT_EQ(ReadByte(0xA10003, Microseconds(s.at_us)), s.expected);
    }
}

TEST_F(CoreTest, TheFramesEndStartsAPadSequenceAfresh)
{
    WriteByte(0xA10009, 0x40);
    WriteByte(0xA10003, 0x00, 0);
    WriteByte(0xA10003, 0x40, 100);
    WriteByte(0xA10003, 0x00, 110);
    WriteByte(0xA10003, 0x40, 200);
    EXPECT_EQ(state->controller_manager.ea.pads[0].counter, 2);
    VoskODEmu_Iterate(state);
    EXPECT_EQ(state->controller_manager.ea.pads[0].counter, 0);
}

TEST_F(CoreTest, EAAdapterThroughBothPorts)
{
    Boot(0x1000, CONTROLLER_MANAGER_MULTITAP_EA);
    Held()[2][CONTROLLER_BUTTON_RIGHT] = true;
    WriteByte(0xA10009, 0x40);
    WriteByte(0xA1000B, 0x70);
    WriteByte(0xA10005, 0x20);          // select pad 2
    WriteByte(0xA10003, 0x40);
    InputQueries().clear();
    EXPECT_EQ(ReadByte(0xA10003), 0x40 | 0x37);
    ASSERT_FALSE(InputQueries().empty());
    EXPECT_EQ(InputQueries()[0].player, 2);
    EXPECT_EQ(ReadByte(0xA10005), 0xAF);   // input lines high, output latch 0x20
    WriteByte(0xA10005, 0x50);          // pad 5: nothing there
    EXPECT_EQ(ReadByte(0xA10003), 0x40 | 0x3C);
}

TEST(CoreInput, ButtonIdsAboveElevenNeverReachTheFrontend)
{
    static int calls;
    calls = 0;
    VoskODEmu_Callbacks callbacks = {};
    callbacks.input_requested = [](void*, uint8_t, uint8_t) {
        ++calls;
        return true;
    };
    struct Case {
        uint8_t button;
        bool pressed;
    };
    const Case cases[] = {{0, true}, {11, true}, {12, false}, {255, false}};
    for (const Case& c : cases)
        EXPECT_EQ(FrontendControllerCallback(&callbacks, 0, c.button), c.pressed) << (int)c.button;
    EXPECT_EQ(calls, 2);
    // No table, or no input callback: released.
    EXPECT_FALSE(FrontendControllerCallback(nullptr, 0, 0));
    callbacks.input_requested = nullptr;
    EXPECT_FALSE(FrontendControllerCallback(&callbacks, 0, 0));
}
