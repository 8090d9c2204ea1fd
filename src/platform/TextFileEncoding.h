// How a text file's bytes hold its text: a byte-order mark and the form of Unicode it names, or no
// mark and an 8-bit code page. A file is read by its mark and can be written back in the same form.
#pragma once

#include "platform/TextEncoding.h"

#include <string>
#include <string_view>

namespace platform {

class TTextFileEncoding {
public:
  // No byte-order mark; the bytes are in Encoding.
  static TTextFileEncoding Unmarked(TTextEncoding Encoding = TTextEncoding::System8Bit()) {
    return TTextFileEncoding(Encoding, false);
  }
  // The byte-order mark of the form, then the bytes in that form.
  static constexpr TTextFileEncoding MarkedUTF8() { return {TTextEncoding::UTF8(), true}; }
  static constexpr TTextFileEncoding MarkedUTF16LE() { return {TTextEncoding::UTF16LE(), true}; }
  static constexpr TTextFileEncoding MarkedUTF16BE() { return {TTextEncoding::UTF16BE(), true}; }

  constexpr TTextEncoding Encoding() const { return FEncoding; }
  // The mark the file starts with; empty when unmarked.
  std::string_view ByteOrderMark() const;
  // The file's bytes for the UTF-8 text: the mark, then the text in the encoding. Characters an
  // 8-bit code page lacks become its default character.
  std::string Encode(std::string_view Utf8Text) const;
  // True when the file can hold every character of the text.
  bool Holds(std::string_view Utf8Text) const { return FEncoding.Holds(Utf8Text); }

  friend constexpr bool operator==(TTextFileEncoding, TTextFileEncoding) = default;

private:
  constexpr TTextFileEncoding(TTextEncoding Encoding, bool Marked)
      : FEncoding(Encoding), FMarked(Marked) {}
  TTextEncoding FEncoding;
  bool FMarked;
};

struct TTextFileContents {
  std::string Text; // UTF-8, without the mark
  TTextFileEncoding Encoding;
};

// The text of a file's bytes: a UTF-8, UTF-16 LE or UTF-16 BE mark names the encoding, bytes
// without one are in Unmarked. Half a UTF-16 code unit at the end is no character; bytes that do
// not decode become U+FFFD (or the system's default character).
TTextFileContents DecodeTextFile(std::string_view Bytes,
                                 TTextEncoding Unmarked = TTextEncoding::System8Bit());

} // namespace platform
