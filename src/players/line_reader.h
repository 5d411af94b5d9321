// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The streaming machinery under the record scans: large reads, line ends found
// with memchr, and only the line that straddles two reads copied aside. The
// splitting is kept in a header so the per-line work inlines into each scan; the
// reads themselves are made in record_file.cpp. Callers outside src/players are
// the tests and the fuzz target.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "players/record_file.h"

namespace mz {

// 1 MiB reads run at the speed of the disk cache; smaller ones pay per call.
constexpr std::size_t kRecordReadSize = std::size_t{1} << 20;
// A record is about 40 bytes. A longer line than this (a pasted document, a
// binary file) cannot be one a player wrote, so it is passed over without being
// held in memory.
constexpr std::size_t kMaxRecordLineBytes = std::size_t{1} << 20;

// The UTF-8 byte-order mark some editors put at the start of a text file.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Cuts the bytes of a file, fed in pieces of any size, into lines. A line ends
// at LF; CRs just before the LF are dropped, so CR LF and LF-only files read
// alike. A last line without a line end is delivered by finish(). A UTF-8
// byte-order mark at the start is dropped. Lines longer than `max_line` bytes
// (counting everything before the LF, a byte-order mark and CRs included) are
// skipped whole, and counted: a teacher is told which lines held no game.
class LineSplitter {
  public:
    explicit LineSplitter(std::size_t max_line) : max_line_(max_line) {}

    // The lines ended so far, skipped ones included; while a line is being
    // delivered, that line's number (from 1), as an editor numbers it.
    std::uint64_t line_number() const { return lines_; }
    // The lines skipped so far for their length.
    std::uint64_t long_lines() const { return long_lines_; }

    template <class OnLine>
    void feed(std::string_view bytes, OnLine& on_line) {
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        if (!carry_.empty() || in_long_line_) {
            const auto* lf =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (lf == nullptr) {
                keep(p, end);
                return;
            }
            keep(p, lf);
            if (in_long_line_)
                count_long_line();
            else
                deliver(carry_.data(), carry_.data() + carry_.size(), on_line);
            carry_.clear();
            in_long_line_ = false;
            first_line_ = false;
            p = lf + 1;
        }
        for (;;) {
            const auto* lf =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (lf == nullptr)
                break;
            deliver(p, lf, on_line);
            p = lf + 1;
        }
        if (p != end)
            keep(p, end);
    }

    // The end of the file: delivers a last line that has no line end.
    template <class OnLine>
    void finish(OnLine& on_line) {
        if (in_long_line_)
            count_long_line();
        else if (!carry_.empty())
            deliver(carry_.data(), carry_.data() + carry_.size(), on_line);
        in_long_line_ = false;
        carry_.clear();
    }

  private:
    template <class OnLine>
    void deliver(const char* begin, const char* end, OnLine& on_line) {
        const bool first = first_line_;
        first_line_ = false;
        if (static_cast<std::size_t>(end - begin) > max_line_) {
            count_long_line();
            return;
        }
        ++lines_;
        if (first && std::string_view(begin, static_cast<std::size_t>(end - begin))
                         .starts_with(kUtf8ByteOrderMark)) {
            begin += kUtf8ByteOrderMark.size();
        }
        while (end != begin && end[-1] == '\r')
            --end;
        on_line(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    }

    void count_long_line() {
        ++lines_;
        ++long_lines_;
    }

    // Sets aside the start of a line that goes on in the next piece.
    void keep(const char* begin, const char* end) {
        const auto length = static_cast<std::size_t>(end - begin);
        if (in_long_line_)
            return;
        if (carry_.size() + length > max_line_) {
            in_long_line_ = true;
            std::string().swap(carry_);
            return;
        }
        carry_.append(begin, length);
    }

    std::size_t max_line_;
    bool first_line_ = true;
    // The start of a line that began in an earlier piece, when there is one.
    std::string carry_;
    bool in_long_line_ = false;  // inside a line longer than max_line: skip to its end
    std::uint64_t lines_ = 0;
    std::uint64_t long_lines_ = 0;
};

// Reads `fd` from its current position (the start of the file) to the end and
// calls on_line(view) for every line, by the rules of LineSplitter.
template <class OnLine>
FileResult read_lines_from_fd(int fd, OnLine&& on_line, std::size_t read_size = kRecordReadSize,
                              std::size_t max_line = kMaxRecordLineBytes) {
    LineSplitter lines(max_line);
    FileResult read =
        read_fd_bytes(fd, read_size, [&](std::string_view bytes) { lines.feed(bytes, on_line); });
    if (read)
        lines.finish(on_line);
    return read;
}

// Opens `path` for reading and streams its lines through `lines` (a fresh
// splitter, which the caller may ask for the line number while a line is
// delivered and for the skipped lines afterwards). A missing file, a directory,
// a device or an unreadable file gives no lines and a failed result; the file is
// closed before this returns.
template <class OnLine>
FileResult read_lines_with(const std::string& path, LineSplitter& lines, OnLine&& on_line,
                           std::size_t read_size = kRecordReadSize) {
    FileResult read = read_file_bytes(path, read_size,
                                      [&](std::string_view bytes) { lines.feed(bytes, on_line); });
    if (read)
        lines.finish(on_line);
    return read;
}

// Opens `path` for reading and streams its lines as read_lines_from_fd does,
// with the same failures as read_lines_with.
template <class OnLine>
FileResult read_lines(const std::string& path, OnLine&& on_line,
                      std::size_t read_size = kRecordReadSize,
                      std::size_t max_line = kMaxRecordLineBytes) {
    LineSplitter lines(max_line);
    return read_lines_with(path, lines, on_line, read_size);
}

}  // namespace mz
