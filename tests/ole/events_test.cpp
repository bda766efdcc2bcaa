/*
 * Checks how a control raises events to its sinks and how its COM interfaces hang together.
 * ProbeOnForm supplies a probe control and a form to put it on, and ListenToEvents connects a
 * callback for as long as the returned connection is held. The probe's log is shared, so it can
 * still be read after the control is gone.
 */
#include "ole/probe_control.h"
#include "ole/variants.h"

namespace sidedeck::test {
namespace {

constexpr DISPID kDisplayUpdate = 6;
constexpr DISPID kHeaderClosing = 9;

}  // namespace

TEST_CASE_FIXTURE(ProbeOnForm, "each sink gets the arguments in order, and may change them") {
    std::vector<std::wstring> seen;
    const auto cancel = [&](const host::Event& event) {
        // The text is taken before cancelling, so it shows the arguments as this sink received
        // them.
        seen.push_back(event.Text());
        event.Cancel();
    };
    const auto first = host::ListenToEvents(*probe->Dispatch(), cancel);
    const auto second = host::ListenToEvents(*probe->Dispatch(), cancel);
    auto group = host::MakeLateBound({host::Constant(L"Key", Variant(L"news"))});
    VARIANT_BOOL cancelled = VARIANT_FALSE;

    probe->OleControl().FreezeEvents(TRUE);
    // Raised while events are frozen, this one is dropped and not kept for later, so it is missing
    // from what was seen.
    probe->RaiseEvent(kDisplayUpdate);
    probe->OleControl().FreezeEvents(FALSE);
    // Both sinks get the same variable by reference. The first sets it to True, which the second
    // then finds in its arguments.
    probe->RaiseEvent(kHeaderClosing, {ByRef(group), ByRefBool(cancelled)});
    CHECK(seen ==
          std::vector<std::wstring>{L"HeaderClosing(news, False)", L"HeaderClosing(news, True)"});
    CHECK(cancelled == VARIANT_TRUE);
}

TEST_CASE_FIXTURE(ProbeOnForm, "sinks may come and go inside an event") {
    std::string called;
    host::Connection connections[4];
    const auto listen = [&](
                            int index, std::function<void()> action = [] {}) {
        connections[index] =
            host::ListenToEvents(*probe->Dispatch(), [&called, index, action](const host::Event&) {
                called += std::to_string(index);
                action();
            });
    };
    // Sink 0 disconnects itself and sink 1, and connects sink 3, all while the event is under way.
    // Sink 1 must then be skipped although its turn had not come, and sink 3 must wait for the
    // next event. That gives "02" first, and "23" is added by the second event.
    listen(0, [&] {
        connections[0] = {};
        connections[1] = {};
        listen(3);
    });
    listen(1);
    listen(2);
    probe->RaiseEvent(kDisplayUpdate);
    CHECK(called == "02");
    probe->RaiseEvent(kDisplayUpdate);
    CHECK(called == "0223");
}

TEST_CASE_FIXTURE(ProbeOnForm, "a sink may release the last reference inside an event") {
    Embed();
    // A copy of the pointer to the log, because the probe is released inside the event.
    const auto calls = probe->calls;
    host::Connection connection;
    connection = host::ListenToEvents(*probe->Dispatch(), [&](const host::Event&) {
        connection = {};
        site->Close();
        probe = nullptr;
        // The control has ended, but the object must live until RaiseEvent has returned. "Gone" is
        // therefore logged only after the sink is left.
        CHECK(calls->back() == "Terminate");
    });
    probe->RaiseEvent(kDisplayUpdate);
    CHECK(calls->back() == "Gone");
}

TEST_CASE_FIXTURE(ProbeOnForm, "every interface leads to every other, and to one identity") {
    const IID all[] = {IID_IDispatch,
                       IID_IOleObject,
                       IID_IOleControl,
                       IID_IOleWindow,
                       IID_IOleInPlaceObject,
                       IID_IOleInPlaceActiveObject,
                       IID_IViewObject,
                       IID_IViewObject2,
                       IID_IPersist,
                       IID_IPersistPropertyBag,
                       IID_IPersistStreamInit,
                       IID_IProvideClassInfo2,
                       IID_ISupportErrorInfo,
                       IID_IConnectionPointContainer,
                       IID_ISpecifyPropertyPages};
    ComPtr<IUnknown> current(probe->Dispatch());
    // Each interface is asked for the next one in the list, not the first for all of them. COM
    // demands that IUnknown gives the same pointer from wherever it is asked.
    for (const IID& iid : all) {
        CAPTURE(&iid - all);
        ComPtr<IUnknown> next;
        REQUIRE(current->QueryInterface(iid, next.PutVoid()) == S_OK);
        CHECK(Query<IUnknown>(next.get()).get() == As<IUnknown>().get());
        current = next;
    }
    CHECK_FALSE(As<IStream>());
}

}  // namespace sidedeck::test
