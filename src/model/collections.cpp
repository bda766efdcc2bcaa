#include "model/ids.h"
#include "model/pane_object.h"
#include "model/wrappers.h"
#include "ole/enumerator.h"
#include "ole/variants.h"

namespace sidedeck {
namespace {

std::wstring OptionalText(const VARIANT* argument) {
    return ToText(argument).value_or(L"");
}

std::wstring CaptionTextOf(const VARIANT* argument) {
    return IsMissing(argument) ? L" " : OptionalText(argument);
}

std::wstring CaptionOf(const VARIANT* argument, bool unicodeEnabled) {
    return modUTF8::DecodeIfUtf8(CaptionTextOf(argument), unicodeEnabled);
}

// The enumerator owns its snapshot, so a For Each outlives any change of the pane.
template <class State, class Wrap>
ComPtr<IEnumVARIANT> Enumerate(HWND window, const std::vector<State>& states, Wrap wrap) {
    std::vector<Variant> snapshot;
    snapshot.reserve(states.size());
    for (const State& state : states) snapshot.emplace_back(wrap(window, state).get());
    return ComPtr<IEnumVARIANT>::Adopt(new VariantEnumerator(std::move(snapshot)));
}

class Expandos final : public PaneObject<_Expandos> {
public:
    explicit Expandos(HWND window) : PaneObject(window) {}

    STDMETHODIMP get_Count(LONG* value) noexcept override {
        return Compute(value, [](Pane* pane) { return pane ? pane->Store().GroupCount() : 0; });
    }

    STDMETHODIMP Clear() noexcept override {
        return WithPane([](Pane& pane) { pane.Store().ClearGroups(); });
    }

    STDMETHODIMP Remove(VARIANT* Key) noexcept override {
        return WithPane([&](Pane& pane) { pane.Store().RemoveGroup(SelectorOf(Key)); });
    }

    STDMETHODIMP Add(VARIANT* Key, VARIANT* Caption, VARIANT* IconKey, VARIANT_BOOL* bSorted,
                     _Expando** added) noexcept override {
        return Compute(added, [&](Pane*) -> ComPtr<_Expando> {
            // Making text of an object runs the host's code, which may even close the pane, so
            // the pane is looked for only afterwards.
            const auto key = GroupKeyOf(Key);
            const std::wstring caption = CaptionTextOf(Caption);
            std::wstring iconKey = OptionalText(IconKey);
            const ComPtr<Pane> pane = modUtilityV1::GetControlFromHwnd(Window());
            if (!pane || !key) return nullptr;
            NewGroup wanted{
                .key = *key,
                .caption = DecodedFor(pane.get(), caption),
                .iconKey = std::move(iconKey),
                .sorted = ArgumentOrZero(bSorted) != VARIANT_FALSE,
            };
            return NewExpando(Window(), pane->Store().AddGroup(std::move(wanted)));
        });
    }

    STDMETHODIMP get_Item(VARIANT* Key, _Expando** value) noexcept override {
        return Compute(value, [&](Pane* pane) { return NewExpando(Window(), Find(pane, Key)); });
    }

    STDMETHODIMP get_Exists(VARIANT* Key, VARIANT_BOOL* value) noexcept override {
        return Compute(value, [&](Pane* pane) { return Find(pane, Key) != nullptr; });
    }

    STDMETHODIMP get_NewEnum(IUnknown** value) noexcept override {
        return Compute(value, [&](Pane* pane) {
            return pane ? Enumerate(Window(), pane->Store().GroupsEnum(), NewExpando) : nullptr;
        });
    }

private:
    static GroupRef Find(Pane* pane, const VARIANT* key) {
        return pane ? pane->Store().GetGroup(SelectorOf(key)) : nullptr;
    }
};

class TaskItems final : public PaneObject<_TaskItems> {
public:
    TaskItems(HWND window, GroupRef group, bool unicodeEnabled)
        : PaneObject(window), m_group(std::move(group)), m_unicodeEnabled(unicodeEnabled) {}

    STDMETHODIMP get_Count(LONG* value) noexcept override {
        return Give(m_group->ItemCount(), value);
    }

    STDMETHODIMP Clear() noexcept override {
        return Run(
            [&](Pane* pane) { pane ? pane->Store().ClearItems(m_group) : m_group->ClearItems(); });
    }

    STDMETHODIMP Remove(VARIANT* Key) noexcept override {
        return WithPane(
            [&](Pane& pane) { pane.Store().RemoveItems(m_group->ID, SelectorOf(Key)); });
    }

    STDMETHODIMP Add(VARIANT* Key, VARIANT* Caption, eTaskItemType* ItemStyle, VARIANT* Icon,
                     BSTR* SortKey, _TaskItem** added) noexcept override {
        if (!added) return E_POINTER;
        *added = nullptr;
        return Run([&](Pane* pane) {
            const auto key = ItemKeyOf(Key);
            NewItem wanted{
                .key = key.value_or(WantedKey{}),
                .caption = CaptionOf(Caption, m_unicodeEnabled),
                .iconKey = OptionalText(Icon),
                .itemType = ArgumentOrZero(ItemStyle),
                .sortKey = TextOf(ArgumentOrZero(SortKey)),
            };
            // Only now, since making text of an argument may have run the host's code.
            if (!pane || !pane->Store().GetGroupInternal(m_group->ID)) {
                // The number of a generated key is drawn before the group is found missing.
                if (key && key->omitted) modUtilityV1::NextID();
                return RuntimeError(kErrorInvalidCall);
            }
            if (!key) return S_OK;
            return Give(NewTaskItem(Window(), pane->Store().AddItem(m_group, std::move(wanted))),
                        added);
        });
    }

    STDMETHODIMP get_Item(VARIANT* Key, _TaskItem** value) noexcept override {
        if (!value) return E_POINTER;
        *value = nullptr;
        return Guarded([&] {
            const Selector selector = SelectorOf(Key);
            if (const ItemRef item = m_group->FindItem(selector)) {
                return Give(NewTaskItem(Window(), item), value);
            }
            const bool byPosition = std::holds_alternative<int>(selector);
            return RuntimeError(byPosition ? kErrorSubscriptOutOfRange : kErrorInvalidCall);
        });
    }

    STDMETHODIMP get_Exists(VARIANT* Key, VARIANT_BOOL* value) noexcept override {
        return Compute(value, [&](Pane*) { return m_group->FindItem(SelectorOf(Key)) != nullptr; });
    }

    STDMETHODIMP get_NewEnum(IUnknown** value) noexcept override {
        return Compute(value, [&](Pane* pane) {
            const auto items = pane ? pane->Store().ItemsEnum(m_group->ID) : std::vector<ItemRef>();
            return Enumerate(Window(), items, NewTaskItem);
        });
    }

private:
    const GroupRef m_group;
    const bool m_unicodeEnabled;  // As it was when this object was made.
};

}  // namespace

ComPtr<_Expandos> NewExpandos(HWND window) {
    return ComPtr<_Expandos>::Adopt(new Expandos(window));
}

ComPtr<_TaskItems> NewTaskItems(HWND window, GroupRef group, bool unicodeEnabled) {
    return ComPtr<_TaskItems>::Adopt(new TaskItems(window, std::move(group), unicodeEnabled));
}

}  // namespace sidedeck
