#pragma once
// gciCutHandleInfoHelper: edits of a cutscene's handle table that keep every
// reference to a handle (animated objects, tracks, parent indices) right.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gciCutscene;

class gciCutHandleInfoHelper
{
public:
    // Removes the handle at index: what referred to it refers to
    // replacement (-1: to nothing), later indices move down by one.
    static void removeHandleInfo(gciCutscene& cutscene, int32_t index, int32_t replacement);
};
} // namespace ZendelGame
