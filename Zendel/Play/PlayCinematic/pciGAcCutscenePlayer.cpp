#include "Play/PlayCinematic/pciGAcCutscenePlayer.h"

#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayMain/pmaMusicManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciGAcCutscenePlayer::s_classDefinition;

const char* pciGAcCutscenePlayer::getRegisteredName() { return "CutscenePlayer"; }

gcoGameObject* pciGAcCutscenePlayer::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pciGAcCutscenePlayer>(handle, "PlayCinematic\\pciGAcCutscenePlayer.h", __LINE__);
}

[[maybe_unused]] static const bool s_registered = pciGAcCutscenePlayer::s_classDefinition.initWithArgFactory(
    &gciGAcCutscenePlayer::s_classDefinition, sizeof(pciGAcCutscenePlayer), &pciGAcCutscenePlayer::getRegisteredName,
    &pciGAcCutscenePlayer::createWithArg);

pciGAcCutscenePlayer* pciGAcCutscenePlayer::fromObject(gcoGameObject* object)
{
    return gcoInstanceAs<pciGAcCutscenePlayer>(object);
}

void pciGAcCutscenePlayer::releaseCharacters(bool)
{
    if (!m_cutscene)
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene)
        return;
    for (int32_t i = 0; i < m_boundObjects.getCount(); ++i)
    {
        if (getHandleType(i) != gciHandleInfo::ENGINE_OBJECT || m_boundObjects[i] == 0)
            continue;
        Zendel::zdiEngineObject* object = scene->getObjectLink(static_cast<Zendel::zdiHandle>(m_boundObjects[i]));
        pgmGAcCharacter* character = object ? pgmGAcCharacter::fromActor(object->getGameObject()) : nullptr;
        if (pgmGCoCharacterActionController* controller = character ? character->getActionController() : nullptr)
            controller->cancelDisplacement(nullptr);
    }
}

void pciGAcCutscenePlayer::notifyMusic(bool starting)
{
    pmaMusicManager* music = pmaMusicManager::getInstance();
    const char* name = m_cutscene ? m_cutscene->getNameText() : nullptr;
    if (!music || !name)
        return;
    if (starting)
        music->onCutsceneStart(getWorld(), name);
    else
        music->onCutsceneEnd(getWorld(), name);
}

void pciGAcCutscenePlayer::startPlayback(const gcoFrameData* frame)
{
    releaseCharacters(true);
    notifyMusic(true);
    gciGAcCutscenePlayer::startPlayback(frame);
}

void pciGAcCutscenePlayer::endPlayback()
{
    releaseCharacters(false);
    notifyMusic(false);
    gciGAcCutscenePlayer::endPlayback();
}
} // namespace ZendelGame
