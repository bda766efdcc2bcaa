// Hosts without Unicode hand over UTF-8 as "byte text": a wide string in which each byte stands as
// its character in the ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace sidedeck::modUTF8 {

// The decoded text, if encoding that gives the input back; otherwise the input. While enabled, the
// marker " 0x1x " becomes a line break.
std::wstring DecodeIfUtf8(std::wstring_view text, bool enabled);

std::wstring Utf8ToUnicode(std::wstring_view byteText);

// With markLineBreaks, each CR LF becomes "<br>".
std::wstring UnicodeToUtf8(std::wstring_view text, bool markLineBreaks);

}  // namespace sidedeck::modUTF8
