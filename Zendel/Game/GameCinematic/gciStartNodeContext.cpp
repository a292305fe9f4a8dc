/*
 * Forwards both ends of a span to the dialogue player and keeps no state of its own; the base
 * class, which is given the key, decides when these hooks run and which player they receive.
 */
#include "Game/GameCinematic/gciStartNodeContext.h"

#include "Game/GameCinematic/gciGacDialogPlayer.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciStartNodeContext::s_classDefinition;

const char* gciStartNodeContext::getRegisteredName() { return "StartNodeContext"; }

[[maybe_unused]] static const bool s_startNodeContextRegistered = gciStartNodeContext::s_classDefinition.initAbstract(
    &gciKeyDynamicContext::s_classDefinition, sizeof(gciStartNodeContext), &gciStartNodeContext::getRegisteredName);

void gciStartNodeContext::onSpanStart(gciGacDialogPlayer& dialog) { dialog.onChoicesShown(); }

void gciStartNodeContext::onSpanEnd(gciGacDialogPlayer& dialog) { dialog.onChoiceMade(); }
} // namespace ZendelGame
