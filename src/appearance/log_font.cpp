/*
 * Builds a GDI font record from a face name and the system's smoothing setting.
 */
#include "appearance/log_font.h"

#include "infra/os_version.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

BYTE FontQuality() {
    BOOL smoothing = FALSE;
    SystemParametersInfoA(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
    if (!smoothing) return DEFAULT_QUALITY;
    return modVersionEx::IsXPOrLater() ? CLEARTYPE_QUALITY : ANTIALIASED_QUALITY;
}

}  // namespace

LOGFONTA LogFontOfFace(std::wstring_view face) {
    LOGFONTA font{};
    font.lfQuality = FontQuality();
    // Copies at most 31 characters, so the zeroed record keeps its terminator.
    ToAnsi(face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

}  // namespace sidedeck
