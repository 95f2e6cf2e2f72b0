// Small helpers for the frontend's tests: scratch directories, whole-file reads and
// little/big-endian field access.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <vector>

// Scratch directories made by this test process; removed when it exits.
inline std::vector<std::string>& fe_scratch_dirs()
{
    static std::vector<std::string> dirs;
    return dirs;
}

inline std::string fe_scratch_dir(const char* tag)
{
    char tmpl[256];
    snprintf(tmpl, sizeof tmpl, "/tmp/tsl_fe_%s_XXXXXX", tag);
    char* d = mkdtemp(tmpl);
    if (!d) return std::string("/tmp/");
    if (fe_scratch_dirs().empty()) {
        atexit([] {
            std::error_code ec;
            for (const std::string& dir : fe_scratch_dirs()) std::filesystem::remove_all(dir, ec);
        });
    }
    fe_scratch_dirs().push_back(d);
    return std::string(d) + "/";
}

inline std::vector<uint8_t> fe_read_file(const std::string& path)
{
    std::vector<uint8_t> out;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return out;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    fclose(f);
    return out;
}

inline bool fe_write_file(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    // An empty vector's data() may be null, which fwrite must not be given.
    bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

inline bool fe_exists(const std::string& path)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (f) fclose(f);
    return f != nullptr;
}

inline uint32_t fe_be32(const uint8_t* p) { return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]; }
inline uint32_t fe_le32(const uint8_t* p) { return (uint32_t)p[3] << 24 | (uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0]; }
inline uint16_t fe_le16(const uint8_t* p) { return (uint16_t)(p[1] << 8 | p[0]); }

// While alive, files of this process cannot grow beyond `bytes` (writes past it fail
// with EFBIG instead of raising a signal): a real disk-full style failure for writers.
struct fe_file_size_limit {
    rlimit old;
    void (*old_handler)(int);
    explicit fe_file_size_limit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        old_handler = signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~fe_file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, old_handler);
    }
};

// Runs the independent media checker; returns its first output line ("" on failure).
inline std::string fe_check_media(const std::string& args)
{
    std::string dir = __FILE__;
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    std::string cmd = "python3 " + dir + "check_media.py " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return "";
    char line[256] = {0};
    if (!fgets(line, sizeof line, p)) line[0] = '\0';
    int rc = pclose(p);
    std::string s(line);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return rc == 0 ? s : "error: " + s;
}
