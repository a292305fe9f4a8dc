#pragma once
#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
// A game event: a kind (event family), a code within the family and three
// parameters. Parameters may carry pointers (a file name text, an object), so
// they are pointer-sized; -1 stays -1.
struct gcoGameEvent
{
    int32_t kind = 0;
    int32_t code = 0;
    intptr_t param0 = 0;
    intptr_t param1 = 0;
    intptr_t param2 = 0;
};
} // namespace ZendelGame
