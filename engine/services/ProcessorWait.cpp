/*
 * Keeps the thread's schedstat file open and parses its second number on each query.
 */
#include "engine/services/ProcessorWait.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace henna {

ProcessorWait::ProcessorWait() : fd_(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}

ProcessorWait::~ProcessorWait() {
    if (fd_ >= 0) ::close(fd_);
}

double ProcessorWait::SecondsSoFar() const {
    if (fd_ < 0) return 0.0;
    // "<ns on a processor> <ns waiting for one> <time slices>"
    char text[96];
    // Reading at offset 0 gets current figures from the same descriptor each time.
    const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
    if (n <= 0) return 0.0;
    text[n] = '\0';
    char* end = nullptr;
    (void)std::strtoull(text, &end, 10);
    // Continues where the first number ended: "5000000 2000000 7" gives 0.002 seconds.
    const unsigned long long waited = std::strtoull(end, nullptr, 10);
    return static_cast<double>(waited) * 1e-9;
}

}  // namespace henna
