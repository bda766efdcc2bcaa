#include "infra/text.h"

#include <doctest.h>

#include "infra/paths.h"
#include "infra/system_queries.h"
#include "infra/tokenize.h"
#include "infra/utf8.h"

namespace sidedeck {
namespace {

using namespace std::string_literals;

// Windows 9x runs our own codec, the NT family the system's.
TEST_CASE("UTF-8 is decoded only when it survives the round trip" *
          doctest::test_suite("[win98][winxp]")) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {ToWide("Caf\xC3\xA9"), L"Caf\u00E9"},
        {ToWide("\xE6\x97\xA5\r\n\xDC\x90"), L"\u65E5\r\n\u0710"},
        {L"one 0x1x two", L"one\r\ntwo"},
        {L"one\r\ntwo", L"one\r\ntwo"},
        {L"Caf\u00E9", L"Caf\u00E9"},
        {L"\u65E5\u672C", L"\u65E5\u672C"},
        {ToWide("cut \xE6\x97"), ToWide("cut \xE6\x97")},
        {L"", L""},
    };
    for (const auto& [given, expected] : cases) {
        CAPTURE(ToAnsi(given));
        CHECK(modUTF8::DecodeIfUtf8(given, true) == expected);
        CHECK(modUTF8::DecodeIfUtf8(given, false) == given);
    }
    CHECK(modUTF8::UnicodeToUtf8(L"a\r\nb", true) == L"a<br>b");
    CHECK(modUTF8::UnicodeToUtf8(L"a\r\nb", false) == L"a\r\nb");
}

TEST_CASE("a character set leads to the code page that reads its bytes") {
    const auto read = [](int charset) {
        return ToWide("\xE1", CodePageOfLanguage(modUtility::CharsetToLangId(charset)));
    };
    CHECK(read(GREEK_CHARSET) == L"\u03B1");
    CHECK(read(RUSSIAN_CHARSET) == L"\u0431");
    CHECK(read(BALTIC_CHARSET) == ToWide("\xE1"));
    CHECK(modUtility::NeedsUnicode(L"a\u03B1"));
    CHECK_FALSE(modUtility::NeedsUnicode(L"a\u00FF"));
}

TEST_CASE("numeric texts are those that automation reads whole") {
    for (const auto* text : {L"12", L"-3", L"1.5", L"1E3", L" 7 "}) CHECK(IsNumeric(text));
    for (const auto* text : {L"", L" ", L"a:17", L"Tools", L"12b", L"-"}) {
        CHECK_FALSE(IsNumeric(text));
    }
    CHECK_FALSE(IsNumeric(L"1\0x"s));
}

TEST_CASE("trimming takes only spaces, and only from the ends") {
    CHECK(TrimSpaces(L"  a b\t ") == L"a b\t");
    CHECK(TrimSpaces(L"   ").empty());
}

TEST_CASE("tokenizing drops or keeps empty pieces") {
    using modTokenize::Tokenize;
    using Parts = std::vector<std::wstring>;
    CHECK(Tokenize(L";a;,b", L",;") == Parts{L"a", L"b"});
    CHECK(Tokenize(L"a;;b;", L";", true) == Parts{L"a", L"", L"b", L""});
    CHECK(Tokenize(L"", L";").empty());
    CHECK(Tokenize(L"", L";", true) == Parts{L""});
}

TEST_CASE("folders and files are found") {
    CHECK(CPathSplice::GetFolder(L"C:\\A\\B.TXT") == L"C:\\A\\");
    CHECK(CPathSplice::GetFolder(L"C:\\A\\") == L"C:\\A\\");
    CHECK(CPathSplice::GetFolder(L"NAME") == L"NAME");
    const std::wstring system = modVersionEx::SystemDirectory();
    CHECK(modFileData::FileExists(system + L"\\user32.dll"));
    CHECK_FALSE(modFileData::FileExists(system + L"\\absent.dll"));
    CHECK_FALSE(modFileData::FileExists(L""));
}

}  // namespace
}  // namespace sidedeck
