// Ports, pads and four-player adapters on their own, with a scripted set of held buttons.
#include <gtest/gtest.h>

#include <vector>

#include "core/io/io.h"

namespace {

struct Query {
    uint8_t player;
    uint8_t button;
    bool operator==(const Query& other) const { return player == other.player && button == other.button; }
};

struct Buttons {
    bool held[4][CONTROLLER_BUTTON_COUNT];
    std::vector<Query> queries;
};

bool Input(void* user_data, uint8_t player, uint8_t button)
{
    Buttons* buttons = (Buttons*)user_data;
    buttons->queries.push_back({player, button});
    return buttons->held[player & 3][button];
}

// Bits 5-0 of a pad read, 1 = released, from the named buttons (bit 5 first).
uint8_t Pattern(const Buttons& b, uint8_t player, std::initializer_list<int> buttons)
{
    uint8_t value = 0;
    int bit = 5;
    for (int button : buttons) {
        // The button is read on a line of its own: GCC 12's bounds sanitizer evaluates an
        // index inside "value |= (held[..][button] ? 0 : 1) << bit" before the index
        // is loaded, and reads far out of the array.
        const bool held = button >= 0 && b.held[player][button];
        if (button >= 0 && !held) value = (uint8_t)(value | 1 << bit);
        --bit;
    }
    return value;
}

}  // namespace

TEST(IOPort, ReadMixesDeviceLinesWithOutputsAndWriteMasksByDirection)
{
    struct Case {
        uint8_t control, written, device;
        uint8_t stored, read;
    };
    const Case cases[] = {
        {0x00, 0xFF, 0x3F, 0x00, 0x3F},
        {0x40, 0x40, 0x3F, 0x40, 0x7F},
        {0x40, 0xFF, 0x00, 0x40, 0x40},
        {0xFF, 0x5A, 0x3F, 0x5A, 0x5A},
        {0x0F, 0xF3, 0xC0, 0x03, 0xC3},
    };
    static uint8_t device;
    static uint8_t received;
    const IOPort_ReadCallback read = [](void*, uint32_t) -> uint8_t { return device; };
    const IOPort_WriteCallback write = [](void*, uint8_t value, uint32_t) { received = value; };
    for (const Case& c : cases) {
        IOPort port;
        IOPort_Initialise(&port);
        port.control = c.control;
        device = c.device;
        IOPort_WriteData(&port, c.written, 0, write, nullptr);
        EXPECT_EQ(port.data, c.stored);
        EXPECT_EQ(received, c.stored);
        EXPECT_EQ(IOPort_ReadData(&port, 0, read, nullptr), c.read);
    }

    // Without a device nothing is stored and reads give 0.
    IOPort port;
    IOPort_Initialise(&port);
    port.control = 0xFF;
    IOPort_WriteData(&port, 0x55, 0, nullptr, nullptr);
    EXPECT_EQ(port.data, 0);
    EXPECT_EQ(IOPort_ReadData(&port, 0, nullptr, nullptr), 0);
}

TEST(Controller, ThreeButtonReadsAskOnlyTheButtonsOfTheirHalf)
{
    Buttons b = {};
    b.held[1][CONTROLLER_BUTTON_UP] = true;
    b.held[1][CONTROLLER_BUTTON_C] = true;
    b.held[1][CONTROLLER_BUTTON_START] = true;
    b.held[1][CONTROLLER_BUTTON_X] = true;

    Controller pad;
    Controller_Initialise(&pad);
    // TH starts low: start, A, 0, 0, down, up.
    EXPECT_EQ(Controller_Read(&pad, 1, Input, &b),
              Pattern(b, 1, {CONTROLLER_BUTTON_START, CONTROLLER_BUTTON_A, -1, -1, CONTROLLER_BUTTON_DOWN, CONTROLLER_BUTTON_UP}));
    EXPECT_EQ(b.queries, (std::vector<Query>{{1, CONTROLLER_BUTTON_START}, {1, CONTROLLER_BUTTON_A},
                                             {1, CONTROLLER_BUTTON_DOWN}, {1, CONTROLLER_BUTTON_UP}}));
    b.queries.clear();
    Controller_Write(&pad, 0x40);
    EXPECT_EQ(Controller_Read(&pad, 1, Input, &b), 0x1E);   // C held, up held
    EXPECT_EQ(b.queries, (std::vector<Query>{{1, CONTROLLER_BUTTON_C}, {1, CONTROLLER_BUTTON_B},
                                             {1, CONTROLLER_BUTTON_RIGHT}, {1, CONTROLLER_BUTTON_LEFT},
                                             {1, CONTROLLER_BUTTON_DOWN}, {1, CONTROLLER_BUTTON_UP}}));
}

TEST(Controller, SixButtonProtocolFollowsTHRisesInsideTheWindow)
{
    Buttons b = {};
    b.held[0][CONTROLLER_BUTTON_Z] = true;
    b.held[0][CONTROLLER_BUTTON_MODE] = true;
    b.held[0][CONTROLLER_BUTTON_RIGHT] = true;
    b.held[0][CONTROLLER_BUTTON_A] = true;
    const uint8_t directions = Pattern(b, 0, {CONTROLLER_BUTTON_C, CONTROLLER_BUTTON_B, CONTROLLER_BUTTON_RIGHT,
                                              CONTROLLER_BUTTON_LEFT, CONTROLLER_BUTTON_DOWN, CONTROLLER_BUTTON_UP});
    const uint8_t start_a = Pattern(b, 0, {CONTROLLER_BUTTON_START, CONTROLLER_BUTTON_A});
    const uint8_t low_normal = start_a | Pattern(b, 0, {-1, -1, -1, -1, CONTROLLER_BUTTON_DOWN, CONTROLLER_BUTTON_UP});
    const uint8_t extra = Pattern(b, 0, {CONTROLLER_BUTTON_C, CONTROLLER_BUTTON_B, CONTROLLER_BUTTON_MODE,
                                         CONTROLLER_BUTTON_X, CONTROLLER_BUTTON_Y, CONTROLLER_BUTTON_Z});

    struct Step {
        uint32_t microseconds;  // elapsed before the step
        int write;              // TH byte written, or -1 for a read
        uint8_t expected;       // read value
        uint8_t counter;        // counter after the step
    };
    const Step steps[] = {
        {0, 0x40, 0, 1},  {10, -1, directions, 1},  {10, 0x00, 0, 1},   {10, -1, low_normal, 1},
        {80, 0x40, 0, 2}, {10, -1, directions, 2},  {10, 0x00, 0, 2},   {10, -1, start_a, 2},     // identification
        {80, 0x40, 0, 3}, {10, -1, extra, 3},       {10, 0x00, 0, 3},   {10, -1, (uint8_t)(start_a | 0x0F), 3},
        {80, 0x40, 0, 0}, {10, -1, directions, 0},  {10, 0x00, 0, 0},   {10, -1, low_normal, 0},  // wraps to 0
        // A pause longer than the window drops back to three buttons.
        {0, 0x40, 0, 1},  {0, 0x00, 0, 1},          {100, 0x40, 0, 2},  {1500, -1, directions, 2},
        {1, -1, directions, 0},
        // Exactly the window's length still counts as inside it.
        {0, 0x00, 0, 0},  {0, 0x40, 0, 1},          {0, 0x00, 0, 1},    {1500, 0x40, 0, 2},
    };
    Controller pad;
    Controller_Initialise(&pad);
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++);
        Controller_DoMicroseconds(&pad, s.microseconds);
        if (s.write >= 0)
            Controller_Write(&pad, (uint8_t)s.write);
        else
            EXPECT_EQ(Controller_Read(&pad, 0, Input, &b), s.expected);
        EXPECT_EQ(pad.counter, s.counter);
    }
}

TEST(ControllerMultitapEA, SelectsOnePadOfFourThroughTheSecondPort)
{
    Buttons b = {};
    for (uint8_t player = 0; player < 4; ++player)
        b.held[player][CONTROLLER_BUTTON_UP + player] = true;   // player p holds direction p
    ControllerMultitapEA adapter;
    ControllerMultitapEA_Initialise(&adapter);

    for (uint8_t pad = 0; pad < 4; ++pad) {
        ControllerMultitapEA_WritePort(&adapter, 1, (uint8_t)(pad << 4), 0);
        ControllerMultitapEA_WritePort(&adapter, 0, 0x40, 0);
        b.queries.clear();
        const uint8_t value = ControllerMultitapEA_ReadPort(&adapter, 0, 0, Input, &b);
        EXPECT_EQ(value, 0x3F & ~(1 << pad)) << (int)pad;   // direction p is bit p
        ASSERT_FALSE(b.queries.empty());
        EXPECT_EQ(b.queries[0].player, pad);
        EXPECT_EQ(adapter.pads[pad].th, 1);
    }
    // The second port reads all ones.
    EXPECT_EQ(ControllerMultitapEA_ReadPort(&adapter, 1, 0, Input, &b), 0xFF);

    // Selections 4-7 have no pad: 0x7C, and writes change no pad.
    ControllerMultitapEA_WritePort(&adapter, 1, 0x50, 0);
    EXPECT_EQ(adapter.selected, 5);
    EXPECT_EQ(ControllerMultitapEA_ReadPort(&adapter, 0, 0, Input, &b), 0x7C);
    ControllerMultitapEA_WritePort(&adapter, 0, 0x00, 0);
    for (const Controller& pad : adapter.pads)
        EXPECT_EQ(pad.th, 1);

    // Elapsed time reaches all four pads on a first-port access.
    ControllerMultitapEA_WritePort(&adapter, 1, 0x20, 0);
    ControllerMultitapEA_WritePort(&adapter, 0, 0x40, 0);   // TH already high: no rise
    for (Controller& pad : adapter.pads)
        pad.countdown = 100;
    ControllerMultitapEA_ReadPort(&adapter, 0, 60, Input, &b);
    for (const Controller& pad : adapter.pads)
        EXPECT_EQ(pad.countdown, 40);
}

TEST(ControllerMultitapVantor, HandshakeStepsThroughIdentificationAndFourPads)
{
    Buttons b = {};
    b.held[0][CONTROLLER_BUTTON_RIGHT] = true;
    b.held[1][CONTROLLER_BUTTON_START] = true;
    b.held[2][CONTROLLER_BUTTON_Z] = true;
    b.held[3][CONTROLLER_BUTTON_UP] = true;
    b.held[3][CONTROLLER_BUTTON_B] = true;

    ControllerMultitapVantor adapter;
    ControllerMultitapVantor_Initialise(&adapter);
    ControllerMultitapVantor_Write(&adapter, 0x40);     // TH high
    EXPECT_EQ(ControllerMultitapVantor_Read(&adapter, Input, &b), 0x03);
    ControllerMultitapVantor_Write(&adapter, 0x60);     // TR rises while TH is high
    EXPECT_EQ(ControllerMultitapVantor_Read(&adapter, Input, &b), 0x13);
    ControllerMultitapVantor_Write(&adapter, 0x00);     // TH falls (step 0), TR falls (step 1)
    // TH changing resets the step after TR has counted.
    EXPECT_EQ(adapter.step, 0);

    // Nybbles by step, as TR toggles.
    const uint8_t expected[] = {
        0x0, 0x0, 0x1, 0x1, 0x1, 0x1,   // steps 1-6
        0x7, 0xF, 0xF,                  // pad 0: right held; start A C B; mode X Y Z
        0xF, 0x7, 0xF,                  // pad 1: start held
        0xF, 0xF, 0xE,                  // pad 2: Z held
        0xE, 0xE, 0xF,                  // pad 3: up held, B held
        0xF, 0xF,                       // steps 19, 20
    };
    EXPECT_EQ(ControllerMultitapVantor_Read(&adapter, Input, &b), 0x0F);   // step 0
    uint8_t tr = 0;
    for (size_t i = 0; i < sizeof(expected); ++i) {
        tr ^= 1;
        ControllerMultitapVantor_Write(&adapter, (uint8_t)(tr << 5));
        EXPECT_EQ(adapter.step, i + 1);
        EXPECT_EQ(ControllerMultitapVantor_Read(&adapter, Input, &b), (tr << 4) | expected[i]) << "step " << i + 1;
    }
    // A long handshake stays past the last nybble (the step does not wrap round to a
    // pad's nybble: 20 + 243 steps would wrap to step 7).
    for (int i = 0; i < 243; ++i) {
        tr ^= 1;
        ControllerMultitapVantor_Write(&adapter, (uint8_t)(tr << 5));
    }
    EXPECT_EQ(ControllerMultitapVantor_Read(&adapter, Input, &b) & 0x0F, 0x0F);
}

TEST(ControllerManager, TypesRouteThePortsToTheirDevices)
{
    Buttons b = {};
    b.held[1][CONTROLLER_BUTTON_UP] = true;
    ControllerManager manager = {};

    // Plain pads: port n is player n.
    manager.type = CONTROLLER_MANAGER_PADS;
    ControllerManager_Initialise(&manager);
    EXPECT_EQ(manager.type, (uint32_t)CONTROLLER_MANAGER_PADS);
    ControllerManager_Write(&manager, 1, 0x40, 0);
    b.queries.clear();
    EXPECT_EQ(ControllerManager_Read(&manager, 1, 0, Input, &b), 0x3E);
    EXPECT_EQ(b.queries[0].player, 1);
    EXPECT_EQ(manager.ea.pads[1].th, 1);
    EXPECT_EQ(manager.ea.pads[0].th, 0);

    // The maker's adapters: one per port.
    manager.type = CONTROLLER_MANAGER_MULTITAP_VANTOR;
    ControllerManager_Initialise(&manager);
    ControllerManager_Write(&manager, 1, 0x20, 0);
    EXPECT_EQ(manager.vantor[1].tr, 1);
    EXPECT_EQ(manager.vantor[0].tr, 0);
    EXPECT_EQ(ControllerManager_Read(&manager, 1, 0, Input, &b), 0x10);   // TR echoed, step 1

    // The EA adapter across both ports.
    manager.type = CONTROLLER_MANAGER_MULTITAP_EA;
    ControllerManager_Initialise(&manager);
    ControllerManager_Write(&manager, 1, 0x10, 0);
    EXPECT_EQ(manager.ea.selected, 1);
    EXPECT_EQ(ControllerManager_Read(&manager, 1, 0, Input, &b), 0xFF);

    // Any other type: all ones, writes ignored.
    manager.type = 7;
    EXPECT_EQ(ControllerManager_Read(&manager, 0, 0, Input, &b), 0xFF);
    ControllerManager_Write(&manager, 1, 0x00, 0);
    EXPECT_EQ(manager.ea.selected, 1);
}
