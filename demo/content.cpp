/*
 * Supplies the demo's pane with its look, its icons and its five groups. SavedProperties comes
 * first, because its bag is handed over when the control is created. LoadIcons has to run before
 * AddGroups, since groups and items refer to icons by key. AddGroups then builds the groups one
 * after another with drawing switched off.
 */
#include "demo/content.h"

#include <olectl.h>

#include "infra/paths.h"
#include "infra/text.h"
#include "ole/type_library.h"

namespace sidedeck::demo {
namespace {

using host::AddGroup;
using host::AddItem;
using host::Check;
using host::Set;

// The folder is joined to the name as it stands, so GetFolder has to return it with its closing
// backslash.
std::wstring ArtFile(const std::wstring& name) {
    return CPathSplice::GetFolder(ModulePath()) + L"art\\" + name;
}

ComPtr<IPictureDisp> Picture(const std::wstring& name) {
    ComPtr<IPictureDisp> picture;
    // OleLoadPicturePath takes a pointer to non-const text, hence data(). The temporary string
    // lives until the call is over.
    Check(OleLoadPicturePath(ArtFile(name + L".bmp").data(), nullptr, 0, 0, IID_IPictureDisp,
                             picture.PutVoid()));
    return picture;
}

// Red sits in the lowest byte: Color(16, 84, 92) is 0x5C5410. The result is a long, the type that
// the enum values in the bags are converted to as well.
constexpr long Color(BYTE red, BYTE green, BYTE blue) {
    return RGB(red, green, blue);
}

// Has a name because AddTasks compares the pane's header colour with it.
constexpr long kHeaderColor = Color(244, 255, 252);

// The names are matched exactly, case included. For "system" the bag is empty, which leaves the
// control to its defaults.
ComPtr<IPropertyBag> BagFor(const std::wstring& appearance) {
    using host::BagOf;
    if (appearance == L"system") return BagOf();
    if (appearance == L"classic") return BagOf({{L"Style", long{eSDClassic}}});
    if (appearance == L"imitation") return BagOf({{L"Style", long{eSDLuna}}});
    if (appearance == L"condensed") {
        return BagOf(
            {{L"GroupingStyle", long{eSDCondensed}}, {L"ExpandoIconSize", long{eSD16x16}}});
    }
    if (appearance == L"glass") return BagOf({{L"UseAeroGlassEffects", true}});
    if (appearance == L"colors") {
        return BagOf({{L"Style", long{eSDLuna}},
                      {L"BackColor1", Color(38, 120, 128)},
                      {L"BackColor2", Color(24, 58, 84)},
                      {L"HeaderBackColor1", kHeaderColor},
                      {L"HeaderBackColor2", Color(110, 196, 190)},
                      {L"ExpandoBackColor1", Color(250, 255, 253)},
                      {L"ExpandoBackColor2", Color(200, 234, 228)},
                      {L"ForeColor", Color(16, 84, 92)},
                      {L"ForeColorHover", Color(214, 96, 24)}});
    }
    if (appearance == L"pictures") {
        // Each picture is a temporary that lives until the whole return expression is done, so the
        // raw pointers hold while BagOf fills the bag.
        return BagOf({{L"BackgroundPicture", Picture(L"dusk").get()},
                      {L"BackgroundPictureStretch", true},
                      {L"HeaderPicture", Picture(L"stripes").get()},
                      {L"SpecialHeaderPicture", Picture(L"dusk").get()},
                      {L"SpecialHeaderPictureStretch", true},
                      {L"PanelPicture", Picture(L"dots").get()},
                      {L"SpecialPanelPicture", Picture(L"dots").get()}});
    }
    throw std::runtime_error("There is no appearance named " + ToAnsi(appearance));
}

ComPtr<_TaskItem> AddLink(_Expando& group, const wchar_t* key, const wchar_t* caption,
                          const wchar_t* icon, const wchar_t* tip) {
    auto link = AddItem(group, key, caption, eSDLink, icon);
    Set(*link, {{L"ToolTipText", tip}});
    return link;
}

void AddTasks(_Sidedeck& pane) {
    // The ampersand makes T the access key, and the tooltip text below names Alt+T, so the two
    // have to change together.
    const auto group = AddGroup(pane, L"tasks", L"Album &Tasks", L"photo");
    Set(*group, {{L"Special", true},
                 {L"BackgroundOverlayKey", L"star"},
                 {L"ToolTipTitle", L"A special group"},
                 {L"ToolTipText", L"Alt+T collapses and expands it."}});
    // The special header's own text is white, whatever colours the pane gives its headers.
    if (host::Get(&pane, &_Sidedeck::get_HeaderBackColor1) == kHeaderColor) {
        // Of the bags that BagFor makes, just the one for "colors" sets kHeaderColor, so the
        // comparison recognises that look without knowing its name. White text on that pale colour
        // could hardly be read.
        Set(*group,
            {{L"HeaderBackColor1", Color(12, 70, 80)}, {L"HeaderBackColor2", Color(214, 96, 24)}});
    }
    AddLink(*group, L"mail", L"Send by &mail", L"mail", L"Attach the picture to a message");
    AddLink(*group, L"print", L"&Print this picture", L"printer", L"Choose a printer and a size");
    // The tip holds a bullet and Cyrillic letters, written as escapes so that they do not depend
    // on the encoding of the source file.
    AddLink(
        *group, L"publish", L"Publish on the &web", L"globe",
        L"Publish \u2022 \u041E\u043F\u0443\u0431\u043B\u0438\u043A\u043E\u0432\u0430\u0442\u044C");
    Set(*AddItem(*group, L"bin", L"Empty the bin", eSDLink, L"bin"), {{L"Enabled", false}});
}

// The search box goes in as the Control of a placeholder item. The caller has to keep it alive for
// as long as the pane shows it. MainWindow::OnEvent recognises a click on this item by
// kSearchItem.
void AddSearch(_Sidedeck& pane, IDispatch& searchBox) {
    const auto group = AddGroup(pane, L"find", L"&Find");
    Set(*group, {{L"Closeable", true}, {L"ToolTipText", L"This group can be closed."}});
    AddItem(*group, L"prompt", L"Part of a title or a place:", eSDText);
    Set(*AddItem(*group, kSearchItem, L"", eSDPlaceHolder), {{L"Control", &searchBox}});
    AddLink(*group, L"advanced", L"More ways to search", L"search", L"By date, size or camera");
}

void AddPlaces(_Sidedeck& pane) {
    const auto group = AddGroup(pane, L"places", L"&Other Albums");
    AddLink(*group, L"favourites", L"Favourites", L"star", L"12 pictures");
    AddLink(*group, L"holidays", L"Holidays", L"folder", L"340 pictures");
    AddLink(*group, L"family", L"Family", L"folder", L"1,208 pictures");
    Set(*group, {{L"ExpandableState", long{eSDCollapsed}}});
}

void AddDetails(_Sidedeck& pane) {
    const auto group = AddGroup(pane, L"details", L"&Details");
    // Not const, because SetImageItemData takes the picture by reference to its pointer. The
    // border's two values are passed by address and so need variables as well.
    auto picture = Picture(L"lake");
    VARIANT_BOOL border = VARIANT_TRUE;
    OLE_COLOR borderColor = RGB(255, 255, 255);
    Check(AddItem(*group, L"preview", L"", eSDImage)
              ->SetImageItemData(picture.InOut(), 168, 72, &border, &borderColor));
    Set(*AddItem(*group, L"title", L"Morning at the lake", eSDText), {{L"FontBold", true}});
    Set(*AddItem(*group, L"notes", L"Taken from the east shore, just after the mist had lifted.",
                 eSDText),
        {{L"Multiline", true}});
}

void AddHelp(_Sidedeck& pane) {
    const auto group = AddGroup(pane, L"help", L"&Help");
    Set(*group, {{L"Closeable", true}});
    // With no kind and no icon given, these two items get the defaults of AddItem.
    AddItem(*group, L"tour", L"Take the tour");
    AddItem(*group, L"keys", L"Keyboard shortcuts");
}

}  // namespace

// Adds four switches to whichever look was chosen. None of their keys occurs in BagFor, so no
// setting of a look is overwritten.
ComPtr<IPropertyBag> SavedProperties(const std::wstring& appearance) {
    const auto bag = BagFor(appearance);
    Variant on(true);
    for (const wchar_t* key :
         {L"AcceleratorsEnabled", L"BalloonTooltips", L"IconHighlightEffect", L"UnicodeEnabled"}) {
        Check(bag->Write(key, &on));
    }
    return bag;
}

void LoadIcons(_Sidedeck& pane) {
    // The file name without its ending doubles as the key: mail.ico becomes "mail". An icon named
    // in one of the groups has to be in this list.
    for (const std::wstring name :
         {L"photo", L"folder", L"mail", L"printer", L"globe", L"star", L"bin", L"search"}) {
        host::LoadIconFile(pane, ArtFile(name + L".ico"), name);
    }
}

// The last line has to switch drawing on again, or the pane would go on without showing what was
// added.
void AddGroups(_Sidedeck& pane, IDispatch& searchBox) {
    Set(pane, {{L"AllowDrawing", false}});
    AddTasks(pane);
    AddSearch(pane, searchBox);
    AddPlaces(pane);
    AddDetails(pane);
    AddHelp(pane);
    Set(pane, {{L"AllowDrawing", true}});
}

}  // namespace sidedeck::demo
