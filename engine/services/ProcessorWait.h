// ProcessorWait: how long the calling thread has waited for a processor, ready to run while
// other programs had them all.
//
// On a busy machine a frame can last long without doing more work: its thread sat in the
// queue for a processor. Frame-time records keep that apart from the work itself. Linux tells
// it (/proc/thread-self/schedstat); elsewhere, or where the kernel keeps no such count, it
// reads 0.
#pragma once

namespace henna {

class ProcessorWait {
  public:
    /// Opens the count for the calling thread; use it on that thread only.
    ProcessorWait();
    ~ProcessorWait();
    ProcessorWait(const ProcessorWait&) = delete;
    ProcessorWait& operator=(const ProcessorWait&) = delete;

    /// Seconds the thread has waited for a processor since it started (0 when unknown).
    [[nodiscard]] double SecondsSoFar() const;

  private:
    int fd_ = -1;
};

}  // namespace henna
