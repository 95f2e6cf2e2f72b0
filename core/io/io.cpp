// I/O ports, pads and four-player adapters. All port data bits are active low.
#include "core/io/io.h"

// ---------------------------------------------------------------------------
// Ports

void IOPort_Initialise(IOPort* port)
{
    port->control = 0;
    port->data = 0;
}

uint8_t IOPort_ReadData(IOPort* port, uint32_t microseconds, IOPort_ReadCallback callback, void* callback_data)
{
    if (callback == nullptr)
        return 0;
    return (uint8_t)((callback(callback_data, microseconds) & ~port->control) | port->data);
}

void IOPort_WriteData(IOPort* port, uint8_t value, uint32_t microseconds, IOPort_WriteCallback callback, void* callback_data)
{
    if (callback == nullptr)
        return;
    port->data = value & port->control;
    callback(callback_data, port->data, microseconds);
}

// ---------------------------------------------------------------------------
// Pads

void Controller_Initialise(Controller* pad)
{
    pad->countdown = 0;
    pad->counter = 0;
    pad->th = 0;
}

void Controller_DoMicroseconds(Controller* pad, uint32_t microseconds)
{
    if (microseconds > pad->countdown) {
        pad->counter = 0;
        pad->countdown = 0;
    } else {
        pad->countdown = (uint16_t)(pad->countdown - microseconds);
    }
}

void Controller_Write(Controller* pad, uint8_t data)
{
    const uint8_t th = (data >> 6) & 1;
    if (th && !pad->th) {
        pad->counter = (pad->counter + 1) & 3;
        pad->countdown = CONTROLLER_SIX_BUTTON_WINDOW;
    }
    pad->th = th;
}

// 1 while released (the lines are active low).
static inline uint8_t Released(Controller_InputCallback callback, void* callback_data, uint8_t player, uint8_t button)
{
    return callback(callback_data, player, button) ? 0 : 1;
}

uint8_t Controller_Read(Controller* pad, uint8_t player, Controller_InputCallback callback, void* callback_data)
{
    uint8_t value = 0;
    if (pad->th) {
        value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_C) << 5;
        value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_B) << 4;
        if (pad->counter == 3) {
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_MODE) << 3;
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_X) << 2;
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_Y) << 1;
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_Z);
        } else {
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_RIGHT) << 3;
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_LEFT) << 2;
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_DOWN) << 1;
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_UP);
        }
    } else {
        value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_START) << 5;
        value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_A) << 4;
        switch (pad->counter) {
        case 0:
        case 1:
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_DOWN) << 1;
            value |= Released(callback, callback_data, player, CONTROLLER_BUTTON_UP);
            break;
        case 2:
            // Six-button identification: the low nybble reads 0.
            break;
        default:
            value |= 0x0F;
            break;
        }
    }
    return value;
}

// ---------------------------------------------------------------------------
// EA four-player adapter

void ControllerMultitapEA_Initialise(ControllerMultitapEA* adapter)
{
    for (Controller& pad : adapter->pads)
        Controller_Initialise(&pad);
    adapter->selected = 0;
}

static void AllPadsDoMicroseconds(ControllerMultitapEA* adapter, uint32_t microseconds)
{
    for (Controller& pad : adapter->pads)
        Controller_DoMicroseconds(&pad, microseconds);
}

uint8_t ControllerMultitapEA_ReadPort(ControllerMultitapEA* adapter, uint8_t port, uint32_t microseconds,
                                      Controller_InputCallback callback, void* callback_data)
{
    if (port != 0)
        return 0xFF;
    if (adapter->selected > 3)
        return 0x7C;
    AllPadsDoMicroseconds(adapter, microseconds);
    return Controller_Read(&adapter->pads[adapter->selected], adapter->selected, callback, callback_data);
}

void ControllerMultitapEA_WritePort(ControllerMultitapEA* adapter, uint8_t port, uint8_t data, uint32_t microseconds)
{
    if (port == 1) {
        adapter->selected = (data >> 4) & 7;
    } else if (port == 0) {
        AllPadsDoMicroseconds(adapter, microseconds);
        if (adapter->selected <= 3)
            Controller_Write(&adapter->pads[adapter->selected], data);
    }
}

uint8_t ControllerMultitapEA_ReadController(ControllerMultitapEA* adapter, uint8_t pad, uint32_t microseconds,
                                            Controller_InputCallback callback, void* callback_data)
{
    Controller* controller = &adapter->pads[pad & 3];
    Controller_DoMicroseconds(controller, microseconds);
    return Controller_Read(controller, pad, callback, callback_data);
}

void ControllerMultitapEA_WriteController(ControllerMultitapEA* adapter, uint8_t pad, uint8_t data, uint32_t microseconds)
{
    Controller* controller = &adapter->pads[pad & 3];
    Controller_DoMicroseconds(controller, microseconds);
    Controller_Write(controller, data);
}

// ---------------------------------------------------------------------------
// The console maker's four-player adapter

void ControllerMultitapVantor_Initialise(ControllerMultitapVantor* adapter)
{
    adapter->th = 0;
    adapter->tr = 0;
    adapter->step = 0;
}

void ControllerMultitapVantor_Write(ControllerMultitapVantor* adapter, uint8_t data)
{
    const uint8_t tr = (data >> 5) & 1;
    const uint8_t th = (data >> 6) & 1;
    if (tr != adapter->tr) {
        adapter->tr = tr;
        // The step stays past the last nybble however long the handshake goes on.
        if (adapter->step < 0xFF)
            ++adapter->step;
    }
    if (th != adapter->th) {
        adapter->th = th;
        adapter->step = 0;
    }
}

uint8_t ControllerMultitapVantor_Read(ControllerMultitapVantor* adapter, Controller_InputCallback callback, void* callback_data)
{
    uint8_t nybble;
    if (adapter->th) {
        nybble = 0x3;
    } else if (adapter->step == 0) {
        nybble = 0xF;
    } else if (adapter->step <= 2) {
        nybble = 0x0;
    } else if (adapter->step <= 6) {
        nybble = 0x1;
    } else if (adapter->step <= 18) {
        static const uint8_t s_parts[3][4] = {
            {CONTROLLER_BUTTON_RIGHT, CONTROLLER_BUTTON_LEFT, CONTROLLER_BUTTON_DOWN, CONTROLLER_BUTTON_UP},
            {CONTROLLER_BUTTON_START, CONTROLLER_BUTTON_A, CONTROLLER_BUTTON_C, CONTROLLER_BUTTON_B},
            {CONTROLLER_BUTTON_MODE, CONTROLLER_BUTTON_X, CONTROLLER_BUTTON_Y, CONTROLLER_BUTTON_Z},
        };
        const uint8_t player = (uint8_t)((adapter->step - 7) / 3);
        const uint8_t* part = s_parts[(adapter->step - 7) % 3];
        nybble = 0;
        for (int bit = 0; bit < 4; ++bit)
            nybble |= Released(callback, callback_data, player, part[bit]) << (3 - bit);
    } else {
        nybble = 0xF;
    }
    return (uint8_t)((adapter->tr << 4) | nybble);
}

// ---------------------------------------------------------------------------
// Controller manager

void ControllerManager_Initialise(ControllerManager* manager)
{
    ControllerMultitapEA_Initialise(&manager->ea);
    for (ControllerMultitapVantor& adapter : manager->vantor)
        ControllerMultitapVantor_Initialise(&adapter);
}

uint8_t ControllerManager_Read(ControllerManager* manager, uint8_t port, uint32_t microseconds,
                               Controller_InputCallback callback, void* callback_data)
{
    switch (manager->type) {
    case CONTROLLER_MANAGER_PADS:
        if (port < 2)
            return ControllerMultitapEA_ReadController(&manager->ea, port, microseconds, callback, callback_data);
        return 0xFF;
    case CONTROLLER_MANAGER_MULTITAP_VANTOR:
        if (port < 2)
            return ControllerMultitapVantor_Read(&manager->vantor[port], callback, callback_data);
        return 0xFF;
    case CONTROLLER_MANAGER_MULTITAP_EA:
        return ControllerMultitapEA_ReadPort(&manager->ea, port, microseconds, callback, callback_data);
    default:
        return 0xFF;
    }
}

void ControllerManager_Write(ControllerManager* manager, uint8_t port, uint8_t data, uint32_t microseconds)
{
    switch (manager->type) {
    case CONTROLLER_MANAGER_PADS:
        if (port < 2)
            ControllerMultitapEA_WriteController(&manager->ea, port, data, microseconds);
        break;
    case CONTROLLER_MANAGER_MULTITAP_VANTOR:
        if (port < 2)
            ControllerMultitapVantor_Write(&manager->vantor[port], data);
        break;
    case CONTROLLER_MANAGER_MULTITAP_EA:
        ControllerMultitapEA_WritePort(&manager->ea, port, data, microseconds);
        break;
    default:
        break;
    }
}
