#include "infra/letter_case.h"

#include <windows.h>

namespace sidedeck {
namespace {

constexpr wchar_t kLastAscii = 0x7F;

// ASCII is mapped here, since Windows 9x has only stubs for the wide functions.
std::wstring MapCase(std::wstring text, wchar_t fromA, wchar_t toA,
                     decltype(CharUpperBuffW)* mapBeyondAscii) {
    constexpr int kLetters = 26;
    for (wchar_t& c : text) {
        if (c > kLastAscii) {
            mapBeyondAscii(&c, 1);
        } else if (c >= fromA && c < fromA + kLetters) {
            c = static_cast<wchar_t>(c - fromA + toA);
        }
    }
    return text;
}

}  // namespace

std::wstring UpperCase(std::wstring text) {
    return MapCase(std::move(text), L'a', L'A', CharUpperBuffW);
}

std::wstring LowerCase(std::wstring text) {
    return MapCase(std::move(text), L'A', L'a', CharLowerBuffW);
}

}  // namespace sidedeck
