// The letters that captions mark with "&". A doubled "&" gets no special treatment.
#pragma once

#include <string>

namespace sidedeck {

// The upper-cased character after the first "&"; empty when there is none.
std::wstring MnemonicOf(const std::wstring& caption);

// Whether any "&" of the caption marks the letter, in either case.
bool HasMnemonic(const std::wstring& caption, const std::wstring& letter);

}  // namespace sidedeck
