/*
 * Registers the abstract base class of the displacement controllers under gcoGameObject. It has no
 * step logic of its own: a derived controller names this class definition as its parent when it
 * registers itself.
 */
#include "Play/PlayGame/Movement/pgmDisplacementController.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmDisplacementController::s_classDefinition;

const char* pgmDisplacementController::getRegisteredName() { return "DisplacementController"; }

[[maybe_unused]] static const bool s_displacementControllerRegistered =
    pgmDisplacementController::s_classDefinition.initAbstract(&gcoGameObject::s_classDefinition,
                                                              sizeof(pgmDisplacementController),
                                                              &pgmDisplacementController::getRegisteredName);
} // namespace ZendelGame
