/*
 * Moves a plain font description into and out of the system's font objects, using the IFont
 * interface behind the dispatch pointer.
 */
#include "ole/fonts.h"

#include <olectl.h>

namespace sidedeck {
namespace {

bool ReadFlag(IFont& font, HRESULT (STDMETHODCALLTYPE IFont::*getter)(BOOL*)) {
    // The getter's result is not checked; if it sets nothing, the flag counts as off.
    BOOL flag = FALSE;
    (font.*getter)(&flag);
    return flag != FALSE;
}

}  // namespace

ComPtr<IFontDisp> NewFont(const FontDescription& description) {
    ComPtr<IFontDisp> font;
    // A null description gives a default font, which WriteFont then changes property by property.
    OleCreateFontIndirect(nullptr, IID_IFontDisp, font.PutVoid());
    WriteFont(font.get(), description);
    return font;
}

std::optional<FontDescription> ReadFont(IFontDisp* font) {
    const auto source = Query<IFont>(font);
    BSTR name = nullptr;
    CY size{};
    // The name comes last, so that no later failure here can leave its string unfreed.
    if (!source || FAILED(source->get_Size(&size)) || FAILED(source->get_Name(&name))) {
        return std::nullopt;
    }
    // get_Name allocated the string; UniqueBstr frees it once the text is copied.
    FontDescription description{.name = TextOf(UniqueBstr{name}.get()),
                                .size = size.int64,
                                .italic = ReadFlag(*source, &IFont::get_Italic),
                                .underline = ReadFlag(*source, &IFont::get_Underline),
                                .strikethrough = ReadFlag(*source, &IFont::get_Strikethrough)};
    source->get_Weight(&description.weight);
    source->get_Charset(&description.charset);
    return description;
}

void WriteFont(IFontDisp* font, const FontDescription& description) {
    const auto target = Query<IFont>(font);
    if (!target) return;
    target->put_Charset(description.charset);
    target->put_Italic(description.italic);
    target->put_Name(MakeBstr(description.name).get());
    // In ten-thousandths of a point, as a currency value counts: 8.25 points are 82500.
    target->put_Size(CY{.int64 = description.size});
    target->put_Strikethrough(description.strikethrough);
    target->put_Underline(description.underline);
    target->put_Weight(description.weight);
}

}  // namespace sidedeck
