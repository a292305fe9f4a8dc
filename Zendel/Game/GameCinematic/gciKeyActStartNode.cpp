#include "Game/GameCinematic/gciKeyActStartNode.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciStartNodeContext.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActStartNode::s_classDefinition;

const char* gciKeyActStartNode::getRegisteredName() { return "KeyActStartNode"; }

gcoGameObject* gciKeyActStartNode::create()
{
    return CommonCore::create<gciKeyActStartNode>("GameCinematic\\gciKeyActStartNode", __LINE__);
}

[[maybe_unused]] static const bool s_registered = gciKeyActStartNode::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActStartNode), &gciKeyActStartNode::getRegisteredName,
    &gciKeyActStartNode::create);

bool gciKeyActStartNode::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "KeyActStartNode");
    const bool old = archive.isReading() && version.getStoredVersion() < 2;
    float duration = 1.0f;
    if (old && !archive.serializeFloat("Duration", duration))
        duration = 1.0f;
    const bool done = gciKeyAction::serialize(archive);
    if (old)
        Duration = duration;
    return done;
}

bool gciKeyActStartNode::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    if (player)
        player->addKeyContext(
            CommonCore::create<gciStartNodeContext>("GameCinematic\\gciKeyActStartNode", __LINE__, this));
    return true;
}

bool gciKeyActStartNode::onSkip(gciGAcCutscenePlayer* player, gciBoundObject, bool alreadyReached)
{
    if (alreadyReached)
        return true;
    gciGacDialogPlayer* dialog = player ? player->getDialogPlayer() : nullptr;
    if (!dialog || player->getEditionMode() == gciGAcCutscenePlayer::EDITION_CUTSCENE)
        return false;
    dialog->onChoicesShown();
    dialog->onChoiceMade();
    return true;
}

void gciKeyActStartNode::getDisplayColor(float color[4]) const
{
    color[0] = 0.0f;
    color[1] = 0.8f;
    color[2] = 0.2f;
    color[3] = 0.9f;
}

// --- the property table "KeyActStartNode": its length, set by hand in the editor.
namespace
{
bool getSpanDuration(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActStartNode* key = gcoInstanceAs<gciKeyActStartNode>(object);
    if (!key || !out)
        return false;
    *out = key->getDuration();
    return true;
}
bool setSpanDuration(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActStartNode* key = gcoInstanceAs<gciKeyActStartNode>(object);
    if (!key || !value)
        return false;
    key->setDuration(*value);
    return true;
}
gcoPropertyDescriptor describeSpanDuration()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\SNDuration", nullptr, gcoPropertyType::FLOAT, false);
    descriptor.value.init(&getSpanDuration, &setSpanDuration, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_spanDescriptor = describeSpanDuration();
gcoPropertyDescriptor* const s_spanDescriptorList[] = {&s_spanDescriptor};
gcoPropertyTable s_spanPropertyTable("KeyActStartNode", &gciKeyActStartNode::s_classDefinition, s_spanDescriptorList,
                                     1);
} // namespace
} // namespace ZendelGame
