#pragma once
// pliCompanion: a character that can join the player as a companion, keyed by
// the character's tag. The companion spawn points spawn the actor named by
// "actorName" and give it the listed interactions; the game state finds the
// entry of a companion character by its tag.

#include "Play/PlayLibrary/World/pliInteraction.h"

namespace ZendelGame
{
#define pliCompanion_FIELDS(F)                                                                                         \
    F(0, characterTag, zdLibHashEntry)                                                                                 \
    F(20, actorName, zdLibString, Required)                                                                            \
    F(24, interactions, zdLibArray<pliInteraction>)
ZD_LIB_PLAIN_TYPE(pliCompanion, 32);
struct pliCompanion : pliCompanion_Base
{
    // The tag of the character this entry makes a companion (the key), or null.
    const char* getCharacterTag() const { return characterTag.getName(); }
};
} // namespace ZendelGame
