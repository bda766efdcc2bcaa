/*
 * Runs the properties of groups and items through tables, one row for each property with its
 * default, a changed value and the requests that the change makes of the pane. Property hides the
 * different signatures of the getters and setters behind functions on variants, so the same checks
 * serve each row. CheckEachStandsAlone uses a real control, by name and by method table, while
 * CheckRequests uses FakePane and the method table alone. Behaviour that does not fit a row, such
 * as fonts, image data, null text and layout, has tests of its own at the end.
 */
#include "fake_pane.h"
#include "infra/text.h"
#include "late_calls.h"
#include "ole/late_binding.h"
#include "support/pictures.h"

namespace sidedeck::test {
namespace {

const std::string kNothing;
const std::string kRepaint = "Layout Repaint";
const std::string kRebuild = "Rebuild Layout Repaint";
const std::string kReshape = "MeasureItem Layout Repaint";

// The high bit marks a system colour, whose index is in the low byte: 0x8000000F is index 15, the
// button face.
constexpr long kButtonFace = 0x8000000F;
constexpr long kWindowText = 0x80000008;
constexpr long kRed = 0xFF;

// One property, with its two entries of the method table made to work on variants.
template <class Object>
struct Property {
    // Value is what the getter writes. Argument is either the same type, for a setter that takes
    // its value directly, or a pointer to it, and the code below chooses by comparing the two.
    template <class Value, class Argument, class Initial, class Given>
    Property(const wchar_t* property, HRESULT (STDMETHODCALLTYPE Object::*getter)(Value*),
             HRESULT (STDMETHODCALLTYPE Object::*setter)(Argument), Initial first, Given second,
             std::string asked)
        : name(property), initial(first), changed(second), requests(std::move(asked)) {
        get = [=](Object& object) {
            const auto value = Get(&object, getter);
            // BSTR is itself a pointer type, so it must be picked out before the test for object
            // pointers.
            if constexpr (std::is_same_v<Value, BSTR>) {
                return Variant(value);
            } else if constexpr (std::is_pointer_v<Value>) {
                return Variant(value.get());
            } else {
                // The cast gives the answer the type that the row was written with. A VARIANT_BOOL
                // of -1 becomes true and is described as "True", like the row's own value, and not
                // as a number.
                return Variant(static_cast<Given>(value));
            }
        };
        // The variant is passed by value, so a setter that takes a pointer works on this copy and
        // cannot alter the row.
        set = [=](Object& object, Variant given) {
            // Every member of a variant starts at the same place.
            auto* value = reinterpret_cast<Value*>(&given.byref);
            if constexpr (std::is_same_v<Argument, Value>) {
                host::Check((object.*setter)(*value));
            } else {
                host::Check((object.*setter)(value));
            }
        };
        refusesNull = [=](Object& object) {
            // Only setters that take a pointer are tried with null. For one that takes a BSTR
            // directly, null is valid empty text.
            if constexpr (!std::is_same_v<Argument, Value>) {
                if ((object.*setter)(nullptr) != E_POINTER) return false;
            }
            return (object.*getter)(nullptr) == E_POINTER;
        };
    }

    const wchar_t* name;
    Variant initial;
    Variant changed;
    std::string requests;  // What the change asks of the pane.
    std::function<Variant(Object&)> get;
    std::function<void(Object&, Variant)> set;
    std::function<bool(Object&)> refusesNull;
};

// Needs a local alias named Object. ROW(Tag, L"", L"tag", kNothing) becomes L"Tag",
// &Object::get_Tag, &Object::put_Tag and then the three values.
#define ROW(name, ...) \
    { L"" #name, &Object::get_##name, &Object::put_##name, __VA_ARGS__ }

std::vector<Property<_Expando>> GroupProperties() {
    using Object = _Expando;
    const auto picture = SolidPicture({4, 4}, kRed);
    // The null has a type, so that the variant made from it is an empty object reference,
    // described as "Nothing".
    IPictureDisp* const none = nullptr;
    // ItemData goes to -70000, which does not fit in 16 bits, so a value cut short on the way
    // would be noticed. ExpandableState asks for an animation and for no repaint.
    return {
        ROW(Enabled, true, false, kRepaint),
        ROW(Visible, true, false, kRepaint),
        ROW(TransparentPanelArea, false, true, kRepaint),
        ROW(ShowBorder, true, false, kRepaint),
        ROW(ShowHeader, true, false, kRepaint),
        ROW(Special, false, true, kRepaint),
        ROW(Closeable, false, true, kRepaint),
        ROW(Expandable, true, false, kRepaint),
        ROW(ExpandableState, 1, 0, "Animate"),
        ROW(Caption, L"", L"Files", kRepaint),
        ROW(ToolTipText, L"", L"text", kNothing),
        ROW(ToolTipTitle, L"", L"title", kNothing),
        ROW(Tag, L"", L"tag", kNothing),
        ROW(ItemData, 0, -70000, kNothing),
        ROW(BackgroundOverlayKey, L"", L"overlay", kRebuild),
        ROW(HeaderBackColor1, kButtonFace, kRed, kRebuild),
        ROW(HeaderBackColor2, kButtonFace, kRed, kRebuild),
        ROW(BackColor1, kButtonFace, kRed, kRebuild),
        ROW(BackColor2, kButtonFace, kRed, kRebuild),
        ROW(PanelBorderColor, kButtonFace, kRed, kNothing),
        ROW(ForeColor, kWindowText, kRed, kRepaint),
        ROW(ForeColorHover, kWindowText, kRed, kNothing),
        ROW(ItemForeColor, kWindowText, kRed, kRepaint),
        ROW(ItemForeColorHover, kWindowText, kRed, kNothing),
        ROW(HeaderPicture, none, picture.get(), kRebuild),
        ROW(HeaderPictureStretch, false, true, kRebuild),
        ROW(PanelPicture, none, picture.get(), kRebuild),
        ROW(PanelPictureStretch, false, true, kRebuild),
    };
}

std::vector<Property<_TaskItem>> ItemProperties() {
    using Object = _TaskItem;
    const auto font = NewFont();
    IFontDisp* const none = nullptr;
    // Font, FontBold and Multiline have only the item itself measured, while Caption and Visible
    // have the whole group measured. Unlike a group's, an item's ForeColorHover asks for a
    // repaint.
    return {
        // The room under an item depends on its type.
        ROW(ItemType, 0, 77, "MeasureItem Resize"),
        ROW(IconKey, L"", L"icon", kRepaint),
        ROW(Caption, L"", L"Open", "Measure Repaint"),
        ROW(ToolTipText, L"", L"text", kNothing),
        ROW(ToolTipTitle, L"", L"title", kNothing),
        ROW(Tag, L"", L"tag", kNothing),
        ROW(ItemData, 0, -70000, kNothing),
        ROW(Font, none, font.get(), kReshape),
        ROW(FontBold, false, true, kReshape),
        ROW(Visible, true, false, "Measure Resize"),
        ROW(Enabled, true, false, kNothing),
        ROW(Multiline, false, true, kReshape),
        ROW(Indent, 0, -5, kNothing),
        ROW(ForeColor, kWindowText, kRed, kRepaint),
        ROW(ForeColorHover, kWindowText, kRed, kRepaint),
    };
}

// Reads every property in both ways: only `changed` may differ from a new object's.
template <class Object>
void CheckValues(const ComPtr<Object>& object, const std::vector<Property<Object>>& properties,
                 const Property<Object>* changed) {
    for (const auto& property : properties) {
        INFO("reading ", ToAnsi(property.name));
        // The addresses are compared, so `changed` must point into this same list; a copy of the
        // row would match nothing.
        const auto expected = Describe(&property == changed ? property.changed : property.initial);
        CHECK(Ask(object, property.name) == expected);
        CHECK(Describe(property.get(*object)) == expected);
    }
}

template <class Object>
void CheckEachStandsAlone(const ComPtr<Object>& object,
                          const std::vector<Property<Object>>& properties) {
    for (const auto& property : properties) {
        INFO("setting ", ToAnsi(property.name));
        // The changed value goes in once by method table and once by name, and so does the initial
        // one, which covers both ways of writing. The last step restores the initial value, as the
        // next round expects every other property to be at its default.
        property.set(*object, property.changed);
        CHECK(property.refusesNull(*object));
        // Reading the whole list after one change shows up setters that write to a neighbour's
        // field.
        CheckValues(object, properties, &property);
        host::Set(*object, {{property.name, property.initial}});
        CHECK(Describe(property.get(*object)) == Describe(property.initial));
        CHECK(PutByName(object.get(), property.name, property.changed));
        CHECK(Describe(property.get(*object)) == Describe(property.changed));
        property.set(*object, property.initial);
    }
}

template <class Object>
void CheckRequests(FakePane& pane, const ComPtr<Object>& object,
                   const std::vector<Property<Object>>& properties) {
    for (const auto& property : properties) {
        INFO(ToAnsi(property.name));
        // Drops what the previous row's reset, or the adding of the object, has asked for.
        pane.TakeRequests();
        property.set(*object, property.changed);
        CHECK(pane.TakeRequests() == property.requests);
        property.set(*object, property.initial);
    }
}

struct OneItem {
    TestPane pane;
    // The captions are given as empty because the tables expect an empty Caption at the start.
    ComPtr<_Expando> group = host::AddGroup(*pane, L"group", L"");
    ComPtr<_TaskItem> item = host::AddItem(*group, L"item", L"");

    long Height() const { return Get(item, &_TaskItem::get_Height); }
};

}  // namespace

TEST_CASE_FIXTURE(OneItem, "Each property has its default and holds its own value") {
    SUBCASE("in a running control") {}
    SUBCASE("once the control is gone") {
        // The same checks must then hold with no pane behind the objects, values and null handling
        // included.
        pane.Close();
    }
    CheckEachStandsAlone(group, GroupProperties());
    CheckEachStandsAlone(item, ItemProperties());
}

TEST_CASE("Each setter asks the pane for no more and no less than it needs") {
    FakePane pane;
    const GroupRef group = pane.AddGroup(L"group");
    CheckRequests(pane, pane.Wrap(pane.AddItem(group, L"item")), ItemProperties());
    CheckRequests(pane, pane.Wrap(group), GroupProperties());

    auto font = NewFont();
    pane.TakeRequests();
    // This setter is a putref, which ROW cannot name, so it is checked apart from the table.
    pane.Wrap(group)->putref_Font(font.InOut());
    CHECK(pane.TakeRequests() == "Measure Layout Repaint");
    // A group keeps the very font object that it is given, whereas an item takes a copy.
    CHECK(group->Font.get() == font.get());
}

TEST_CASE_FIXTURE(OneItem, "Text may be a null string, and keeps its NULs") {
    // The length is given because the string would otherwise end at the NUL and hold only "a".
    const std::wstring withNul(L"a\0b", 3);
    host::Set(*item, {{L"Caption", L"text"}, {L"Tag", withNul}});
    CHECK(Get(item, &_TaskItem::get_Tag) == withNul);
    CHECK(item->put_Caption(nullptr) == S_OK);
    CHECK(item->put_Tag(nullptr) == S_OK);
    CHECK(Ask(item, L"Caption") + Ask(item, L"Tag") == "");
}

TEST_CASE_FIXTURE(OneItem, "A group's Enabled overwrites that of all its items") {
    const auto disabled = pane.AddItem(group, L"disabled");
    host::Set(*disabled, {{L"Enabled", false}});
    host::Set(*group, {{L"Enabled", false}});
    CHECK(Ask(item, L"Enabled") == "False");
    host::Set(*group, {{L"Enabled", true}});
    // The item was disabled by itself before the group was, yet enabling the group enables it too:
    // the earlier state is not remembered.
    CHECK(Ask(disabled, L"Enabled") == "True");
}

TEST_CASE_FIXTURE(OneItem, "An item takes a copy of a font, and Nothing gives it the control's") {
    const long plain = Height();
    const auto font = NewFont({.size = 24 * FontDescription::kSizeUnitsPerPoint, .italic = true});
    const auto given = ReadFont(font.get());
    SUBCASE("by Let") {
        REQUIRE(PutByName(item.get(), L"Font", Variant(font.get())));
    }
    SUBCASE("by Set") {
        REQUIRE(PutRefByName(item.get(), L"Font", font.get()));
    }
    // The font is changed after it was handed over; the item must still show what was read into
    // `given` before.
    WriteFont(font.get(), {});
    CHECK(ReadFont(Get(item, &_TaskItem::get_Font).get()) == given);
    // The larger font must have led to a new measurement, without any further call.
    CHECK(Height() > 2 * plain);

    REQUIRE(PutRefByName(item.get(), L"Font", nullptr));
    CHECK(Ask(item, L"Font") == "Nothing");
    CHECK(Height() == plain);
}

TEST_CASE_FIXTURE(OneItem, "An image item is as high as its picture, unless the host says") {
    auto picture = SolidPicture({100, 40}, kRed);
    host::Set(*item, {{L"ItemType", eSDImage}});
    CHECK(Ask(item, L"GetImageItemPic") == "Nothing");
    Ask(item, L"SetImageItemData", picture.get());
    CHECK(Height() == 40);
    // The width is left out and the height given, so 25 replaces the picture's own 40.
    Ask(item, L"SetImageItemData", picture.get(), MissingArgument(), 25);
    CHECK(Height() == 25);

    // A null picture is passed over whole, sizes included, whether it comes by name or by method
    // table. The height stays at 25, not 10, and the old picture remains.
    Ask(item, L"SetImageItemData", static_cast<IDispatch*>(nullptr), 10, 10);
    CHECK(item->SetImageItemData(nullptr, 10, 10, nullptr, nullptr) == S_OK);
    CHECK(Height() == 25);
    CHECK(Get(item, &_TaskItem::GetImageItemPic).get() == picture.get());
}

TEST_CASE("An image's width, border and colour are stored as given") {
    FakePane pane;
    const ItemRef item = pane.AddItem(pane.AddGroup(L"group"), L"item", eSDImage);
    // A reference into the item's record, so both checks below read what the latest call has
    // stored.
    const ImageRecord& image = item->ImageItemData;
    auto picture = SolidPicture({100, 40}, kRed);
    VARIANT_BOOL border = VARIANT_TRUE;
    OLE_COLOR color = kRed;
    pane.TakeRequests();
    // The width of 30 is kept, while -1 falls back to the picture's height of 40.
    pane.Wrap(item)->SetImageItemData(picture.InOut(), 30, -1, &border, &color);
    CHECK(pane.TakeRequests() == "Measure Resize Repaint");
    CHECK(std::tuple(image.Width, image.Height, image.Border, image.BorderColor) ==
          std::tuple(30, 40, true, color));
    // A width of 0 falls back to the picture's 100. Null pointers reset border and colour to false
    // and 0; the values from the call before do not stay.
    pane.Wrap(item)->SetImageItemData(picture.InOut(), 0, 7, nullptr, nullptr);
    CHECK(std::tuple(image.Width, image.Height, image.Border, image.BorderColor) ==
          std::tuple(100, 7, false, OLE_COLOR{0}));
}

TEST_CASE_FIXTURE(OneItem, "An item has no place until it is laid out, and no height when hidden") {
    // With drawing off, adding an item lays nothing out, so its place and height still read 0.
    host::Set(*pane, {{L"AllowDrawing", false}});
    const auto second = pane.AddItem(group, L"second");
    for (const wchar_t* place : {L"top", L"Left", L"Height"}) CHECK(Ask(second, place) == "0");

    host::Set(*pane, {{L"AllowDrawing", true}});
    const long top = Get(item, &_TaskItem::get_top);
    CHECK(Get(second, &_TaskItem::get_Height) == Height());
    // Strictly greater, as there is also a gap between the two items.
    CHECK(Get(second, &_TaskItem::get_top) > top + Height());
    // Indent asks nothing of the pane, as its table row says, yet Left must follow it at once.
    host::Set(*second, {{L"Indent", 9}});
    CHECK(Get(second, &_TaskItem::get_Left) == Get(item, &_TaskItem::get_Left) + 9);

    host::Set(*item, {{L"Visible", false}});
    CHECK(Height() == 0);
    // The hidden item takes up no room, gap included, so the second one moves up to exactly where
    // the first was.
    CHECK(Get(second, &_TaskItem::get_top) == top);
}

}  // namespace sidedeck::test
