// WAV capture of the mixed output blocks: 16-bit stereo PCM at the PSG rate.
#include "frontend/frontend.h"

#include <cstring>

static FILE* s_wav;
static uint32_t s_data_bytes;

static void put_le32(uint8_t* p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

static void put_le16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
}

// Returns 0 when the 44 bytes were written.
int wav_write_header(FILE* file, uint32_t data_bytes)
{
    uint8_t h[44];
    memcpy(h, "RIFF", 4);
    put_le32(h + 4, data_bytes + 36);
    memcpy(h + 8, "WAVE", 4);
    memcpy(h + 12, "fmt ", 4);
    put_le32(h + 16, 16);
    put_le16(h + 20, 1);
    put_le16(h + 22, 2);
    put_le32(h + 24, AUDIO_PSG_RATE);
    put_le32(h + 28, AUDIO_PSG_RATE * 4);
    put_le16(h + 32, 4);
    put_le16(h + 34, 16);
    memcpy(h + 36, "data", 4);
    put_le32(h + 40, data_bytes);
    return fwrite(h, 1, sizeof h, file) == sizeof h ? 0 : -1;
}

void audio_wav_stop(void)
{
    if (!s_wav) return;
    int ok = fseek(s_wav, 0, SEEK_SET) == 0 && wav_write_header(s_wav, s_data_bytes) == 0;
    if (fclose(s_wav) != 0) ok = 0;
    s_wav = nullptr;
    if (!ok) fprintf(stderr, "[audio] WAV capture could not be finished; the file is incomplete\n");
    fprintf(stderr, "[audio] WAV capture stopped: %u bytes\n", s_data_bytes);
}

int audio_wav_start(const char* path)
{
    audio_wav_stop();
    if (!path) return -1;
    const char* own = frontend_own_file(path);
    if (own) {
        fprintf(stderr, "[audio] WAV capture refused %s: it is %s\n", path, own);
        return -1;
    }
    int not_regular = 0;
    FILE* f = open_regular_write(path, &not_regular);
    if (!f) {
        if (not_regular) fprintf(stderr, "[audio] WAV capture refused %s: not a regular file\n", path);
        return -1;
    }
    if (wav_write_header(f, 0) != 0) {
        fclose(f);
        return -1;
    }
    s_wav = f;
    s_data_bytes = 0;
    fprintf(stderr, "[audio] WAV capture started: %s\n", path);
    return 0;
}

int audio_wav_active(void) { return s_wav != nullptr; }

uint32_t audio_wav_data_bytes(void) { return s_data_bytes; }

int wav_block_fits(uint32_t data_bytes, size_t frames)
{
    return (uint64_t)data_bytes + (uint64_t)frames * 4 <= 0xFFFFFFFFull - 36;
}

void audio_wav_append(const audio_stereo* frames, size_t n)
{
    if (!s_wav || n == 0) return;
    // The header's RIFF size holds data + 36 in 32 bits: stop before it would wrap.
    if (!wav_block_fits(s_data_bytes, n)) {
        fprintf(stderr, "[audio] WAV capture reached the format's 4 GiB limit\n");
        audio_wav_stop();
        return;
    }
    uint8_t buf[4 * 1024];
    size_t done = 0;
    while (done < n) {
        size_t chunk = n - done;
        if (chunk > sizeof buf / 4) chunk = sizeof buf / 4;
        for (size_t i = 0; i < chunk; i++) {
            put_le16(buf + 4 * i, (uint16_t)frames[done + i].left);
            put_le16(buf + 4 * i + 2, (uint16_t)frames[done + i].right);
        }
        size_t wrote = fwrite(buf, 1, chunk * 4, s_wav);
        s_data_bytes += (uint32_t)wrote;
        if (wrote != chunk * 4) {
            fprintf(stderr, "[audio] WAV capture write failed; stopping\n");
            audio_wav_stop();
            return;
        }
        done += chunk;
    }
}
