/*
 * Sets properties on a hosted control and checks what follows: the value read back, the notice to
 * the container, and the layout or pixels that result. Values are read through the same interface
 * that a host uses, and take calls empty the list of notices, so that each comparison covers the
 * last change alone. Item positions serve as evidence of a layout, and single pixels as evidence
 * of a repaint. The last cases cover designer mode and glass, where the same settings lead to
 * other results.
 */
#include <cmath>

#include "filled_pane.h"
#include "infra/geometry.h"
#include "infra/text.h"
#include "ole/fonts.h"
#include "ole/late_binding.h"
#include "property_table.h"

namespace sidedeck::test {
namespace {

using host::Get;
using host::Set;

constexpr long kRed = RGB(255, 0, 0);
constexpr long kBlue = RGB(0, 0, 255);

long TopOf(const FilledPane& pane, char item) {
    return Get(&pane.Item(item), &_TaskItem::get_top);
}

long HeightOf(const FilledPane& pane, char item) {
    return Get(&pane.Item(item), &_TaskItem::get_Height);
}

TEST_CASE("each property keeps its own value, and tells the container once") {
    using enum host::SiteOptions::Mode;
    for (const auto mode : {Run, Design}) {
        host::Form form;
        for (const PropertyCase& property : PropertyCases()) {
            const std::string name = ToAnsi(property.name);
            INFO(name, std::string(mode == Run ? " running" : " in a designer"));
            // A new pane for each property means that its list of changed properties can hold just
            // the one that was set. A setter that also altered a neighbour, or told the container
            // twice, would show.
            TestPane pane({.mode = mode}, &form);
            Set(*pane, {{property.name, property.other}});
            CHECK(ChangedProperties(*pane) == Log{name + "=" + Describe(property.other)});
            CHECK(pane.TakeChanges() == Log{name});
        }
    }
}

TEST_CASE("a value out of range is clamped, ignored or kept, as the property has it") {
    // The rows share one pane, so an ignored value leaves what an earlier row set. Style becomes 2
    // in the row with eSDClassic, and 3 and -1 then leave it at 2 without a notice. GroupingStyle,
    // in contrast, keeps an unknown 9, and an alpha of 300 is clamped to 255.
    const struct {
        host::Property given;
        const char* kept;
        bool told;
    } cases[] = {
        {{L"BackgroundPictureAlpha", -5}, "0", true},
        {{L"BackgroundPictureAlpha", 300}, "255", true},
        {{L"Margin", 0}, "12", false},
        {{L"Style", eSDClassic}, "2", true},
        {{L"Style", 3}, "2", false},
        {{L"Style", -1}, "2", false},
        {{L"GroupingStyle", eSDNormal}, "1", false},
        {{L"GroupingStyle", 9}, "9", true},
        {{L"AllowDrawing", true}, "-1", false},
        {{L"ExpandoIconSize", -7}, "-7", true},
        {{L"TaskItemIconSize", INT_MAX}, "2147483647", true},
        {{L"PostSpacing", INT_MIN}, "-2147483648", true},
        {{L"Margin", INT_MAX}, "2147483647", true},
    };
    FilledPane pane;
    for (const auto& [given, kept, told] : cases) {
        INFO(ToAnsi(given.name), " = ", Describe(given.value));
        Set(*pane, {given});
        CHECK(ValueOfProperty(*pane, given.name) == kept);
        CHECK(pane.TakeChanges() == (told ? Log{ToAnsi(given.name)} : Log{}));
    }

    // True is -1 in a VARIANT_BOOL. A 1 is stored as false, both by a setter that takes a pointer
    // and by one that takes the value.
    VARIANT_BOOL looselyTrue = 1;
    pane->put_Animate(&looselyTrue);
    CHECK(ValueOfProperty(*pane, L"Animate") == "0");
    pane->put_AcceleratorsEnabled(looselyTrue);
    CHECK(ValueOfProperty(*pane, L"AcceleratorsEnabled") == "0");
    CHECK(pane->put_Margin(nullptr) == E_POINTER);
    CHECK(pane->get_Margin(nullptr) == E_POINTER);
}

TEST_CASE("the version cannot be set") {
    TestPane pane;
    const std::string version = ValueOfProperty(*pane, L"Version");
    CHECK(version.starts_with("(2.0 Build "));
    Set(*pane, {{L"Version", L"(9.9 Build 9)"}});
    CHECK(ValueOfProperty(*pane, L"Version") == version);
    CHECK(pane.TakeChanges() == Log{});
}

TEST_CASE("a setter of geometry lays the pane out at once") {
    FilledPane pane("Aab Bc");
    const long top = TopOf(pane, 'a');
    // Measures the gap from the bottom of a to the top of b, without the height of a itself.
    const auto linkPitch = [&] {
        return TopOf(pane, 'b') - TopOf(pane, 'a') - HeightOf(pane, 'a');
    };

    SUBCASE("the icon size set last decides the room before a group") {
        Set(*pane, {{L"ExpandoIconSize", eSD48x48}});
        CHECK(TopOf(pane, 'a') == top + 17 + 10);
        // Setting the links' icon size takes away the 17 that the large header icons added and
        // leaves the 10, although the header size is not set back.
        Set(*pane, {{L"TaskItemIconSize", eSD16x16}});
        CHECK(TopOf(pane, 'a') == top + 10);
    }
    SUBCASE("an unknown item size keeps the room under links") {
        // The order counts: the unknown 7 comes after 1 and must keep its gap of 13.
        for (const auto& [size, pitch] : {std::pair{0, 3}, {3, 32}, {2, 24}, {1, 13}, {7, 13}}) {
            Set(*pane, {{L"TaskItemIconSize", size}});
            CHECK(linkPitch() == pitch);
        }
    }
    SUBCASE("condensed groups touch") {
        const long second = TopOf(pane, 'c');
        Set(*pane, {{L"GroupingStyle", eSDCondensed}});
        CHECK(TopOf(pane, 'c') == second - 15);
    }
}

TEST_CASE("nothing is drawn while drawing is off, and all is caught up with afterwards") {
    FilledPane pane("Aa");
    const long height = HeightOf(pane, 'a');
    // With both ends of the background the same colour, any bare pixel can be compared exactly.
    Set(*pane, {{L"BackColor1", kRed}, {L"BackColor2", kRed}});
    CHECK(pane.Pixel(2, 2) == kRed);

    // AllowDrawing comes first in the list, so the colours after it are set while drawing is off.
    Set(*pane, {{L"AllowDrawing", false}, {L"BackColor1", kBlue}, {L"BackColor2", kBlue}});
    const auto large = NewFont({.size = 20 * FontDescription::kSizeUnitsPerPoint});
    REQUIRE(PutByName(&*pane, L"Font", Variant(large.get())));
    pane.Fill("Bb");
    pane->Refresh();
    // Even a forced repaint must still show the old red, and the item keeps its old height in
    // spite of the larger font.
    InvalidateRect(pane.Window(), nullptr, TRUE);
    CHECK(pane.Pixel(2, 2) == kRed);
    CHECK(HeightOf(pane, 'a') == height);

    SUBCASE("by the property") {
        Set(*pane, {{L"AllowDrawing", true}});
    }
    SUBCASE("by showing the control") {
        // Hiding and activating again turns the property back on by itself, which the first check
        // below confirms.
        pane.Site().DoVerb(OLEIVERB_HIDE);
        pane.Site().DoVerb(OLEIVERB_INPLACEACTIVATE);
    }
    CHECK(ValueOfProperty(*pane, L"AllowDrawing") == "-1");
    CHECK(pane.Pixel(2, 2) == kBlue);
    CHECK(HeightOf(pane, 'a') > height + 10);
    // Group B was added while drawing was off; its link must be measured with the new font just as
    // the older one is.
    CHECK(HeightOf(pane, 'b') == HeightOf(pane, 'a'));
}

TEST_CASE("showing the control keeps the room that large header icons have asked for") {
    FilledPane pane("Aa");
    Set(*pane, {{L"ExpandoIconSize", eSD48x48}, {L"AllowDrawing", false}});
    // Taken with the large icons already laid out. Showing the control turns drawing on again, and
    // the layout that brings must not drop this room.
    const LONG top = pane.At('a').y;
    pane.Site().DoVerb(OLEIVERB_HIDE);
    pane.Site().DoVerb(OLEIVERB_INPLACEACTIVATE);
    CHECK(pane.At('a').y == top);
}

TEST_CASE("the pane takes a copy of a font, and Tahoma for none") {
    FilledPane pane("Aa");
    const auto current = [&] { return ReadFont(Get(pane, &_Sidedeck::get_Font).get()).value(); };
    const FontDescription initial = current();
    const long height = HeightOf(pane, 'a');
    CHECK(initial.name == L"Tahoma");
    CHECK(std::lround(initial.Points()) == 8);

    const auto font = NewFont({.size = 18 * FontDescription::kSizeUnitsPerPoint, .italic = true});
    const FontDescription given = ReadFont(font.get()).value();
    Set(*pane, {{L"Font", font.get()}});
    // Changes the host's font object after the assignment. The pane must still report the font as
    // it was given, which it could not do if it shared the object.
    Set(*font, {{L"Bold", true}});
    CHECK(current() == given);
    CHECK(HeightOf(pane, 'a') > height);
    // One notice for the assignment, and none for the later change to the host's own font.
    CHECK(pane.TakeChanges() == Log{""});

    Set(*pane, {{L"Font", static_cast<IDispatch*>(nullptr)}});
    CHECK(current() == initial);
    CHECK(HeightOf(pane, 'a') == height);
}

TEST_CASE("in a designer the control shows its background and holds no groups") {
    TestPane pane({.mode = host::SiteOptions::Mode::Design}, nullptr);
    Set(*pane, {{L"BackColor1", kRed}, {L"BackColor2", kRed}});
    pane.Site().Move(RectAt(0, 0, 300, 420));
    // The last pixel of a 300 by 420 control, so the background has to follow the resize to its
    // far corner.
    CHECK(pane.Pixel(299, 419) == kRed);
    CHECK(!GetPropA(pane.Window(), "TaskPane"));
    CHECK(!pane.AddGroup(L"a"));
    pane.Click({50, 50});
    CHECK(pane.TakeEvents() == Log{});
}

TEST_CASE("without glass, asking for it leaves the colours alone") {
    TestPane pane({{L"UseAeroGlassEffects", true}});
    CHECK(ChangedProperties(*pane) == Log{"UseAeroGlassEffects=-1"});
}

TEST_CASE("glass brings colours of its own, but not in a designer" *
          doctest::test_suite("[win81]")) {
    // The full set of differences from the defaults. The property itself comes last, as the
    // designer check below picks it out with back().
    const Log onGlass{"BackColor1=0",          "BackColor2=0",
                      "ExpandoBackColor1=0",   "ExpandoBackColor2=0",
                      "HeaderBackColor1=0",    "HeaderBackColor2=0",
                      "ForeColor=16777215",    "ForeColorHover=16711680",
                      "UseAeroGlassEffects=-1"};
    // Glass is first loaded from saved properties and later set on a running pane; both ways must
    // give the same colours. In a designer only the property changes.
    const auto saved = host::BagOf({{L"UseAeroGlassEffects", true}});
    CHECK(ChangedProperties(*TestPane({.bag = saved}, nullptr)) == onGlass);
    CHECK(ChangedProperties(*TestPane({.bag = saved, .mode = host::SiteOptions::Mode::Design},
                                      nullptr)) == Log{onGlass.back()});

    TestPane pane;
    Set(*pane, {{L"UseAeroGlassEffects", true}});
    CHECK(ChangedProperties(*pane) == onGlass);
    CHECK(pane.Pixel(2, 2) == RGB(0, 0, 0));
}

}  // namespace
}  // namespace sidedeck::test
