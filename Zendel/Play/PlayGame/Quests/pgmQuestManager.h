#pragma once
// The quest manager: turns quest-state changes into one refresh per frame of
// the level's conditional objects. A QUEST_STATE event or a request raises
// its flag; the next frame hook in a world with a GameState actor clears it
// and hands a QUEST_STATE event to every dynamic trigger, then every
// interaction controller of that world. Without such a world the request
// waits.
//
// A singleton of the game data object (registered name "QuestManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pgmQuestManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmQuestManager)

public:
    pgmQuestManager() = default;

    // The frame's quest pass; nothing without a world.
    virtual void update(Zendel::zdiWorld* world);

    // Asks the singleton for a refresh on its next frame (nothing without one).
    static void requestQuestUpdate();
    bool isUpdateRequested() const { return m_updateRequested; }

    // QUEST_STATE raises the refresh flag. A reloaded quest library ({4, 1, "library_quests.zli"}) has its names'
    // uniqueness checked again.
    void onGameEvent(const gcoGameEvent* event) override;
    // A manager is one per game and is not copied: false, after the
    // manager's copy part.
    bool copyInto(gcoGameObject* target) const override;

private:
    bool m_updateRequested = false;
};
} // namespace ZendelGame
