#include "platform/TextEncoding.h"

#include "platform/OsError.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <string_view>

namespace platform {

namespace {

// The converter's name of a Windows code page.
std::string ConverterName(unsigned CodePage) {
  switch (CodePage) {
  case 65001:
    return "UTF-8";
  case 65000:
    return "UTF-7";
  case 1200:
    return "UTF-16LE";
  case 1201:
    return "UTF-16BE";
  case 12000:
    return "UTF-32LE";
  case 12001:
    return "UTF-32BE";
  case 20127:
    return "ASCII";
  case 20866:
    return "KOI8-R";
  case 21866:
    return "KOI8-U";
  case 20932:
  case 51932:
    return "EUC-JP";
  case 51949:
    return "EUC-KR";
  case 50220:
  case 50221:
  case 50222:
    return "ISO-2022-JP";
  case 54936:
    return "GB18030";
  case 10000:
    return "MACINTOSH";
  default:
    break;
  }
  if (CodePage >= 28591 && CodePage <= 28605)
    return "ISO-8859-" + std::to_string(CodePage - 28590);
  return "CP" + std::to_string(CodePage);
}

// The bytes of one code unit of an encoding, which an undecodable sequence is skipped by.
std::size_t UnitSize(unsigned CodePage) {
  switch (CodePage) {
  case 1200:
  case 1201:
    return 2;
  case 12000:
  case 12001:
    return 4;
  default:
    return 1;
  }
}

// The bytes of the UTF-8 sequence that starts with Lead.
std::size_t Utf8SequenceLength(unsigned char Lead) {
  return Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1;
}

// The length of the well-formed UTF-8 sequence at the start of Text (code points up to U+10FFFF,
// no surrogates, no overlong forms), or 0 when it is not one.
std::size_t WellFormedLength(std::string_view Text) {
  const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
  const unsigned char Lead = Byte(0);
  if (Lead < 0x80)
    return 1;
  std::size_t Length = 0;
  unsigned char Low = 0x80, High = 0xBF; // the range of the second byte
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3;
    Low = Lead == 0xE0 ? 0xA0 : 0x80;
    High = Lead == 0xED ? 0x9F : 0xBF;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4;
    Low = Lead == 0xF0 ? 0x90 : 0x80;
    High = Lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  if (Text.size() < Length || Byte(1) < Low || Byte(1) > High)
    return 0;
  for (std::size_t I = 2; I < Length; ++I)
    if (Byte(I) < 0x80 || Byte(I) > 0xBF)
      return 0;
  return Length;
}

// The system's converter takes sequences beyond Unicode for characters: each byte of UTF-8 that
// is not well-formed becomes Replacement before it converts.
std::string WellFormedUtf8(std::string_view Text, std::string_view Replacement) {
  std::string Out;
  Out.reserve(Text.size());
  while (!Text.empty()) {
    const std::size_t Length = WellFormedLength(Text);
    if (Length == 0) {
      Out += Replacement;
      Text.remove_prefix(1);
      continue;
    }
    Out += Text.substr(0, Length);
    Text.remove_prefix(Length);
  }
  return Out;
}

class TConverter {
public:
  TConverter(const std::string& To, const std::string& From)
      : FHandle(::iconv_open(To.c_str(), From.c_str())) {
    if (FHandle == reinterpret_cast<iconv_t>(-1))
      RaiseOSError(errno, " (" + From + " -> " + To + ")");
  }
  ~TConverter() { ::iconv_close(FHandle); }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // Converts all of Input. A sequence that does not convert is skipped, by its UTF-8 length when
  // SkipUnit is 0, else by SkipUnit bytes, and Replacement stands in its place.
  std::string Convert(std::string_view Input, std::size_t SkipUnit, std::string_view Replacement) {
    std::string Out;
    char* In = const_cast<char*>(Input.data());
    std::size_t InLeft = Input.size();
    char Buffer[4096];
    bool Flushed = false;
    while (!Flushed) {
      char* OutPtr = Buffer;
      std::size_t OutLeft = sizeof Buffer;
      std::size_t Result;
      if (InLeft > 0) {
        Result = ::iconv(FHandle, &In, &InLeft, &OutPtr, &OutLeft);
      } else {
        // Ends a shift state the output may be in.
        Result = ::iconv(FHandle, nullptr, nullptr, &OutPtr, &OutLeft);
        Flushed = Result != static_cast<std::size_t>(-1);
      }
      const int Error = errno;
      Out.append(Buffer, static_cast<std::size_t>(OutPtr - Buffer));
      if (Result != static_cast<std::size_t>(-1) || Error == E2BIG)
        continue;
      if (Error != EILSEQ && Error != EINVAL)
        RaiseOSError(Error);
      const std::size_t Skip = std::min(
          InLeft, SkipUnit ? SkipUnit : Utf8SequenceLength(static_cast<unsigned char>(*In)));
      In += Skip;
      InLeft -= Skip;
      Out += Replacement;
    }
    return Out;
  }

private:
  iconv_t FHandle;
};

} // namespace

// The 8-bit code page of a Linux system is UTF-8.
TTextEncoding TTextEncoding::System8Bit() {
  return UTF8();
}

std::string TTextEncoding::Encode(std::string_view Utf8Text) const {
  const std::string Name = ConverterName(FCodePage);
  const std::string Default = TConverter(Name, "UTF-8").Convert("?", 0, {});
  return TConverter(Name, "UTF-8").Convert(WellFormedUtf8(Utf8Text, Default), 0, Default);
}

std::string TTextEncoding::Decode(std::string_view Bytes) const {
  constexpr std::string_view Replacement = "\xEF\xBF\xBD";
  TConverter Converter("UTF-8", ConverterName(FCodePage));
  if (FCodePage == UTF8().CodePage())
    return Converter.Convert(WellFormedUtf8(Bytes, Replacement), 1, Replacement);
  return Converter.Convert(Bytes, UnitSize(FCodePage), Replacement);
}

} // namespace platform
