#pragma once
// pliInteractiveObject: the definition of an object the player can use (a
// chest, a door, a crossing, an animated object). Beyond the game-actor part
// (whose interactions the object offers) it gives the stance the object starts
// in, its animation and its optional gameplay and camera collision boxes.
// The kinds are told apart by the kind test; chests and animated objects add
// no field. Stored with the game-actor definitions.

#include "Play/PlayLibrary/Actions/pliAnimation.h"
#include "Play/PlayLibrary/World/pliCollisionBox.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
#define pliInteractiveObject_FIELDS(F)                                                                                 \
    F(68, startStance, zdLibEnum<pliLibEActionStance>, Required)                                                       \
    F(72, animation, zdLibSubElement<pliAnimation>)                                                                    \
    F(92, gameplayCollisionBox, zdLibSubElementPtr<pliCollisionBox>)                                                   \
    F(96, cameraCollisionBox, zdLibSubElementPtr<pliCollisionBox>)
ZD_LIB_DERIVED_TYPE(pliInteractiveObject, pliGameActor, 100);
struct pliInteractiveObject : pliInteractiveObject_Base
{
    // The game-actor definition whose tag is `name` (see
    // pliGameActor::findByName) when it is an interactive object of any kind;
    // null otherwise.
    static pliInteractiveObject* findByName(const char* name);
};
} // namespace ZendelGame
