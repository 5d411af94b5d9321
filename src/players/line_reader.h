#pragma once

// The streaming machinery under the record scans: large reads, line ends found
// with memchr, and only the line that straddles two reads copied aside. Kept in
// a header so the per-line work inlines into each scan; callers outside
// src/players are the tests and the fuzz target.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "players/data_file.h"

namespace mz {

// 1 MiB reads run at the speed of the disk cache; smaller ones pay per call.
constexpr std::size_t kRecordReadSize = std::size_t{1} << 20;
// A record is about 40 bytes. A longer line than this (a pasted document, a
// binary file) cannot be one a player wrote, so it is passed over without being
// held in memory.
constexpr std::size_t kMaxRecordLineBytes = std::size_t{1} << 20;

inline FileResult file_failure(int error_number) {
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

// The UTF-8 byte-order mark some editors put at the start of a text file.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Reads `fd` from its current position (the start of the file) to the end and
// calls on_line(view) for every line, without its line end. A line ends at LF;
// CRs just before the LF are dropped, so CR LF and LF-only files read alike. A
// last line without a line end is delivered too. A UTF-8 byte-order mark at the
// start is dropped. Lines longer than `max_line` bytes (counting everything
// before the LF, a byte-order mark and CRs included) are skipped whole.
template <class OnLine>
FileResult read_lines_from_fd(int fd, OnLine&& on_line, std::size_t read_size = kRecordReadSize,
                              std::size_t max_line = kMaxRecordLineBytes) {
    bool first_line = true;
    const auto deliver = [&](const char* begin, const char* end) {
        const bool first = first_line;
        first_line = false;
        if (static_cast<std::size_t>(end - begin) > max_line)
            return;
        if (first && std::string_view(begin, static_cast<std::size_t>(end - begin))
                         .starts_with(kUtf8ByteOrderMark)) {
            begin += kUtf8ByteOrderMark.size();
        }
        while (end != begin && end[-1] == '\r')
            --end;
        on_line(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    };

    std::unique_ptr<char[]> buffer(new (std::nothrow) char[read_size]);
    if (!buffer)
        return FileResult{false, "Out of memory"};

    // The start of a line that began in an earlier read, when there is one.
    std::string carry;
    bool in_long_line = false;  // inside a line longer than max_line: skip to its end
    const auto keep = [&](const char* begin, const char* end) {
        const auto length = static_cast<std::size_t>(end - begin);
        if (in_long_line)
            return;
        if (carry.size() + length > max_line) {
            in_long_line = true;
            std::string().swap(carry);
            return;
        }
        carry.append(begin, length);
    };

    for (;;) {
        const ssize_t got = ::read(fd, buffer.get(), read_size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return file_failure(errno);
        }
        if (got == 0)
            break;
        const char* p = buffer.get();
        const char* const end = p + got;

        if (!carry.empty() || in_long_line) {
            const auto* lf =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (lf == nullptr) {
                keep(p, end);
                continue;
            }
            keep(p, lf);
            if (!in_long_line)
                deliver(carry.data(), carry.data() + carry.size());
            carry.clear();
            in_long_line = false;
            first_line = false;
            p = lf + 1;
        }
        for (;;) {
            const auto* lf =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (lf == nullptr)
                break;
            deliver(p, lf);
            p = lf + 1;
        }
        if (p != end)
            keep(p, end);
    }
    if (!carry.empty() && !in_long_line)
        deliver(carry.data(), carry.data() + carry.size());
    return FileResult{};
}

// Opens `path` for reading and streams its lines as read_lines_from_fd does. A
// missing file, a directory, a device or an unreadable file gives no lines and a
// failed result; the file is closed before this returns.
template <class OnLine>
FileResult read_lines(const std::string& path, OnLine&& on_line,
                      std::size_t read_size = kRecordReadSize,
                      std::size_t max_line = kMaxRecordLineBytes) {
    // O_NONBLOCK keeps a FIFO in the file's place from hanging the program.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return file_failure(errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return file_failure(errno);
    if (S_ISDIR(info.st_mode))
        return file_failure(EISDIR);
    if (!S_ISREG(info.st_mode))
        return FileResult{false, "Not a regular file"};
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    // A small file needs no large buffer (a file that grows meanwhile still
    // reads whole, in more reads).
    const auto size = static_cast<std::size_t>(info.st_size);
    read_size = std::min(read_size, std::max<std::size_t>(size + 1, 4096));
    return read_lines_from_fd(fd.get(), on_line, read_size, max_line);
}

}  // namespace mz
