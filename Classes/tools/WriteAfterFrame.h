// One file's durable write put off until the frame that asked for it is shown, so its syncs do
// not hold the picture back: asked again meanwhile, the file is written once, with what is
// latest then.
#pragma once

#include <functional>

class WriteAfterFrame {
  public:
    explicit WriteAfterFrame(std::function<void()> write) : write_(std::move(write)) {}
    WriteAfterFrame(const WriteAfterFrame&) = delete;
    WriteAfterFrame& operator=(const WriteAfterFrame&) = delete;

    // Handed to the Director's work after the frame (at once where no host draws frames).
    void ask();
    // Writes now what waits, if anything: before the file is read back.
    void flush();

  private:
    std::function<void()> write_;
    bool pending_ = false;
};
