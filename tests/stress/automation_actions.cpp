// What a host's program does with the automation objects.

#include <algorithm>

#include "infra/scoped.h"
#include "infra/text.h"
#include "ole/late_binding.h"
#include "stress/alarms.h"
#include "stress/driver.h"

namespace sidedeck::stress {
namespace {

// AddContent adds no group to a pane that has 8, and turns to RemoveContent where a collection has
// 12 entries. CallAnyMember heeds neither limit.
constexpr int kMostGroups = 8;
constexpr int kMostItems = 12;

long CountOf(const ComPtr<IDispatch>& collection) {
    return GetLongByName(collection.get(), L"Count").value_or(0);
}

ComPtr<IDispatch> ObjectIn(const std::optional<Variant>& value) {
    return value ? ToObject(&*value) : nullptr;
}

// Keeps the trail short: a text of 20 characters is shown as it is, one of 21 becomes "21
// characters". A value that gives no text shows as "?".
std::string Shown(const Variant& value) {
    if (value.vt == VT_DISPATCH) return value.pdispVal ? "object" : "Nothing";
    const std::wstring text = ToText(&value).value_or(L"?");
    return text.size() > 20 ? std::to_string(text.size()) + " characters" : ToAnsi(text);
}

}  // namespace

void Driver::CallAnyMember(Seat& seat) {
    // The last of the eight choices is itself a draw, so collections are seldom called: out of 32
    // calls about 8 go to a pane, 9 to a group, 13 to an item and 1 to each kind of collection.
    const Rank rank = m_dice.OneOf({kPane, kPane, kGroup, kGroup, kItem, kItem, kItem,
                                    m_dice.OneOf({kGroups, kItems, kGroup, kItem})});
    Family& family = m_families[rank];
    Member& member = m_dice.From(family.members);
    std::vector<Variant> arguments;
    for (const Sort sort : member.parameters) arguments.push_back(ArgumentFor(sort));
    // Now and then the number of arguments is drawn as well: with two parameters, Below(4) leaves
    // 0 to 3 of them.
    if (!arguments.empty() && m_dice.OneIn(12))
        arguments.resize(m_dice.Below(arguments.size() + 2));

    // A pane is called without a reference of ours, so that a handler can release its last one.
    if (rank == kPane) return void(Call(seat.Pane(), member, arguments));
    // A kept slot may still be null, and Reach gives null where the pane has nothing of that rank.
    // Call accepts both.
    const auto object = m_dice.OneIn(8) ? m_dice.From(family.kept) : Reach(seat, rank);
    // The slot holds a reference, so a later step can call the object after it has left its pane.
    if (m_dice.OneIn(8)) m_dice.From(family.kept) = object;
    Call(object.get(), member, arguments);
}

void Driver::AddContent(Seat& seat) {
    const auto key = [&] { return m_dice.OneIn(2) ? Variant(m_values.Key()) : MissingArgument(); };
    const auto groups = Reach(seat, kGroups);
    // A group gets less likely the more there are: certain at none, 1 in 3 at one, 1 in 7 at
    // three. The first has to come at once, since items need a group to go into.
    const bool addsGroup = CountOf(groups) < kMostGroups && m_dice.OneIn(CountOf(groups) * 2 + 1);
    const auto collection = addsGroup ? groups : Reach(seat, kItems);
    const long before = CountOf(collection);
    if (before >= kMostItems) return RemoveContent(seat);

    const int type = m_dice.OneOf({eSDLink, eSDLink, eSDLink, eSDPlaceHolder, eSDText, eSDImage});
    const int nestedBefore = m_tally.nestedSteps;
    const Variant caption(m_values.Text());
    const Variant icon(m_values.Key());
    const auto added = ObjectIn(
        addsGroup
            ? Call(groups.get(), kGroups, "Add", {key(), caption, icon, Variant(m_dice.OneIn(3))})
            : Call(collection.get(), kItems, "Add", {key(), caption, Variant(type), icon}));
    // Steps nested in Add may add or remove too, so the count is compared only if none ran. With 3
    // entries before, an Add that returns an object must give 4, and one that returns nothing must
    // leave 3.
    Expect(m_tally.nestedSteps != nestedBefore || CountOf(collection) == before + (added ? 1 : 0),
           "Add raises the count by what it returns");

    // The calls that finish the new object belong to the step already noted. A depth of at least 1
    // keeps them from reporting a new one to the watchdog.
    const ScopedValue sameStep(m_depth, std::max(m_depth, 1));
    const Rank rank = addsGroup ? kGroup : kItem;
    if (m_dice.OneIn(2)) Call(added.get(), rank, "ToolTipText", {ArgumentFor(Sort::Text)});
    if (addsGroup) {
        Call(added.get(), rank, "Closeable", {ArgumentFor(Sort::Flag)});
    } else if (type == eSDPlaceHolder) {
        Call(added.get(), rank, "Control", {ArgumentFor(Sort::Control)});
    } else if (type == eSDImage) {
        Call(added.get(), rank, "SetImageItemData", {ArgumentFor(Sort::Picture)});
    }
}

void Driver::RemoveContent(Seat& seat) {
    const Rank rank = m_dice.OneIn(3) ? kGroups : kItems;
    const auto collection = Reach(seat, rank);
    const long before = CountOf(collection);
    const int nestedBefore = m_tally.nestedSteps;
    // An empty or absent collection is always cleared, because Between(1, 0) would divide by zero.
    const bool clears = before == 0 || m_dice.OneIn(4);
    if (clears) {
        Call(collection.get(), rank, "Clear", {});
    } else {
        Call(collection.get(), rank, "Remove", {Variant(m_dice.Between(1, before))});
    }
    // With 5 entries, Remove must leave 4 and Clear 0. As in AddContent, nested steps void the
    // claim.
    Expect(m_tally.nestedSteps != nestedBefore || CountOf(collection) == (clears ? 0 : before - 1),
           "Remove and Clear lower the count");
}

void Driver::LoadIcon(Seat& seat) {
    Call(seat.Pane(), kPane, "LoadIconImageFromFile",
         {Variant(m_values.ImageFile()), Variant(m_values.Key())});
}

// One of the pane's present objects; null when it has none of that rank.
ComPtr<IDispatch> Driver::Reach(const Seat& seat, Rank rank) {
    // The recursion climbs from the wanted rank up to kGroups, which alone is asked of the pane,
    // and picks at random on the way back down. This relies on the order of Rank, and kPane must
    // not be passed, since nothing would end the climb.
    if (rank == kGroups) return ObjectIn(GetByName(seat.Pane(), L"Expandos"));
    const auto above = Reach(seat, static_cast<Rank>(rank - 1));
    if (rank == kItems) return ObjectIn(GetByName(above.get(), L"Items"));
    const long count = CountOf(above);
    if (count == 0) return nullptr;
    return ObjectIn(CallByName(above.get(), L"Item", {Variant(m_dice.Between(1, count))}));
}

Variant Driver::Call(IDispatch* object, Member& member, std::vector<Variant> arguments) {
    std::string line = member.name + (object ? "" : " of nothing");
    for (const Variant& argument : arguments) line += " [" + Shown(argument) + "]";
    // Noted before the call, so that the trail ends with this line if the call never comes back.
    Note(line);
    Variant result;
    if (!object) return result;
    const HRESULT outcome = Invoke(*object, member, std::move(arguments), result);
    // Other failures are fair answers to random arguments. These two codes are taken as the sign
    // that the member threw.
    Expect(outcome != E_UNEXPECTED && outcome != E_OUTOFMEMORY, "no member throws");
    member.succeeded |= SUCCEEDED(outcome);
    return result;
}

// The method or the setter of that name.
Variant Driver::Call(IDispatch* object, Rank rank, const char* name,
                     std::vector<Variant> arguments) {
    // A property's getter can share the setter's name, so getters are passed over. The name must
    // exist in the family, since the result of the search is dereferenced as it is.
    const auto isWanted = [&](const Member& member) {
        return member.name == name && member.kind != DISPATCH_PROPERTYGET;
    };
    return Call(object, *std::ranges::find_if(m_families[rank].members, isWanted), arguments);
}

Variant Driver::ArgumentFor(Sort sort) {
    // One argument in twenty ignores the sort, so members also meet types they do not expect. A
    // Key passes through here twice and has two such chances.
    if (m_dice.OneIn(20)) return m_values.Anything();
    switch (sort) {
        case Sort::Number: return Variant(m_values.Number());
        case Sort::Color: return Variant(m_values.Color());
        case Sort::Flag: return Variant(!m_dice.OneIn(4));
        case Sort::Text: return Variant(m_values.Text());
        case Sort::Key: return ArgumentFor(m_dice.OneOf({Sort::Number, Sort::Text}));
        case Sort::Font: return Variant(m_values.Font().get());
        case Sort::Picture: return Variant(m_values.Picture().get());
        default: return Variant(m_dice.OneIn(6) ? nullptr : m_dice.From(m_guests).get());
    }
}

}  // namespace sidedeck::stress
