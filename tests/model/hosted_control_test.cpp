/*
 * Checks how a placeholder item hosts a foreign control: taking it in, sizing it, showing and
 * hiding it, and letting it go. The fixture is a pane with one group, one placeholder item and an
 * edit box that is wrapped as a control. Tests attach a control through the item's Control
 * property, then look at the box's parent, visibility and width and at the height that the item
 * reports. Others attach late-bound objects with chosen members, to see which ones a control may
 * lack and what happens when a member calls back into the pane.
 */
#include "infra/geometry.h"
#include "late_calls.h"
#include "ole/late_binding.h"

namespace sidedeck::test {
namespace {

// The kind of control that gives its window as `handle`. Hosts know it by this interface.
class HandleControl final : public Counted<host::Untyped> {
public:
    explicit HandleControl(HWND window) : m_window(window) {}

    std::vector<Variant> visibleValues;

private:
    static constexpr DISPID kHandle = 1;
    static constexpr DISPID kVisible = 2;

    IUnknown* FindInterface(REFIID iid) noexcept override {
        IID marker{};
        IIDFromString(L"{83ACBFAE-1A16-33EB-ABA0-BA8DF0B206D7}", &marker);
        // The marker has no methods of its own here, so the same pointer answers for it as for the
        // object itself.
        return iid == marker ? this : MatchInterface<IUnknown, IDispatch>(this, iid);
    }
    DISPID IdOf(const wchar_t* name) const override {
        if (lstrcmpiW(name, L"handle") == 0) return kHandle;
        return lstrcmpiW(name, L"Visible") == 0 ? kVisible : DISPID_UNKNOWN;
    }
    HRESULT Call(DISPID member, host::Arguments arguments, Variant& result) override {
        // Window handles have only 32 significant bits, so a long holds one without loss even in a
        // 64-bit process.
        if (member == kHandle) result = Variant(HandleToLong(m_window));
        // Each call of Visible is taken to be a put, so it must bring an argument.
        if (member == kVisible) visibleValues.push_back(ValueOf(&arguments[0]));
        return S_OK;
    }

    HWND m_window;
};

struct Placeholder {
    static constexpr int kBoxHeight = 30;

    // The order of the fields matters: the item needs the group, the group and the box need the
    // pane, and the control wraps the box.
    TestPane pane;
    ComPtr<_Expando> group = pane.AddGroup(L"group");
    ComPtr<_TaskItem> item = pane.AddItem(group, L"item", L"", eSDPlaceHolder);
    HWND box = NewBox();
    ComPtr<IDispatch> control = host::WrapChildWindow(box);

    HWND NewBox() const {
        // The box starts as a child of the form, so finding pane.Window() as its parent later
        // proves that it was taken in.
        return pane.Form().AddChild(L"EDIT", L"", RectAt(300, 0, 50, kBoxHeight));
    }
    void Attach(IDispatch* hosted) const { host::Set(*item, {{L"Control", hosted}}); }
    // The reference from Get is dropped on return, so the result is for comparing and not for
    // calling.
    IDispatch* Attached() const { return Get(item, &_TaskItem::get_Control).get(); }
};

host::LateBound::Member Ignored(const wchar_t* name) {
    return host::Constant(name, Variant());
}

}  // namespace

TEST_CASE_FIXTURE(Placeholder, "A control is taken in, placed, and hidden when it is replaced") {
    CHECK(Ask(item, L"Height") == "16");
    Attach(control.get());
    CHECK(Attached() == control.get());
    CHECK(GetParent(box) == pane.Window());
    CHECK(IsWindowVisible(box));
    CHECK(Get(item, &_TaskItem::get_Height) == kBoxHeight);
    const long margin = Get(&*pane, &_Sidedeck::get_Margin);
    // The box's own width of 50 is not kept: it becomes the width of the pane less four margins.
    CHECK(WidthOf(WindowExtentOf(box)) == WidthOf(WindowExtentOf(pane.Window())) - 4 * margin);

    const HWND secondBox = NewBox();
    const auto second = host::WrapChildWindow(secondBox);
    REQUIRE(PutByName(item.get(), L"Control", Variant(second.get())));
    CHECK(!IsWindowVisible(box));
    CHECK(IsWindowVisible(secondBox));
    CHECK(WidthOf(WindowExtentOf(secondBox)) == WidthOf(WindowExtentOf(box)));

    // A null argument pointer is refused and changes nothing, while a null object, as Attach
    // passes it below, lets the control go.
    CHECK(item->put_Control(nullptr) == E_POINTER);
    CHECK(IsWindowVisible(secondBox));
    Attach(nullptr);
    CHECK(!IsWindowVisible(secondBox));
    CHECK(!Attached());
    CHECK(Ask(item, L"Height") == "16");
}

TEST_CASE_FIXTURE(Placeholder, "A control that is known by its handle is taken in by its window") {
    const auto byHandle = MakeCom<HandleControl>(box);
    Attach(byHandle.get());
    CHECK(GetParent(box) == pane.Window());
    CHECK(Get(item, &_TaskItem::get_Height) == kBoxHeight);

    Ask(ItemsOf(group), L"Remove", 1);
    REQUIRE(!byHandle->visibleValues.empty());
    // Hiding writes Visible as a 16-bit integer 0, not as a VT_BOOL.
    CHECK(byHandle->visibleValues.back().vt == VT_I2);
    CHECK(byHandle->visibleValues.back().iVal == 0);
}

TEST_CASE_FIXTURE(Placeholder, "Removal hides a control, which stays where it is and uncounted") {
    Attach(control.get());
    REQUIRE(IsWindowVisible(box));
    // The test body runs anew for each subcase, so each way of removal starts with a freshly
    // attached control.
    SUBCASE("of the item") {
        Ask(ItemsOf(group), L"Remove", L"item");
    }
    SUBCASE("of all items") {
        Ask(ItemsOf(group), L"Clear");
    }
    SUBCASE("of the group") {
        Ask(GroupsOf(pane), L"Remove", L"group");
    }
    SUBCASE("of all groups") {
        Ask(GroupsOf(pane), L"Clear");
    }
    // New content makes the pane work again, which must not bring the box back.
    pane.AddItem(pane.AddGroup(L"later"), L"later");
    CHECK(!IsWindowVisible(box));
    CHECK(GetParent(box) == pane.Window());
    CHECK(Attached() == control.get());
    // Detach hands over the fixture's own reference, so 0 shows that neither the item nor the pane
    // counted one. The control is gone after this, so the comparison above has to come first.
    CHECK(control.Detach()->Release() == 0);
}

TEST_CASE_FIXTURE(Placeholder, "A control is shown only while its item and panel are") {
    Attach(control.get());
    const std::pair<IDispatch*, const wchar_t*> switches[] = {
        {item.get(), L"Visible"}, {group.get(), L"Visible"}, {group.get(), L"ExpandableState"}};
    for (const auto& [object, name] : switches) {
        // Each switch ends at 1 again, so the next one starts from a visible control.
        host::Set(*object, {{name, 0}});
        CHECK(!IsWindowVisible(box));
        host::Set(*object, {{name, 1}});
        CHECK(IsWindowVisible(box));
    }
}

TEST_CASE_FIXTURE(Placeholder, "Members that a control lacks are done without, but for Container") {
    const auto windowless = host::MakeLateBound(
        {Ignored(L"Container"), host::Constant(L"ScaleHeight", Variant(42.5F))});
    Attach(windowless.get());
    // There is no window to measure, so the height comes from ScaleHeight, with 42.5 reported as
    // 42.
    CHECK(Ask(item, L"Height") == "42");

    const auto bare = host::MakeLateBound({Ignored(L"Container")});
    Attach(bare.get());
    CHECK(Attached() == bare.get());
    CHECK(Ask(item, L"Height") == "0");

    // Without Container the control is not taken in at all, and the item is back at the 16 of an
    // empty placeholder.
    Attach(host::MakeLateBound({}).get());
    CHECK(!Attached());
    CHECK(Ask(item, L"Height") == "16");
}

TEST_CASE("A control may clear or close the pane from inside any of its members") {
    for (const wchar_t* member : {L"Container", L"hWnd", L"Move", L"Visible"}) {
        for (const bool close : {false, true}) {
            Placeholder placeholder;
            // Fetched beforehand, so that the collection can still be asked once the pane has
            // closed.
            const auto groups = GroupsOf(placeholder.pane);
            int calls = 0;
            const auto meddle = [&](host::Arguments) {
                // Only the first call meddles; calls that follow, including those that the
                // clearing or closing sets off, just answer.
                if (++calls == 1) close ? placeholder.pane.Close() : host::Check(groups->Clear());
                return Variant();
            };
            // In the Container round this name is listed twice, with the meddling entry first. The
            // check of calls would fail if the other entry were used.
            const auto meddler = host::MakeLateBound({{member, meddle}, Ignored(L"Container")});
            placeholder.Attach(meddler.get());
            CHECK(calls > 0);
            CHECK(Ask(groups, L"Count") == "0");
            // By now the item has lost its group, and letting go of the control must still work.
            placeholder.Attach(nullptr);
        }
    }
}

}  // namespace sidedeck::test
