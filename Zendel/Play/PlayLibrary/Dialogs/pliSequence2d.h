#pragma once
// pliSequence2d: a two-dimensional picture sequence: its id, the interface
// scene that plays it (the id + ".gui" when none is given), whether the
// player may not skip it, and the resource files it needs.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayLibrary/General/pliResource.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
#define pliSequence2d_FIELDS(F)                                                                                        \
    F(0, sequenceId, zdLibHashEntry)                                                                                   \
    F(20, guiFile, zdLibString, Optional, "")                                                                          \
    F(24, ignoreSkip, zdLibBool, Optional, false)                                                                      \
    F(28, resources, zdLibArray<pliResource>)
ZD_LIB_PLAIN_TYPE(pliSequence2d, 36);
struct pliSequence2d : pliSequence2d_Base
{
    const char* getId() const { return sequenceId.getName(); }

    // The scene that plays the sequence into `out`: guiFile, or the id
    // followed by ".gui" when guiFile is null or empty. False, with `out`
    // emptied, for a null sequence or when the host refuses the text.
    static bool getGuiFile(const pliSequence2d* sequence, CommonCore::zdString& out);
    // Each resource file, in array order (a null file as an empty name).
    // Nothing for a null sequence.
    static void collectResources(CommonCore::zdResourceHandler& handler, const pliSequence2d* sequence);
};
} // namespace ZendelGame
