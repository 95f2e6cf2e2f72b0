// The CD add-on's data controller: five buffered 2,048-byte sectors from the frontend,
// each with a minutes/seconds/frames header, read by one side word by word.
#include <cstring>

#include "core/cd/cd.h"
#include "core/voskodemu.h"

static uint16_t BCD(uint64_t value)
{
    return (uint16_t)((((value / 10) % 10) << 4) | (value % 10));
}

void CDC_SectorHeader(uint64_t sector, uint16_t header[2])
{
    const uint64_t minutes = sector / 4500;
    const uint64_t seconds = (sector / 75) % 60;
    const uint64_t frames = sector % 75;
    header[0] = (uint16_t)((BCD(minutes) << 8) | BCD(seconds));
    header[1] = (uint16_t)((BCD(frames) << 8) | 0x01);
}

void CDC_Initialise(CDC_State* cdc)
{
    cdc->current_sector = 0;
    cdc->sectors_remaining = 0;
    cdc->host_word_index = CDC_TRANSFER_WORDS;
    cdc->dma_address = 0;
    cdc->host_buffer = 0;
    cdc->read_buffer = 0;
    cdc->write_buffer = 0;
    cdc->buffered_sectors = 0;
    cdc->device_destination = 3;
    cdc->status_divider = 0;
    cdc->host_data_device = 0;
    cdc->reading = 0;
    cdc->transfer_ready = 0;
}

static void Fill(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data)
{
    while (cdc->buffered_sectors < CDC_BUFFERS) {
        CDC_SectorBuffer* buffer = &cdc->buffers[cdc->write_buffer % CDC_BUFFERS];
        CDC_SectorHeader(cdc->current_sector, buffer->header);
        if (sector_read != nullptr)
            sector_read(user_data, buffer->data);
        ++cdc->current_sector;
        ++cdc->buffered_sectors;
        cdc->write_buffer = (uint8_t)((cdc->write_buffer + 1) % CDC_BUFFERS);
        if (cdc->sectors_remaining != 0 && --cdc->sectors_remaining == 0) {
            cdc->reading = 0;
            break;
        }
    }
}

static void FillIfReading(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data)
{
    if (cdc->reading && cdc->buffered_sectors < CDC_BUFFERS)
        Fill(cdc, sector_read, user_data);
}

void CDC_Start(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data)
{
    cdc->reading = 1;
    FillIfReading(cdc, sector_read, user_data);
}

void CDC_Stop(CDC_State* cdc)
{
    cdc->reading = 0;
}

void CDC_Seek(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data, uint64_t sector, uint64_t count)
{
    cdc->current_sector = sector;
    cdc->sectors_remaining = count;
    FillIfReading(cdc, sector_read, user_data);
}

bool CDC_Stat(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data)
{
    cdc->status_divider = (uint8_t)((cdc->status_divider + 1) % 6);
    if (cdc->status_divider < 2)
        return false;
    FillIfReading(cdc, sector_read, user_data);
    return cdc->buffered_sectors != 0;
}

bool CDC_Read(CDC_State* cdc, CDC_SectorReadCallback sector_read, void* user_data, uint32_t* header)
{
    FillIfReading(cdc, sector_read, user_data);
    if (!cdc->reading && cdc->buffered_sectors == 0)
        return false;
    if (cdc->transfer_ready)
        return false;
    switch (cdc->device_destination) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        break;
    default:
        LogMessage("CDCREAD called with invalid device destination (0x%X)", (unsigned int)cdc->device_destination);
        return false;
    }
    cdc->host_data_device = cdc->device_destination == 2 ? 0 : 1;
    cdc->host_buffer = cdc->read_buffer;
    cdc->host_word_index = 0;
    const CDC_SectorBuffer* buffer = &cdc->buffers[cdc->host_buffer % CDC_BUFFERS];
    *header = ((uint32_t)buffer->header[0] << 16) | buffer->header[1];
    cdc->transfer_ready = 1;
    return true;
}

static uint16_t BufferWord(const CDC_SectorBuffer* buffer, uint16_t index)
{
    if (index < 2)
        return buffer->header[index];
    const uint32_t byte = (uint32_t)(index - 2) * 2;
    return (uint16_t)((buffer->data[byte] << 8) | buffer->data[byte + 1]);
}

uint16_t CDC_HostData(CDC_State* cdc, uint8_t device)
{
    if (device != cdc->host_data_device || !cdc->transfer_ready)
        return 0;
    const CDC_SectorBuffer* buffer = &cdc->buffers[cdc->host_buffer % CDC_BUFFERS];
    if (cdc->host_word_index >= CDC_TRANSFER_WORDS)
        return BufferWord(buffer, CDC_TRANSFER_WORDS - 1);
    return BufferWord(buffer, cdc->host_word_index++);
}

void CDC_Ack(CDC_State* cdc)
{
    if (!cdc->transfer_ready)
        return;
    cdc->transfer_ready = 0;
    if (cdc->buffered_sectors != 0)
        --cdc->buffered_sectors;
    cdc->read_buffer = (uint8_t)((cdc->read_buffer + 1) % CDC_BUFFERS);
}

uint16_t CDC_Mode(const CDC_State* cdc, uint8_t device)
{
    if (device != cdc->host_data_device)
        return 0x8000;
    uint16_t mode = 0;
    if (cdc->host_word_index > 1024)
        mode |= 0x8000;
    if (cdc->host_word_index != CDC_TRANSFER_WORDS)
        mode |= 0x4000;
    return mode;
}

void CDC_SetDeviceDestination(CDC_State* cdc, uint8_t destination)
{
    cdc->device_destination = destination;
    cdc->dma_address = 0;
}

void CDC_SetDMAAddress(CDC_State* cdc, uint16_t address)
{
    cdc->dma_address = address;
}
