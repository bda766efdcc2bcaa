/*
 * Runs random steps on two panes and checks the panes after each. Step picks a seat and either
 * replaces its pane through Reseat or lets Act draw an action by weight. What the pane calls in
 * its host, such as site, events and guests, comes back through Meddle, which may run further
 * actions inside the one under way. m_depth tells how deep these are nested, and m_meddlingLeft
 * how many more the step allows. It is 0 between steps, so that the checks see panes at rest.
 */
#include "stress/driver.h"

#include <climits>

#include "infra/geometry.h"
#include "infra/scoped.h"
#include "infra/text.h"
#include "stress/alarms.h"
#include "stress/consistency.h"
#include "stress/guest.h"

namespace sidedeck::stress {
namespace {

constexpr int kDeepestNesting = 4;
// Shared by all depths of one outer step, so nested steps cannot go on without end.
constexpr int kMostNestedSteps = 12;

}  // namespace

Driver::Driver(IClassFactory& factory, ITypeLib& library, unsigned seed)
    : m_factory(factory), m_dice(seed) {
    for (Family& family : m_families) family.members = MembersOf(library, family.iid);
    // The window of a guest is given only heights from 1 to 99, so the last four of these test
    // what the pane does with an odd height. The guests at 1 and 5, with heights 20 and -30, get
    // true as their first argument.
    for (const int height : {20, 20, 45, 90, 0, -30, 3000, INT_MAX}) {
        m_guests.emplace_back(
            MakeCom<Guest>(m_guests.size() % 4 == 1, height, [this] { Meddle(); }).get());
    }
}

Driver::~Driver() {
    // Panes may still call back while they go away. With nothing left to meddle, those calls start
    // no actions on a driver that is being destroyed.
    m_meddlingLeft = 0;
    for (Seat& seat : m_seats) seat = {};
}

void Driver::Step() {
    // Half of the steps run without nested ones, so the count checks in AddContent and
    // RemoveContent are sure to apply there.
    m_meddlingLeft = m_dice.OneIn(2) ? kMostNestedSteps : 0;
    Seat& seat = m_dice.From(m_seats);
    // A pane that has ended is used a little longer, and one without groups not for long.
    if (!seat.site || m_dice.OneIn(seat.Window() && seat.runs ? 1000 : 10)) {
        Reseat(seat);
    } else {
        Act(seat);
    }
    // The checks below call the pane and raise events too, which must not set off new actions
    // halfway through.
    m_meddlingLeft = 0;
    for (const Seat& each : m_seats) {
        if (each.Pane()) ExpectConsistent(*each.Pane());
        ExpectResponsive(each);
    }
}

Driver::Tally Driver::Count() const {
    // The members are counted on a copy, so asking twice does not add them up twice.
    Tally tally = m_tally;
    for (const Family& family : m_families) {
        tally.members += family.members.size();
        tally.membersThatSucceeded += std::ranges::count_if(family.members, &Member::succeeded);
    }
    return tally;
}

void Driver::Act(Seat& seat) {
    static constexpr struct {
        void (Driver::*action)(Seat&);
        int weight;
        int nestedWeight;
    } kActions[] = {
        {&Driver::CallAnyMember, 400, 300},
        {&Driver::AddContent, 100, 80},
        {&Driver::RemoveContent, 10, 100},
        {&Driver::LoadIcon, 5, 5},
        {&Driver::MovePointer, 90, 50},
        {&Driver::Click, 80, 40},
        {&Driver::SendButton, 40, 40},
        {&Driver::TypeKey, 100, 60},
        {&Driver::Scroll, 40, 40},
        {&Driver::SendSystemMessage, 20, 30},
        {&Driver::Pump, 20, 80},
        {&Driver::Resize, 30, 50},
        {&Driver::Activate, 20, 30},
        {&Driver::Draw, 10, 10},
        {&Driver::Save, 6, 10},
        {&Driver::Load, 4, 10},
        {&Driver::End, 1, 25},
    };
    // Nested steps have weights of their own: End has 1 in 976 at the outer level, but 25 in 960
    // inside a call.
    const auto weightOf = [&](auto& entry) { return m_depth ? entry.nestedWeight : entry.weight; };
    int total = 0;
    for (const auto& entry : kActions) total += weightOf(entry);
    int roll = m_dice.Below(total);
    for (const auto& entry : kActions) {
        // Each weight is taken off the roll until it falls below 0. An outer roll of 450 becomes
        // 50 after CallAnyMember and -50 after AddContent, which is then run.
        if ((roll -= weightOf(entry)) < 0) return (this->*entry.action)(seat);
    }
}

void Driver::Meddle() {
    if (m_depth == kDeepestNesting) return;
    const ScopedValue deeper(m_depth, m_depth + 1);
    while (m_meddlingLeft > 0 && m_dice.OneIn(3)) {
        // Counted before the action, so that calls nested in it see what is left. AddContent and
        // RemoveContent compare nestedSteps to learn whether anything ran in between.
        --m_meddlingLeft;
        ++m_tally.nestedSteps;
        if (Seat& seat = m_dice.From(m_seats); seat.site) Act(seat);
    }
}

void Driver::Reseat(Seat& seat) {
    Note("a new pane");
    ++m_tally.panes;
    if (seat.site) End(seat);
    // The seat is emptied before the old site closes, so steps nested in Close find no site here
    // and leave the seat alone.
    if (const auto old = std::exchange(seat, {}); old.site) old.site->Close();

    const bool isFirst = &seat == m_seats.data();
    const auto neighbours = m_seats[isFirst ? 1 : 0].form;
    // The neighbour's form may have lost its window in an earlier End, and then it cannot take
    // another pane.
    const bool shares = neighbours && neighbours->Window() && m_dice.OneIn(2);
    const auto form = shares ? neighbours : NewForm(m_dice.OneOf({0, 560}));

    host::SiteOptions options = NewSiteOptions(form->Window());
    options.area = RectAt(isFirst ? 0 : 240, 0, 220, 400);
    ComPtr<IUnknown> control;
    host::Check(m_factory.CreateInstance(nullptr, IID_IUnknown, control.PutVoid()));
    seat.form = form;
    // Read before the options are moved away below. A pane in design mode is not asked to take
    // keys, and Step replaces it sooner.
    seat.runs = options.mode != host::SiteOptions::Mode::Design;
    seat.site = form->AddControl(std::move(options), control.get());
    seat.events = host::ListenToEvents(*control, std::bind_front(&Driver::OnEvent, this));
    seat.changes = host::ListenToChanges(*control, [this](const std::wstring&) { Meddle(); });
    // Gives up the local reference, so that it does not keep the control alive during the calls
    // that follow.
    control = nullptr;

    // So that the first activation meets a hostile site too.
    if (seat.Pane()) seat.site->DoVerb(OLEIVERB_INPLACEACTIVATE);
    // Up to 19 additions count as part of this step: at depth 1 they do not report to the
    // watchdog.
    const ScopedValue filling(m_depth, 1);
    for (int left = m_dice.Below(20); left > 0; --left) AddContent(seat);
}

std::shared_ptr<host::Form> Driver::NewForm(int left) {
    auto form = std::make_shared<host::Form>();
    form->AddChild(L"BUTTON", L"&Other", RectAt(0, 440, 60, 20));
    form->onMessage = [this](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_SETTINGCHANGE || message == WM_THEMECHANGED) Meddle();
        // The form's own menu and frame would wait for a user.
        const bool modal = message == WM_SYSCOMMAND || message == WM_CONTEXTMENU ||
                           message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN;
        return modal ? std::optional(0) : std::nullopt;
    };
    SetWindowPos(form->Window(), nullptr, left, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    form->Show();
    return form;
}

host::SiteOptions Driver::NewSiteOptions(HWND form) {
    using enum host::SiteOptions::Mode;
    // One pane in five gets no bag, one in five a damaged copy of what was saved last, and the
    // other three BagOf().
    host::SiteOptions options{
        .bag = m_dice.OneIn(5) ? nullptr : (m_dice.OneIn(4) ? DamagedBag() : host::BagOf()),
        .mode = m_dice.OneIn(10) ? Design : Run,
        .siteFirst = !m_dice.OneIn(4),
        .activate = false,
        .onCall = [this] { Meddle(); },
    };
    if (m_dice.OneIn(2)) options.parent = host::MakeLateBound({host::WindowHandleMember(form)});
    return options;
}

void Driver::OnEvent(const host::Event& event) {
    // Counted even when no meddling is allowed, because ExpectResponsive relies on the number.
    ++m_tally.events;
    if (m_meddlingLeft == 0) return;
    NoteStep(m_depth + 1, "event " + ToAnsi(event.name));
    if (m_dice.OneIn(8)) event.Cancel();
    for (const VARIANT& argument : event.arguments) {
        if (argument.vt != (VT_BYREF | VT_DISPATCH) || !m_dice.OneIn(4)) continue;
        // A handler may take what it is given by reference.
        auto taken = ComPtr<IDispatch>::Adopt(std::exchange(*argument.ppdispVal, nullptr));
        const Rank rank = Query<_Expando>(taken.get()) ? kGroup : kItem;
        // CallAnyMember may pick the object from here later, even when its pane is gone. What the
        // slot held before is released.
        m_dice.From(m_families[rank].kept) = std::move(taken);
    }
    Meddle();
}

// A pane that was left busy would never take a key again, nor would one whose window is gone.
void Driver::ExpectResponsive(const Seat& seat) {
    const HWND window = seat.Window();
    if (!seat.runs || !window) return;
    Expect(IsWindow(window), "a pane hands out only a window that exists");
    // The count starts at 0 for this check and gets its old value back afterwards, so the test key
    // does not show in the tally. The key must raise exactly one event.
    const ScopedValue uncounted(m_tally.events, 0);
    SendMessageA(window, WM_CHAR, 'x', 0);
    Expect(m_tally.events == 1, "a pane that is not left busy takes keys between steps");
}

void Driver::Note(const std::string& text) const {
    NoteStep(m_depth, text);
}

}  // namespace sidedeck::stress
