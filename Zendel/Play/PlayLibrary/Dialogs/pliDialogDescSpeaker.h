#pragma once
// pliDialogDescSpeaker: one speaker of a dialogue: its role (`tag`, by which
// lines name their speaker, compared without regard to case), the world
// object that plays it (`instance`; empty: resolved through the tag), its
// default actions while it talks, listens and waits, its default camera, and
// whether its lips move ("True") and its name shows in the subtitles ("True").
// `stagePos` is staging data carried for the tools.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliDialogDescSpeaker_FIELDS(F)                                                                                 \
    F(0, instance, zdLibString, Required)                                                                              \
    F(4, tag, zdLibString, Required)                                                                                   \
    F(8, defaultCamera, zdLibString, Optional, "")                                                                     \
    F(12, talk, zdLibString, Optional, "")                                                                             \
    F(16, listen, zdLibString, Optional, "")                                                                           \
    F(20, idle, zdLibString, Optional, "")                                                                             \
    F(24, stagePos, zdLibString, Optional, "")                                                                         \
    F(28, lipSynch, zdLibString, Optional, "True")                                                                     \
    F(32, displayName, zdLibString, Optional, "True")
ZD_LIB_PLAIN_TYPE(pliDialogDescSpeaker, 36);
struct pliDialogDescSpeaker : pliDialogDescSpeaker_Base
{
};
} // namespace ZendelGame
