#include <map>

#include "filled_pane.h"
#include "infra/text.h"
#include "ole/fonts.h"
#include "ole/memory_bag.h"
#include "property_table.h"
#include "support/image_writers.h"
#include "support/temp_file.h"

namespace sidedeck::test {
namespace {

using host::Get;
using host::Set;

ComPtr<MemoryBag> SaveToBag(_Sidedeck& control) {
    auto bag = MakeCom<MemoryBag>();
    host::Check(Query<IPersistPropertyBag>(&control)->Save(bag.get(), TRUE, TRUE));
    return bag;
}

// What another control can be loaded from: a bag, and a stream.
std::vector<host::SiteOptions> SavedForms(_Sidedeck& control) {
    ComPtr<IStream> stream;
    host::Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    host::Check(Query<IPersistStreamInit>(&control)->Save(stream.get(), TRUE));
    host::Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return {{.bag = ComPtr<IPropertyBag>(SaveToBag(control).get())}, {.stream = stream}};
}

// "Key=value", without the two theme keys, which are never read.
Log SavedValues(_Sidedeck& control) {
    Log values;
    const auto bag = SaveToBag(control);
    for (const auto& [key, value] : bag->Entries()) {
        if (!key.starts_with(L"AskWindows")) values.push_back(ToAnsi(key) + "=" + Describe(value));
    }
    return values;
}

// A container's bag that answers some keys with a reference to nothing, whatever type is asked for.
class NullReferenceBag final : public ComObject<IPropertyBag> {
public:
    NullReferenceBag(IPropertyBag& saved, std::map<std::wstring, VARTYPE> nulled)
        : m_saved(&saved), m_nulled(std::move(nulled)) {}

    STDMETHODIMP Read(LPCOLESTR key, VARIANT* value, IErrorLog* log) noexcept override {
        const auto found = m_nulled.find(key);
        if (found == m_nulled.end()) return m_saved->Read(key, value, log);
        value->vt = VT_BYREF | found->second;
        value->byref = nullptr;
        return S_OK;
    }
    STDMETHODIMP Write(LPCOLESTR, VARIANT*) noexcept override { return E_NOTIMPL; }

private:
    ComPtr<IPropertyBag> m_saved;
    std::map<std::wstring, VARTYPE> m_nulled;
};

// A container's bag that gives some keys as a reference to a reference to their saved value.
class TwiceReferencedBag final : public ComObject<IPropertyBag> {
public:
    TwiceReferencedBag(MemoryBag& saved, const std::vector<std::wstring>& keys) : m_saved(&saved) {
        for (const std::wstring& key : keys) m_references[key].vt = VT_EMPTY;
    }

    STDMETHODIMP Read(LPCOLESTR key, VARIANT* value, IErrorLog* log) noexcept override {
        const auto found = m_references.find(key);
        const Variant* saved = m_saved->Find(key);
        if (found == m_references.end() || !saved) return m_saved->Read(key, value, log);
        found->second.vt = VT_BYREF | VT_VARIANT;
        found->second.pvarVal = const_cast<Variant*>(saved);
        value->vt = VT_BYREF | VT_VARIANT;
        value->pvarVal = &found->second;
        return S_OK;
    }
    STDMETHODIMP Write(LPCOLESTR, VARIANT*) noexcept override { return E_NOTIMPL; }

private:
    ComPtr<MemoryBag> m_saved;
    // The middle references, which must outlive the value given.
    std::map<std::wstring, VARIANT> m_references;
};

FontDescription FontOf(_Sidedeck& control) {
    return ReadFont(Get(&control, &_Sidedeck::get_Font).get()).value();
}

ComPtr<IFontDisp> UnusualFont() {
    return NewFont({L"Symbol", 12 * FontDescription::kSizeUnitsPerPoint, FW_BOLD, RUSSIAN_CHARSET,
                    true, true, true});
}

bool LoadIcon(_Sidedeck& control, const std::wstring& key, std::uint32_t argb) {
    const TempFile file(L"icon.png", SolidPng(16, 16, argb));
    return host::LoadIconFile(control, file.Path(), key);
}

TEST_CASE("each property is saved under its own key, and comes back from a bag and a stream") {
    host::Form form;
    for (const PropertyCase& property : PropertyCases()) {
        const std::string name = ToAnsi(property.name);
        INFO(name);
        const auto site = form.AddControl({.activate = false});
        Set(*site->Control(), {{property.name, property.other}});

        const Log changed = property.saved ? Log{name + "=" + Describe(property.other)} : Log{};
        // The key "Animate" holds the opposite of the property.
        CHECK(SavedValues(*site->Control()) == (name == "Animate" ? Log{"Animate=-1"} : changed));
        for (host::SiteOptions saved : SavedForms(*site->Control())) {
            saved.activate = false;
            const auto loaded = form.AddControl(saved);
            CHECK(ChangedProperties(*loaded->Control()) == changed);
            loaded->Close();
        }
        site->Close();
    }
}

TEST_CASE("the keys are written in their fixed order") {
    TestPane pane;
    // Showing clears RightToLeft, so only a later load brings it in.
    pane.Site().As<IPersistPropertyBag>()->Load(host::BagOf({{L"RightToLeft", true}}).get(),
                                                nullptr);
    REQUIRE(LoadIcon(*pane, L"star", 0xFF00FF00));
    Set(*pane, {{L"Font", UnusualFont().get()}});
    for (const PropertyCase& property : PropertyCases())
        Set(*pane, {{property.name, property.other}});
    Set(*pane, {{L"AllowDrawing", false}});

    std::string keys;
    const auto bag = SaveToBag(*pane);
    for (const auto& entry : bag->Entries()) keys += ToAnsi(entry.key) + " ";
    CHECK(keys.substr(0, keys.find("IcoBytesKey")) ==
          "AskWindowsForTheme AskWindowsForThemeEx BackColor2 BackColor1 BackColorGradientHorz "
          "ExpandoBackColor1 ExpandoBackColor2 ExpandoBackColorGradientHorz HeaderBackColor1 "
          "HeaderBackColor2 HeaderBackColorGradientHorz ForeColor ForeColorHover BalloonTooltips "
          "ShowFocusCue AllowDrawing GroupingStyle Animate RightToLeft FontName FontSize FontBold "
          "FontItalic FontUnderline FontStrike FontCharset Enabled ExpandoIconSize "
          "TaskItemIconSize PostSpacing UseAeroGlassEffects Margin ExpandGlyphKey "
          "CollapseGlyphKey IconHighlightEffect BackgroundPicture BackgroundPictureStretch "
          "BackgroundPictureAlpha HeaderPicture HeaderPictureStretch SpecialHeaderPicture "
          "SpecialHeaderPictureStretch SpecialPanelPicture SpecialPanelPictureStretch "
          "PanelPicture PanelPictureStretch Style AcceleratorsEnabled UnicodeEnabled "
          "NumOfIconBytes ");
    CHECK(bag->Find(L"FontSize")->vt == VT_CY);
    CHECK(bag->Find(L"FontCharset")->vt == VT_I2);
    CHECK(bag->Find(L"ForeColorHover")->vt == VT_I4);

    CHECK(SavedValues(*TestPane({{L"RightToLeft", true}})) == Log{});
}

TEST_CASE("the font is saved, however it was changed") {
    SUBCASE("by the setter") {
        TestPane pane;
        Set(*pane, {{L"Font", UnusualFont().get()}});
        for (const auto& saved : SavedForms(*pane)) {
            CHECK(FontOf(*TestPane(saved, nullptr)) == ReadFont(UnusualFont().get()));
        }
    }
    SUBCASE("through the font object of a new control") {
        TestPane pane({}, nullptr);
        Set(*Get(pane, &_Sidedeck::get_Font), {{L"Name", L"Symbol"}, {L"Italic", true}});
        CHECK(SavedValues(*pane) == Log{"FontName=Symbol", "FontItalic=-1", "FontCharset=2"});
    }
    SUBCASE("by a saved font object, of which only the name counts") {
        CHECK(SavedValues(*TestPane({{L"Font", UnusualFont().get()}})) ==
              Log{"FontName=Symbol", "FontCharset=2"});
        CHECK(SavedValues(*TestPane({{L"Font", UnusualFont().get()}, {L"FontName", L"Tahoma"}})) ==
              Log{});
    }
}

TEST_CASE("an icon is saved with the control, and drawn by the one that is loaded") {
    TestPane pane;
    REQUIRE(LoadIcon(*pane, L"star", 0xFF10C020));
    CHECK(!LoadIcon(*pane, L"STAR", 0xFFFF0000));
    CHECK(pane.TakeChanges() == Log{""});

    for (const auto& saved : SavedForms(*pane)) {
        FilledPane loaded("Aa", saved, nullptr);
        VARIANT_BOOL exists = VARIANT_FALSE;
        loaded->TestIconKeyExists(MakeBstr(L"star").get(), &exists);
        CHECK(exists == VARIANT_TRUE);
        Set(loaded.Item('a'), {{L"IconKey", L"star"}});
        CHECK(loaded.Pixel(30, loaded.At('a').y) == RGB(0x10, 0xC0, 0x20));
    }
}

TEST_CASE("a saved value is converted where it can be, and taken unchecked") {
    FilledPane pane("Aab", {{L"Margin", L"-3"},
                            {L"BackgroundPictureAlpha", 999},
                            {L"ShowFocusCue", 0},
                            {L"ExpandGlyphKey", 5},
                            {L"Style", 7},
                            {L"ExpandoIconSize", 1e6F},
                            {L"FontSize", -2},
                            {L"Enabled", false}});
    CHECK(ChangedProperties(*pane) == Log{"ExpandGlyphKey=5", "BackgroundPictureAlpha=999",
                                          "ShowFocusCue=0", "ExpandoIconSize=1000000", "Margin=-3",
                                          "Enabled=0"});
    CHECK(!IsWindowEnabled(pane.Window()));
}

TEST_CASE("a saved value of the wrong type leaves the default") {
    Variant null;
    null.vt = VT_NULL;
    Variant array;
    array.vt = VT_ARRAY | VT_UI1;
    array.parray = SafeArrayCreateVector(VT_UI1, 0, 3);
    const Variant nothing(static_cast<IDispatch*>(nullptr));
    const Variant stranger(host::MakeLateBound({}).get());

    for (const Variant& wrong : {null, array, nothing, stranger, Variant(L"nonsense")}) {
        CAPTURE(wrong.vt);
        const auto bag = MakeCom<MemoryBag>();
        for (const PropertyCase& property : PropertyCases()) {
            if (wrong.vt != property.other.vt || wrong.vt != VT_BSTR)
                bag->Set(property.name, wrong);
        }
        for (const auto* key :
             {L"Font", L"FontSize", L"FontCharset", L"FontBold", L"NumOfIconBytes"}) {
            bag->Set(key, wrong);
        }
        FilledPane pane("Aa", {.bag = ComPtr<IPropertyBag>(bag.get())}, nullptr);
        CHECK(SavedValues(*pane) == Log{});
    }
}

TEST_CASE("a value that the container gives as a reference to nothing is read as missing") {
    TestPane pane({{L"Margin", 5}, {L"ExpandGlyphKey", L"more"}, {L"ShowFocusCue", false}});
    REQUIRE(LoadIcon(*pane, L"star", 0xFF00FF00));
    const auto saved = SaveToBag(*pane);
    const std::map<std::wstring, VARTYPE> nulled{{L"IconBytesJ0K4_1", VT_ARRAY | VT_UI1},
                                                 {L"Margin", VT_I4},
                                                 {L"ExpandGlyphKey", VT_BSTR},
                                                 {L"ShowFocusCue", VT_VARIANT}};
    const auto pruned = MakeCom<MemoryBag>();
    for (const auto& [key, value] : saved->Entries()) {
        if (!nulled.contains(key)) pruned->Set(key, value);
    }
    REQUIRE(pruned->Entries().size() + nulled.size() == saved->Entries().size());

    const Log missing =
        SavedValues(*TestPane({.bag = ComPtr<IPropertyBag>(pruned.get())}, nullptr));
    for (const bool siteFirst : {true, false}) {
        CAPTURE(siteFirst);
        const auto bag = MakeCom<NullReferenceBag>(*saved, nulled);
        const TestPane loaded({.bag = ComPtr<IPropertyBag>(bag.get()), .siteFirst = siteFirst},
                              nullptr);
        CHECK(SavedValues(*loaded) == missing);
    }
}

TEST_CASE("a value that the container gives as a reference to a reference is kept") {
    TestPane pane({{L"Margin", 7}});
    const auto saved = SaveToBag(*pane);
    const Log expected = SavedValues(*pane);
    REQUIRE(std::ranges::find(expected, "Margin=7") != expected.end());
    for (const bool siteFirst : {true, false}) {
        CAPTURE(siteFirst);
        const auto bag = MakeCom<TwiceReferencedBag>(*saved, std::vector<std::wstring>{L"Margin"});
        const TestPane loaded({.bag = ComPtr<IPropertyBag>(bag.get()), .siteFirst = siteFirst},
                              nullptr);
        CHECK(SavedValues(*loaded) == expected);
    }
}

TEST_CASE("a control that has shut down can still be saved") {
    TestPane pane({{L"Margin", 5}});
    REQUIRE(LoadIcon(*pane, L"star", 0xFF00FF00));
    const Log before = SavedValues(*pane);
    DestroyWindow(pane.Form().Window());
    CHECK(SavedValues(*pane) == before);
}

TEST_CASE("a running pane that is loaded again keeps its groups, and takes the new values") {
    FilledPane pane("Aa");
    pane.Click(pane.kEmptySpace);
    const auto saved = host::BagOf({{L"AcceleratorsEnabled", true}, {L"Margin", 20}});
    host::Check(pane.Site().As<IPersistPropertyBag>()->Load(saved.get(), nullptr));
    CHECK(Get(&pane.Item('a'), &_TaskItem::get_Left) == 41);
    TypeKey('A', VK_MENU);
    CHECK(!pane.IsOpen('A'));
}

}  // namespace
}  // namespace sidedeck::test
