#pragma once
// pliDialogCue: the music at the start and end of a dialogue node and of its
// sentences, keyed by the node's name without its first character.

#include "Play/PlayLibrary/Sound/pliMusic.h"

namespace ZendelGame
{
#define pliDialogCue_FIELDS(F)                                                                                         \
    F(0, name, zdLibHashEntry)                                                                                         \
    F(20, startDialogNode, zdLibSubElementPtr<pliMusic>)                                                               \
    F(24, endDialogNode, zdLibSubElementPtr<pliMusic>)                                                                 \
    F(28, startSentence, zdLibSubElementPtr<pliMusic>)                                                                 \
    F(32, endSentence, zdLibSubElementPtr<pliMusic>)
ZD_LIB_PLAIN_TYPE(pliDialogCue, 36);
struct pliDialogCue : pliDialogCue_Base
{
};
} // namespace ZendelGame
