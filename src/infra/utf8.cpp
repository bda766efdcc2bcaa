#include "infra/utf8.h"

#include <algorithm>

#include "infra/os_version.h"
#include "infra/text.h"

namespace sidedeck::modUTF8 {
namespace {

constexpr std::wstring_view kLineBreak = L"\r\n";
constexpr std::wstring_view kLineBreakMarker = L" 0x1x ";
constexpr std::wstring_view kMarkerWord = kLineBreakMarker.substr(1, kLineBreakMarker.size() - 2);

constexpr unsigned kAsciiLimit = 0x80;
constexpr unsigned kTwoByteLimit = 0x800;
constexpr unsigned kContinuation = 0x80;
constexpr unsigned kTwoByteLead = 0xC0;
constexpr unsigned kFirstValidLead = 0xC2;
constexpr unsigned kThreeByteLead = 0xE0;
constexpr unsigned kPayloadBits = 6;
constexpr unsigned kPayloadMask = 0x3F;

// Windows 9x has no UTF-8 code page. Malformed input yields some character, which then fails the
// round trip.
std::wstring DecodeByHand(std::string_view bytes) {
    const auto byteAt = [&](std::size_t at) -> unsigned {
        return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
    };
    std::wstring text;
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned lead = byteAt(at);
        if (lead < kFirstValidLead) {
            text += ToWide(bytes.substr(at++, 1));
            continue;
        }
        const bool isLong = lead >= kThreeByteLead;
        const std::size_t end = at + (isLong ? 3 : 2);
        unsigned unit = lead & (isLong ? 0x0F : 0x1F);
        while (++at < end) unit = (unit << kPayloadBits) | (byteAt(at) & kPayloadMask);
        text += static_cast<wchar_t>(unit);
    }
    return text;
}

std::string EncodeByHand(std::wstring_view text) {
    std::string bytes;
    const auto put = [&](unsigned byte) { bytes += static_cast<char>(byte); };
    for (const unsigned unit : text) {
        if (unit < kAsciiLimit) {
            put(unit);
            continue;
        }
        if (unit < kTwoByteLimit) {
            put(kTwoByteLead | (unit >> kPayloadBits));
        } else {
            put(kThreeByteLead | (unit >> (2 * kPayloadBits)));
            put(kContinuation | ((unit >> kPayloadBits) & kPayloadMask));
        }
        put(kContinuation | (unit & kPayloadMask));
    }
    return bytes;
}

bool IsPlainAscii(std::wstring_view text) {
    return std::ranges::all_of(text, [](wchar_t c) { return c < kAsciiLimit; }) &&
           text.find(kMarkerWord) == std::wstring_view::npos;
}

}  // namespace

std::wstring DecodeIfUtf8(std::wstring_view text, bool enabled) {
    if (!enabled || IsPlainAscii(text)) return std::wstring(text);
    const std::wstring marked = ReplaceAll(text, kLineBreak, kLineBreakMarker);
    const std::wstring decoded = Utf8ToUnicode(marked);
    const bool isUtf8 = UnicodeToUtf8(decoded, true) == marked;
    return ReplaceAll(isUtf8 ? decoded : marked, kLineBreakMarker, kLineBreak);
}

std::wstring Utf8ToUnicode(std::wstring_view byteText) {
    const std::string bytes = ToAnsi(byteText);
    return modVersionEx::IsNTCached() ? ToWide(bytes, CP_UTF8) : DecodeByHand(bytes);
}

std::wstring UnicodeToUtf8(std::wstring_view text, bool markLineBreaks) {
    const std::wstring byteText =
        ToWide(modVersionEx::IsNTPlatform() ? ToAnsi(text, CP_UTF8) : EncodeByHand(text));
    return markLineBreaks ? ReplaceAll(byteText, kLineBreak, L"<br>") : byteText;
}

}  // namespace sidedeck::modUTF8
