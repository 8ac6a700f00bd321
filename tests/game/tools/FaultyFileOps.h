// The save's file layer over POSIX with one chosen call failing (for open: the opens that
// create a file) and the renames counted, for tests of what a failing disk does to the game.
#pragma once

#include <fcntl.h>

#include <cerrno>

#include "tools/RecordFileOps.h"

class FaultyOps : public PosixRecordFileOps {
  public:
    enum Call { None, Open, Write, Fsync, Close, Rename, Read };
    explicit FaultyOps(Call failing = None) : failing_(failing) {}

    int open(const char* path, int flags, mode_t mode) override {
        if (failing_ == Open && (flags & O_CREAT)) return fail(EROFS);
        return PosixRecordFileOps::open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, size_t size) override {
        return failing_ == Read ? fail(EIO) : PosixRecordFileOps::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* data, size_t size) override {
        if (failing_ != Write) return PosixRecordFileOps::write(fd, data, size);
        PosixRecordFileOps::write(fd, data, size / 2);  // a disk that fills up half way
        return fail(ENOSPC);
    }
    int fsync(int fd) override {
        return failing_ == Fsync ? fail(EIO) : PosixRecordFileOps::fsync(fd);
    }
    int close(int fd) override {
        const int result = PosixRecordFileOps::close(fd);
        return failing_ == Close ? fail(EIO) : result;
    }
    int rename(const char* from, const char* to) override {
        ++renames;
        return failing_ == Rename ? fail(EXDEV) : PosixRecordFileOps::rename(from, to);
    }

    int renames = 0;

  private:
    static int fail(int error) {
        errno = error;
        return -1;
    }
    Call failing_;
};
