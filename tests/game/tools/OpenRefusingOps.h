// A file layer whose open fails with one error wherever a rule says, POSIX otherwise: a folder
// that takes no new file, a disk too full for one, a folder that cannot be synced.
#pragma once

#include <fcntl.h>

#include <cerrno>
#include <functional>
#include <string>

#include "tools/RecordFileOps.h"

class OpenRefusingOps : public PosixRecordFileOps {
  public:
    using Rule = std::function<bool(const std::string& path, int flags)>;
    OpenRefusingOps(Rule refuses, int error) : refuses_(std::move(refuses)), error_(error) {}

    int open(const char* path, int flags, mode_t mode) override {
        if (refuses_(path, flags)) {
            errno = error_;
            return -1;
        }
        return PosixRecordFileOps::open(path, flags, mode);
    }

    // Every new file: a read-only folder or disk.
    static bool newFile(const std::string&, int flags) { return flags & O_CREAT; }

  private:
    Rule refuses_;
    int error_;
};
