/*
 * Reads the registered type library back and checks its members against fixed lists. Registered
 * finds a type by its GUID, MembersOf turns its unrestricted function descriptions into names, ids
 * and spelled-out signatures, and Spell supplies the type names by following pointers and
 * references. OrderOf reduces that to one line of names for the first test, while the second picks
 * members by id and compares their signatures. The library has to be registered as version 2.0
 * beforehand, since nothing here registers it.
 */
#include <olectl.h>

#include <algorithm>
#include <array>
#include <map>

#include "infra/scoped.h"
#include "infra/text.h"
#include "support/test_pane.h"

namespace sidedeck::test {
namespace {

// LoadRegTypeLib looks the library up in the registry, for the neutral locale. Both steps go
// through Check, as callers use the result without testing it for null.
ComPtr<ITypeInfo> Registered(REFGUID type) {
    ComPtr<ITypeLib> library;
    ComPtr<ITypeInfo> info;
    host::Check(LoadRegTypeLib(LIBID_SidedeckXP2, 2, 0, 0, library.Put()));
    host::Check(library->GetTypeInfoOfGuid(type, info.Put()));
    return info;
}

// Left at its default, the member id asks for the name of the type itself. UniqueBstr takes over
// the string and lives to the end of the return expression, so the text is converted before it is
// freed.
std::string NameOf(ITypeInfo& info, MEMBERID member = MEMBERID_NIL) {
    BSTR name = nullptr;
    info.GetDocumentation(member, &name, nullptr, nullptr, nullptr);
    return ToAnsi(TextOf(UniqueBstr{name}.get()));
}

// A type of another library has that library's name in front.
std::string Spell(ITypeInfo& scope, const TYPEDESC& type) {
    static const std::map<VARTYPE, std::string> kPlain = {
        {VT_I2, "short"},        {VT_I4, "long"},         {VT_R4, "float"},
        {VT_BSTR, "text"},       {VT_DISPATCH, "object"}, {VT_BOOL, "bool"},
        {VT_VARIANT, "variant"}, {VT_UNKNOWN, "unknown"}, {VT_VOID, "void"}};
    // Each pointer level adds one star, so a pointer to a pointer to _Expando becomes
    // "_Expando**". The scope goes along unchanged because a type reference has meaning only in
    // the type info it came from.
    if (type.vt == VT_PTR) return Spell(scope, *type.lptdesc) + '*';
    // A type that the table lacks becomes a question mark, which shows up in the compared text
    // where at() alone would throw.
    if (type.vt != VT_USERDEFINED) return kPlain.contains(type.vt) ? kPlain.at(type.vt) : "?";
    ComPtr<ITypeInfo> named;
    ComPtr<ITypeLib> library;
    UINT index = 0;
    BSTR name = nullptr;
    host::Check(scope.GetRefTypeInfo(type.hreftype, named.Put()));
    host::Check(named->GetContainingTypeLib(library.Put(), &index));
    // Index -1 asks for the name of the library, not of one of its types.
    library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr);
    const std::string home = ToAnsi(TextOf(UniqueBstr{name}.get()));
    return (home == "SidedeckXP2" ? "" : home + '.') + NameOf(*named);
}

// Stands for one function description, so a property with a getter and a setter makes two of these
// with the same id.
struct Member {
    std::string name;
    DISPID id;
    std::string signature;  // Such as "void let(long*)"; a question mark stands for optional.
};

std::vector<Member> MembersOf(REFGUID type) {
    const auto info = Registered(type);
    std::vector<Member> members;
    FUNCDESC* function = nullptr;
    // No count is asked for: the loop ends when GetFuncDesc fails for the index past the last
    // function.
    for (UINT i = 0; SUCCEEDED(info->GetFuncDesc(i, &function)); ++i) {
        // Runs at the end of each round, also after the continue below, and so before the next
        // GetFuncDesc overwrites the pointer.
        const ScopeExit release([&] { info->ReleaseFuncDesc(function); });
        if (function->wFuncFlags & FUNCFLAG_FRESTRICTED) continue;
        // The invoke kinds are the single bits 1, 2, 4 and 8, so the number of trailing zeros is
        // the index. INVOKE_PROPERTYPUT is 4, which has two, and picks "let".
        constexpr std::array kKinds{"call", "get", "let", "set"};
        std::string text = Spell(*info, function->elemdescFunc.tdesc) + ' ' +
                           kKinds[std::countr_zero<unsigned>(function->invkind)] + '(';
        for (const ELEMDESC& argument : std::span(function->lprgelemdescParam, function->cParams)) {
            // The last character so far decides on the comma: "void call(" takes "text" bare, then
            // ", short" twice.
            text += (text.back() == '(' ? "" : ", ") + Spell(*info, argument.tdesc);
            if (argument.paramdesc.wParamFlags & PARAMFLAG_FOPT) text += '?';
        }
        members.push_back({NameOf(*info, function->memid), function->memid, text + ')'});
    }
    return members;
}

std::string OrderOf(REFGUID type) {
    auto members = MembersOf(type);
    // Merges neighbours only, so a property counts once as long as its accessors stand side by
    // side. With another member between them its name would appear twice and the order test would
    // fail.
    members.erase(std::ranges::unique(members, {}, &Member::id).begin(), members.end());
    std::string names;
    for (const Member& member : members) names += (names.empty() ? "" : " ") + member.name;
    return names;
}

}  // namespace

TEST_CASE("the members keep the order that compiled hosts depend on") {
    CHECK(OrderOf(IID__Sidedeck) ==
          "ExpandGlyphKey CollapseGlyphKey BackgroundPicture BackgroundPictureAlpha "
          "BackgroundPictureStretch HeaderPicture HeaderPictureStretch SpecialHeaderPicture "
          "SpecialHeaderPictureStretch SpecialPanelPicture SpecialPanelPictureStretch PanelPicture "
          "PanelPictureStretch ShowFocusCue BackColorGradientHorz BackColor1 BackColor2 "
          "ExpandoBackColor1 ExpandoBackColor2 ExpandoBackColorGradientHorz HeaderBackColor1 "
          "HeaderBackColor2 HeaderBackColorGradientHorz ForeColor ForeColorHover Style "
          "GroupingStyle AllowDrawing Expandos ExpandoIconSize TaskItemIconSize Font PostSpacing "
          "Margin Refresh Enabled ResetColorValues Animate GetControlColor IconHighlightEffect "
          "SoundCollapse SoundExpand SoundHover SoundClick SoundEnabled BalloonTooltips "
          "LoadIconImageFromFile AcceleratorsEnabled TestIconKeyExists UseAeroGlassEffects "
          "UnicodeEnabled Version");
    CHECK(OrderOf(DIID___Sidedeck) ==
          "HeaderRightClick HeaderClick ItemRightClick ItemClick MouseOver DisplayUpdate MouseDown "
          "MouseUp HeaderClosing HeaderClosed HeaderExpanding KeyDown KeyUp KeyPress");
    CHECK(OrderOf(IID__Expando) ==
          "Enabled Visible TransparentPanelArea ShowBorder ShowHeader Special Caption ToolTipText "
          "BackgroundOverlayKey HeaderBackColor2 HeaderBackColor1 BackColor1 BackColor2 Font "
          "ForeColor ForeColorHover ItemForeColor ItemForeColorHover PanelBorderColor Closeable "
          "Expandable ExpandableState EnsureVisible Key Tag ItemData Index Items HeaderPicture "
          "HeaderPictureStretch PanelPicture PanelPictureStretch ToolTipTitle");
    // Case counts in the comparison, so the lower-case "top" beside "Left" and "Height" is part of
    // what is checked.
    CHECK(OrderOf(IID__TaskItem) ==
          "ItemType IconKey Caption GetImageItemPic SetImageItemData ToolTipText Font FontBold "
          "Visible Control ForeColor ForeColorHover Enabled Key Indent Tag ItemData Index "
          "ToolTipTitle EnsureVisible Multiline top Left Height");
    for (const IID& collection : {IID__Expandos, IID__TaskItems}) {
        CHECK(OrderOf(collection) == "Count Clear Remove Add Item Exists NewEnum");
    }
}

TEST_CASE("each kind of member has its DISPID, its accessors and its types") {
    // The signatures stand in library order, which need not put the getter first: id 30 has its
    // "let" before its "get".
    const struct {
        const IID& type;
        DISPID id;
        Log signatures;
    } cases[] = {
        {IID__Sidedeck, 3, {"stdole.IPictureDisp* get()", "void set(stdole.IPictureDisp*)"}},
        {IID__Sidedeck, 16, {"stdole.OLE_COLOR get()", "void let(stdole.OLE_COLOR)"}},
        {IID__Sidedeck, 30, {"void let(eAlphaIconSizes*)", "eAlphaIconSizes get()"}},
        {IID__Sidedeck,
         DISPID_FONT,
         {"stdole.IFontDisp* get()", "void let(stdole.IFontDisp**)",
          "void set(stdole.IFontDisp**)"}},
        {DIID___Sidedeck, 11, {"void call(_Expando**, bool*, bool*)"}},
        {DIID___Sidedeck, 12, {"void call(text, short, short)"}},
        {IID__Expando, 0x6803001B, {"bool get()", "void let(bool*)"}},
        {IID__TaskItem, 0x68030008, {"object get()", "void let(object*)", "void set(object*)"}},
        {IID__TaskItem,
         0x60030013,
         {"void call(stdole.IPictureDisp**, long?, long?, bool*?, stdole.OLE_COLOR*?)"}},
        {IID__Expandos, DISPID_VALUE, {"_Expando* get(variant*)"}},
        {IID__Expandos, DISPID_NEWENUM, {"unknown get()"}},
        {IID__TaskItems,
         0x60030005,
         {"_TaskItem* call(variant*?, variant*?, eTaskItemType*?, variant*?, text*?)"}},
    };
    for (const auto& expected : cases) {
        Log signatures;
        // Gathers each accessor that shares the id. An id that no member has leaves the list
        // empty, which fails the check below.
        for (const Member& member : MembersOf(expected.type)) {
            if (member.id == expected.id) signatures.push_back(member.signature);
        }
        CHECK(signatures == expected.signatures);
    }

    BSTR help = nullptr;
    Registered(IID__Sidedeck)->GetDocumentation(33, nullptr, &help, nullptr, nullptr);
    CHECK(TextOf(UniqueBstr{help}.get()) == L"Returns/sets the control margins.");
}

}  // namespace sidedeck::test
