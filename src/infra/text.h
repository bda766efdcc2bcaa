// Small string services: trimming, replacing, code pages and numbers.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace sidedeck {

// Without leading and trailing spaces. Other white space stays.
std::wstring TrimSpaces(std::wstring_view text);

// Replaces from left to right, and never looks at what it has put in.
std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to);

// Both keep embedded NULs, and give the empty text when the system refuses the conversion.
std::string ToAnsi(std::wstring_view text, UINT codePage = CP_ACP);
std::wstring ToWide(std::string_view bytes, UINT codePage = CP_ACP);

// The ANSI code page of a language; CP_ACP for 0 and for a language that has none.
UINT CodePageOfLanguage(LANGID language);

// The number that automation reads in a whole text, such as 12, -3, 1.5 or 1E3.
std::optional<double> NumberOf(std::wstring_view text);
bool IsNumeric(std::wstring_view text);

// The text before the first NUL.
std::wstring TrimAtNul(std::wstring_view text);

namespace modUtility {

// Whether any character lies beyond Latin-1.
bool NeedsUnicode(std::wstring_view text);

// The language that goes with a GDI character set; 0 when none does.
LANGID CharsetToLangId(int charset);

}  // namespace modUtility

}  // namespace sidedeck
