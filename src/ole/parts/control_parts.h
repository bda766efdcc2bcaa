// The parts of a UserControl. Only the framework includes this folder.
#pragma once

#include <functional>

#include "ole/parts/activation.h"
#include "ole/parts/class_info.h"
#include "ole/parts/connections.h"
#include "ole/parts/control_window.h"
#include "ole/parts/embedding.h"
#include "ole/parts/input.h"
#include "ole/parts/life_cycle.h"
#include "ole/parts/ole_control.h"
#include "ole/parts/persistence.h"
#include "ole/parts/site.h"
#include "ole/parts/view.h"
#include "ole/user_control.h"

namespace sidedeck {

// Joins the parts and lets them reach one another through a reference to this struct. Members are
// built in the order of declaration, so a part's constructor may store that reference but must not
// use parts declared below it.
struct ControlParts {
    struct Instance {
        ComPtr<UserControl> control;
        ControlParts& parts;
    };

    ControlParts(UserControl& whole, const ControlClass& ofClass)
        : control(whole), description(ofClass) {}

    UserControl& control;
    // Must stay above the parts: ControlWindow and Embedding read the initial size from it while
    // being built, and ClassInfo keeps a reference to it.
    const ControlClass description;
    // Empty until assigned; calling it before then throws std::bad_function_call.
    std::function<Instance()> createAnother;

    Site site;
    LifeCycle life{*this};
    ControlWindow window{*this};
    Input input{*this};
    Embedding embedding{*this};
    Activation activation{*this};
    OleControlPart oleControl{control};
    View view{*this};
    Persistence persistence{*this};
    Connections connections{control, description.events};
    ClassInfo classInfo{control, description};
};

}  // namespace sidedeck
