/*
 * Turns style sheet text into three records of colours, fills and borders. SheetReader cuts the
 * text into tokens once; each read then finds its selector, within a section or from the top, and
 * walks the properties up to the closing brace, while ParseFill and ParseBorderThickness make
 * numbers of the values. The reads share the tokens and change them, as a border or foreground
 * colour is taken out once read, so their order is part of the result. Selectors are compared in
 * capitals and have to be written so.
 */
#include "appearance/style_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "infra/tokenize.h"

namespace sidedeck {
namespace {

using Text = std::wstring_view;

constexpr int kOpaque = 255;
constexpr Text kPlainSeparators = L",()";
// The letters split off the names of nested colours and the units of lengths.
constexpr Text kColorSeparators = L",()AGRB ";
constexpr Text kLengthSeparators = L",()AGRBP ";

constexpr std::uint32_t PackColor(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red | green << 8 | blue << 16);
}

// Every word of the language is ASCII, so other letters may stay as they are.
std::wstring InCapitals(Text text) {
    std::wstring capitals(text);
    for (wchar_t& letter : capitals) {
        if (letter >= L'a' && letter <= L'z') letter -= L'a' - L'A';
    }
    return capitals;
}

bool Contains(Text text, Text part) {
    return text.find(part) != Text::npos;
}

Text Trimmed(Text text) {
    constexpr Text kBlanks = L" \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == Text::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::wstring Without(Text text, Text part) {
    std::wstring rest;
    // The search resumes behind each hit, so a match formed by joining the remains stays: AB taken
    // out of AABB leaves AB.
    for (std::size_t at = text.find(part); at != Text::npos; at = text.find(part)) {
        rest += text.substr(0, at);
        text.remove_prefix(at + part.size());
    }
    return rest += text;
}

// A decimal number, rounded to a whole one.
std::optional<int> ParseNumber(Text text) {
    text = Trimmed(text);
    const bool negative = text.starts_with(L'-');
    // Just one sign is taken off; a second one fails the digit test further down.
    if (negative || text.starts_with(L'+')) text.remove_prefix(1);
    if (text.empty() || text == L".") return std::nullopt;

    const std::size_t point = text.find(L'.');
    double digits = 0;
    double scale = 1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only the first point is passed over, so 1.2.3 is no number.
        if (at == point) continue;
        if (text[at] < L'0' || text[at] > L'9') return std::nullopt;
        digits = digits * 10 + (text[at] - L'0');
        if (at > point) scale *= 10;
    }
    // 1.5 is gathered as 15 over 10. Halves go to the even neighbour in the default rounding mode,
    // so 1.5 and 2.5 both give 2.
    const double value = std::nearbyint(digits / scale);
    // A very long fraction can make both digits and scale infinite and their quotient NaN, which
    // must not reach the cast.
    if (std::isnan(value) || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(negative ? -value : value);
}

// The arguments of a value such as RGB(1, 2, 3). One that is missing or no number reads as 0.
class Arguments {
public:
    Arguments(Text value, Text opening, Text separators) {
        for (const auto& argument : modTokenize::Tokenize(Without(value, opening), separators)) {
            // A bad argument keeps its slot, so that those after it don't move up.
            m_numbers.push_back(ParseNumber(argument));
        }
    }

    int Number(std::size_t at) const { return Find(at).value_or(0); }

    // Three arguments from `first` on. One bad channel spoils the whole colour.
    std::uint32_t Color(std::size_t first) const {
        const auto red = Channel(first);
        const auto green = Channel(first + 1);
        const auto blue = Channel(first + 2);
        return red && green && blue ? PackColor(*red, *green, *blue) : 0;
    }

private:
    std::optional<int> Find(std::size_t at) const {
        return at < m_numbers.size() ? m_numbers[at] : std::nullopt;
    }

    std::optional<int> Channel(std::size_t at) const {
        const auto number = Find(at);
        // Channels from 256 to 32767 are cut to 255, so 300 gives 255; with 40000 or -1 the whole
        // colour becomes 0.
        if (!number || *number < 0 || *number > std::numeric_limits<std::int16_t>::max()) {
            return std::nullopt;
        }
        return std::min(*number, 255);
    }

    std::vector<std::optional<int>> m_numbers;
};

std::uint32_t NamedColor(Text name) {
    if (name == L"BLACK") return PackColor(0, 0, 0);
    if (name == L"GRAY") return PackColor(128, 128, 128);
    if (name == L"BLUE") return PackColor(0, 0, 128);
    // Any other word, and an empty value too, is white.
    return PackColor(255, 255, 255);
}

// titleColor repeats the first colour, so an element with a plain background and no foreground
// reports the background as its text colour.
StyleRecord OpaqueFill(std::uint32_t color1, std::uint32_t color2) {
    return {.fillColor1 = color1,
            .fillColor2 = color2,
            .fillAlpha1 = kOpaque,
            .fillAlpha2 = kOpaque,
            .borderAlpha = kOpaque,
            .titleColor = color1};
}

StyleRecord ParseFill(Text property) {
    const std::wstring value(Trimmed(Without(property, L"BACKGROUND: ")));
    // The order of these tests matters: a gradient may hold ARGB( or RGB(, and ARGB( itself
    // contains RGB(.
    if (Contains(value, L"GRADIENT")) {
        // The indexes stand for alpha, red, green and blue of the first colour at 0 to 3, the same
        // of the second at 4 to 7, and the direction at 8.
        const Arguments gradient(value, L"GRADIENT(", kColorSeparators);
        return {.fillColor1 = gradient.Color(1),
                .fillColor2 = gradient.Color(5),
                .fillAlpha1 = gradient.Number(0),
                .fillAlpha2 = gradient.Number(4),
                .gradientDirection = gradient.Number(8),
                .borderAlpha = gradient.Number(0)};
    }
    if (Contains(value, L"ARGB(")) {
        const Arguments argb(value, L"ARGB(", kPlainSeparators);
        return {.fillColor1 = argb.Color(1),
                .fillAlpha1 = argb.Number(0),
                .borderAlpha = argb.Number(0)};
    }
    if (Contains(value, L"RGB(")) {
        const std::uint32_t color = Arguments(value, L"RGB(", kColorSeparators).Color(0);
        return OpaqueFill(color, color);
    }
    if (Contains(value, L"RCBMP")) {
        const Arguments bitmap(value, L"RCBMP(", kPlainSeparators);
        return {.bitmap = bitmap.Number(0), .bitmapMode = bitmap.Number(1)};
    }
    return OpaqueFill(NamedColor(value), 0);
}

int ParseBorderThickness(Text property) {
    constexpr std::size_t kSides = 4;
    const std::wstring value = Without(Trimmed(property), L"BORDERTHICKNESS: ");
    if (!Contains(value, L"RECT")) return 0;

    auto sides = modTokenize::Tokenize(Without(value, L"RECT("), kLengthSeparators);
    sides.resize(std::min(sides.size(), kSides));
    // Zero sides don't count, so 1RP, 0RP, 1RP and 1RP give 3. Which side is bare is not kept.
    return static_cast<int>(std::ranges::count_if(sides, [](Text side) { return side != L"0"; }));
}

// A border or foreground colour serves only the first read that reaches it: the keyword is taken
// out of the token.
StyleRecord TakeColor(std::wstring& token, Text keyword) {
    token = Without(InCapitals(token), keyword);
    return ParseFill(token);
}

class SheetReader {
public:
    explicit SheetReader(Text sheet) : m_tokens(modTokenize::Tokenize(sheet, L"\n\r{;")) {}

    StyleRecord ReadRootElement(Text element) {
        return ReadProperties(Find(element, m_tokens.begin()), Level::Root);
    }

    // The search runs on past the section's end, and starts at the top when there is no section.
    StyleRecord ReadStyleElement(Text element, Text section) {
        const auto start = Find(section, m_tokens.begin());
        return ReadProperties(Find(element, start == m_tokens.end() ? m_tokens.begin() : start),
                              Level::Section);
    }

    std::uint32_t ReadTextColor(Text element, Text section) {
        return ReadStyleElement(element, section).titleColor;
    }

private:
    using Position = std::vector<std::wstring>::iterator;
    enum class Level { Root, Section };

    Position Find(Text selector, Position from) {
        return std::find_if(from, m_tokens.end(), [selector](Text token) {
            // The whole token must match, so a selector that goes on with further attributes is a
            // different one.
            return token.size() == selector.size() && InCapitals(token) == selector;
        });
    }

    // A root element spells its border keywords in small letters, and has no foreground.
    StyleRecord ReadProperties(Position element, Level level) {
        const bool root = level == Level::Root;
        StyleRecord record;
        // When the element was not found, the walk starts at the end and the record stays zero.
        // The token with the closing brace is not read itself.
        for (auto token = element; token != m_tokens.end() && !Contains(*token, L"}"); ++token) {
            const std::wstring property = InCapitals(*token);
            const auto holds = [&](Text keyword) {
                return root ? Contains(*token, keyword) : Contains(property, InCapitals(keyword));
            };
            if (Contains(property, L"BACKGROUND:")) {
                // This replaces the whole record, so border values last only when they follow the
                // background. Until a border colour is read, the fill's alpha serves as the
                // border's.
                record = ParseFill(property);
            } else if (holds(L"borderthickness:")) {
                record.borderThickness = ParseBorderThickness(property);
            } else if (holds(L"bordercolor:")) {
                const StyleRecord border = TakeColor(*token, L"BORDERCOLOR:");
                record.borderColor = border.fillColor1;
                // An alpha of 0 here makes HasBorder false, whatever the thickness.
                record.borderAlpha = border.fillAlpha1;
            } else if (!root && holds(L"foreground:")) {
                record.titleColor = TakeColor(*token, L"FOREGROUND:").fillColor1;
                // The walk ends here, so properties after the foreground are not read.
                break;
            }
        }
        return record;
    }

    std::vector<std::wstring> m_tokens;
};

constexpr Text kTaskList = L"TASKLIST [ID=ATOM(TASKLIST)]";
constexpr Text kButton = L"BUTTON";
constexpr Text kHotTitle = L"ELEMENT [ID=ATOM(TITLE)][MOUSEFOCUSED]";

StyleRecord ReadGroup(SheetReader& reader) {
    constexpr Text kSection = L"<STYLE RESID=SECTIONSS>";
    constexpr Text kTasks = L"<STYLE RESID=SECTIONTASKSS>";
    StyleRecord group = reader.ReadStyleElement(kTaskList, kSection);
    // Replaces whatever title colour the task list's own rule left. This read comes before the
    // link's: should both searches end at the same rule, the first gets the foreground and the
    // second goes without.
    group.titleColor = reader.ReadTextColor(kButton, kSection);
    group.linkColor = reader.ReadTextColor(kButton, kTasks);
    group.hotLinkColor = reader.ReadTextColor(kHotTitle, kTasks);
    group.hotTitleColor = reader.ReadTextColor(kHotTitle, kSection);
    return group;
}

StyleRecord ReadSpecialGroup(SheetReader& reader) {
    constexpr Text kSection = L"<STYLE RESID=MAINSECTIONSS>";
    constexpr Text kTasks = L"<STYLE RESID=MAINSECTIONTASKSS>";
    // The fill comes from the watermark element, while the border is that of the task list.
    StyleRecord group = reader.ReadStyleElement(L"ELEMENT [ID=ATOM(WATERMARK)]", kSection);
    const StyleRecord list = reader.ReadStyleElement(kTaskList, kSection);
    group.borderColor = list.borderColor;
    group.borderAlpha = list.borderAlpha;
    group.borderThickness = list.borderThickness;
    group.titleColor = reader.ReadTextColor(L"BUTTON [ID=ATOM(HEADER)]", kSection);
    group.hotTitleColor = reader.ReadTextColor(kHotTitle, kSection);
    group.linkColor = reader.ReadTextColor(kButton, kTasks);
    group.hotLinkColor = reader.ReadTextColor(kHotTitle, kTasks);
    return group;
}

}  // namespace

StyleSheet ParseStyleSheet(std::wstring_view text) {
    SheetReader reader(text);
    // Braced initialisers run from left to right, and the taken colours make that order count:
    // when a special section is missing, its searches start at the top and can meet rules that
    // ReadGroup has already used.
    return {.pane = reader.ReadRootElement(L"ELEMENT [ID=ATOM(SECTIONLIST)]"),
            .group = ReadGroup(reader),
            .specialGroup = ReadSpecialGroup(reader)};
}

}  // namespace sidedeck
