#include "platform/TextEncoding.h"

namespace platform {

bool TTextEncoding::Holds(std::string_view Utf8Text) const {
  // Encodes, decodes again, and compares the result with the original text.
  return Decode(Encode(Utf8Text)) == Utf8Text;
}

} // namespace platform
