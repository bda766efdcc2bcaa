#include "model/mnemonics.h"

#include "infra/letter_case.h"

namespace sidedeck {

std::wstring MnemonicOf(const std::wstring& caption) {
    const auto mark = caption.find(L'&');
    return mark == std::wstring::npos ? std::wstring() : UpperCase(caption.substr(mark + 1, 1));
}

bool HasMnemonic(const std::wstring& caption, const std::wstring& letter) {
    return LowerCase(caption).find(L'&' + LowerCase(letter)) != std::wstring::npos;
}

}  // namespace sidedeck
