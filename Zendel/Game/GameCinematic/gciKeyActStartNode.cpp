/*
 * Makes the key that marks the span of a dialogue node in a line's cutscene. Most of the behaviour
 * comes from gciKeyActDialogSpan; this class supplies the section name, the context for a span
 * that runs and the reports for a span that is skipped. The editor sees one property, the span's
 * length.
 */
#include "Game/GameCinematic/gciKeyActStartNode.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCinematic/gciStartNodeContext.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActStartNode::s_classDefinition;

const char* gciKeyActStartNode::getRegisteredName() { return "KeyActStartNode"; }

gcoGameObject* gciKeyActStartNode::create()
{
    // A dialogue line's cutscene makes its keys during play: a kept block
    // serves when there is one.
    return gciPlayerSpares::makeServed<gciKeyActStartNode>("GameCinematic\\gciKeyActStartNode", __LINE__);
}

// Recorded directly under gciKeyAction, although the C++ base is gciKeyActDialogSpan, so the class
// record does not show the span class between them.
[[maybe_unused]] static const bool s_keyActStartNodeRegistered = gciKeyActStartNode::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActStartNode), &gciKeyActStartNode::getRegisteredName,
    &gciKeyActStartNode::create);

bool gciKeyActStartNode::serialize(Zendel::zdiArchive& archive) { return serializeSpan(archive, "KeyActStartNode"); }

// The player makes the context itself, through makeKeyContext, and the context receives this key.
gciKeyDynamicContext* gciKeyActStartNode::createContext(gciGAcCutscenePlayer& player)
{
    return player.makeKeyContext<gciStartNodeContext>("GameCinematic\\gciKeyActStartNode", __LINE__, this);
}

// A skipped span still tells the dialogue both things, shown first and made second, so the
// dialogue is not left with choices that were shown but never closed.
void gciKeyActStartNode::reportSkippedSpan(gciGacDialogPlayer& dialog)
{
    dialog.onChoicesShown();
    dialog.onChoiceMade();
}

// --- the property table "KeyActStartNode": its length, set by hand in the editor.
namespace
{
gcoPropertyDescriptor keyActStartNodeDescribeSpanDuration()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\SNDuration", nullptr, gcoPropertyType::FLOAT, false);
    descriptor.value.init(&gciGetSpanDuration<gciKeyActStartNode>, &gciSetSpanDuration<gciKeyActStartNode>, 0, 0, 0,
                          nullptr);
    return descriptor;
}
// Must stay above the table, which is given a pointer to this descriptor.
gcoPropertyDescriptor s_keyActStartNodeSpanDescriptor = keyActStartNodeDescribeSpanDuration();
gcoPropertyDescriptor* const s_keyActStartNodeSpanDescriptorList[] = {&s_keyActStartNodeSpanDescriptor};
gcoPropertyTable s_keyActStartNodeSpanPropertyTable("KeyActStartNode", &gciKeyActStartNode::s_classDefinition,
                                                    s_keyActStartNodeSpanDescriptorList, 1);
} // namespace
} // namespace ZendelGame
