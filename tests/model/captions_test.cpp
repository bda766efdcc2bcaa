#include <algorithm>

#include "infra/text.h"
#include "late_calls.h"
#include "model/mnemonics.h"
#include "ole/fonts.h"

namespace sidedeck::test {
namespace {

// UTF-8 as a host passes it: one character of the ANSI code page for each byte.
std::wstring ByteText(std::string_view utf8) {
    return ToWide(utf8);
}

// The Alt+letter keys that the container would hand to the control.
std::string LettersOf(const TestPane& pane) {
    CONTROLINFO info{sizeof info, nullptr, 0, 0};
    host::Check(pane.Site().As<IOleControl>()->GetControlInfo(&info));
    std::vector<ACCEL> table(info.cAccel);
    CopyAcceleratorTableW(info.hAccel, table.data(), info.cAccel);
    std::string letters;
    for (const ACCEL& entry : table) {
        if (entry.fVirt == (FALT | FVIRTKEY)) letters += static_cast<char>(entry.key);
    }
    std::ranges::sort(letters);
    return letters;
}

}  // namespace

TEST_CASE("Captions and tooltips are decoded from UTF-8 only with UnicodeEnabled") {
    const struct {
        bool enabled;
        std::wstring given;
        std::string stored;
    } cases[] = {
        {true, ByteText("Größe €"), "Größe €"},
        {true, ByteText("é\r\nè"), "é\r\nè"},
        {true, L"Größe", "Größe"},
        {true, L"日本語 text", "日本語 text"},
        {false, ByteText("é"), "Ã©"},
        {false, L"日本語", "日本語"},
    };
    const TestPane pane;
    for (const auto& row : cases) {
        CAPTURE(row.stored);
        host::Set(*pane, {{L"UnicodeEnabled", row.enabled}});
        const auto group = pane.AddGroup({}, row.given);
        const auto item = pane.AddItem(group, {}, row.given);
        for (const auto& object : {Query<IDispatch>(group.get()), Query<IDispatch>(item.get())}) {
            CHECK(Ask(object, L"Caption") == row.stored);
            for (const wchar_t* name : {L"Caption", L"ToolTipText", L"ToolTipTitle"}) {
                host::Set(*object, {{name, L"other"}, {name, row.given}});
                CHECK(Ask(object, name) == row.stored);
            }
            host::Set(*object, {{L"Tag", row.given}});
            CHECK(Ask(object, L"Tag") == ToAnsi(row.given, CP_UTF8));
        }
    }
}

TEST_CASE("A TaskItems decodes as the control did when it was asked for") {
    const TestPane pane;
    host::Set(*pane, {{L"UnicodeEnabled", false}});
    const auto group = pane.AddGroup(L"group");
    const auto earlier = ItemsOf(group);
    host::Set(*pane, {{L"UnicodeEnabled", true}});
    Variant key(L"item");
    Ask(earlier, L"Add", key, ByteText("é"));
    ComPtr<_TaskItem> item;
    REQUIRE(earlier->get_Item(&key, item.Put()) == S_OK);
    CHECK(Ask(item, L"Caption") == "Ã©");
}

TEST_CASE("An item's caption that is not UTF-8 is read in the character set of its font") {
    const TestPane pane({{L"UnicodeEnabled", true}});
    const auto item = pane.AddItem(pane.AddGroup(L"group"), L"item");
    const auto stored = [&](const wchar_t* caption) {
        host::Set(*item, {{L"Caption", caption}});
        return Ask(item, L"Caption");
    };
    host::Set(*pane, {{L"Font", NewFont({.charset = GREEK_CHARSET}).get()}});
    CHECK(stored(L"\xE1\xE2") == "αβ");
    host::Set(*item, {{L"Font", NewFont({.charset = RUSSIAN_CHARSET}).get()}});
    CHECK(stored(L"\xE1\xE2") == "бв");
    CHECK(stored(L"日本語") == "日本語");
    CHECK(stored(ByteText("αβ").c_str()) == "αβ");
    host::Set(*pane, {{L"UnicodeEnabled", false}});
    CHECK(stored(L"\xE1\xE2") == "áâ");
}

TEST_CASE("The accelerator table follows the first marked letter of each caption") {
    const TestPane pane({{L"AcceleratorsEnabled", true}});
    const auto group = pane.AddGroup(L"group", L"&files");
    const auto item = pane.AddItem(group, L"item", L"Op&en &now");
    pane.AddItem(group, L"unmarked", L"This and that&");
    CHECK(LettersOf(pane) == "EF");
    host::Set(*item, {{L"Caption", L"&Quit"}});
    CHECK(LettersOf(pane) == "FQ");
    host::Set(*group, {{L"Caption", L"Files"}});
    CHECK(LettersOf(pane) == "Q");

    // The container was told, or it would not pass the new key on.
    MSG altQ{pane.Window(), WM_SYSKEYDOWN, 'Q', 0, 0, {}};
    CHECK(pane.Site().OfferMnemonic(altQ));

    // Captions share one entry for a letter, and the first to give it up takes it along.
    host::Set(*group, {{L"Caption", L"&Queue"}});
    CHECK(LettersOf(pane) == "Q");
    host::Set(*item, {{L"Caption", L"Quit"}});
    CHECK(LettersOf(pane) == "");
}

TEST_CASE("A caption answers to any letter that it marks, in either case") {
    CHECK(HasMnemonic(L"&File", L"F"));
    CHECK(HasMnemonic(L"&a x&f", L"F"));
    CHECK(HasMnemonic(L"&Öffnen", L"ö"));
    CHECK(!HasMnemonic(L"File&", L"F"));
}

}  // namespace sidedeck::test
