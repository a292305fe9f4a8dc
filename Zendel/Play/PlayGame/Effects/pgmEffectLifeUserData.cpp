/*
 * Registers this abstract class with the game object system during static initialization, under
 * gcoGameObject, so that the kinds of user data have a registered base to name.
 */
#include "Play/PlayGame/Effects/pgmEffectLifeUserData.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectLifeUserData::s_classDefinition;

const char* pgmEffectLifeUserData::getRegisteredName() { return "EffectLifeUserData"; }

[[maybe_unused]] static const bool s_effectLifeUserDataRegistered =
    pgmEffectLifeUserData::s_classDefinition.initAbstract(
        &gcoGameObject::s_classDefinition, sizeof(pgmEffectLifeUserData), &pgmEffectLifeUserData::getRegisteredName);

void pgmEffectLifeUserData::describe(CommonCore::zdString&) const {}
} // namespace ZendelGame
