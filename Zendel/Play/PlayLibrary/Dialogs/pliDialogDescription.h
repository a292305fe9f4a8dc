#pragma once
// pliDialogDescription: the stage of a dialogue: its speakers, the scene
// file of its stage (whose resources and sound bank come with the dialogue),
// its presentation type and a free authoring note.

#include "Play/PlayLibrary/Dialogs/pliDialogDescSpeaker.h"
#include "Play/PlayLibrary/Dialogs/pliLibEDialogType.h"

namespace ZendelGame
{
#define pliDialogDescription_FIELDS(F)                                                                                 \
    F(0, annotate, zdLibString, Optional, "")                                                                          \
    F(4, speakers, zdLibArray<pliDialogDescSpeaker>)                                                                   \
    F(12, stageFile, zdLibString, Optional, "")                                                                        \
    F(16, dialogType, zdLibEnum<pliLibEDialogType>, Optional, pliLibEDialogType_CONVERSATION)
ZD_LIB_PLAIN_TYPE(pliDialogDescription, 20);
struct pliDialogDescription : pliDialogDescription_Base
{
};
} // namespace ZendelGame
