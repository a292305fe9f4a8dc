#pragma once
// The quest manager: quests with their ways, steps and counters.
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
    void update(Zendel::zdiWorld* world);

    // A reloaded quest library ({4, 1, "library_quests.zli"}) has its names'
    // uniqueness checked again.
    void onGameEvent(const gcoGameEvent* event) override;
};
} // namespace ZendelGame
