#pragma once
// The skill manager: skills launched by the characters, stepped each frame.
//
// A singleton of the game data object (registered name "SkillManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class pgmSkillManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pgmSkillManager)

public:
    pgmSkillManager() = default;

    // The skill controllers; nothing without a world.
    virtual void updateSkillControllers(const gcoFrameData* frameData, Zendel::zdiWorld* world);
};
} // namespace ZendelGame
