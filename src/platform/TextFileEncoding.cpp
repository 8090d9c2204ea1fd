/*
 * Reads and writes a text file's byte-order mark through one table that pairs each mark with its
 * marked encoding. Decoding strips a mark it finds, or else keeps Unmarked, then drops an odd
 * trailing byte of UTF-16 before it decodes the rest.
 */
#include "platform/TextFileEncoding.h"

namespace platform {

namespace {

constexpr struct {
  std::string_view Bytes;
  TTextFileEncoding Encoding;
} ByteOrderMarks[] = {{"\xEF\xBB\xBF", TTextFileEncoding::MarkedUTF8()},
                      {"\xFF\xFE", TTextFileEncoding::MarkedUTF16LE()},
                      {"\xFE\xFF", TTextFileEncoding::MarkedUTF16BE()}};

} // namespace

std::string_view TTextFileEncoding::ByteOrderMark() const {
  // Equality also compares the marked flag, so an unmarked encoding finds no entry and gets the
  // empty mark.
  for (const auto& Mark : ByteOrderMarks)
    if (Mark.Encoding == *this)
      return Mark.Bytes;
  return {};
}

std::string TTextFileEncoding::Encode(std::string_view Utf8Text) const {
  return std::string(ByteOrderMark()) + FEncoding.Encode(Utf8Text);
}

TTextFileContents DecodeTextFile(std::string_view Bytes, TTextEncoding Unmarked) {
  TTextFileEncoding Encoding = TTextFileEncoding::Unmarked(Unmarked);
  for (const auto& Mark : ByteOrderMarks)
    if (Bytes.starts_with(Mark.Bytes)) {
      Encoding = Mark.Encoding;
      Bytes.remove_prefix(Mark.Bytes.size());
      break;
    }
  // Clearing the low bit of the size drops half a code unit: 7 bytes keep 6.
  if (Encoding.Encoding() == TTextEncoding::UTF16LE() ||
      Encoding.Encoding() == TTextEncoding::UTF16BE())
    Bytes = Bytes.substr(0, Bytes.size() & ~std::size_t{1});
  return {Encoding.Encoding().Decode(Bytes), Encoding};
}

} // namespace platform
