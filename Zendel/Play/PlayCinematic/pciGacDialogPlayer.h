#pragma once
// pciGacDialogPlayer: the actor that plays a dialogue ("DialogPlayer"). So
// far it carries what conditions read: its node walker. Dialogue nodes
// record their Once states under the level name "DIALOG_LEVEL_STATE.zle".

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayCinematic/pciDialogNodeWalker.h"

namespace ZendelGame
{
class pciGacDialogPlayer : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    explicit pciGacDialogPlayer(const char* label = nullptr) : gcoGameActor(label), m_walker(this) {}
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The object when it is a dialogue player, else null.
    static pciGacDialogPlayer* fromObject(gcoGameObject* object);

    // The streaming scheduler the dialogue holds (0 for none). Setting
    // another releases the one held through the host's resource service.
    void setStreamingScheduler(uint32_t handle);
    uint32_t getStreamingScheduler() const { return m_streamingScheduler; }

    pciDialogNodeWalker& getNodeWalker() { return m_walker; }
    const pciDialogNodeWalker& getNodeWalker() const { return m_walker; }

private:
    pciDialogNodeWalker m_walker;
    uint32_t m_streamingScheduler = 0;
};
} // namespace ZendelGame
