#pragma once
// gciCutHandleInfoHelper: edits of a cutscene's handle table that keep every
// reference to a handle (animated objects, tracks, parent indices) right.

#include "Common/CommonCore/zdTypes.h"
#include "Game/GameCinematic/gciKey.h"

namespace ZendelGame
{
class gciCutscene;

class gciCutHandleInfoHelper
{
public:
    // Removes the handle at index: what referred to it refers to
    // replacement (-1: to nothing), later indices move down by one.
    static void removeHandleInfo(gciCutscene& cutscene, int32_t index, int32_t replacement);

    // The kind of a game object of any class, on which track definitions are
    // looked up (beside the handle types of gciHandleInfo).
    static constexpr int32_t kAnyGameObject = 9;

    // One step down from `object` (of the handle kind `kind`: an engine
    // handle for 1 and 2, a game object for 5, 6 and 9) to its sub-object of
    // handle type `type` named `name`: the object itself for type 0, an
    // engine object of its world, a component, a parameter id, the object a
    // parameter holds, the bound game actor or one of its components. False,
    // with `result` and `resultKind` untouched, when the type does not apply
    // to the kind or the host finds nothing.
    static bool resolveSubHandle(int32_t type, const char* name, gciBoundObject object, int32_t kind,
                                 gciBoundObject& result, int32_t& resultKind);
};
} // namespace ZendelGame
