#include "infra/text.h"

#include <ole2.h>

#include <algorithm>
#include <cstdlib>

namespace sidedeck {
namespace {

struct CharsetLanguage {
    int charset;
    LANGID language;
};

constexpr CharsetLanguage kCharsetLanguages[] = {
    {SHIFTJIS_CHARSET, 1041},   {HANGUL_CHARSET, 1042},      {JOHAB_CHARSET, 1042},
    {GB2312_CHARSET, 2052},     {CHINESEBIG5_CHARSET, 2052}, {GREEK_CHARSET, 1032},
    {TURKISH_CHARSET, 1055},    {VIETNAMESE_CHARSET, 1066},  {HEBREW_CHARSET, 1037},
    {ARABIC_CHARSET, 1025},     {RUSSIAN_CHARSET, 1049},     {THAI_CHARSET, 1054},
    {EASTEUROPE_CHARSET, 1045},
};

constexpr bool IsAsciiLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

}  // namespace

std::wstring TrimSpaces(std::wstring_view text) {
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring_view::npos) return {};
    return std::wstring(text.substr(first, text.find_last_not_of(L' ') - first + 1));
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
    std::wstring result;
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::wstring_view::npos) break;
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    result.append(text);
    return result;
}

std::string ToAnsi(std::wstring_view text, UINT codePage) {
    if (text.empty()) return {};
    const auto convert = [&](char* out, int size) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out,
                                   size, nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    bytes.resize(convert(bytes.data(), static_cast<int>(bytes.size())));
    return bytes;
}

std::wstring ToWide(std::string_view bytes, UINT codePage) {
    if (bytes.empty()) return {};
    const auto convert = [&](wchar_t* out, int size) {
        return MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out,
                                   size);
    };
    std::wstring text(convert(nullptr, 0), L'\0');
    text.resize(convert(text.data(), static_cast<int>(text.size())));
    return text;
}

UINT CodePageOfLanguage(LANGID language) {
    char digits[8] = {};
    if (language == 0 || !GetLocaleInfoA(MAKELCID(language, SORT_DEFAULT),
                                         LOCALE_IDEFAULTANSICODEPAGE, digits, sizeof digits)) {
        return CP_ACP;
    }
    return std::strtoul(digits, nullptr, 10);
}

std::optional<double> NumberOf(std::wstring_view text) {
    // Most texts are words, and automation consults the locale before it looks at them.
    if (text.empty() || IsAsciiLetter(text.front())) return std::nullopt;
    if (text.find(L'\0') != std::wstring_view::npos) return std::nullopt;
    std::wstring terminated(text);
    double number = 0;
    if (FAILED(VarR8FromStr(terminated.data(), LOCALE_USER_DEFAULT, 0, &number))) {
        return std::nullopt;
    }
    return number;
}

bool IsNumeric(std::wstring_view text) {
    return NumberOf(text).has_value();
}

std::wstring TrimAtNul(std::wstring_view text) {
    return std::wstring(text.substr(0, text.find(L'\0')));
}

bool modUtility::NeedsUnicode(std::wstring_view text) {
    return std::ranges::any_of(text, [](wchar_t c) { return HIBYTE(c) != 0; });
}

LANGID modUtility::CharsetToLangId(int charset) {
    const auto* found = std::ranges::find(kCharsetLanguages, charset, &CharsetLanguage::charset);
    return found == std::end(kCharsetLanguages) ? 0 : found->language;
}

}  // namespace sidedeck
