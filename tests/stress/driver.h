#pragma once

#include <array>
#include <memory>

#include "host/content.h"
#include "host/sinks.h"
#include "ole/memory_bag.h"
#include "stress/members.h"
#include "stress/values.h"

namespace sidedeck::stress {

// Works two panes at random. Wherever a pane calls its host, the driver may take further steps from
// inside that call, the end of the pane or its form among them.
class Driver {
public:
    struct Tally {
        int nestedSteps = 0;
        int events = 0;
        int panes = 0;
        std::size_t members = 0;
        std::size_t membersThatSucceeded = 0;
    };

    Driver(IClassFactory& factory, ITypeLib& library, unsigned seed);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // One action, and then the checks.
    void Step();
    Tally Count() const;

private:
    // A pane with its surroundings. It is replaced only between steps.
    struct Seat {
        std::shared_ptr<host::Form> form;
        ComPtr<host::Site> site;
        host::Connection events;
        host::Connection changes;
        bool runs = false;

        _Sidedeck* Pane() const { return site ? site->Control() : nullptr; }
        HWND Window() const { return site ? site->ControlWindow() : nullptr; }
    };

    // All objects of one interface. Those kept may be of a group, an item or a pane that is gone.
    struct Family {
        const IID& iid;
        std::vector<Member> members{};
        std::array<ComPtr<IDispatch>, 8> kept{};
    };
    enum Rank { kPane, kGroups, kGroup, kItems, kItem };

    // driver.cpp
    void Act(Seat& seat);
    void Meddle();
    void Reseat(Seat& seat);
    std::shared_ptr<host::Form> NewForm(int left);
    host::SiteOptions NewSiteOptions(HWND form);
    void OnEvent(const host::Event& event);
    void ExpectResponsive(const Seat& seat);
    void Note(const std::string& text) const;

    // automation_actions.cpp
    void CallAnyMember(Seat& seat);
    void AddContent(Seat& seat);
    void RemoveContent(Seat& seat);
    void LoadIcon(Seat& seat);
    ComPtr<IDispatch> Reach(const Seat& seat, Rank rank);
    Variant Call(IDispatch* object, Member& member, std::vector<Variant> arguments);
    Variant Call(IDispatch* object, Rank rank, const char* name, std::vector<Variant> arguments);
    Variant ArgumentFor(Sort sort);

    // input_actions.cpp
    void MovePointer(Seat& seat);
    void Click(Seat& seat);
    void SendButton(Seat& seat);
    void TypeKey(Seat& seat);
    void Scroll(Seat& seat);
    void SendSystemMessage(Seat& seat);
    void Pump(Seat& seat);

    // container_actions.cpp
    void Resize(Seat& seat);
    void Activate(Seat& seat);
    void Draw(Seat& seat);
    void Save(Seat& seat);
    void Load(Seat& seat);
    void End(Seat& seat);
    ComPtr<IPropertyBag> DamagedBag();

    IClassFactory& m_factory;
    Dice m_dice;
    Values m_values{m_dice};
    // Panes do not count their references to these, so they outlive all panes and items.
    std::vector<ComPtr<IDispatch>> m_guests;
    std::array<Family, 5> m_families{
        {{IID__Sidedeck}, {IID__Expandos}, {IID__Expando}, {IID__TaskItems}, {IID__TaskItem}}};
    std::array<Seat, 2> m_seats;
    ComPtr<MemoryBag> m_savedBag = MakeCom<MemoryBag>();
    ComPtr<IStream> m_savedStream;

    int m_depth = 0;
    int m_meddlingLeft = 0;
    Tally m_tally;
};

}  // namespace sidedeck::stress
