// Definitions the engine's link asks for although the engine never calls them.
#include <cstdlib>

#include "unicode/unistr.h"

// Reached only from ICU's case-folding iterator, which the engine does not use.
icu::UnicodeString& icu::UnicodeString::setTo(UBool, ConstChar16Ptr, int32_t) {
  std::abort();
}

#include "absl/container/internal/hashtablez_sampler.h"

namespace absl {
ABSL_NAMESPACE_BEGIN
namespace container_internal {

// Hash tables are never sampled: the sampler would need abseil's synchronisation library.
HashtablezInfoHandle ForcedTrySample(size_t, size_t, size_t, uint16_t) {
  return HashtablezInfoHandle();
}

} // namespace container_internal
ABSL_NAMESPACE_END
} // namespace absl
