// Every benchmark works in a private temporary directory: the first call makes it (under
// the system's temporary directory), makes it the current directory, and removes it with
// everything in it when the program ends. Files the measured code writes beside itself
// (logs in the current directory) land there too.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

inline std::string& bench_dir_path()
{
    static std::string path;
    return path;
}

inline void bench_dir_remove()
{
    std::string& dir = bench_dir_path();
    if (dir.empty()) return;
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(ec), ec);
    std::filesystem::remove_all(dir, ec);
    dir.clear();
}

// The private directory with a trailing "/"; empty when it could not be made.
inline const std::string& bench_dir()
{
    std::string& dir = bench_dir_path();
    if (!dir.empty()) return dir;
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "tsl_bench_XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return dir;
    dir = pattern + "/";
    std::filesystem::current_path(pattern, ec);
    std::atexit(bench_dir_remove);
    return dir;
}

// Made before any benchmark runs.
[[maybe_unused]] static const std::string& s_bench_dir = bench_dir();
