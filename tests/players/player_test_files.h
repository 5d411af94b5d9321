// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers for tests that need real files: a fresh temporary folder per
// test, removed again afterwards, and whole-file reads and writes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "players/record_file.h"

namespace mz {

// Readable records in test failure messages.
inline void PrintTo(const GameRecord& r, std::ostream* os) {
    *os << "{\"" << r.name << "\", \"" << r.date << "\", " << r.level << ", "
        << (r.time_trial ? "#TRUE#" : "#FALSE#") << ", " << r.score << ", " << r.hint_delay << "}";
}

}  // namespace mz

namespace mz::test {

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mz-players-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ignored;
        // A test may have taken away permissions; give them back so it can go.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            ::chmod(it->path().c_str(), 0700);
        }
        ::chmod(path_.c_str(), 0700);
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every record of the file, and how the reading went.
inline FileRead<std::vector<GameRecord>> read_all(const std::string& path) {
    FileRead<std::vector<GameRecord>> read;
    read.file = scan_game_records(path, [&](const GameRecord& g) { read.value.push_back(g); });
    return read;
}

inline std::vector<GameRecord> scan_all(const std::string& path) {
    return read_all(path).value;
}

inline GameRecord make_record(std::string name, std::int16_t level, bool time_trial,
                              std::int16_t score, std::int16_t hint_delay = 30,
                              std::string date = "03-14-1998") {
    GameRecord record;
    record.name = std::move(name);
    record.date = std::move(date);
    record.level = level;
    record.time_trial = time_trial;
    record.score = score;
    record.hint_delay = hint_delay;
    return record;
}

}  // namespace mz::test
