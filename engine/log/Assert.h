// ZQ_ASSERT(cond, "what to do"): checks an invariant the engine relies on. Debug and sanitizer
// builds check it and stop the program with the condition, the place and the advice; release
// builds compile it away (the condition is not evaluated), so it may be used in hot paths.
//
//   ZQ_ASSERT(index < items.size(), "remove the component from its lists before freeing it");
#pragma once

namespace zq {

/// Writes the failed check to standard error and aborts.
[[noreturn]] void assertFailed(const char* condition, const char* advice, const char* file, int line);

}  // namespace zq

#if defined(ZQ_ASSERTS) && ZQ_ASSERTS
namespace zq {
inline constexpr bool kAssertsEnabled = true;
}
#define ZQ_ASSERT(cond, advice) \
  ((cond) ? static_cast<void>(0) : ::zq::assertFailed(#cond, advice, __FILE__, __LINE__))
#else
namespace zq {
inline constexpr bool kAssertsEnabled = false;
}
#define ZQ_ASSERT(cond, advice) static_cast<void>(sizeof(!(cond)))
#endif
