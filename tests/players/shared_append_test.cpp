// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Several copies of the game append to one "fmath.txt" in a shared folder. These
// tests run real processes against one file, on an ordinary folder and on a
// disk that fills up, and check that the file lock keeps every saved record
// whole, once, and in place.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <linux/magic.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "player_test_files.h"
#include "players/record_file.h"
#include "support/lock_holder.h"

namespace mz {
namespace {

using test::make_record;
using test::read_all;
using test::read_file;
using test::scan_all;
using test::TempDir;
using test::write_file;

// A fresh folder on a memory-backed file system when there is one: each append
// syncs its record to the disk, which costs milliseconds on a real disk and
// would make thousands of appends take minutes.
class FastTempDir {
  public:
    FastTempDir() {
        std::string base = std::filesystem::temp_directory_path().string();
        struct statfs info {};
        if (::statfs("/dev/shm", &info) == 0 && info.f_type == TMPFS_MAGIC &&
            ::access("/dev/shm", W_OK) == 0) {
            base = "/dev/shm";
            in_memory_ = true;
        }
        std::string pattern = base + "/mz-shared-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    FastTempDir(const FastTempDir&) = delete;
    FastTempDir& operator=(const FastTempDir&) = delete;
    ~FastTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    bool in_memory() const { return in_memory_; }

  private:
    std::string path_;
    bool in_memory_ = false;
};

// Which writer wrote a record and its number in that writer's sequence.
using RecordId = std::pair<int, int>;

// Writer w's record number i. The names differ in length, so that on a full
// disk some writes end part-way through a line. With `long_every`, every so
// many records has a name longer than a memory page, so that its write reaches
// the file in more than one step, and a copy that took no lock would see the
// line half-written at the file's end. The number is the score of a Time
// Trial, the kind of game whose score can be any count.
GameRecord writer_record(int writer, int i, int long_every) {
    const bool long_name = long_every > 0 && i % long_every == long_every - 1;
    return make_record("Writer " + std::to_string(writer) +
                           std::string(long_name ? 6000 : std::size_t(i % 9), '.'),
                       static_cast<std::int16_t>(1 + i % 20), true, static_cast<std::int16_t>(i),
                       i % 2 == 0 ? 30 : 1000);
}

struct WritersReport {
    std::set<RecordId> saved;             // the appends that reported success
    std::map<std::string, int> failures;  // reason -> how many appends gave it
    bool all_exited = true;
};

// Runs `writers` processes that append `records` records each to `path` at the
// same time, each stopping early after `give_up_after` failures in a row. Each
// tells what its appends reported in a file of its own in `report_dir`.
WritersReport run_writers(const std::string& path, const std::string& report_dir, int writers,
                          int records, int give_up_after, int long_every) {
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::string report;
            int failures_in_a_row = 0;
            for (int i = 0; i < records && failures_in_a_row < give_up_after; ++i) {
                const FileResult result = append_game_record(path, writer_record(w, i, long_every));
                report += std::to_string(i) + " " + (result.ok ? "saved" : result.reason) + "\n";
                failures_in_a_row = result.ok ? 0 : failures_in_a_row + 1;
            }
            const std::string report_path = report_dir + "/writer-" + std::to_string(w);
            const int fd = ::open(report_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const bool written =
                fd >= 0 && ::write(fd, report.data(), report.size()) == ssize_t(report.size());
            ::_exit(written && ::close(fd) == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    WritersReport outcome;
    for (const pid_t pid : children) {
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            outcome.all_exited = false;
        }
    }
    for (int w = 0; w < writers; ++w) {
        std::istringstream report(read_file(report_dir + "/writer-" + std::to_string(w)));
        int i = 0;
        std::string said;
        while (report >> i && std::getline(report >> std::ws, said)) {
            if (said == "saved")
                outcome.saved.insert({w, i});
            else
                ++outcome.failures[said];
        }
    }
    return outcome;
}

// What the file holds, read byte by byte: the records, and every way the file
// could be damaged.
struct FileCheck {
    std::multiset<RecordId> found;
    std::size_t nul_bytes = 0;
    std::size_t blank_lines = 0;
    std::size_t unreadable_lines = 0;  // not a whole record of a writer
    bool ends_with_line_end = true;
};

FileCheck check_file(const std::string& path, int long_every) {
    const std::string bytes = read_file(path);
    FileCheck check;
    check.nul_bytes = std::size_t(std::count(bytes.begin(), bytes.end(), '\0'));
    check.ends_with_line_end = bytes.empty() || bytes.ends_with("\r\n");
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        start = end + 1;
        if (line.empty() || line == "\r") {
            ++check.blank_lines;
            continue;
        }
        GameRecord record;
        int writer = -1;
        if (line.ends_with('\r') && parse_record_line(line.substr(0, line.size() - 1), record) &&
            record.name.starts_with("Writer ") && record.name.size() >= 8) {
            writer = record.name[7] - '0';
        }
        if (writer < 0 || writer > 9 || record != writer_record(writer, record.score, long_every)) {
            ++check.unreadable_lines;
            continue;
        }
        check.found.insert({writer, record.score});
    }
    return check;
}

constexpr int kWriters = 4;

TEST(SharedScoreFile, ConcurrentWritersKeepEveryRecordWholeAndOnce) {
    FastTempDir dir;
    const std::string path = dir.file("fmath.txt");
    // Fewer records where every sync goes to a real disk.
    const int records = dir.in_memory() ? 2500 : 200;
    constexpr int kLongEvery = 50;
    const WritersReport report =
        run_writers(path, dir.path(), kWriters, records, records, kLongEvery);
    ASSERT_TRUE(report.all_exited);

    const FileCheck file = check_file(path, kLongEvery);
    EXPECT_TRUE(report.failures.empty()) << report.failures.begin()->first;
    EXPECT_EQ(report.saved.size(), std::size_t(kWriters * records));
    EXPECT_EQ(file.nul_bytes, 0u);
    EXPECT_EQ(file.blank_lines, 0u);
    EXPECT_EQ(file.unreadable_lines, 0u);
    EXPECT_TRUE(file.ends_with_line_end);
    EXPECT_EQ(std::multiset<RecordId>(report.saved.begin(), report.saved.end()), file.found);
    // Each writer's records keep the order it wrote them in.
    std::map<int, int> last_of_writer;
    bool in_order = true;
    for (const GameRecord& record : scan_all(path)) {
        const int writer = record.name[7] - '0';
        in_order =
            in_order && (!last_of_writer.contains(writer) || last_of_writer[writer] < record.score);
        last_of_writer[writer] = record.score;
    }
    EXPECT_TRUE(in_order);
}

// A small file system of its own, mounted for the test and unmounted after.
class SmallDisk {
  public:
    SmallDisk(const std::string& where, const char* size) : where_(where) {
        ::mkdir(where.c_str(), 0755);
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!mounted_)
            why_not_ = std::strerror(errno);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_)
            ::umount2(where_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why_not() const { return why_not_; }

  private:
    std::string where_;
    bool mounted_ = false;
    std::string why_not_;
};

// The disk fills up while four copies keep appending: each write that does not
// fit is taken back under the lock, so no copy cuts off a record another copy
// had already been told was saved, and no gap of zero bytes is left behind.
TEST(SharedScoreFile, AFullDiskLosesNoSavedRecord) {
    TempDir dir;
    const std::string disk = dir.file("disk");
    const SmallDisk small(disk, "64k");
    if (!small.mounted()) {
        GTEST_SKIP() << "cannot mount a 64 KiB tmpfs for the full-disk case (it needs root): "
                     << small.why_not();
    }
    const std::string path = disk + "/fmath.txt";

    // About 1,500 records fill the disk; the writers stop when it stays full.
    const WritersReport report = run_writers(path, dir.path(), kWriters, 5000, 40, 0);
    ASSERT_TRUE(report.all_exited);
    const FileCheck file = check_file(path, 0);
    const auto file_size = std::filesystem::file_size(path);

    int failed = 0;
    for (const auto& [reason, count] : report.failures)
        failed += count;
    std::cout << "full disk: " << report.saved.size() << " records reported saved, "
              << file.found.size() << " found, " << failed << " appends refused ("
              << (report.failures.empty() ? "none" : report.failures.begin()->first) << "), "
              << file.nul_bytes << " NUL bytes, " << file.blank_lines << " blank lines, "
              << file_size << " bytes\n";
    RecordProperty("reported_saved", int(report.saved.size()));
    RecordProperty("found", int(file.found.size()));
    RecordProperty("nul_bytes", int(file.nul_bytes));

    EXPECT_GT(failed, 0) << "the disk never filled up";
    for (const auto& [reason, count] : report.failures)
        EXPECT_EQ(reason, std::strerror(ENOSPC)) << count << " times";
    EXPECT_GT(report.saved.size(), 1000u);
    EXPECT_EQ(file.nul_bytes, 0u);
    EXPECT_EQ(file.blank_lines, 0u);
    EXPECT_EQ(file.unreadable_lines, 0u);
    EXPECT_TRUE(file.ends_with_line_end);
    EXPECT_EQ(std::multiset<RecordId>(report.saved.begin(), report.saved.end()), file.found);
}

using test::LockHolder;

TEST(SharedScoreFile, ABusyFileIsReportedAfterTheWaitAndReadersDoNotWait) {
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    const GameRecord ann = make_record("Ann Lee", 5, false, 1130);
    const GameRecord bob = make_record("Bob", 2, true, 400, 1000);
    write_file(path, format_record_line(ann));
    LockHolder other(path);
    ASSERT_TRUE(other.locked());

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const FileResult result = append_game_record(path, bob, std::chrono::milliseconds(300));
    const auto waited = Clock::now() - start;
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, kScoreFileBusy);
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_LT(waited, std::chrono::seconds(3));
    EXPECT_EQ(read_file(path), format_record_line(ann));

    // Reading takes no lock: the sign-in list and the summary still read while the
    // other copy holds the file. The read runs beside the test and must finish while
    // the lock is still held: a reader that waited for the lock would wait until the
    // holder lets go, which it does only after the deadline. The deadline is generous
    // (a loaded machine reads this line in far less); it only keeps such a reader
    // from hanging the test run.
    std::future<FileRead<std::vector<GameRecord>>> reading =
        std::async(std::launch::async, [&] { return read_all(path); });
    const bool read_while_held =
        reading.wait_for(std::chrono::seconds(120)) == std::future_status::ready;
    other.release();  // lets a reader that waited go, so the test ends either way
    const FileRead<std::vector<GameRecord>> read = reading.get();
    EXPECT_TRUE(read_while_held) << "a reader waited for the copy holding the file";
    EXPECT_TRUE(read.file.ok) << read.file.reason;
    EXPECT_EQ(read.value, std::vector<GameRecord>{ann});

    ASSERT_TRUE(append_game_record(path, bob));
    EXPECT_EQ(read_file(path), format_record_line(ann) + format_record_line(bob));
}

// An append waits while another copy writes its record, then follows it; had it
// not waited, its line would come first or tear the other one.
TEST(SharedScoreFile, AnAppendWaitsForTheCopyHoldingTheFile) {
    TempDir dir;
    const std::string path = dir.file("fmath.txt");
    const GameRecord ann = make_record("Ann Lee", 5, false, 1130);
    const GameRecord bob = make_record("Bob", 2, true, 400, 1000);
    // The other copy writes its line in two halves, 150 ms apart.
    const std::string ann_line = format_record_line(ann);
    write_file(path, "");
    LockHolder other(path);
    ASSERT_TRUE(other.locked());
    ASSERT_EQ(::write(other.fd(), ann_line.data(), 10), 10);
    std::thread finish([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const auto rest = ssize_t(ann_line.size() - 10);
        EXPECT_EQ(::write(other.fd(), ann_line.data() + 10, std::size_t(rest)), rest);
        other.release();
    });
    const FileResult result = append_game_record(path, bob);
    finish.join();
    EXPECT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(read_file(path), ann_line + format_record_line(bob));
}

}  // namespace
}  // namespace mz
