/*
 * Follows a control from its creation through loading, activation, parking and saving to its end.
 * ProbeControl logs each call it receives, and the tests compare that log with the exact sequence
 * expected. While the control is not active in place, its window is kept under a parking window
 * instead of the form, so destroying either parent must be handled. Tests take or clear the log
 * before the part they look at.
 */
#include <algorithm>

#include "infra/geometry.h"
#include "ole/memory_bag.h"
#include "ole/probe_control.h"
#include "support/gdi_objects.h"
#include "support/late_child.h"
#include "support/streams.h"

namespace sidedeck::test {
namespace {

using Mode = host::SiteOptions::Mode;

// The control that writes the number is released on return, so just the stream remains.
ComPtr<IStream> StreamWithNumber(long number) {
    const auto source = UserControl::Create<ProbeControl>();
    source->number = number;
    return SavedStream(*source->Dispatch());
}

}  // namespace

TEST_CASE("a control starts once, in the container's mode, however it is loaded") {
    // Three modes, three sources and two orders make 18 starts. A container that does not tell its
    // mode counts as running.
    for (const auto& [mode, modeName] :
         {std::pair{Mode::Run, " run"}, {Mode::Design, " design"}, {Mode::Untold, " run"}}) {
        for (const std::string source : {"new", "bag", "stream"}) {
            for (const bool siteFirst : {true, false}) {
                INFO(source, std::string(modeName), ", site first: ", siteFirst);
                ProbeOnForm hosted;
                hosted.Embed({.area = RectAt(5, 6, 70, 80),
                              .bag = source == "bag" ? host::BagOf({{L"Number", 7}}) : nullptr,
                              .stream = source == "stream" ? StreamWithNumber(7) : nullptr,
                              .mode = mode,
                              .siteFirst = siteFirst});
                const std::string start = source == "new" ? "New" : "Read";
                // The log is compared as a whole, so a second start or an extra resize would fail
                // as well. The last size is that of the area given above.
                CHECK(hosted.probe->TakeCalls() ==
                      Log{start + modeName, "Resize 50 60", "Resize 70 80", "Show"});
                CHECK(hosted.probe->number == (source == "new" ? 0 : 7));
                CHECK(hosted.probe->parentAtStart.kind == ParentKind::Form);
                CHECK(hosted.probe->parentAtStart.window == hosted.form.Window());
                // Neither starting nor loading is a change that the container would have to save.
                CHECK(hosted.As<IPersistStreamInit>()->IsDirty() == S_FALSE);
            }
        }
    }
}

TEST_CASE_FIXTURE(ProbeOnForm, "a bag given before the site is not used after the call") {
    const auto bag = MakeCom<MemoryBag>();
    bag->Set(L"Number", Variant(7));
    REQUIRE(As<IPersistPropertyBag>()->Load(bag.get(), nullptr) == S_OK);
    // Changing the bag after the call shows whether the control still looks into it. The number
    // must remain 7.
    bag->Set(L"Number", Variant(8));
    probe->Enter([] {});
    CHECK(probe->number == 7);
}

TEST_CASE_FIXTURE(ProbeOnForm, "the window is the same before, during and after activation") {
    Embed({.activate = false});
    const HWND window = probe->windowAtStart;
    REQUIRE(IsWindow(window));
    form.Show();
    // The second round shows that deactivation leaves the control fit to be activated again, with
    // the same window.
    for (int round = 0; round < 2; ++round) {
        CHECK_FALSE(IsWindowVisible(window));
        CHECK(site->DoVerb(OLEIVERB_UIACTIVATE) == S_OK);
        CHECK(site->ControlWindow() == window);
        CHECK(GetParent(window) == form.Window());
        CHECK(IsWindowVisible(window));
        CHECK(GetFocus() == window);
        CHECK(form.ActiveObject() == &probe->ActiveObject());

        CHECK(As<IOleInPlaceObject>()->InPlaceDeactivate() == S_OK);
        // The window leaves the form but is not destroyed, so it must have another parent by now.
        CHECK(GetParent(window) != form.Window());
        CHECK_FALSE(form.ActiveObject());
    }
    // One for each round. Embedding without activation adds none.
    CHECK(std::ranges::count(*probe->calls, "Show") == 2);
    // The control is inactive here, so its window no longer belongs to the form and outlives it.
    DestroyWindow(form.Window());
    CHECK(IsWindow(window));
}

TEST_CASE_FIXTURE(ProbeOnForm, "a control is terminated once, and is harmless afterwards") {
    Embed();
    const HWND window = probe->hWnd();
    const auto calls = probe->calls;
    // Drops the calls of the start, so that the log holds nothing but the end. The subcases that
    // deactivate first clear it again for the same reason.
    calls->clear();
    SUBCASE("when the container lets go") {
        site->Close();
    }
    SUBCASE("when the form is destroyed") {
        DestroyWindow(form.Window());
    }
    // The window is parked at first and would outlive the form, but a child of the form takes it
    // in during the destruction. It then goes down with the form, and the control must still end
    // just once.
    SUBCASE("when the form takes the window in while it is being destroyed") {
        REQUIRE(As<IOleInPlaceObject>()->InPlaceDeactivate() == S_OK);
        calls->clear();
        AddChildThatTakesIn(form.Window(), window);
        DestroyWindow(form.Window());
    }
    SUBCASE("when the host destroys the window that holds it out of place") {
        REQUIRE(As<IOleInPlaceObject>()->InPlaceDeactivate() == S_OK);
        calls->clear();
        // After deactivation the parent is the parking window, so this destroys the control's
        // window from outside.
        DestroyWindow(GetParent(window));
    }
    CHECK(*calls == Log{"Terminate"});
    CHECK_FALSE(IsWindow(window));
    HWND handed = nullptr;
    CHECK(As<IOleWindow>()->GetWindow(&handed) == E_FAIL);

    const RECT area{0, 0, 9, 9};
    SIZEL extent{500, 500};
    // Activating or loading must fail now. The calls further down are made for their effects
    // alone, and the final log shows that none of them reached the control's own code.
    CHECK(FAILED(As<IOleObject>()->DoVerb(OLEIVERB_SHOW, nullptr, nullptr, 0, nullptr, &area)));
    CHECK(FAILED(As<IPersistPropertyBag>()->Load(host::BagOf().get(), nullptr)));
    As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
    As<IOleInPlaceObject>()->SetObjectRects(&area, &area);
    probe->Refresh();
    probe->SetFocus();
    probe->Cls();
    site->Close();
    probe = nullptr;
    // "Gone" comes with the last reference, and there is no second "Terminate", even where the
    // site had already been closed.
    CHECK(*calls == Log{"Terminate", "Gone"});
}

TEST_CASE("controls can still be parked after the host destroys the window that parks them") {
    // This one keeps the parking window in use while it is destroyed.
    ProbeOnForm placed;
    placed.Embed();
    ProbeOnForm parked;
    // Without activation its window stays in the parking window, which is destroyed below.
    parked.Embed({.activate = false});
    const auto calls = parked.probe->calls;
    calls->clear();
    DestroyWindow(GetParent(parked.probe->hWnd()));
    CHECK(*calls == Log{"Terminate"});
    HWND handed = nullptr;
    CHECK(parked.As<IOleWindow>()->GetWindow(&handed) == E_FAIL);

    ProbeOnForm later;
    later.Embed();
    // One control was made after the parking window was destroyed, the other before. Both must
    // find a new one when they are deactivated.
    for (const ProbeOnForm* hosted : {&later, &placed}) {
        const HWND window = hosted->probe->hWnd();
        REQUIRE(IsWindow(window));
        CHECK(hosted->As<IOleInPlaceObject>()->InPlaceDeactivate() == S_OK);
        CHECK(IsWindow(window));
        CHECK(GetParent(window) != hosted->form.Window());
    }
    // Both are in the one new parking window.
    const HWND parking = GetParent(later.probe->hWnd());
    CHECK(IsWindow(parking));
    CHECK(GetParent(placed.probe->hWnd()) == parking);
}

TEST_CASE("controls leave no lock and no GDI object behind, with or without a container") {
    const auto useTwo = [] {
        ProbeOnForm hosted;
        hosted.Embed({.bag = host::BagOf(), .siteFirst = false});
        hosted.form.Show();
        hosted.site->DoVerb(OLEIVERB_UIACTIVATE);
        // Nothing holds this control, so it is released at the end of this statement. The copied
        // pointer keeps the log, which is complete by the next line.
        const auto calls = UserControl::Create<ProbeControl>()->calls;
        CHECK(*calls == Log{"Terminate", "Gone"});
    };
    // The first run may create objects that are kept for later use, so the count is taken after
    // it. The second run must not add to it.
    useTwo();
    const int objects = LiveGdiObjects();
    useTwo();
    CHECK(LiveGdiObjects() == objects);
    CHECK(ModuleLock::Count() == 0);
}

TEST_CASE_FIXTURE(ProbeOnForm, "a change makes the control dirty until it is saved") {
    Embed();
    const auto persistent = As<IPersistStreamInit>();
    probe->number = 3;
    probe->PropertyChanged();
    ULARGE_INTEGER size{};
    CHECK(persistent->GetSizeMax(&size) == S_OK);
    // FALSE asks for a copy that leaves the control dirty. SavedStream below clears the mark.
    CHECK(persistent->Save(StreamOf().get(), FALSE) == S_OK);
    CHECK(persistent->IsDirty() == S_OK);
    // The size announced must be exactly that of the bytes written, not just an upper limit.
    CHECK(BytesOf(*SavedStream(*persistent)).size() == size.QuadPart);
    CHECK(persistent->IsDirty() == S_FALSE);
}

TEST_CASE_FIXTURE(ProbeOnForm, "a damaged stream is refused, and the control can still start") {
    const std::string saved = BytesOf(*StreamWithNumber(7));
    CHECK(FAILED(As<IPersistStreamInit>()->Load(StreamOf(saved.substr(0, 20)).get())));
    // The refused load must not have started the control. Embedding it then gives a fresh start,
    // "New" and not "Read".
    CHECK(probe->calls->empty());
    Embed();
    CHECK(probe->calls->front() == "New run");
}

TEST_CASE("the parent is what the extender tells, and of no known kind without one") {
    host::Form plain;
    const HWND panel = plain.AddChild(L"STATIC", L"", {});
    host::Form frame;
    // The MDIClient window class needs this structure as its creation parameter.
    CLIENTCREATESTRUCT menus{};
    const HWND client = CreateWindowW(L"MDIClient", L"", WS_CHILD, 0, 0, 99, 99, frame.Window(),
                                      nullptr, nullptr, &menus);
    const HWND child = CreateMDIWindowW(L"STATIC", L"", 0, 0, 0, 50, 50, client, nullptr, 0);
    REQUIRE(child);

    // Without a value the MDIChild member is missing altogether, which is not the same as false.
    const auto object = [](HWND window, std::optional<bool> isMdiChild = {}) {
        std::vector members{host::WindowHandleMember(window)};
        if (isMdiChild) members.push_back(host::Constant(L"MDIChild", Variant(*isMdiChild)));
        return host::MakeLateBound(members);
    };
    using enum ParentKind;
    // With an extender, MDIChild decides between Form and MdiChild, even though the panel is a
    // plain window in both cases. Where the member is missing, the frame counts as MdiForm because
    // it holds an MDI client, and the panel, which has none, as Other. Without an extender no
    // window is reported, not even for a real MDI child.
    const std::pair<host::SiteOptions, ParentInfo> cases[] = {
        {{.parent = object(panel, false)}, {Form, panel}},
        {{.parent = object(panel, true)}, {MdiChild, panel}},
        {{.parent = object(frame.Window())}, {MdiForm, frame.Window()}},
        {{.parent = object(panel)}, {Other, panel}},
        // The windows around the site are the container's, whatever they look like.
        {{.extender = false}, {Other, nullptr}},
        {{.extender = false, .container = panel}, {Other, nullptr}},
        {{.extender = false, .container = child}, {Other, nullptr}},
    };
    for (const auto& entry : cases) {
        CAPTURE(&entry - cases);
        ProbeOnForm hosted;
        hosted.Embed(entry.first);
        CHECK(hosted.probe->parentAtStart.kind == entry.second.kind);
        CHECK(hosted.probe->parentAtStart.window == entry.second.window);
    }
}

}  // namespace sidedeck::test
