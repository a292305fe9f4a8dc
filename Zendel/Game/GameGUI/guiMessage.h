#pragma once
// A message to the interface screens: the target state, a kind and three
// parameters. A plain record, copied freely.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct guiMessage
{
    int32_t target = 0;
    int32_t kind = 0;
    intptr_t params[3] = {0, 0, 0};
};
} // namespace ZendelGame
