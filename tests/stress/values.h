#pragma once

#include <list>

#include "ole/variants.h"
#include "stress/dice.h"
#include "support/temp_file.h"

namespace sidedeck::stress {

// Arguments: mostly such as a host would give, so that the panes stay worth drawing, now and then
// extreme ones.
class Values {
public:
    explicit Values(Dice& dice);

    int Number();
    int Color();
    std::wstring Key();
    std::wstring Text();
    std::wstring ImageFile();
    ComPtr<IDispatch> Font();
    ComPtr<IDispatch> Picture();
    // Of any type.
    Variant Anything();

private:
    Dice& m_dice;
    std::list<test::TempFile> m_files;
};

}  // namespace sidedeck::stress
