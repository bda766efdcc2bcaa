#include <olectl.h>

#include "host/late_bound.h"
#include "infra/text.h"
#include "late_calls.h"
#include "ole/fonts.h"
#include "ole/late_binding.h"
#include "support/pictures.h"

namespace sidedeck::test {
namespace {

const Variant kOmitted = MissingArgument();

// The two collections share most of their rules.
void ForBothCollections(const std::function<void(const ComPtr<IDispatch>&, bool ofItems)>& check) {
    const TestPane pane;
    INFO("in the groups");
    check(ComPtr<IDispatch>(GroupsOf(pane).get()), false);
    INFO("then in the items");
    check(ComPtr<IDispatch>(ItemsOf(pane.AddGroup(L"holder")).get()), true);
}

void AddAll(const ComPtr<IDispatch>& collection, std::initializer_list<const wchar_t*> keys) {
    for (const wchar_t* key : keys) Ask(collection, L"Add", key);
}

Variant OfType(VARTYPE type) {
    Variant value;
    value.vt = type;
    return value;
}

Variant ArrayOfOne() {
    Variant array = OfType(VT_ARRAY | VT_VARIANT);
    array.parray = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    return array;
}

Variant ReferenceTo(VARTYPE type, void* target) {
    Variant reference = OfType(VT_BYREF | type);
    reference.byref = target;
    return reference;
}

// An object whose default value it works out each time it is read. Without a function, it is its
// own default value.
class WithDefault final : public Counted<host::Untyped> {
public:
    explicit WithDefault(std::function<Variant()> value = {}) : m_value(std::move(value)) {}

    Variant AsArgument() { return Variant(static_cast<IDispatch*>(this)); }

private:
    IUnknown* FindInterface(REFIID iid) noexcept override {
        return MatchInterface<IUnknown, IDispatch>(this, iid);
    }
    HRESULT Call(DISPID member, host::Arguments, Variant& result) override {
        if (member != DISPID_VALUE) return DISP_E_MEMBERNOTFOUND;
        result = m_value ? m_value() : AsArgument();
        return S_OK;
    }

    std::function<Variant()> m_value;
};

ComPtr<WithDefault> DefaultingTo(const wchar_t* text) {
    return MakeCom<WithDefault>([text] { return Variant(text); });
}

template <class Member>
ComPtr<Member> Add(IDispatch& collection, std::vector<Variant> arguments) {
    const Variant added = CallByName(&collection, L"Add", std::move(arguments)).value();
    return ToObject<Member>(&added);
}

int NumberOfKey(const std::string& generated) {
    REQUIRE(generated.starts_with("a:"));
    return std::stoi(generated.substr(2));
}

}  // namespace

TEST_CASE("Members are found and removed by position, or by key in any case") {
    ForBothCollections([](const ComPtr<IDispatch>& members, bool ofItems) {
        AddAll(members, {L"Tools", L"Ärger", L"Файл", L"k5"});
        CHECK(Ask(members, L"Count") == "4");
        CHECK(Ask(members, L"Item", L"TOOLS") == "Tools");
        CHECK(Ask(members, L"Item", L"äRGER") == "Ärger");
        CHECK(Ask(members, nullptr, L"фАЙЛ") == "Файл");
        CHECK(Ask(members, nullptr, short{4}) == "k5");
        CHECK(Ask(members, L"Item", 2.5F) == "Ärger");
        CHECK(Ask(members, L"Exists", L"tools") == "True");
        CHECK(Ask(members, L"Exists", 4) == "True");

        for (const Variant& absent : {Variant(L"other"), Variant(L"1"), Variant(L""), Variant(0),
                                      Variant(5), Variant(-1), Variant(1e20F)}) {
            CAPTURE(Describe(absent));
            const std::string error = absent.vt == VT_BSTR ? "error 5" : "error 9";
            CHECK(Ask(members, L"Item", absent) == (ofItems ? error : "Nothing"));
            CHECK(Ask(members, L"Exists", absent) == "False");
            CHECK(Ask(members, L"Remove", absent) == "");
        }
        CHECK(ForEach(members) == "Tools Ärger Файл k5");

        Ask(members, L"Remove", 2);
        Ask(members, L"Remove", L"TOOLS");
        CHECK(Ask(members, L"Item", 1) == "Файл");
        CHECK(Ask(members, L"Add", L"tools") == "tools");
        CHECK(ForEach(members) == "Файл k5 tools");
        Ask(members, L"Clear");
        CHECK(Ask(members, L"Count") == "0");
        CHECK(Ask(members, L"Add", L"k5") == "k5");
        CHECK(ForEach(members) == "k5");
    });
}

TEST_CASE("Numbers cannot be keys, and a taken key is replaced for a group but refuses an item") {
    ForBothCollections([](const ComPtr<IDispatch>& members, bool ofItems) {
        for (const Variant& number : {Variant(5), Variant(1.5F), Variant(L"12"), Variant(L"-3"),
                                      Variant(L"1E3"), Variant(L" 7 ")}) {
            CAPTURE(Describe(number));
            CHECK(Ask(members, L"Add", number) == "Nothing");
        }
        CHECK(Ask(members, L"Add", L"12a") == "12a");
        CHECK(Ask(members, L"Add", L"12A").starts_with(ofItems ? "Nothing" : "a:"));
        CHECK(Ask(members, L"Count") == (ofItems ? "1" : "2"));
        CHECK(Ask(members, L"Item", L"12A") == "12a");
    });
}

TEST_CASE("What has no text names nothing and adds nothing") {
    const auto object = host::MakeLateBound({});
    ForBothCollections([&](const ComPtr<IDispatch>& members, bool ofItems) {
        AddAll(members, {L"only"});
        for (const Variant& bad : {OfType(VT_EMPTY), OfType(VT_NULL), OfType(VT_ERROR),
                                   OfType(VT_DISPATCH), ArrayOfOne(), Variant(object.get())}) {
            CAPTURE(bad.vt);
            // A group is added under the text of Empty, which is "".
            if (ofItems || bad.vt != VT_EMPTY) CHECK(Ask(members, L"Add", bad) == "Nothing");
            CHECK(Ask(members, L"Item", bad) == (ofItems ? "error 5" : "Nothing"));
            CHECK(Ask(members, L"Exists", bad) == "False");
            CHECK(Ask(members, L"Remove", bad) == "");
            CHECK(ForEach(members) == "only");
        }
    });
}

TEST_CASE("A key is the text of what the host gives, but an item's must not be a number") {
    const TestPane pane;
    const auto groups = GroupsOf(pane);
    const auto items = ItemsOf(pane.AddGroup(L"holder"));
    Variant empty;
    const auto font = NewFont({.name = L"Tahoma"});
    const auto picture = SolidPicture({4, 4}, RGB(200, 0, 0));
    const auto named = DefaultingTo(L"News");
    const auto nested = MakeCom<WithDefault>([&] { return named->AsArgument(); });
    const auto endless = MakeCom<WithDefault>();
    Variant date = OfType(VT_DATE);
    date.date = 36526;  // 1 January 2000.
    const std::string dateText = ToAnsi(ToText(&date).value(), CP_UTF8);
    const struct {
        Variant key;
        std::string group;  // Its key, or how it starts.
        std::string item;
    } cases[] = {
        {OfType(VT_EMPTY), "a:", "Nothing"},
        {ReferenceTo(VT_VARIANT, &empty), "a:", "Nothing"},
        {Variant(font.get()), "Tahoma", "Tahoma"},  // A font's default member is its name.
        {Variant(true), "True", "Nothing"},
        {Variant(picture.get()), "Nothing", "Nothing"},  // A picture's is its handle, a number.
        {DefaultingTo(L"12")->AsArgument(), "Nothing", "Nothing"},
        {nested->AsArgument(), "News", "News"},
        {endless->AsArgument(), "Nothing", "Nothing"},
        {date, dateText, dateText},
    };
    for (const auto& [key, group, item] : cases) {
        CAPTURE(Describe(key));
        CHECK(Ask(groups, L"Add", key, L"Caption").starts_with(group));
        CHECK(Ask(items, L"Add", key) == item);
    }
    CHECK(Ask(groups, L"Count") == "7");
    CHECK(Ask(items, L"Count") == "3");

    // Looking up takes an object by its default value too.
    for (const auto& members : {ComPtr<IDispatch>(groups.get()), ComPtr<IDispatch>(items.get())}) {
        CHECK(Ask(members, L"Item", Variant(font.get())) == "Tahoma");
        CHECK(Ask(members, L"Exists", nested->AsArgument()) == "True");
        CHECK(Ask(members, L"Exists", endless->AsArgument()) == "False");
        Ask(members, L"Remove", Variant(font.get()));
        CHECK(Ask(members, L"Exists", L"tahoma") == "False");
    }
}

TEST_CASE("An object's default value may close the pane, and then nothing is added") {
    TestPane pane;
    const auto groups = GroupsOf(pane);
    const auto items = ItemsOf(pane.AddGroup(L"holder"));
    const auto key = MakeCom<WithDefault>([&] {
        pane.Close();
        return Variant(L"News");
    });
    const Variant closing = key->AsArgument();
    CHECK(Ask(items, L"Add", closing) == "error 5");
    CHECK(Ask(items, L"Count") == "0");
    CHECK(Ask(groups, L"Add", closing) == "Nothing");
}

TEST_CASE("A generated key passes over the host's keys of the same form") {
    ForBothCollections([](const ComPtr<IDispatch>& members, bool) {
        // An omitted key takes a number for itself and one for the member. An empty key takes one.
        const int first = NumberOfKey(Ask(members, L"Add"));
        CHECK(NumberOfKey(Ask(members, L"Add", OfType(VT_BSTR))) == first + 2);

        for (const Variant& noKey : {kOmitted, Variant(L"")}) {
            const int last = NumberOfKey(Ask(members, L"Add", L""));
            const std::wstring next = L"A:" + std::to_wstring(last + 3);
            const std::wstring nextButOne = L"a:" + std::to_wstring(last + 4);
            AddAll(members, {next.c_str(), nextButOne.c_str()});
            const std::string generated = Ask(members, L"Add", noKey);
            CHECK(NumberOfKey(generated) == last + 5);
            CHECK(ForEach(members).ends_with(generated));
        }
        CHECK(Ask(members, L"Count") == "10");
    });
}

TEST_CASE("Adding without a key to a removed group takes a number all the same") {
    const TestPane pane;
    const auto removed = ItemsOf(pane.AddGroup(L"removed"));
    const auto live = ItemsOf(pane.AddGroup(L"live"));
    Ask(GroupsOf(pane), L"Remove", L"removed");
    const int first = NumberOfKey(Ask(live, L"Add"));
    CHECK(Ask(removed, L"Add") == "error 5");
    // The refused addition took one number, the item before it one more than its key.
    CHECK(NumberOfKey(Ask(live, L"Add")) == first + 3);
}

TEST_CASE("Keys may come through references, which are left as they are") {
    ForBothCollections([](const ComPtr<IDispatch>& members, bool) {
        Variant key(L"key");
        Variant inner = ReferenceTo(VT_BSTR, &key.bstrVal);
        short position = 1;
        CHECK(Ask(members, L"Add", ReferenceTo(VT_VARIANT, &inner), inner) == "key");
        CHECK(Ask(members, L"Item", ReferenceTo(VT_VARIANT, &key)) == "key");
        CHECK(Ask(members, L"Item", ByRef(position)) == "key");
        Ask(members, L"Remove", inner);
        CHECK(Ask(members, L"Count") == "0");
        CHECK(Describe(key) == "key");
    });
}

TEST_CASE("Omitted arguments of Add have their defaults, however they are omitted") {
    const TestPane pane;
    const auto groups = GroupsOf(pane);
    ComPtr<_Expando> group;
    REQUIRE(groups->Add(nullptr, nullptr, nullptr, nullptr, group.Put()) == S_OK);
    for (const auto& added : {group, Add<_Expando>(*groups, {}),
                              Add<_Expando>(*groups, {kOmitted, kOmitted, kOmitted, kOmitted}),
                              Add<_Expando>(*groups, {kOmitted, Variant(L"Error 448")})}) {
        CHECK(Ask(added, L"Key").starts_with("a:"));
        CHECK(Ask(added, L"Caption") == " ");
    }

    const auto items = ItemsOf(group);
    ComPtr<_TaskItem> item;
    REQUIRE(items->Add(nullptr, nullptr, nullptr, nullptr, nullptr, item.Put()) == S_OK);
    for (const auto& added : {item, Add<_TaskItem>(*items, {}),
                              Add<_TaskItem>(*items, std::vector<Variant>(5, kOmitted))}) {
        CHECK(Ask(added, L"Key").starts_with("a:"));
        CHECK(Ask(added, L"Caption") == " ");
        CHECK(Ask(added, L"ItemType") == "0");
        CHECK(Ask(added, L"IconKey") == "");
    }

    short type = eSDText;
    item = Add<_TaskItem>(*items, {kOmitted, Variant(42), ByRef(type), Variant(L"disk")});
    CHECK(Ask(item, L"Caption") == "42");
    CHECK(Ask(item, L"ItemType") == "2");
    CHECK(Ask(item, L"IconKey") == "disk");
}

TEST_CASE("Arguments given to a collection property go to its default member") {
    const TestPane pane;
    const auto group = pane.AddGroup(L"group");
    pane.AddItem(group, L"item");
    CHECK(AskWith(*pane, L"Expandos", {Variant(L"GROUP")}) == "group");
    CHECK(AskWith(*pane, L"Expandos", {Variant(2)}) == "Nothing");
    CHECK(Ask(group, L"Items", 1) == "item");
    CHECK(Ask(group, L"Items", L"other") == "error 5");
    CHECK(Ask(group, L"Items", 2) == "error 9");
}

TEST_CASE("Early-bound callers get run-time errors as codes, and E_POINTER without a result") {
    const TestPane pane;
    const auto groups = GroupsOf(pane);
    const auto items = ItemsOf(pane.AddGroup(L"group"));
    Variant key(L"key");
    Variant position(1);
    ComPtr<_TaskItem> item;
    CHECK(items->get_Item(nullptr, item.Put()) == CTL_E_ILLEGALFUNCTIONCALL);
    CHECK(items->get_Item(&position, item.Put()) == STD_CTL_SCODE(9));
    ComPtr<IErrorInfo> error;
    REQUIRE(GetErrorInfo(0, error.Put()) == S_OK);
    CHECK(Get(error, &IErrorInfo::GetDescription) == L"Subscript out of range");

    CHECK(groups->Add(&key, nullptr, nullptr, nullptr, nullptr) == E_POINTER);
    CHECK(items->Add(&key, nullptr, nullptr, nullptr, nullptr, nullptr) == E_POINTER);
    const auto checkTheRest = [&](const auto& members, const std::string& unchanged) {
        CHECK(members->get_Count(nullptr) == E_POINTER);
        CHECK(members->get_Item(&key, nullptr) == E_POINTER);
        CHECK(members->get_Exists(&key, nullptr) == E_POINTER);
        CHECK(members->get_NewEnum(nullptr) == E_POINTER);
        CHECK(members->Remove(nullptr) == S_OK);
        CHECK(ForEach(members) == unchanged);
    };
    checkTheRest(groups, "group");
    checkTheRest(items, "");
}

TEST_CASE("An enumerator walks its own snapshot, in batches, with Skip, Reset and Clone") {
    ForBothCollections([](const ComPtr<IDispatch>& members, bool) {
        AddAll(members, {L"a", L"b", L"c", L"d"});
        const auto walk = EnumeratorOf(*members);
        Ask(members, L"Clear");
        AddAll(members, {L"later"});
        CHECK(ForEach(members) == "later");

        CHECK(walk->Skip(1) == S_OK);
        ComPtr<IEnumVARIANT> clone;
        REQUIRE(walk->Clone(clone.Put()) == S_OK);
        Variant batch[4];
        ULONG fetched = 0;
        CHECK(walk->Next(2, batch, &fetched) == S_OK);
        CHECK(walk->Next(2, batch + 2, &fetched) == S_FALSE);
        CHECK(fetched == 1);
        CHECK(Describe(batch[0]) + Describe(batch[1]) + Describe(batch[2]) == "bcd");
        CHECK(batch[3].vt == VT_EMPTY);
        CHECK(walk->Skip(1) == S_FALSE);
        CHECK(Walk(*clone) == "b c d");
        CHECK(walk->Reset() == S_OK);
        CHECK(walk->Next(1, nullptr, &fetched) == E_POINTER);
        CHECK(Walk(*walk) == "a b c d");
    });
}

TEST_CASE("Setting Index moves a member, and positions follow") {
    const struct {
        int target;
        std::string order;
    } moves[] = {{1, "c a b d e"}, {5, "a b d e c"}, {0, "a b c d e"}, {6, "a b c d e"}};
    ForBothCollections([&](const ComPtr<IDispatch>& members, bool ofItems) {
        AddAll(members, {L"a", L"b"});
        const auto moved = Add<IDispatch>(*members, {Variant(L"c")});
        AddAll(members, {L"d", L"e"});
        for (const auto& move : moves) {
            host::Set(*moved, {{L"Index", 3}, {L"Index", move.target}});
            std::string byPosition = Ask(members, L"Item", 1);
            for (int i = 2; i <= 5; ++i) byPosition += " " + Ask(members, L"Item", i);
            CHECK(byPosition == move.order);
            CHECK(Ask(moved, L"Index") == std::to_string(move.order.find('c') / 2 + 1));
            CHECK(ForEach(members) == (ofItems ? "a b c d e" : move.order));
        }
    });
}

TEST_CASE("A sorted group shows its items by sort key or caption, but counts them as added") {
    const TestPane pane;
    const auto group =
        Add<_Expando>(*GroupsOf(pane), {kOmitted, kOmitted, kOmitted, Variant(true)});
    const auto items = ItemsOf(group);
    const auto add = [&](const wchar_t* key, const wchar_t* caption, const wchar_t* sortKey) {
        return Add<_TaskItem>(
            *items, {Variant(key), Variant(caption), kOmitted, kOmitted, Variant(sortKey)});
    };
    const auto b1 = add(L"b1", L"z", L"b");
    const auto a = add(L"a", L"a", L"  ");
    add(L"b2", L"b", L"");
    add(L"upper", L"Z", L"");
    add(L"space", L"a", L" z");
    CHECK(DisplayOrder(group) == "space upper a b1 b2");
    CHECK(ForEach(items) == "b1 a b2 upper space");
    CHECK(Ask(items, L"Item", 1) == "b1");
    Ask(items, L"Remove", 4);
    CHECK(DisplayOrder(group) == "space a b1 b2");

    // A move or a new caption stands until the next addition sorts the group again.
    host::Set(*b1, {{L"Index", 1}});
    CHECK(DisplayOrder(group) == "b1 space a b2");
    add(L"c", L"c", L"");
    CHECK(DisplayOrder(group) == "space a b1 b2 c");
    host::Set(*a, {{L"Caption", L"x"}});
    CHECK(DisplayOrder(group) == "space a b1 b2 c");
    add(L"d", L"d", L"");
    CHECK(DisplayOrder(group) == "space b1 b2 c d a");

    const auto unsorted = pane.AddGroup(L"unsorted");
    for (const wchar_t* key : {L"b1", L"a"}) pane.AddItem(unsorted, key);
    CHECK(DisplayOrder(unsorted) == "b1 a");
    CHECK(ForEach(ItemsOf(unsorted)) == "b1 a");
}

}  // namespace sidedeck::test
