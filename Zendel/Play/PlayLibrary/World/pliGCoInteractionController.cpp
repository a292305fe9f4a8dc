/*
 * Defines the type "interactionController", which adds one array to pliGameComponent.
 */
#include "Play/PlayLibrary/World/pliGCoInteractionController.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGCoInteractionController, "interactionController")
} // namespace ZendelGame
