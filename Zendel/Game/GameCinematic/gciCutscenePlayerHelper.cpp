#include "Game/GameCinematic/gciCutscenePlayerHelper.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciKeyActPlaySentence.h"
#include "Game/GameCinematic/gciKeyActStartNode.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"

namespace ZendelGame
{
namespace
{
constexpr const char* kSource = "GameCinematic\\gciCutscenePlayerHelper";

// The track takes the key (and frees one it refuses).
bool addKey(gciTrack* track, gciKeyAction* key, float duration)
{
    if (!key)
        return false;
    if (duration > 0.0f)
        key->setDuration(duration);
    return track->addKey(key);
}
} // namespace

bool gciCutscenePlayerHelper::buildSentenceCutscene(gciGAcCutscenePlayer* player, float sentenceDuration,
                                                    int32_t cutsceneType)
{
    gciCutscene* cutscene = player ? player->getCutscene() : nullptr;
    if (!cutscene)
        return false;
    // A cutscene resource played again for the same line keeps its keys.
    for (const gciAnimatedObj* object : cutscene->getAnimatedObjects())
    {
        if (object && object->hasKeyOfClass(&gciKeyActStartNode::s_classDefinition))
            return true;
    }
    const float end = sentenceDuration + kSentenceMargin + kSentenceMargin;
    cutscene->setGlobalEndTime(end);
    // The keys live on an object of their own, bound to nothing.
    auto* object = static_cast<gciAnimatedObj*>(gciAnimatedObj::create());
    if (!object)
        return false;
    auto* track = CommonCore::create<gciTrackAction>(kSource, __LINE__, -1, object, &gciKeyAction::s_classDefinition);
    if (!track || !object->addTrack(track))
    {
        if (track)
            track->destroy(gcoGameObject::kDestroyFree);
        object->destroy(gcoGameObject::kDestroyFree);
        return false;
    }
    if (!cutscene->addAnimatedObject(object))
    {
        object->destroy(gcoGameObject::kDestroyFree); // with its track
        return false;
    }
    addKey(track, CommonCore::create<gciKeyActStartNode>(kSource, __LINE__, track, 0.0f), end);
    addKey(track, CommonCore::create<gciKeyActPlaySentence>(kSource, __LINE__, track, kSentenceMargin),
           sentenceDuration);
    if (cutsceneType == 1)
    {
        auto* behind = gcoInstanceAs<gciKeyAction>(gcoGameObjectDefinition::createByName("KeyActCameraGoBehindPlayer"));
        if (behind)
        {
            behind->setTime(kCameraBehindTime);
            addKey(track, behind, 0.0f);
        }
    }
    cutscene->setCutsceneType(cutsceneType);
    return true;
}
} // namespace ZendelGame
