/*
 * Reads the system's window metrics and fonts and turns them, or a font object, into GDI fonts.
 * Refresh has to succeed before the system fonts and the scroll width mean anything, since the
 * records start out zeroed.
 */
#include "appearance/non_client_metrics.h"

#include <cstddef>

#include "appearance/log_font.h"
#include "infra/rounding.h"

namespace sidedeck {

bool CNonClientMetrics::Refresh() {
    // Systems before Vista refuse the record at its present size.
    m_metrics.cbSize = offsetof(NONCLIENTMETRICSA, iPaddedBorderWidth);
    // The icon title font is read only if the first call succeeds, so after a failure it keeps its
    // earlier value.
    return SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, m_metrics.cbSize, &m_metrics, 0) &&
           SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof m_iconTitleFont, &m_iconTitleFont,
                                 0);
}

UniqueFont CNonClientMetrics::CreateHeaderFont(SystemFont which, IFontDisp* font) const {
    LOGFONTA header{};
    if (const auto description = ReadFont(font)) {
        header = StdFontToLogFont(*description, WindowDC(GetDesktopWindow()).get());
    } else {
        header = LogFontOf(which);
        // A font that is already bold goes up to heavy, so that the header still stands out from
        // it.
        header.lfWeight = header.lfWeight >= FW_BOLD ? FW_HEAVY : FW_BOLD;
    }
    return UniqueFont{CreateFontIndirectA(&header)};
}

LOGFONTA CNonClientMetrics::StdFontToLogFont(const FontDescription& font, HDC dc) {
    constexpr int kPointsPerInch = 72;
    LOGFONTA result = LogFontOfFace(font.name);
    // A negative height asks GDI for character height without internal leading. At 96 dots per
    // inch, 8.25 points round to 8, and 8 * 96 / 72 rounds to 11, giving -11.
    result.lfHeight =
        -MulDiv(RoundHalfEven(font.Points()), GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch);
    result.lfWeight = font.Bold() ? FW_BOLD : FW_NORMAL;
    result.lfItalic = font.italic;
    result.lfUnderline = font.underline;
    result.lfStrikeOut = font.strikethrough;
    result.lfCharSet = static_cast<BYTE>(font.charset);
    return result;
}

LOGFONTA CNonClientMetrics::LogFontOf(SystemFont which) const {
    switch (which) {
        case SystemFont::IconTitle: return m_iconTitleFont;
        case SystemFont::Caption: return m_metrics.lfCaptionFont;
        case SystemFont::SmallCaption: return m_metrics.lfSmCaptionFont;
        case SystemFont::Menu: return m_metrics.lfMenuFont;
        case SystemFont::Status: return m_metrics.lfStatusFont;
        case SystemFont::Message: return m_metrics.lfMessageFont;
    }
    return {};
}

}  // namespace sidedeck
