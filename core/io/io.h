// The console's three I/O ports and what sits behind the two controller ports:
// three- and six-button pads, the EA four-player adapter across both ports and the
// console maker's four-player adapter on each port. Pads keep no button states: every
// read asks the frontend through a callback for the buttons it needs at that moment.
#pragma once
#include <cstdint>

// Button ids handed to the input callback.
enum {
    CONTROLLER_BUTTON_UP = 0,
    CONTROLLER_BUTTON_DOWN = 1,
    CONTROLLER_BUTTON_LEFT = 2,
    CONTROLLER_BUTTON_RIGHT = 3,
    CONTROLLER_BUTTON_A = 4,
    CONTROLLER_BUTTON_B = 5,
    CONTROLLER_BUTTON_C = 6,
    CONTROLLER_BUTTON_X = 7,
    CONTROLLER_BUTTON_Y = 8,
    CONTROLLER_BUTTON_Z = 9,
    CONTROLLER_BUTTON_START = 10,
    CONTROLLER_BUTTON_MODE = 11,
    CONTROLLER_BUTTON_COUNT = 12
};

// Controller manager types (the configuration's controller_manager_type).
enum {
    CONTROLLER_MANAGER_PADS = 0,            // one plain pad on each port
    CONTROLLER_MANAGER_MULTITAP_VANTOR = 1, // the console maker's adapter on each port
    CONTROLLER_MANAGER_MULTITAP_EA = 2      // one EA adapter across both ports
};

// Microseconds a six-button pad waits for the next TH rise before it falls back.
constexpr uint16_t CONTROLLER_SIX_BUTTON_WINDOW = 1500;

// (user, player 0-3, button id) -> nonzero while the button is held.
typedef bool (*Controller_InputCallback)(void* user_data, uint8_t player, uint8_t button);

struct Controller {
    uint16_t countdown;   // microseconds left in the six-button window
    uint8_t counter;      // TH rises seen in the window, 0-3
    uint8_t th;           // last TH level written (0 or 1)
};

struct ControllerMultitapEA {
    Controller pads[4];
    uint8_t selected;     // 0-7; 4-7 have no pad behind them
};

struct ControllerMultitapVantor {
    uint8_t th;
    uint8_t tr;
    uint8_t step;
};

struct ControllerManager {
    uint32_t type;        // CONTROLLER_MANAGER_*
    ControllerMultitapEA ea;  // type 0 uses pads 0 and 1 as the plain pads
    ControllerMultitapVantor vantor[2];
};

struct IOPort {
    uint8_t control;      // a set bit makes that data line an output
    uint8_t data;         // last value written, masked by control
};

// A port's device: read (user, microseconds elapsed) -> value; write (user, masked byte, microseconds).
typedef uint8_t (*IOPort_ReadCallback)(void* user_data, uint32_t microseconds);
typedef void (*IOPort_WriteCallback)(void* user_data, uint8_t value, uint32_t microseconds);

void IOPort_Initialise(IOPort* port);
// Port read: 0 without a device, else (device AND NOT control) OR data.
uint8_t IOPort_ReadData(IOPort* port, uint32_t microseconds, IOPort_ReadCallback callback, void* callback_data);
// Port write: nothing without a device, else data = byte AND control, which the device receives.
void IOPort_WriteData(IOPort* port, uint8_t value, uint32_t microseconds, IOPort_WriteCallback callback, void* callback_data);

void Controller_Initialise(Controller* pad);
void Controller_DoMicroseconds(Controller* pad, uint32_t microseconds);
uint8_t Controller_Read(Controller* pad, uint8_t player, Controller_InputCallback callback, void* callback_data);
void Controller_Write(Controller* pad, uint8_t data);

void ControllerMultitapEA_Initialise(ControllerMultitapEA* adapter);
uint8_t ControllerMultitapEA_ReadPort(ControllerMultitapEA* adapter, uint8_t port, uint32_t microseconds,
                                      Controller_InputCallback callback, void* callback_data);
void ControllerMultitapEA_WritePort(ControllerMultitapEA* adapter, uint8_t port, uint8_t data, uint32_t microseconds);
// One pad of the adapter's record, read or written directly (the plain-pad arrangement).
uint8_t ControllerMultitapEA_ReadController(ControllerMultitapEA* adapter, uint8_t pad, uint32_t microseconds,
                                            Controller_InputCallback callback, void* callback_data);
void ControllerMultitapEA_WriteController(ControllerMultitapEA* adapter, uint8_t pad, uint8_t data, uint32_t microseconds);

void ControllerMultitapVantor_Initialise(ControllerMultitapVantor* adapter);
uint8_t ControllerMultitapVantor_Read(ControllerMultitapVantor* adapter, Controller_InputCallback callback, void* callback_data);
void ControllerMultitapVantor_Write(ControllerMultitapVantor* adapter, uint8_t data);

// Resets every pad and adapter; the type is kept.
void ControllerManager_Initialise(ControllerManager* manager);
uint8_t ControllerManager_Read(ControllerManager* manager, uint8_t port, uint32_t microseconds,
                               Controller_InputCallback callback, void* callback_data);
void ControllerManager_Write(ControllerManager* manager, uint8_t port, uint8_t data, uint32_t microseconds);
