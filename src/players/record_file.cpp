// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "players/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include "players/line_reader.h"
#include "records/stored_text.h"

namespace mz {

namespace {

FileResult file_failure(int error_number) {
    return FileResult{false, std::strerror(error_number)};
}

// Owns one file descriptor for the length of a scope.
class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports the close's own result.
    int close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd);
    }

  private:
    int fd_;
};

// How often an append opens the file again when its name was given to another
// file while it waited (or the file was removed), before it gives up.
constexpr int kMaxReopens = 5;

enum class LockOutcome { held, busy, not_offered, failed };

// Takes an exclusive lock on the whole file, polling until `deadline` at most. An
// open-file-description lock belongs to this open file, not to the process, and
// a network file system passes it on to the server, so it holds between copies
// of the game on other machines too (flock() may be only local on such a
// folder). The lock goes with the last descriptor of this open file. A file
// system that offers no locks at all (a network folder without its lock
// service) gives not_offered; `failed` leaves the reason in errno.
LockOutcome lock_whole_file(int fd, std::chrono::steady_clock::time_point deadline) {
    using std::chrono::steady_clock;
    // Another copy holds the lock for one write and one sync: short pauses at
    // first, longer ones when that takes a slow disk or network a while.
    std::chrono::microseconds pause{200};
    for (;;) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        whole.l_start = 0;
        whole.l_len = 0;  // to the end of the file, however long it grows
        if (::fcntl(fd, F_OFD_SETLK, &whole) == 0)
            return LockOutcome::held;
        if (errno == EINTR)
            continue;
        if (errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS)
            return LockOutcome::not_offered;
        if (errno != EAGAIN && errno != EACCES)
            return LockOutcome::failed;
        const steady_clock::time_point now = steady_clock::now();
        if (now >= deadline)
            return LockOutcome::busy;
        std::this_thread::sleep_for(std::min<steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds{20000});
    }
}

// The score file sits in a folder every pupil of a class may write to, so its
// name there may be a link another pupil planted: to a private file of the pupil
// who plays next, or to a name in their home folder that does not exist yet.
// Following it would append a score line to that file, or create it, with the
// player's own rights. So the file is always opened by its name in its folder
// without following a link in that last step (the folder itself is the
// teacher's choice: a link on the way to it is followed), created only where
// nothing at all has that name, and used only when it is a regular file.
//
// A name with several hard links is used like any other: a pupil can only link
// a file into the folder on the same file system, and the kernel's protection of
// hard links (on by default on Debian) lets them link only a file they may read
// and write themselves, so such a link gives no one rights they did not have.

// The folder part and the last part of `path`; "fmath.txt" is in ".".
struct FolderAndName {
    std::string folder;
    std::string name;  // empty when the path ends in "/": then it names a folder
};

FolderAndName split_path(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The folder, opened only to find names in; -1 with errno on failure.
int open_folder(const std::string& folder) {
    int fd;
    do {
        fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

FileResult not_regular_failure(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return file_failure(EISDIR);
    return FileResult{false, std::string(tr("Not a regular file"))};
}

// The failure of an open that did not follow a link. With O_NOFOLLOW and a name
// without a slash, ELOOP means the name itself is a link.
FileResult open_failure(int error_number) {
    if (error_number == ELOOP)
        return FileResult{false, std::string(tr(kScoreFileLink))};
    return file_failure(error_number);
}

// An open of the score file: the descriptor, or -1 with the errno of the open
// (0 when it opened something that is no regular file) and the reason to give.
struct Opened {
    int fd = -1;
    int error_number = 0;
    FileResult failure;
};

// Opens the name in `folder_fd` as a regular file with `flags`, never following
// a link. A FIFO or a device in the file's place is opened without waiting
// (O_NONBLOCK) and then refused.
Opened open_regular_file(int folder_fd, const std::string& name, int flags) {
    Opened opened;
    int fd;
    do {
        fd = ::openat(folder_fd, name.c_str(),
                      flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        opened.error_number = errno;
        opened.failure = open_failure(errno);
        return opened;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        opened.error_number = errno;
        opened.failure = file_failure(errno);
        ::close(fd);
        return opened;
    }
    if (!S_ISREG(info.st_mode)) {
        opened.failure = not_regular_failure(info);
        ::close(fd);
        return opened;
    }
    opened.fd = fd;
    return opened;
}

// Whether the name in the folder still is the open file `fd`: another pupil may
// have renamed a different file, or a link, into its place since it was opened.
bool name_still_names(int folder_fd, const std::string& name, int fd) {
    struct stat open_file {};
    struct stat named {};
    return ::fstat(fd, &open_file) == 0 &&
           ::fstatat(folder_fd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == open_file.st_dev && named.st_ino == open_file.st_ino;
}

}  // namespace

FileResult ensure_data_file(const std::string& path) {
    const FolderAndName where = split_path(path);
    if (where.name.empty())
        return file_failure(EISDIR);
    UniqueFd folder(open_folder(where.folder));
    if (folder.get() < 0)
        return file_failure(errno);
    // Created only where nothing has the name: O_EXCL also refuses a link,
    // even one that points nowhere yet. Everyone's umask decides who else may
    // write to it; the README tells a teacher how to share it.
    int fd;
    do {
        fd = ::openat(folder.get(), where.name.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        if (::close(fd) != 0 && errno != EINTR)
            return file_failure(errno);
        return FileResult{};
    }
    if (errno != EEXIST)
        return file_failure(errno);
    struct stat info {};
    if (::fstatat(folder.get(), where.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return file_failure(errno);
    if (S_ISLNK(info.st_mode))
        return FileResult{false, std::string(tr(kScoreFileLink))};
    if (!S_ISREG(info.st_mode))
        return not_regular_failure(info);
    return FileResult{};
}

FileResult append_game_record(const std::string& path, const GameRecord& record,
                              std::chrono::milliseconds lock_wait) {
    return guard_file_operation([&]() -> FileResult {
        // The line format has no escape: such a name or date would end the field
        // early or break the line, and every later reader would lose the record.
        if (!name_fits_record_line(record.name)) {
            return FileResult{false, std::string(tr("The name holds a double quote or a line "
                                                    "end, which the file cannot store"))};
        }
        if (!name_fits_record_line(record.date)) {
            return FileResult{false, std::string(tr("The date holds a double quote or a line "
                                                    "end, which the file cannot store"))};
        }
        const std::string line = format_record_line(record);

        const FolderAndName where = split_path(path);
        if (where.name.empty())
            return file_failure(EISDIR);
        UniqueFd folder(open_folder(where.folder));
        if (folder.get() < 0)
            return file_failure(errno);

        using std::chrono::steady_clock;
        const steady_clock::time_point deadline = steady_clock::now() + lock_wait;
        std::optional<UniqueFd> fd;
        for (int attempt = 0;; ++attempt) {
            // Read access as well, to look at the last byte already there. A
            // missing file is created, but only where nothing has its name; when
            // another copy creates it first, that file is opened instead.
            Opened opened =
                open_regular_file(folder.get(), where.name, O_RDWR | O_APPEND | O_CREAT | O_EXCL);
            if (opened.fd < 0 && opened.error_number == EEXIST)
                opened = open_regular_file(folder.get(), where.name, O_RDWR | O_APPEND);
            if (opened.fd < 0) {
                // Removed between the two opens: look again.
                if (opened.error_number == ENOENT && attempt < kMaxReopens)
                    continue;
                return opened.failure;
            }
            fd.emplace(opened.fd);

            // Several copies of the game (on several machines, over a shared
            // folder) append to one file: from the look at its end to the last
            // word on this record, no other copy may write or take anything back.
            const LockOutcome locked = lock_whole_file(fd->get(), deadline);
            if (locked == LockOutcome::busy)
                return FileResult{false, std::string(tr(kScoreFileBusy))};
            if (locked == LockOutcome::failed)
                return file_failure(errno);

            // While this copy waited, a pupil may have renamed another file (or
            // a link) into the name: the record belongs in the file the name
            // gives now, never in the one taken out of the folder. Once the lock
            // is held no copy of the game changes the name; a sticky folder
            // (README) keeps pupils from doing so as well.
            if (name_still_names(folder.get(), where.name, fd->get()))
                break;
            fd.reset();  // lets the lock go
            if (attempt >= kMaxReopens)
                return FileResult{false, std::string(tr(kScoreFileReplaced))};
        }

        struct stat info {};
        // The size as it is now that no other copy is writing.
        if (::fstat(fd->get(), &info) != 0)
            return file_failure(errno);
        const off_t size_before = info.st_size;

        // A line torn by a crash or a full disk must not glue onto this record:
        // end it first, in the same write.
        std::string bytes;
        if (size_before > 0) {
            char last = '\n';
            ssize_t got;
            do {
                got = ::pread(fd->get(), &last, 1, size_before - 1);
            } while (got < 0 && errno == EINTR);
            if (got < 0)
                return file_failure(errno);
            if (got == 1 && last == '\r')
                bytes = "\n";
            if (got == 1 && last != '\r' && last != '\n')
                bytes = "\r\n";
        }
        bytes += line;

        std::size_t done = 0;
        const auto undo = [&](int error_number) {
            // Take back whatever part of the line reached the file, but only when
            // the file ends with exactly that part: the lock keeps copies of this
            // game out, yet a copy of an older version takes no lock, and cutting
            // at the old size would then erase its record (or, were the file
            // shorter, pad it with zero bytes).
            struct stat now {};
            if (::fstat(fd->get(), &now) == 0 &&
                now.st_size == size_before + static_cast<off_t>(done)) {
                while (::ftruncate(fd->get(), size_before) != 0 && errno == EINTR) {
                }
            }
            return file_failure(error_number);
        };
        // One write for the whole line, so that a reader sees it whole or not yet.
        while (done < bytes.size()) {
            const ssize_t wrote = ::write(fd->get(), bytes.data() + done, bytes.size() - done);
            if (wrote < 0) {
                if (errno == EINTR)
                    continue;
                return undo(errno);
            }
            if (wrote == 0)
                return undo(ENOSPC);
            done += static_cast<std::size_t>(wrote);
        }
        // The record is the pupil's history: make sure it reached the disk
        // (EINVAL: a file system that cannot sync, nothing more to do there). A
        // network folder often reports a full disk only here.
        if (::fdatasync(fd->get()) != 0 && errno != EINVAL)
            return undo(errno);
        // Closing the only descriptor of this open file lets the lock go.
        if (fd->close() != 0 && errno != EINTR)
            return file_failure(errno);
        return FileResult{};
    });
}

FileResult read_fd_bytes(int fd, std::size_t read_size, const OnBytes& on_bytes) {
    return guard_file_operation([&]() -> FileResult {
        const std::unique_ptr<char[]> buffer(new char[read_size]);
        for (;;) {
            const ssize_t got = ::read(fd, buffer.get(), read_size);
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return file_failure(errno);
            }
            if (got == 0)
                return FileResult{};
            on_bytes(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
        }
    });
}

FileResult read_file_bytes(const std::string& path, std::size_t read_size,
                           const OnBytes& on_bytes) {
    const FolderAndName where = split_path(path);
    if (where.name.empty())
        return file_failure(EISDIR);
    UniqueFd folder(open_folder(where.folder));
    if (folder.get() < 0)
        return file_failure(errno);
    // Never through a link, and never waiting on a FIFO in the file's place.
    const Opened opened = open_regular_file(folder.get(), where.name, O_RDONLY);
    if (opened.fd < 0)
        return opened.failure;
    UniqueFd fd(opened.fd);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return file_failure(errno);
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    // A small file needs no large buffer (a file that grows meanwhile still
    // reads whole, in more reads).
    const auto size = static_cast<std::size_t>(info.st_size);
    read_size = std::min(read_size, std::max<std::size_t>(size + 1, 4096));
    return read_fd_bytes(fd.get(), read_size, on_bytes);
}

FileResult scan_game_records(const std::string& path,
                             const std::function<void(const GameRecord&)>& on_record) {
    return guard_file_operation([&] {
        GameRecord record;  // reused, so its strings keep their capacity
        return read_lines(path, [&](std::string_view line) {
            if (parse_record_line(line, record))
                on_record(record);
        });
    });
}

FileResult scan_player_records(const std::string& path, std::string_view name,
                               const std::function<void(const GameRecord&)>& on_record) {
    // Names read back are always UTF-8, so a name that is not can match none.
    if (!is_valid_utf8(name))
        return read_lines(path, [](std::string_view) {});
    return guard_file_operation([&] {
        GameRecord record;
        return read_lines(path, [&](std::string_view line) {
            // Most lines are another player's: their first field settles them.
            std::string_view raw;
            if (!read_raw_name(line, raw) || !stored_text_reads_as(raw, name))
                return;
            if (parse_record_line(line, record))
                on_record(record);
        });
    });
}

std::optional<std::uint64_t> regular_file_size(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace mz
