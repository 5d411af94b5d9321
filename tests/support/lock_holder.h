// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace mz::test {

// Another copy of the game in the middle of its own write: it holds the whole file
// locked, the way the game takes the lock, until released (or it goes).
class LockHolder {
  public:
    explicit LockHolder(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC)) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        locked_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &whole) == 0;
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() { release(); }
    bool locked() const { return locked_; }
    int fd() const { return fd_; }
    void release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
    bool locked_ = false;
};

}  // namespace mz::test
