/*
 * Passes the start and end of a sentence's span on to the dialogue player, which does the work;
 * this class keeps no state of its own.
 */
#include "Game/GameCinematic/gciPlaySentenceContext.h"

#include "Game/GameCinematic/gciGacDialogPlayer.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciPlaySentenceContext::s_classDefinition;

const char* gciPlaySentenceContext::getRegisteredName() { return "PlaySentenceContext"; }

// Registered without a factory function: the constructor needs a key, which a plain create could
// not supply.
[[maybe_unused]] static const bool s_playSentenceContextRegistered =
    gciPlaySentenceContext::s_classDefinition.initAbstract(&gciKeyDynamicContext::s_classDefinition,
                                                           sizeof(gciPlaySentenceContext),
                                                           &gciPlaySentenceContext::getRegisteredName);

void gciPlaySentenceContext::onSpanStart(gciGacDialogPlayer& dialog) { dialog.startSentence(); }

void gciPlaySentenceContext::onSpanEnd(gciGacDialogPlayer& dialog) { dialog.endSentence(); }
} // namespace ZendelGame
