#include "engine/log/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace zq {

void assertFailed(const char* condition, const char* advice, const char* file, int line) {
  // Straight to stderr: the log may be what is broken, and nothing runs after this line.
  std::fprintf(stderr, "%s:%d: assertion failed: %s\n  %s\n", file, line, condition, advice);
  std::fflush(stderr);
  std::abort();
}

}  // namespace zq
