/*
 * Supplies the sentence-specific parts of gciKeyActDialogSpan: the section name, the context that
 * runs while the span plays, and what the dialog player is told when the span is skipped. Keys are
 * made through gciPlayerSpares and contexts through the player's makeKeyContext. The property
 * table lets the editor read and set the span's duration.
 */
#include "Game/GameCinematic/gciKeyActPlaySentence.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCinematic/gciPlaySentenceContext.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActPlaySentence::s_classDefinition;

const char* gciKeyActPlaySentence::getRegisteredName() { return "KeyActPlaySentence"; }

gcoGameObject* gciKeyActPlaySentence::create()
{
    // A dialogue line's cutscene makes its keys during play: a kept block
    // serves when there is one.
    return gciPlayerSpares::makeServed<gciKeyActPlaySentence>("GameCinematic\\gciKeyActPlaySentence", __LINE__);
}

[[maybe_unused]] static const bool s_keyActPlaySentenceRegistered =
    gciKeyActPlaySentence::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(gciKeyActPlaySentence), &gciKeyActPlaySentence::getRegisteredName,
        &gciKeyActPlaySentence::create);

bool gciKeyActPlaySentence::serialize(Zendel::zdiArchive& archive)
{
    return serializeSpan(archive, "KeyActPlaySentence");
}

gciKeyDynamicContext* gciKeyActPlaySentence::createContext(gciGAcCutscenePlayer& player)
{
    return player.makeKeyContext<gciPlaySentenceContext>("GameCinematic\\gciKeyActPlaySentence", __LINE__, this);
}

// A skipped span creates no sentence context here; the dialog player gets the start and the end
// back to back instead, in that order, so each start is paired with its end.
void gciKeyActPlaySentence::reportSkippedSpan(gciGacDialogPlayer& dialog)
{
    dialog.startSentence();
    dialog.endSentence();
}

// --- the property table "KeyActPlaySentence": its length, set by hand in the editor.
namespace
{
// A descriptor gets its accessors from value.init after construction, so this builds a complete
// one for the static below to be initialised from.
gcoPropertyDescriptor keyActPlaySentenceDescribeSpanDuration()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\Duration", nullptr, gcoPropertyType::FLOAT, false);
    descriptor.value.init(&gciGetSpanDuration<gciKeyActPlaySentence>, &gciSetSpanDuration<gciKeyActPlaySentence>, 0, 0,
                          0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyActPlaySentenceSpanDescriptor = keyActPlaySentenceDescribeSpanDuration();
// The table takes an array of pointers to descriptors, not the descriptors themselves, and its
// count of 1 must match this list.
gcoPropertyDescriptor* const s_keyActPlaySentenceSpanDescriptorList[] = {&s_keyActPlaySentenceSpanDescriptor};
gcoPropertyTable s_keyActPlaySentenceSpanPropertyTable("KeyActPlaySentence", &gciKeyActPlaySentence::s_classDefinition,
                                                       s_keyActPlaySentenceSpanDescriptorList, 1);
} // namespace
} // namespace ZendelGame
