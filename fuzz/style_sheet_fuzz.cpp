/*
 * Parses arbitrary bytes as a style sheet and aborts when a colour in one of the three resulting
 * records needs more than 24 bits. The one seed mixes ordinary rules with odd numbers, such as a
 * signed fraction and a component above 255.
 */
#include <string>

#include "appearance/style_sheet.h"
#include "target.h"

namespace sidedeck::fuzz {
namespace {

constexpr std::string_view kSheet = R"(
element [id=atom(sectionlist)]{
background: gradient(argb(255,1,2,3), argb(128,4,5,6), 1);
borderthickness: rect(1rp,0,1rp,1rp);
bordercolor: gray;
}
<style resid=mainsectionss>
element [id=atom(watermark)]{background: rcbmp(10,3,-1,0,0,1,0);}
button [id=atom(header)]{foreground: rgb(+1.5,2,300);}
element [id=atom(title)][mousefocused]{foreground: blue;}
<style resid=mainsectiontaskss>
button{foreground: black;}
<style resid=sectionss>
tasklist [id=atom(tasklist)]{background: argb(0,7,8,9);bordercolor: rgb(1,2,3);}
<style resid=sectiontaskss>
button{foreground: white;}
)";

}  // namespace

std::vector<ByteVector> Seeds() {
    return {ByteVector(kSheet.begin(), kSheet.end())};
}

void Exercise(ByteSpan input) {
    // Each byte becomes one wide character, so the parser gets no code unit above 255 here.
    const StyleSheet sheet = ParseStyleSheet(std::wstring(input.begin(), input.end()));
    // A colour with its high byte set would mean a palette index or a system colour.
    for (const StyleRecord& record : {sheet.pane, sheet.group, sheet.specialGroup}) {
        // One stray high byte is enough to show in the union: 0x01000000 | 0x0000FF is 0x010000FF,
        // which exceeds the limit.
        const std::uint32_t all = record.fillColor1 | record.fillColor2 | record.borderColor |
                                  record.linkColor | record.hotLinkColor | record.titleColor |
                                  record.hotTitleColor;
        Require(all <= 0xFFFFFF);
    }
}

}  // namespace sidedeck::fuzz
