#pragma once

#include "infra/com.h"

namespace sidedeck {

// The "Icons" property page. It manages the icon store of the first selected object, and each
// change takes effect at once.
ComPtr<IUnknown> CreateIconsPage();

}  // namespace sidedeck
