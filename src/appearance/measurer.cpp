/*
 * Works out the heights of headers and items by measuring their text in a memory device context
 * with the pane's fonts or an item's own. Each measurement is passed as a callback to the
 * CaptionMeasure of the group or item, together with the text, font and widths it depends on.
 * Single-line items in the pane's font skip this and use a line height taken in FontsChanged,
 * which therefore has to run after the fonts are replaced.
 */
#include "appearance/measurer.h"

#include "appearance/icon_metrics.h"
#include "appearance/item_font.h"
#include "appearance/text_drawing.h"
#include "appearance/wrapped_text.h"
#include "infra/os_version.h"
#include "infra/rounding.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

constexpr int kHeaderPadding = 11;
constexpr int kExpandGlyphRoom = 25;
constexpr int kCloseGlyphRoom = 27;
constexpr int kItemPadding = 4;
constexpr int kItemIconRoom = 27;
constexpr int kNarrowestBox = 4;

// The painter wraps in a narrower box than we know of here, so longer texts get more to spare.
int WithRoomToSpare(int height, int lineHeight) {
    // The tallest case is tested first, since a text of three lines would pass the other tests
    // too. With lines of 13, a height of 13 becomes 15 and one of 26 becomes 31.
    if (height >= 3 * lineHeight) return RoundHalfEven(height * 1.31);
    if (height >= 2 * lineHeight) return RoundHalfEven(height * 1.2);
    if (height >= lineHeight) return RoundHalfEven(height * 1.15);
    return height;
}

int TextBoxWidth(const CGroupInternalItem& item, int available) {
    // The scroll width wins over the width that painting left with the item, and the room in the
    // window counts when neither is set. The fallback of 4 keeps the box from being empty or
    // negative in a very narrow window.
    if (item.TextWidthScroll > 0) return item.TextWidthScroll;
    if (item.TextWidth > 0) return item.TextWidth;
    return available > 0 ? available : kNarrowestBox;
}

}  // namespace

Measurer::Measurer(const Settings& settings, const PaneFonts& fonts)
    : m_settings(settings), m_fonts(fonts) {
    m_oNCMetrics.Refresh();
    FontsChanged();
}

void Measurer::FontsChanged() {
    m_paneFont = ReadFont(m_settings.m_fnt.get()).value_or(FontDescription{});
    m_lineHeight = LineHeight(m_fonts.Normal());
}

int Measurer::MeasureHeader(CGroupInternal& group, int windowWidth) const {
    if (!group.ShowHeader) return 0;
    if (!modVersionEx::IsNT()) return CGroupInternal::kStandardHeaderHeight;

    const int width = HeaderCaptionWidth(group, windowWidth);
    // The glyph needs a line's room even where there is no caption.
    const std::wstring caption = group.Caption.empty() && group.Expandable ? L" " : group.Caption;
    return group.CaptionMeasure.Height(caption, m_paneFont, {.boxWidth = width}, [&] {
        constexpr int kRunawayHeight = 620;
        const Selection font(m_dc.get(), m_fonts.Header());
        const int height =
            HeightOf(MeasureText(m_dc.get(), caption, {0, 0, width, 0})) + kHeaderPadding;
        return height == kRunawayHeight ? 2 * CGroupInternal::kStandardHeaderHeight
                                        : Bounded(height);
    });
}

int Measurer::HeaderCaptionWidth(const CGroupInternal& group, int windowWidth) const {
    // The scroll bar's width is taken off whether or not the bar shows. A window of 200 with a bar
    // of 17 and a margin of 10 leaves 200 - 17 - 20 - 25 = 138, or 111 if the group can be closed.
    int width =
        windowWidth - m_oNCMetrics.ScrollWidth() - 2 * m_settings.Margin() - kExpandGlyphRoom;
    if (!group.IconKey.empty()) width -= MetricsOf(m_settings.m_lExpandoIconSize).captionIndent;
    if (group.Closeable) width -= kCloseGlyphRoom;
    return width;
}

int Measurer::MeasureItem(CGroupInternalItem& item, int windowWidth) const {
    if (item.ItemType == eSDPlaceHolder) return Bounded(item.Control.GetHostedControlHeight());
    // An image item that has no image falls through and is measured as text.
    if (item.ItemType == eSDImage && item.ImageItemData.HasImage()) {
        return Bounded(item.ImageItemData.Height);
    }
    return Bounded(TextHeight(item, windowWidth)) + kItemPadding;
}

// The hover font differs from the normal one only by its underline, which takes no room.
int Measurer::TextHeight(CGroupInternalItem& item, int windowWidth) const {
    if (!item.Font && !item.Multiline) return m_lineHeight;

    const int available = windowWidth - 2 * m_settings.Margin();
    const MeasureMemo::Shape shape{
        .boxWidth = TextBoxWidth(item, available),
        .wrapWidth = available - kItemIconRoom,
        .multiline = item.Multiline,
        .ownFont = static_cast<bool>(item.Font),
    };
    const auto measureIn = [&](HFONT font) {
        return item.Multiline ? MultilineHeight(item.Caption, font, shape) : LineHeight(font);
    };
    if (!item.Font) {
        return item.CaptionMeasure.Height(item.Caption, m_paneFont, shape,
                                          [&] { return measureIn(m_fonts.Normal()); });
    }
    const FontDescription own = DescribeItemFont(item, nullptr);
    // The temporary font lives until measureIn has returned, by which time it is no longer
    // selected into the device context.
    return item.CaptionMeasure.Height(item.Caption, own, shape,
                                      [&] { return measureIn(ExactFont(own).get()); });
}

int Measurer::LineHeight(HFONT font) const {
    const Selection selection(m_dc.get(), font);
    // The box is wide enough that the sample stays on one line.
    return HeightOf(MeasureText(m_dc.get(), L"test", {0, 0, SHRT_MAX, 0}));
}

int Measurer::MultilineHeight(const std::wstring& text, HFONT font,
                              const MeasureMemo::Shape& shape) const {
    const int lineHeight = LineHeight(font);
    const Selection selection(m_dc.get(), font);
    const int height = HeightOf(MeasureText(m_dc.get(), text, {0, 0, shape.boxWidth, 0}));
    // Text in the pane's font that fits on one line gets no extra room. Text in an item's own font
    // goes on to the wrapped measurement even then.
    if (!shape.ownFont && height <= lineHeight) return height;
    const int lastLineTop =
        modUtility::MeasureWrappedText(m_dc.get(), {0, 0, shape.wrapWidth, 0}, text);
    // A last line that starts at 26, with lines of 13, makes 39, which counts as three lines and
    // is raised to 51.
    return WithRoomToSpare(Bounded(lastLineTop) + lineHeight, lineHeight);
}

}  // namespace sidedeck
