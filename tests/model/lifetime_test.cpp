/*
 * Checks what automation objects do once the thing they stand for is gone: an item or group
 * removed, all groups cleared, the control closed. Held keeps one object of each kind, taken while
 * the pane was running, and its Check methods say what such leftovers must answer. Tests often add
 * a successor under the same key, because an orphan that looked itself up by key would then reach
 * the wrong object. Further tests cover deactivation, two controls side by side, and design mode.
 */
#include "late_calls.h"

namespace sidedeck::test {
namespace {

// One of each automation object.
struct Held {
    TestPane pane;
    ComPtr<_Expandos> groups = GroupsOf(pane);
    ComPtr<_Expando> group = pane.AddGroup(L"group");
    ComPtr<_TaskItems> items = ItemsOf(group);
    ComPtr<_TaskItem> item = pane.AddItem(group, L"item");

    void CheckItemIsOrphaned() const {
        // The writes succeed and the values stay readable, but Index still reads 0 afterwards,
        // because there is no group to have a place in.
        host::Set(*item, {{L"Caption", L"&Late"}, {L"Visible", false}, {L"Index", 1}});
        CHECK(Ask(item, L"EnsureVisible") == "");
        CHECK(Ask(item, L"Key") == "item");
        CHECK(Ask(item, L"Caption") == "&Late");
        for (const wchar_t* place : {L"Index", L"top", L"Left", L"Height"}) {
            CHECK(Ask(item, place) == "0");
        }
    }

    void CheckGroupIsOrphaned() const {
        host::Set(*group, {{L"Caption", L"Late"}, {L"ExpandableState", 0}, {L"Index", 1}});
        CHECK(Ask(group, L"EnsureVisible") == "");
        CHECK(Ask(group, L"Caption") == "Late");
        CHECK(Ask(group, L"ExpandableState") == "0");
        CHECK(Ask(group, L"Index") == "0");
        // A group that has left the pane takes no new items.
        CHECK(Ask(items, L"Add", L"late") == "error 5");
        CheckIsEmpty(ItemsOf(group));
        CheckItemIsOrphaned();
    }

    static void CheckIsEmpty(const ComPtr<_TaskItems>& collection) {
        CHECK(Ask(collection, L"Count") == "0");
        CHECK(Ask(collection, L"Exists", L"item") == "False");
        CHECK(Ask(collection, L"Item", L"item") == "error 5");
        // An unknown key raises error 5 and a position out of range error 9, while Remove passes
        // over a missing item in silence.
        CHECK(Ask(collection, L"Item", 1) == "error 9");
        CHECK(Ask(collection, L"Remove", 1) == "");
        CHECK(Ask(collection, L"Clear") == "");
        CHECK(ForEach(collection) == "");
    }
};

ULONG ReferencesTo(IUnknown& object) {
    // Release returns the count that is left, so adding a reference and dropping it again reads
    // the count without changing it.
    object.AddRef();
    return object.Release();
}

}  // namespace

TEST_CASE_FIXTURE(Held, "A removed item keeps its values, and is not its key's next owner") {
    Ask(items, L"Remove", L"item");
    pane.AddItem(group, L"first");
    const auto successor = pane.AddItem(group, L"item");
    CheckItemIsOrphaned();
    CHECK(DisplayOrder(group) == "first item");
    // The orphan's caption was set to "&Late" by the check above, and none of that may reach the
    // new item.
    CHECK(Ask(successor, L"Caption") == "item");
}

TEST_CASE_FIXTURE(Held, "A removed group keeps its values, and has no items") {
    Ask(groups, L"Remove", L"group");
    pane.AddGroup(L"first");
    const auto successor = pane.AddGroup(L"group");
    pane.AddItem(successor, L"item");
    CheckIsEmpty(items);
    CheckGroupIsOrphaned();
    CHECK(ForEach(groups) == "first group");
    CHECK(DisplayOrder(successor) == "item");
}

TEST_CASE_FIXTURE(Held, "Items kept from before a Clear of all groups stay apart from the pane") {
    Ask(groups, L"Clear");
    const auto successor = pane.AddGroup(L"group");
    pane.AddItem(successor, L"item");
    CheckGroupIsOrphaned();
    // Unlike after Remove, the collection fetched before the Clear still holds its item, although
    // one fetched afresh from the group is empty. It has to be cleared by itself.
    CHECK(Ask(items, L"Count") == "1");
    Ask(items, L"Clear");
    CheckIsEmpty(items);
    CHECK(DisplayOrder(successor) == "item");
}

TEST_CASE_FIXTURE(Held, "No object or enumerator keeps the control alive, and all outlive it") {
    // This reference of the test's own is the last one after Close, so its Release must return 0.
    ComPtr<_Sidedeck> control(&*pane);
    const ULONG before = ReferencesTo(*control);
    const auto groupWalk = EnumeratorOf(*groups);
    const auto itemWalk = EnumeratorOf(*items);
    CHECK(ForEach(groups) + ForEach(items) == "groupitem");
    // The two enumerators are still held here, so an equal count shows that they take no reference
    // to the control.
    CHECK(ReferencesTo(*control) == before);

    const HWND window = pane.Window();
    pane.Close();
    CHECK(control.Detach()->Release() == 0);
    CHECK(!IsWindow(window));

    CHECK(Walk(*groupWalk) + Walk(*itemWalk) == "groupitem");
    CheckGroupIsOrphaned();
    CHECK(Ask(groups, L"Count") == "0");
    // With the control gone, a position gives Nothing instead of raising error 9.
    CHECK(Ask(groups, L"Item", 1) == "Nothing");
    Ask(items, L"Clear");
    CheckIsEmpty(items);
}

TEST_CASE_FIXTURE(Held, "The objects stay good while the control is deactivated and back") {
    REQUIRE(pane.Site().As<IOleInPlaceObject>()->InPlaceDeactivate() == S_OK);
    // The item is added while the control is not active in place, and must still be there when it
    // is back.
    CHECK(Ask(items, L"Add", L"meanwhile") == "meanwhile");
    REQUIRE(pane.Site().DoVerb(OLEIVERB_INPLACEACTIVATE) == S_OK);
    CHECK(ForEach(groups) == "group");
    CHECK(DisplayOrder(group) == "item meanwhile");
}

TEST_CASE_FIXTURE(Held, "Two controls share no groups") {
    const TestPane other;
    // The other pane uses the key "group" as well, so groups shared by key would show here.
    other.AddItem(other.AddGroup(L"group", L"Other"), L"own");
    CHECK(ForEach(items) == "item");
    Ask(GroupsOf(other), L"Clear");
    CHECK(Ask(group, L"Index") == "1");
}

TEST_CASE("In a designer there are no groups to be had") {
    const TestPane pane({.bag = host::BagOf(), .mode = host::SiteOptions::Mode::Design}, nullptr);
    const auto groups = GroupsOf(pane);
    CHECK(Ask(groups, L"Add", L"group") == "Nothing");
    CHECK(Ask(groups, L"Count") == "0");
    CHECK(Ask(groups, L"Item", L"group") == "Nothing");
    CHECK(Ask(groups, L"Exists", L"group") == "False");
    CHECK(Ask(groups, L"Remove", 1) == "");
    CHECK(Ask(groups, L"Clear") == "");
    // "Nothing" means that no enumerator is given at all, whereas an emptied collection gives one
    // that ends at once.
    CHECK(ForEach(groups) == "Nothing");
}

}  // namespace sidedeck::test
