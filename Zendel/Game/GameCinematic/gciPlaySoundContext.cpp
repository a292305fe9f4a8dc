#include "Game/GameCinematic/gciPlaySoundContext.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyActPlaySound.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciPlaySoundContext::s_classDefinition;

const char* gciPlaySoundContext::getRegisteredName() { return "PlaySoundContext"; }

[[maybe_unused]] static const bool s_playSoundContextRegistered = gciPlaySoundContext::s_classDefinition.initAbstract(
    &gciKeyDynamicContext::s_classDefinition, sizeof(gciPlaySoundContext), &gciPlaySoundContext::getRegisteredName);

namespace
{
// The engine object a handle stands for: the handle's own binding when it is
// an engine object, else the first engine object up its parent chain (a
// component or property handle plays at the object that carries it). The
// walk is bounded by the handle count so that a cyclic chain of a damaged
// cutscene ends.
Zendel::zdiHandle engineObjectOfHandle(const gciGAcCutscenePlayer& player, int32_t index)
{
    const gciCutscene* cutscene = player.getCutscene();
    if (!cutscene)
        return 0;
    for (int32_t steps = 0; steps <= cutscene->getHandleCount(); ++steps)
    {
        const gciHandleInfo* handle = cutscene->getHandleInfo(index);
        if (!handle)
            return 0;
        if (handle->HandleType == gciHandleInfo::ENGINE_OBJECT)
            return static_cast<Zendel::zdiHandle>(player.getBoundObject(index));
        index = handle->EngineResID;
    }
    return 0;
}
} // namespace

gciPlaySoundContext::gciPlaySoundContext(gciKeyActPlaySound* key) : gciKeyDynamicContext(key) {}

gciPlaySoundContext::~gciPlaySoundContext()
{
    // The host frees the sound once it has ended; it may play on.
    if (m_soundHandle != 0)
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            host->releaseSound(m_soundHandle);
}

bool gciPlaySoundContext::start(gciGAcCutscenePlayer* player)
{
    if (!player)
        return false;
    if (player->isEditorPreview())
        return true;
    const auto* key = static_cast<const gciKeyActPlaySound*>(getKey());
    const gciTrack* track = key ? key->getTrack() : nullptr;
    const gciAnimatedObj* object = track ? track->getAnimatedObject() : nullptr;
    const Zendel::zdiHandle carrier = object ? engineObjectOfHandle(*player, object->ResCutObjID) : 0;
    if (!carrier)
        return false;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* link = scene ? scene->getObjectLink(carrier) : nullptr;
    const Zendel::zdiSceneNode node = link ? link->getSceneNode() : 0;
    const char* bank = key->Bank.c_str();
    const char* name = key->Name.c_str();
    if (!bank || !*bank || !name || !*name)
        return false;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return false;
    // A handle of an earlier start goes back to the host before it is replaced.
    if (m_soundHandle != 0)
        host->releaseSound(m_soundHandle);
    m_soundHandle = 0;
    host->playSoundOnNode(&m_soundHandle, player->getHandle(), bank, name, node);
    if (m_soundHandle != 0)
        host->activateSound(m_soundHandle);
    return true;
}

bool gciPlaySoundContext::stop(gciGAcCutscenePlayer*)
{
    if (m_soundHandle != 0)
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            host->stopSound(m_soundHandle);
    return true;
}
} // namespace ZendelGame
