// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "fmath.txt" in a folder the whole class may write to: a pupil can put a link,
// a FIFO or a folder in its place, swap the file while another copy waits to
// write, or leave half a line behind. These tests do that to a real folder and
// run the game's appends in processes of their own, as the next pupil's game
// would, and check that no byte lands outside the score file and that every
// record the game saves reads back whole.

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "player_test_files.h"
#include "players/class_report.h"
#include "players/line_reader.h"
#include "players/record_file.h"
#include "support/lock_holder.h"

namespace mz {
namespace {

using test::make_record;
using test::read_all;
using test::read_file;
using test::TempDir;
using test::write_file;

const GameRecord kAnn = make_record("Ann Lee", 5, false, 1130);
const GameRecord kBob = make_record("Bob", 2, true, 400, 1000);

// A process of its own that runs `work` and hands its FileResult back through a
// pipe, as another copy of the game on the machine would be.
class Child {
  public:
    explicit Child(const std::function<FileResult()>& work) {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // Another copy of the game shares no open file with this one: an
            // inherited descriptor would keep the test's locks held.
            ::close(ends[0]);
            if (ends[1] > 3)
                ::close_range(3, static_cast<unsigned>(ends[1]) - 1, 0);
            ::close_range(static_cast<unsigned>(ends[1]) + 1, ~0U, 0);
            const FileResult result = work();
            const std::string report = (result.ok ? "1" : "0") + result.reason;
            const bool sent = ::write(ends[1], report.data(), report.size()) ==
                              static_cast<ssize_t>(report.size());
            ::_exit(sent ? 0 : 1);
        }
        ::close(ends[1]);
        read_end_ = ends[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (read_end_ >= 0)
            ::close(read_end_);
    }
    pid_t pid() const { return pid_; }

    // The child's result; a failure that says so when the child died.
    FileResult result() {
        std::string report;
        char buffer[512];
        for (ssize_t got; (got = ::read(read_end_, buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                break;
            report.append(buffer, static_cast<std::size_t>(got));
        }
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        waited_ = true;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty())
            return FileResult{false, "the child process failed"};
        return FileResult{report[0] == '1', report.substr(1)};
    }

  private:
    pid_t pid_ = -1;
    int read_end_ = -1;
    bool waited_ = false;
};

FileResult append_in_child(const std::string& path, const GameRecord& record) {
    Child child([&] { return append_game_record(path, record); });
    return child.result();
}

// Whether process `pid` has the file `inode` open: the game is then past its open
// and waits for the lock (or writes).
bool has_open(pid_t pid, ino_t inode) {
    std::error_code error;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) == 0 && info.st_ino == inode)
            return true;
    }
    return false;
}

// Whether process `pid` has ended (and waits to be reaped).
bool has_ended(pid_t pid) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || stat.compare(close, 3, ") Z") == 0;
}

// Waits until `pid` has the file now named `path` open; false when the process
// ended first.
bool wait_until_open(pid_t pid, const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (has_open(pid, info.st_ino))
            return true;
        if (has_ended(pid))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

using test::LockHolder;

class HostileFolderTest : public ::testing::Test {
  protected:
    TempDir dir;   // the class's shared folder
    TempDir home;  // a pupil's own folder, which the next player may write to
    std::string path = dir.file("fmath.txt");
    std::string notes = home.file("notes.txt");        // a private file
    std::string not_yet = home.file(".bash_aliases");  // a file no one has made yet
    std::string notes_text = "my private notes\n";

    void SetUp() override { write_file(notes, notes_text); }
};

// A link planted before a game: to another person's file, to a name in their
// home folder that does not exist yet, to a folder, and one that points
// nowhere. The game's append (in a process of its own) and its check at
// sign-in refuse it with the reason, and the target is neither changed nor
// created.
TEST_F(HostileFolderTest, ALinkInTheFilesPlaceIsNeverFollowed) {
    const std::string targets[] = {notes, not_yet, home.path(), home.file("gone/x")};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        std::filesystem::remove(path);
        ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);

        const FileResult appended = append_in_child(path, kAnn);
        EXPECT_FALSE(appended.ok);
        EXPECT_EQ(appended.reason, kScoreFileLink);
        const FileResult ensured = ensure_data_file(path);
        EXPECT_FALSE(ensured.ok);
        EXPECT_EQ(ensured.reason, kScoreFileLink);

        EXPECT_EQ(read_file(notes), notes_text);
        EXPECT_FALSE(std::filesystem::exists(not_yet));
        EXPECT_FALSE(std::filesystem::exists(home.file("gone")));
        EXPECT_TRUE(std::filesystem::is_symlink(path)) << "the link is left for the teacher";
    }
}

// A link planted during a game: the file was there at sign-in, and another pupil
// puts a link in its place before the game ends. The append at the end refuses it.
TEST_F(HostileFolderTest, ALinkPlantedDuringAGameIsRefusedAtItsEnd) {
    for (const std::string& target : {notes, not_yet}) {
        SCOPED_TRACE(target);
        std::filesystem::remove(path);
        {
            Child sign_in([&] { return ensure_data_file(path); });
            ASSERT_TRUE(sign_in.result().ok);
        }
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        // Renamed into place at once, as a pupil's prank would be.
        const std::string link = dir.file("prank");
        ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        ASSERT_EQ(::rename(link.c_str(), path.c_str()), 0);

        const FileResult appended = append_in_child(path, kAnn);
        EXPECT_FALSE(appended.ok);
        EXPECT_EQ(appended.reason, kScoreFileLink);
        EXPECT_EQ(read_file(notes), notes_text);
        EXPECT_FALSE(std::filesystem::exists(not_yet));
    }
}

// The file is swapped while the game waits for the lock another copy holds:
// the record never lands in the file taken out of the folder. It lands in the
// file that has the name now, or, when a link has it, the append fails.
TEST_F(HostileFolderTest, AFileSwappedWhileTheGameWaitsDoesNotGetTheRecord) {
    enum class Swap { new_file, link, removed };
    struct Case {
        const char* what;
        Swap swap;
    };
    const Case cases[] = {
        {"another file renamed into place", Swap::new_file},
        {"a link renamed into place", Swap::link},
        {"the file removed", Swap::removed},
    };
    const std::string ann_line = format_record_line(kAnn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        write_file(path, ann_line);
        // The old file stays reachable under a second name, to look into after.
        const std::string old_file = dir.file("old.txt");
        std::filesystem::remove(old_file);
        ASSERT_EQ(::link(path.c_str(), old_file.c_str()), 0);
        LockHolder other(path);
        ASSERT_TRUE(other.locked());

        Child game([&] { return append_game_record(path, kBob); });
        ASSERT_TRUE(wait_until_open(game.pid(), path)) << "the game never opened the file";
        const std::string swapped_in = dir.file("swapped_in");
        switch (c.swap) {
            case Swap::new_file:
                write_file(swapped_in, "");
                ASSERT_EQ(::rename(swapped_in.c_str(), path.c_str()), 0);
                break;
            case Swap::link:
                ASSERT_EQ(::symlink(notes.c_str(), swapped_in.c_str()), 0);
                ASSERT_EQ(::rename(swapped_in.c_str(), path.c_str()), 0);
                break;
            case Swap::removed:
                ASSERT_EQ(::unlink(path.c_str()), 0);
                break;
        }
        other.release();
        const FileResult result = game.result();

        EXPECT_EQ(read_file(old_file), ann_line) << "the old file got the record";
        EXPECT_EQ(read_file(notes), notes_text);
        if (c.swap == Swap::link) {
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.reason, kScoreFileLink);
        } else {
            EXPECT_TRUE(result.ok) << result.reason;
            EXPECT_EQ(read_file(path), format_record_line(kBob));
        }
    }
}

// A pupil who swaps the file again each time the game has opened it: the game
// gives up after a few tries with the reason, and no file gets the record.
TEST_F(HostileFolderTest, AFileSwappedAgainAndAgainGetsNoRecord) {
    write_file(path, "");
    auto holder = std::make_unique<LockHolder>(path);
    ASSERT_TRUE(holder->locked());
    Child game([&] { return append_game_record(path, kBob, std::chrono::seconds(30)); });
    std::vector<std::string> swapped_out;
    for (int round = 0; round < 50; ++round) {
        if (!wait_until_open(game.pid(), path))
            break;  // the game gave up
        const std::string out = dir.file("out" + std::to_string(round));
        ASSERT_EQ(::link(path.c_str(), out.c_str()), 0);
        swapped_out.push_back(out);
        const std::string fresh = dir.file("fresh");
        write_file(fresh, "");
        auto next = std::make_unique<LockHolder>(fresh);
        ASSERT_TRUE(next->locked());
        ASSERT_EQ(::rename(fresh.c_str(), path.c_str()), 0);
        holder.swap(next);
        next.reset();  // the game's lock on the old file comes through; the name is another
    }
    const FileResult result = game.result();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, kScoreFileReplaced);
    EXPECT_GE(swapped_out.size(), 2u);
    EXPECT_LT(swapped_out.size(), 50u);
    for (const std::string& out : swapped_out)
        EXPECT_EQ(read_file(out), "") << out;
    holder.reset();
    EXPECT_EQ(read_file(path), "");
}

// The folder set up as the README tells a teacher: sticky and writable by all,
// the file made by the teacher and writable by all. A pupil's game saves into
// it, and cannot put a link in its place. Only root can give the file to
// another owner, so the test needs root; the pupil is then nobody.
TEST_F(HostileFolderTest, ASharedStickyFolderAsTheReadmeSetsItUpWorks) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of one user and play another";
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    write_file(path, format_record_line(kAnn));
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const auto as_pupil = [](const std::function<FileResult()>& work) {
        return [work] {
            constexpr uid_t kNobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                ::setresuid(kNobody, kNobody, kNobody) != 0) {
                return FileResult{false, "cannot become nobody"};
            }
            return work();
        };
    };
    Child save(as_pupil([&] { return append_game_record(path, kBob); }));
    const FileResult saved = save.result();
    EXPECT_TRUE(saved.ok) << saved.reason;
    EXPECT_EQ(read_file(path), format_record_line(kAnn) + format_record_line(kBob));

    // The pupil's prank: a link renamed over the teacher's file. The sticky bit
    // refuses it, and the file stays.
    Child prank(as_pupil([&] {
        const std::string link = dir.file("prank");
        if (::symlink("/nonexistent", link.c_str()) != 0)
            return FileResult{false, std::strerror(errno)};
        if (::rename(link.c_str(), path.c_str()) != 0)
            return FileResult{false, std::strerror(errno)};
        return FileResult{};
    }));
    const FileResult pranked = prank.result();
    EXPECT_FALSE(pranked.ok);
    EXPECT_EQ(pranked.reason, std::strerror(EPERM));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
}

// Every reader refuses a link, a FIFO and a folder in the file's place with the
// reason, and reads no record: the sign-in list and a returning player's
// settings, the summary, My Progress, the teacher's report and the CSV.
TEST_F(HostileFolderTest, ReadersRefuseALinkAFifoAndAFolder) {
    write_file(notes, format_record_line(kAnn));
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::string reason;
    };
    const Case cases[] = {
        {"a link to a file of records",
         [&] { ASSERT_EQ(::symlink(notes.c_str(), path.c_str()), 0); }, kScoreFileLink},
        {"a link that points nowhere",
         [&] { ASSERT_EQ(::symlink(not_yet.c_str(), path.c_str()), 0); }, kScoreFileLink},
        {"a FIFO, which must not hang the program",
         [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }, "Not a regular file"},
        {"a folder", [&] { ASSERT_EQ(::mkdir(path.c_str(), 0777), 0); }, std::strerror(EISDIR)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        c.plant();

        const FileRead<std::vector<GameRecord>> all = read_all(path);
        EXPECT_FALSE(all.file.ok);
        EXPECT_EQ(all.file.reason, c.reason);
        EXPECT_TRUE(all.value.empty());

        int delivered = 0;
        const FileResult player =
            scan_player_records(path, "Ann Lee", [&](const GameRecord&) { ++delivered; });
        EXPECT_EQ(player.reason, c.reason);
        const FileResult lines = read_lines(path, [&](std::string_view) { ++delivered; });
        EXPECT_EQ(lines.reason, c.reason);

        ClassReport report;
        const ClassRead class_read = read_class_report(path, report);
        EXPECT_FALSE(class_read.result.ok);
        EXPECT_EQ(class_read.result.reason, c.reason);
        std::string csv;
        const ClassRead csv_read =
            write_records_csv(path, [&](std::string_view piece) { csv += piece; });
        EXPECT_EQ(csv_read.result.reason, c.reason);
        EXPECT_EQ(csv.find("Ann"), std::string::npos);
        EXPECT_EQ(delivered, 0);

        EXPECT_FALSE(regular_file_size(path).has_value());
        EXPECT_EQ(ensure_data_file(path).reason, c.reason);
        EXPECT_EQ(read_file(notes), format_record_line(kAnn));
    }
}

// Half a line left by a copy that was killed in the middle of its write, or by
// anything else: the next record is put on a line of its own, and not one of
// the bytes already there is cut or changed.
TEST_F(HostileFolderTest, AHalfLineIsEndedAndKeptAndTheNextRecordReadsWhole) {
    const std::string ann_line = format_record_line(kAnn);
    struct Case {
        const char* what;
        std::string before;
        std::string line_end;  // what the append puts after it
    };
    const Case cases[] = {
        {"half a record", ann_line + "\"Sam\",\"03-14-20", "\r\n"},
        {"half a record to its CR", ann_line + "\"Sam\",\"03-14-2024\",5,#FALSE#,800,30\r", "\n"},
        {"half a UTF-8 letter", ann_line + "\"Zo\xC3", "\r\n"},
        {"an opening quote", ann_line + "\"", "\r\n"},
        {"zero bytes", ann_line + std::string(7, '\0'), "\r\n"},
        {"only half a line", "\"Sam\",\"03-1", "\r\n"},
        {"a file with LF ends", "\"Ann Lee\",\"03-14-1998\",5,#FALSE#,1130,30\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(path, c.before);
        const FileResult appended = append_in_child(path, kBob);
        ASSERT_TRUE(appended.ok) << appended.reason;
        EXPECT_EQ(read_file(path), c.before + c.line_end + format_record_line(kBob));
        const FileRead<std::vector<GameRecord>> all = read_all(path);
        ASSERT_TRUE(all.file.ok);
        ASSERT_FALSE(all.value.empty());
        EXPECT_EQ(all.value.back(), kBob);
    }
}

// Copies of the game killed at any moment while they save: whatever they left,
// the next game's record reads whole after it and nothing before it changes.
TEST_F(HostileFolderTest, KilledWritersLeaveTheNextRecordWhole) {
    std::mt19937 random(std::random_device{}());
    write_file(path, "");
    for (int round = 0; round < 20; ++round) {
        const std::string before = read_file(path);
        {
            Child writer([&] {
                for (int i = 0; i < 100000; ++i)
                    append_game_record(path,
                                       make_record(std::string(1 + i % 300, 'w'), 5, false, 1130));
                return FileResult{};
            });
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        }  // killed here
        const std::string left = read_file(path);
        ASSERT_EQ(left.substr(0, before.size()), before) << "round " << round;
        ASSERT_TRUE(append_game_record(path, kBob).ok);
        const std::string now = read_file(path);
        ASSERT_EQ(now.substr(0, left.size()), left) << "round " << round;
        const FileRead<std::vector<GameRecord>> all = read_all(path);
        ASSERT_FALSE(all.value.empty());
        EXPECT_EQ(all.value.back(), kBob) << "round " << round;
        EXPECT_TRUE(now.ends_with(format_record_line(kBob)));
    }
}

}  // namespace
}  // namespace mz
