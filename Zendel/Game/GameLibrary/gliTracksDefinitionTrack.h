#pragma once
// gliTracksDefinitionTrack: one track that the cutscene editor offers for a
// kind of object, the base of the property, action and interpolation track
// definitions. The cutscene builder creates it at once when addByDefault is
// set; testOnly only passes through to the editor.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define gliTracksDefinitionTrack_FIELDS(F)                                                                             \
    F(4, name, zdLibString, Required)                                                                                  \
    F(8, addByDefault, zdLibBool, Optional, false)                                                                     \
    F(12, testOnly, zdLibBool, Optional, false)
ZD_LIB_VIRTUAL_TYPE(gliTracksDefinitionTrack, 16);
struct gliTracksDefinitionTrack : gliTracksDefinitionTrack_Base
{
};
} // namespace ZendelGame
