#include "common/upper_vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace bq {

#if defined(__x86_64__) || defined(__i386__)
namespace {

// Compiled for AVX alone, and called only where the processor (and the system's saving of
// the registers) supports it, so the rest of the program runs on any x86 processor.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

bool ProcessorHasAvx() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx");
}

}  // namespace

void ClearUpperVectorState() {
  static const bool hasAvx = ProcessorHasAvx();
  if (hasAvx) ZeroUpper();
}
#else
void ClearUpperVectorState() {}
#endif

}  // namespace bq
