// The names of the library's resources. The resource compiler reads this file too.
#pragma once

#define HAND_CURSOR_NAME "HANDPOINTER"
#define TOOLBOX_BITMAP_ID 30000
