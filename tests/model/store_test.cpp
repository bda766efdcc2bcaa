/*
 * Checks how the store of groups and items hands out IDs, works out panel heights and tells the
 * pane which work a change needs. A fake pane stands in for the real one: it records the requests
 * as names in a string, which TakeRequests hands over and clears, and its onRequest hook sees each
 * request as it is made. The tests use that hook to throw in the middle of an addition or to look
 * at the busy flag. A test that compares requests must first take those left by its own setup.
 */
#include <climits>

#include "fake_pane.h"
#include "host/content.h"

namespace sidedeck::test {

TEST_CASE("IDs start afresh on each thread, and wrap round without meeting 0") {
    // Moves this thread's counter on first, so that a counter shared between threads could not
    // give 1 to the new thread.
    modUtilityV1::NextID();
    const auto firstID = [](void*) WINAPI -> DWORD { return modUtilityV1::NextID(); };
    const UniqueHandle<HANDLE, CloseHandle> thread{CreateThread({}, 0, firstID, {}, 0, {})};
    // The exit code carries the ID, so the thread must have ended before it is read.
    REQUIRE(WaitForSingleObject(thread.get(), INFINITE) == WAIT_OBJECT_0);
    DWORD id = 0;
    GetExitCodeThread(thread.get(), &id);
    CHECK(id == 1);

    // INT_MAX is followed by -2147483647, so INT_MIN is passed over as well, and -1 is followed by
    // 1, not 0.
    CHECK(IDAfter(INT_MAX - 1) == INT_MAX);
    CHECK(GeneratedKey(IDAfter(INT_MAX)) == L"a:-2147483647");
    CHECK(IDAfter(-1) == 1);
}

TEST_CASE("A panel is as high as the room that its visible items take") {
    FakePane pane;
    const GroupRef group = pane.AddGroup(L"group");
    group->ItemSpacing = 13;
    const ItemRef item = pane.AddItem(group, L"item");
    item->ImageItemData.Height = 50;

    // The hidden item leaves 12, the height without items. The image adds its own 50 to that and
    // gets 62, without the spacing. The link is 13 higher than the text, which is the ItemSpacing
    // set above. Type 77 is handled like a placeholder.
    const struct {
        int type;
        bool visible;
        int height;
    } cases[] = {
        {eSDLink, true, 45},  {eSDText, true, 32}, {eSDPlaceHolder, true, 35},
        {eSDImage, true, 62}, {77, true, 35},      {eSDLink, false, 12},
    };
    for (const auto& row : cases) {
        CAPTURE(row.type);
        item->ItemType = row.type;
        item->Visible = row.visible;
        group->RecalcPanelHeights();
        CHECK(group->PanelHeight == row.height);
    }
}

TEST_CASE("Each change of the collections asks the pane for the work that it needs") {
    FakePane pane;
    GroupStore& store = pane.Store();
    pane.AddGroup(L"first");
    const GroupRef group = pane.AddGroup(L"group");
    pane.AddItem(group, L"a");
    const ItemRef item = pane.AddItem(group, L"b");
    pane.TakeRequests();

    // The steps share one pane and run in order, so each relies on what the earlier ones left. A
    // step repeated with the same arguments expects an empty string, since the second call finds
    // nothing to change. Adding "C" after "c" asks for nothing either, because keys are compared
    // without regard to case. Item and group references are still held after their removal, and
    // reporting a change of a removed object must stay silent.
    const struct {
        std::function<void()> change;
        std::string drawing;
        std::string notDrawing;
    } steps[] = {
        {[&] { pane.AddGroup(L"new"); }, "Resize", "Resize"},
        {[&] { pane.AddItem(group, L"c"); }, "IconSize PlaceControls", ""},
        {[&] { pane.AddItem(group, L"C"); }, "", ""},
        {[&] { pane.Wrap(item)->put_Index(1); }, "", ""},
        {[&] { pane.Wrap(item)->EnsureVisible(); }, "ShowItem", "ShowItem"},
        {[&] { pane.Wrap(group)->EnsureVisible(); }, "ShowGroup", "ShowGroup"},
        {[&] { store.SetGroupIndex(group->ID, 1); }, "Resize", ""},
        {[&] { store.SetGroupIndex(group->ID, 1); }, "", ""},
        {[&] { store.SetGroupIndex(pane.focusGroup = group->ID, 2); }, "Resize ShowGroup",
         "ShowGroup"},
        {[&] { store.GroupChanged(group->ID, Notify::Rebuild); }, "Rebuild Layout Repaint", ""},
        {[&] { store.GroupChanged(group->ID, Notify::Remeasure); }, "Measure", ""},
        {[&] { store.GroupChanged(group->ID, Notify::RemeasureAndRepaint); },
         "Measure Layout Repaint", ""},
        {[&] { store.ItemChanged(*item, Notify::RemeasureAndRepaint); },
         "MeasureItem Layout Repaint", ""},
        {[&] { store.ItemChanged(*item, Notify::Remeasure); }, "Measure", ""},
        {[&] { store.RemoveItems(group->ID, L"c"); }, "Measure Resize Resize", ""},
        {[&] { store.RemoveItems(group->ID, L"c"); }, "", ""},
        {[&] { store.ClearItems(group); }, "Measure Resize Resize", ""},
        {[&] { store.ItemChanged(*item, Notify::RemeasureAndRepaint); }, "", ""},
        {[&] { store.RemoveGroup(L"group"); }, "Layout Repaint", "Layout Repaint"},
        {[&] { store.RemoveGroup(L"group"); }, "", ""},
        {[&] { store.GroupChanged(group->ID, Notify::Repaint); }, "", ""},
        {[&] { store.ClearGroups(); }, "DisarmCue Layout Repaint", "DisarmCue Layout Repaint"},
    };
    // The test case runs once for each subcase, from the top and with a new pane, so both runs see
    // the same sequence of steps.
    SUBCASE("while drawing") {}
    SUBCASE("while not drawing") {
        pane.allowDrawing = false;
    }
    for (const auto& step : steps) {
        INFO("step ", &step - steps);
        step.change();
        CHECK(pane.TakeRequests() == (pane.allowDrawing ? step.drawing : step.notDrawing));
        // Each change must give back the busy state that it took, or later steps would run in a
        // pane that still counts as busy.
        CHECK(!store.IsBusy());
    }
}

TEST_CASE("An addition that fails leaves nothing behind, and the pane not busy") {
    FakePane pane;
    GroupStore& store = pane.Store();
    const GroupRef group = pane.AddGroup(L"group");
    const auto failAt = [&](const std::string& failing) {
        // The name is copied into the hook because the hook is called after failAt has returned.
        pane.onRequest = [failing](const std::string& request) {
            if (request == failing) throw std::bad_alloc();
        };
    };

    // Each round fails at a later point of the same addition, so more has to be undone. The panel
    // height is checked too, as it must go back to that of an empty group.
    for (const std::string request : {"Accelerators", "IconSize", "PlaceControls"}) {
        CAPTURE(request);
        failAt(request);
        // This goes through the COM wrapper, so the bad_alloc must arrive as a failed call and not
        // as a C++ exception crossing the interface.
        CHECK_THROWS_AS(host::AddItem(*pane.Wrap(group), L"item", L"&Open"), host::ComError);
        CHECK(!store.IsBusy());
        CHECK(store.Items().Count() == 0);
        CHECK(group->ItemCount() == 0);
        CHECK(group->PanelHeight == CGroupInternal::kEmptyPanelHeight);
        CHECK(store.Accelerators().Count() == 0);
    }
    // The group that was added before stays, so the count goes back to 1, not 0.
    for (const std::string request : {"Accelerators", "Resize"}) {
        CAPTURE(request);
        failAt(request);
        CHECK_THROWS(store.AddGroup({.key = {.text = L"new"}, .caption = L"&New"}));
        CHECK(!store.IsBusy());
        CHECK(store.GroupCount() == 1);
        CHECK(store.Accelerators().Count() == 0);
    }

    // With the hook gone the same keys are used again. A leftover from a failed round would make
    // them duplicates.
    pane.onRequest = nullptr;
    CHECK(pane.AddItem(group, L"item"));
    CHECK(pane.AddGroup(L"new")->Key == L"new");
}

TEST_CASE("The pane is busy while the host hears of an addition") {
    FakePane pane;
    int heardWhileBusy = 0;
    pane.onRequest = [&](const std::string& request) {
        // Both captions have an access key, so the group and the item each cause one such request,
        // which makes 2. A request made outside the busy state would not be counted.
        if (request == "Accelerators" && pane.Store().IsBusy()) ++heardWhileBusy;
    };
    const GroupRef group = pane.Store().AddGroup({.caption = L"&Files"});
    pane.Store().AddItem(group, {.caption = L"&Open"});
    CHECK(heardWhileBusy == 2);
}

TEST_CASE("A setter that would change nothing asks for nothing") {
    FakePane pane;
    const GroupRef state = pane.AddGroup(L"group");
    const auto group = pane.Wrap(state);
    const auto item = pane.Wrap(pane.AddItem(state, L"item"));
    // Drops whatever was asked for earlier, so that the result belongs to this one caption. It is
    // generic because group and item wrappers have different types.
    const auto requestsOf = [&](const auto& object, const wchar_t* caption) {
        pane.TakeRequests();
        object->put_Caption(MakeBstr(caption).get());
        return pane.TakeRequests();
    };
    CHECK(requestsOf(group, L"&Files") == "Accelerators Layout Repaint");
    CHECK(requestsOf(group, L"&Files") == "");
    // Only the case differs, so the text is laid out again, but the access key is still F and the
    // accelerators can stay.
    CHECK(requestsOf(group, L"&files") == "Layout Repaint");
    CHECK(requestsOf(item, L"Open") == "Measure Repaint");
    CHECK(requestsOf(item, L"Open") == "");

    // The first two calls set what already holds. The last one would collapse the group, but a
    // group that is not expandable ignores it and stays expanded.
    item->put_FontBold(VARIANT_FALSE);
    group->put_ExpandableState(eSDExpanded);
    state->Expandable = false;
    group->put_ExpandableState(eSDCollapsed);
    CHECK(pane.TakeRequests() == "");
    CHECK(state->IsExpanded());
}

TEST_CASE("A change of shape takes an item's place and hot marks away, unless it is refused") {
    FakePane pane;
    const ItemRef state = pane.AddItem(pane.AddGroup(L"group"), L"item");
    const auto item = pane.Wrap(state);
    state->SetRect({10, 5, 110, 25});
    // A refused call must leave the item placed, so the argument has to be checked before the
    // place is dropped.
    CHECK(item->put_IconKey(nullptr) == E_POINTER);
    CHECK(state->IsPlaced());

    state->Hot = state->Pressed = true;
    item->put_Visible(VARIANT_FALSE);
    CHECK(!state->IsPlaced());
    // Only the mark of being placed goes. The old rectangle remains, with its width of 110 - 10 =
    // 100.
    CHECK(state->RectWidth() == 100);
    CHECK(!state->IsHotOrPressed());
}

}  // namespace sidedeck::test
