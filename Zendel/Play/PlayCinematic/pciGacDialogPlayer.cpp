#include "Play/PlayCinematic/pciGacDialogPlayer.h"

#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciGacDialogPlayer::s_classDefinition;

const char* pciGacDialogPlayer::getRegisteredName() { return "DialogPlayer"; }

gcoGameObject* pciGacDialogPlayer::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pciGacDialogPlayer>(handle, "PlayCinematic\\pciGacDialogPlayer.h", __LINE__);
}

pciGacDialogPlayer* pciGacDialogPlayer::fromObject(gcoGameObject* object)
{
    return object && object->isKindOf(&s_classDefinition) ? static_cast<pciGacDialogPlayer*>(object) : nullptr;
}

[[maybe_unused]] static const bool s_registered = pciGacDialogPlayer::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pciGacDialogPlayer), &pciGacDialogPlayer::getRegisteredName,
    &pciGacDialogPlayer::createWithArg);

void pciGacDialogPlayer::setStreamingScheduler(uint32_t handle)
{
    if (m_streamingScheduler && m_streamingScheduler != handle)
    {
        if (Zendel::zdiResourceService* resources =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService))
            resources->releaseStreamingScheduler(m_streamingScheduler);
    }
    m_streamingScheduler = handle;
}

void pciGacDialogPlayer::setPendingLevel(const char* levelFileName, const char* startPoint)
{
    m_pendingLevel = levelFileName ? levelFileName : "";
    m_pendingStart = startPoint ? startPoint : "";
}
} // namespace ZendelGame
