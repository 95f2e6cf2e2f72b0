// The two boot-ROM entry points of the CD add-on that programs call on the sub-CPU, carried
// out by the core itself: the CD BIOS call and the backup-RAM call. Backup RAM lives in
// files that the frontend provides through the save-file callbacks.
#include <cstring>

#include "core/core_internal.h"

static const uint16_t CARRY = 1;

static inline void SetCarry(Vosk68000_State* cpu, bool carry)
{
    cpu->status_register = (uint16_t)(carry ? (cpu->status_register | CARRY) : (cpu->status_register & ~CARRY));
}

static inline void SetLowWord(uint32_t* reg, uint16_t value)
{
    *reg = (*reg & 0xFFFF0000u) | value;
}

static inline void SetLowByte(uint32_t* reg, uint8_t value)
{
    *reg = (*reg & 0xFFFFFF00u) | value;
}

static uint16_t ReadWord(SyncContext* context, uint32_t address, uint64_t time)
{
    return OCDM68kReadCallbackWithCycle(context, (address >> 1) & 0x7FFFFF, true, true, time);
}

static void WriteWord(SyncContext* context, uint32_t address, uint16_t value, uint64_t time)
{
    OCDM68kWriteCallbackWithCycle(context, (address >> 1) & 0x7FFFFF, true, true, value, time);
}

static void WriteByte(SyncContext* context, uint32_t address, uint8_t value, uint64_t time)
{
    const bool odd = address & 1;
    OCDM68kWriteCallbackWithCycle(context, (address >> 1) & 0x7FFFFF, !odd, odd, (uint16_t)(value << 8 | value), time);
}

// ---------------------------------------------------------------------------
// CD BIOS

static void ROMSEEK(VoskODEmu* state, uint64_t sector, uint64_t count)
{
    const VoskODEmu_Callbacks* callbacks = state->callbacks;
    void* user_data = callbacks != nullptr ? callbacks->user_data : nullptr;
    CDC_Stop(&state->cdc);
    CDC_Seek(&state->cdc, callbacks != nullptr ? callbacks->cd_sector_read : nullptr, user_data, sector, count);
    if (callbacks != nullptr && callbacks->cd_seeked != nullptr)
        callbacks->cd_seeked(user_data, (uint32_t)sector);
}

static void StartReading(VoskODEmu* state)
{
    const VoskODEmu_Callbacks* callbacks = state->callbacks;
    state->cdda.playing = 0;
    CDC_Start(&state->cdc, callbacks != nullptr ? callbacks->cd_sector_read : nullptr, callbacks != nullptr ? callbacks->user_data : nullptr);
}

// Copies the sector being transferred to its destination in the sub-CPU's map.
static void SectorDMA(SyncContext* context, uint64_t time)
{
    VoskODEmu* state = context->state;
    CDC_State* cdc = &state->cdc;
    const uint32_t start = (uint32_t)cdc->dma_address * 8;
    uint32_t window_base;
    uint32_t window_mask;
    switch (cdc->device_destination) {
    case 7:
        if (state->cd.word_ram_1m_mode) {
            window_base = 0x0C0000;
            window_mask = 0x1FFFF;
        } else {
            window_base = 0x080000;
            window_mask = 0x3FFFF;
        }
        break;
    case 4:
        window_base = 0xFF2000;
        window_mask = 0x1FFF;
        break;
    default:
        window_base = 0;
        window_mask = 0x7FFFF;
        break;
    }
    // The address stays inside its destination's window however long the transfer.
    uint32_t offset = start & window_mask & ~1u;
    CDC_HostData(cdc, 1);
    CDC_HostData(cdc, 1);
    while (CDC_Mode(cdc, 1) & 0x4000) {
        const uint16_t word = CDC_HostData(cdc, 1);
        if (cdc->device_destination == 4) {
            WriteWord(context, window_base | offset, word >> 8, time);
            offset = (offset + 2) & window_mask;
            WriteWord(context, window_base | offset, word & 0xFF, time);
        } else {
            WriteWord(context, window_base | offset, word, time);
        }
        offset = (offset + 2) & window_mask;
    }
}

void CD_BiosCall(SyncContext* context, uint64_t time)
{
    VoskODEmu* state = context->state;
    Vosk68000_State* cpu = &state->sub_m68k;
    const VoskODEmu_Callbacks* callbacks = state->callbacks;
    void* user_data = callbacks != nullptr ? callbacks->user_data : nullptr;
    const CDC_SectorReadCallback sector_read = callbacks != nullptr ? callbacks->cd_sector_read : nullptr;
    const uint16_t code = (uint16_t)cpu->data_registers[0];
    const uint32_t a0 = cpu->address_registers[0];

    switch (code) {
    case 0x02:
    case 0x03:
        state->cdda.paused = 1;
        break;
    case 0x04:
        state->cdda.paused = 0;
        break;
    case 0x11:
    case 0x12:
    case 0x13: {
        const uint16_t track = ReadWord(context, a0, time);
        state->cdda.playing = 1;
        state->cdda.paused = 0;
        if (callbacks != nullptr && callbacks->cd_track_seeked != nullptr)
            callbacks->cd_track_seeked(user_data, track, (uint8_t)(code - 0x11));
        break;
    }
    case 0x17:
        ROMSEEK(state, OCDM68kReadLongword(context, a0, time), 0);
        StartReading(state);
        break;
    case 0x18:
        ROMSEEK(state, OCDM68kReadLongword(context, a0, time), 0);
        break;
    case 0x20:
        ROMSEEK(state, OCDM68kReadLongword(context, a0, time), OCDM68kReadLongword(context, a0 + 4, time));
        StartReading(state);
        break;
    case 0x21: {
        const uint32_t first = OCDM68kReadLongword(context, a0, time);
        const uint32_t last = OCDM68kReadLongword(context, a0 + 4, time);
        ROMSEEK(state, first, last < first ? 0 : last - first);
        StartReading(state);
        break;
    }
    case 0x80:
        SetCarry(cpu, false);
        break;
    case 0x83:
        cpu->data_registers[0] = cpu->data_registers[1] & 0xFF;
        cpu->data_registers[1] = 0xFF;
        break;
    case 0x85:
        if (cpu->data_registers[1] & 0x8000)
            CDDA_SetMasterVolume(&state->cdda, (uint16_t)(cpu->data_registers[1] & 0x7FFF));
        else
            CDDA_SetVolume(&state->cdda, (uint16_t)(cpu->data_registers[1] & 0x7FFF));
        break;
    case 0x86:
        CDDA_FadeToVolume(&state->cdda, (uint16_t)(cpu->data_registers[1] >> 16), (uint16_t)cpu->data_registers[1]);
        break;
    case 0x88:
        StartReading(state);
        break;
    case 0x89:
        CDC_Stop(&state->cdc);
        break;
    case 0x8A:
        SetCarry(cpu, !CDC_Stat(&state->cdc, sector_read, user_data));
        break;
    case 0x8B: {
        uint32_t header = 0;
        if (!CDC_Read(&state->cdc, sector_read, user_data, &header)) {
            SetCarry(cpu, true);
            break;
        }
        cpu->data_registers[0] = header;
        const uint8_t destination = state->cdc.device_destination;
        if (destination == 4 || destination == 5 || destination == 7)
            SectorDMA(context, time);
        SetCarry(cpu, false);
        break;
    }
    case 0x8C: {
        if (CDC_Mode(&state->cdc, 1) & 0x8000) {
            SetCarry(cpu, true);
            break;
        }
        uint32_t a1 = cpu->address_registers[1];
        uint32_t data = cpu->address_registers[0];
        WriteWord(context, a1, CDC_HostData(&state->cdc, 1), time);
        WriteWord(context, a1 + 2, CDC_HostData(&state->cdc, 1), time);
        for (uint32_t i = 0; i < CDC_SECTOR_BYTES / 2; ++i)
            WriteWord(context, data + i * 2, CDC_HostData(&state->cdc, 1), time);
        cpu->address_registers[0] = data + CDC_SECTOR_BYTES;
        cpu->address_registers[1] = a1 + 4;
        SetCarry(cpu, false);
        break;
    }
    case 0x8D:
        CDC_Ack(&state->cdc);
        break;
    default:
        LogMessage("UNRECOGNISED BIOS CALL DETECTED (0x%02X)", (unsigned int)code);
        break;
    }
}

// ---------------------------------------------------------------------------
// Backup RAM

// The most bytes a backup-RAM read stores, however long the file.
static const uint32_t BACKUP_RAM_READ_LIMIT = 0x10000;

// Builds "NAME.brm" or "NAME.wp.brm" from the 11 characters at A0; false when a character
// is not a letter, digit or '_', so that no name can carry a path or a further suffix.
bool CD_BackupRAMFileName(SyncContext* context, bool second_form, uint64_t time, char* name, size_t size)
{
    const uint32_t a0 = context->state->sub_m68k.address_registers[0];
    const char* suffix = second_form ? ".wp.brm" : ".brm";
    if (size < 11 + strlen(suffix) + 1)
        return false;
    for (uint32_t i = 0; i < 11; ++i) {
        const char c = (char)OCDM68kReadByte(context, a0 + i, time);
        const bool valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!valid)
            return false;
        name[i] = c;
    }
    strcpy(name + 11, suffix);
    return true;
}

bool GetSaveFileSizeAny(SyncContext* context, bool* second_form, size_t* size, uint64_t time)
{
    const VoskODEmu_Callbacks* callbacks = context->state->callbacks;
    if (callbacks == nullptr || callbacks->save_size == nullptr)
        return false;
    char name[32];
    for (int form = 0; form < 2; ++form) {
        if (CD_BackupRAMFileName(context, form != 0, time, name, sizeof(name)) &&
            callbacks->save_size(callbacks->user_data, name, size)) {
            *second_form = form != 0;
            return true;
        }
    }
    return false;
}

bool OpenSaveFileForReadingAny(SyncContext* context, bool* second_form, uint64_t time)
{
    const VoskODEmu_Callbacks* callbacks = context->state->callbacks;
    if (callbacks == nullptr || callbacks->save_opened_read == nullptr)
        return false;
    char name[32];
    for (int form = 0; form < 2; ++form) {
        if (CD_BackupRAMFileName(context, form != 0, time, name, sizeof(name)) &&
            callbacks->save_opened_read(callbacks->user_data, name)) {
            *second_form = form != 0;
            return true;
        }
    }
    return false;
}

bool OpenSaveFileForReading(SyncContext* context, bool second_form, uint64_t time)
{
    const VoskODEmu_Callbacks* callbacks = context->state->callbacks;
    char name[32];
    return callbacks != nullptr && callbacks->save_opened_read != nullptr &&
           CD_BackupRAMFileName(context, second_form, time, name, sizeof(name)) &&
           callbacks->save_opened_read(callbacks->user_data, name);
}

bool OpenSaveFileForWriting(SyncContext* context, bool second_form, uint64_t time)
{
    const VoskODEmu_Callbacks* callbacks = context->state->callbacks;
    char name[32];
    return callbacks != nullptr && callbacks->save_opened_write != nullptr &&
           CD_BackupRAMFileName(context, second_form, time, name, sizeof(name)) &&
           callbacks->save_opened_write(callbacks->user_data, name);
}

bool RemoveSaveFileAny(SyncContext* context, uint64_t time)
{
    const VoskODEmu_Callbacks* callbacks = context->state->callbacks;
    if (callbacks == nullptr || callbacks->save_removed == nullptr)
        return false;
    char name[32];
    bool removed = false;
    for (int form = 0; form < 2; ++form)
        if (CD_BackupRAMFileName(context, form != 0, time, name, sizeof(name)) &&
            callbacks->save_removed(callbacks->user_data, name))
            removed = true;
    return removed;
}

static void CloseSaveFile(const VoskODEmu_Callbacks* callbacks)
{
    if (callbacks->save_closed != nullptr)
        callbacks->save_closed(callbacks->user_data);
}

void CD_BackupRAMCall(SyncContext* context, uint64_t time)
{
    VoskODEmu* state = context->state;
    Vosk68000_State* cpu = &state->sub_m68k;
    const VoskODEmu_Callbacks* callbacks = state->callbacks;
    const uint16_t code = (uint16_t)cpu->data_registers[0];
    const uint32_t a0 = cpu->address_registers[0];
    const uint32_t a1 = cpu->address_registers[1];

    switch (code) {
    case 0:
        SetLowWord(&cpu->data_registers[0], 0x0100);
        SetCarry(cpu, false);
        break;
    case 1:
        SetLowWord(&cpu->data_registers[0], 100);
        SetLowWord(&cpu->data_registers[1], 1);
        break;
    case 2: {
        bool second_form = false;
        size_t size = 0;
        if (!GetSaveFileSizeAny(context, &second_form, &size, time)) {
            SetCarry(cpu, true);
            break;
        }
        SetLowWord(&cpu->data_registers[0], (uint16_t)(size >> (second_form ? 5 : 6)));
        SetLowByte(&cpu->data_registers[1], second_form ? 0xFF : 0x00);
        SetCarry(cpu, false);
        break;
    }
    case 3: {
        bool second_form = false;
        if (!OpenSaveFileForReadingAny(context, &second_form, time)) {
            SetCarry(cpu, true);
            break;
        }
        uint32_t n = 0;
        while (n < BACKUP_RAM_READ_LIMIT && callbacks->save_read != nullptr) {
            const int16_t byte = callbacks->save_read(callbacks->user_data);
            if (byte < 0)
                break;
            WriteByte(context, a1 + n, (uint8_t)byte, time);
            ++n;
        }
        CloseSaveFile(callbacks);
        SetLowWord(&cpu->data_registers[0], (uint16_t)(n >> (second_form ? 5 : 6)));
        SetLowByte(&cpu->data_registers[1], second_form ? 0xFF : 0x00);
        SetCarry(cpu, false);
        break;
    }
    case 4:
    case 8: {
        const bool second_form = OCDM68kReadByte(context, a0 + 11, time) != 0;
        const uint32_t n = (uint32_t)ReadWord(context, a0 + 12, time) << (second_form ? 5 : 6);
        if (code == 4) {
            if (!OpenSaveFileForWriting(context, second_form, time)) {
                SetCarry(cpu, true);
                break;
            }
            for (uint32_t i = 0; i < n; ++i)
                if (callbacks->save_written != nullptr)
                    callbacks->save_written(callbacks->user_data, OCDM68kReadByte(context, a1 + i, time));
            CloseSaveFile(callbacks);
            SetCarry(cpu, false);
        } else {
            if (!OpenSaveFileForReading(context, second_form, time)) {
                SetCarry(cpu, true);
                break;
            }
            uint32_t matched = 0;
            while (matched < n && callbacks->save_read != nullptr) {
                const int16_t byte = callbacks->save_read(callbacks->user_data);
                if (byte < 0 || (uint8_t)byte != OCDM68kReadByte(context, a1 + matched, time))
                    break;
                ++matched;
            }
            CloseSaveFile(callbacks);
            SetCarry(cpu, matched != n);
        }
        break;
    }
    case 5:
        SetCarry(cpu, !RemoveSaveFileAny(context, time));
        break;
    case 6:
        SetCarry(cpu, false);
        break;
    case 7:
        SetCarry(cpu, true);
        break;
    default:
        LogMessage("UNRECOGNISED BRAM CALL DETECTED (0x%02X)", (unsigned int)code);
        break;
    }
}
