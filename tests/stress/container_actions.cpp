// What a container does to a control.

#include "infra/geometry.h"
#include "stress/driver.h"

namespace sidedeck::stress {

void Driver::Resize(Seat& seat) {
    SIZE size{m_dice.Between(120, 235), m_dice.Between(100, 430)};
    // Only one side is extreme, or the surfaces alone would take gigabytes.
    if (m_dice.OneIn(4)) {
        (m_dice.OneIn(2) ? size.cx : size.cy) = m_dice.OneOf({0, 0, 1, 17, 30, -5, 5000});
    }
    Note("resize " + std::to_string(size.cx) + " " + std::to_string(size.cy));
    // The second seat starts at 240 and the usual widths end at 235, so two panes on one form
    // normally do not overlap.
    seat.site->Move(RectAt(&seat == m_seats.data() ? 0 : 240, 0, size.cx, size.cy));
}

void Driver::Activate(Seat& seat) {
    // Choices 7 to 9 have no case below, so they leave only the verb at the end.
    const int choice = m_dice.Below(10);
    Note("activation " + std::to_string(choice));
    if (!seat.Pane()) return;
    switch (choice) {
        case 0: seat.site->As<IOleInPlaceObject>()->InPlaceDeactivate(); break;
        case 1: seat.site->As<IOleObject>()->Close(OLECLOSE_NOSAVE); break;
        case 2: seat.site->DoVerb(OLEIVERB_HIDE); break;
        case 3: seat.site->As<IOleInPlaceObject>()->UIDeactivate(); break;
        case 4: seat.site->As<IOleControl>()->OnAmbientPropertyChange(DISPID_UNKNOWN); break;
        case 5: ShowWindow(seat.Window(), SW_HIDE); break;
        case 6: seat.form->Show(); break;
    }
    // Seldom left hidden, where input would not reach it.
    if (!m_dice.OneIn(10)) seat.site->DoVerb(m_dice.OneOf({OLEIVERB_SHOW, OLEIVERB_UIACTIVATE}));
}

void Driver::Draw(Seat& seat) {
    Note("draw");
    // The right and bottom edges may fall below 0, which gives empty or reversed bounds.
    const RECTL bounds{0, 0, m_dice.Between(-10, 300), m_dice.Between(-10, 300)};
    const UniqueHandle<HDC, DeleteDC> dc{CreateCompatibleDC(nullptr)};
    if (const auto view = seat.site->As<IViewObject>()) {
        view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc.get(), &bounds, nullptr,
                   nullptr, 0);
    }
    // RDW_UPDATENOW has the window painted before the call returns, so the painting falls within
    // this step.
    if (seat.Window())
        RedrawWindow(seat.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Driver::Save(Seat& seat) {
    Note("save");
    if (!seat.Pane()) return;
    // A step nested in the saving may save too and replace the members. The local references keep
    // this bag and this stream alive until both calls are done.
    const auto bag = m_savedBag = MakeCom<MemoryBag>();
    CreateStreamOnHGlobal(nullptr, TRUE, m_savedStream.Put());
    const auto stream = m_savedStream;
    // Fetched ahead of the first save, since a step nested in that one may close the site.
    const auto streamed = seat.site->As<IPersistStreamInit>();
    seat.site->As<IPersistPropertyBag>()->Save(bag.get(), TRUE, TRUE);
    streamed->Save(stream.get(), TRUE);
}

void Driver::Load(Seat& seat) {
    Note("load");
    if (!seat.Pane()) return;
    if (const auto stream = m_savedStream; stream && m_dice.OneIn(2)) {
        // Saving left the position behind the written data, so reading has to go back to the
        // start.
        stream->Seek({}, STREAM_SEEK_SET, nullptr);
        seat.site->As<IPersistStreamInit>()->Load(stream.get());
    } else {
        seat.site->As<IPersistPropertyBag>()->Load(DamagedBag().get(), nullptr);
    }
}

// What was saved last, with a few values replaced.
ComPtr<IPropertyBag> Driver::DamagedBag() {
    const auto bag = MakeCom<MemoryBag>();
    // The saved bag itself stays as it was, so damage does not add up from one load to the next.
    for (const auto& [key, value] : m_savedBag->Entries()) {
        const bool damaged = m_dice.OneIn(15);
        bag->Set(key, damaged ? ArgumentFor(m_dice.OneOf({Sort::Number, Sort::Text})) : value);
    }
    return ComPtr<IPropertyBag>(bag.get());
}

void Driver::End(Seat& seat) {
    const int choice = m_dice.Below(5);
    Note("end " + std::to_string(choice));
    // Choices 0 and 1 destroy a window while the site still holds the control; 2 to 4 close the
    // site itself.
    if (choice == 0) return void(DestroyWindow(seat.form->Window()));
    if (choice == 1) return void(DestroyWindow(seat.Window()));
    // Ends the key check in ExpectResponsive and lets Step replace the pane sooner. The site stays
    // in its seat, because calls further out may still be using it.
    seat.runs = false;
    seat.events = {};
    seat.changes = {};
    seat.site->Close();
}

}  // namespace sidedeck::stress
