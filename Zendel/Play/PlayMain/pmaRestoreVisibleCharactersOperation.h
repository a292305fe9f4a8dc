#pragma once
// pmaRestoreVisibleCharactersOperation: brings the game session's party into
// a freshly loaded level away from the frame: the session's game state moves
// into the level with the party spawned, then either every member stands
// where the save put it, or the party stands at a start point (the named
// "StartPlayer" actor, else the level's default one) with the camera on the
// controlled character; finally the level's animations run again.
//
// pmaFindDefaultStartPlayer: the level's "StartPlayer" actor named
// "StartPlayer" (any case), else its first "StartPlayer" actor, else null.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoAsyncOperation.h"
#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
class gcoGameActor;

gcoGameActor* pmaFindDefaultStartPlayer(Zendel::zdiHandle worldRoot);
// Writes the default start actor's engine component 18 (0 without one).
void pmaGetDefaultStartComponent(Zendel::zdiHandle* out, Zendel::zdiHandle worldRoot);

class pmaRestoreVisibleCharactersOperation : public gcoAsyncOperation
{
public:
    // A refused copy of the start point leaves it empty (the default start).
    pmaRestoreVisibleCharactersOperation(Zendel::zdiHandle levelWorld, Zendel::zdiHandle sessionWorld,
                                         bool placeAtStart, const char* startPoint)
        : m_levelWorld(levelWorld), m_sessionWorld(sessionWorld), m_placeAtStart(placeAtStart),
          m_startPoint(startPoint ? startPoint : "")
    {
    }

    int32_t doWork() override;

private:
    Zendel::zdiHandle m_levelWorld;
    Zendel::zdiHandle m_sessionWorld;
    bool m_placeAtStart;
    CommonCore::zdString m_startPoint;
};
} // namespace ZendelGame
