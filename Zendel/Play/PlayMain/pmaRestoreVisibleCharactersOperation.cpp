/*
 * Moves a session's party into a loaded level as one asynchronous operation. doWork names the
 * level in the session's game state and spawns the characters, then places them by the save or at
 * a start point, and lets the level's animations run at the end. The two start-point functions
 * also serve callers outside the operation.
 */
#include "Play/PlayMain/pmaRestoreVisibleCharactersOperation.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorldService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcStartPlayer.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"

#include <cctype>

namespace ZendelGame
{
namespace
{
constexpr int32_t kStartNodeComponent = 18;

// Null matches nothing, not even another null.
bool restoreVisibleCharactersOperationSameTextNoCase(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    // The casts are needed because tolower is undefined for negative char values.
    while (*a && std::tolower(static_cast<unsigned char>(*a)) == std::tolower(static_cast<unsigned char>(*b)))
    {
        ++a;
        ++b;
    }
    // Both texts must end together, so "Start" does not match "StartPlayer".
    return *a == '\0' && *b == '\0';
}
} // namespace

gcoGameActor* pmaFindDefaultStartPlayer(Zendel::zdiHandle worldRoot)
{
    gcoGameActor* first = nullptr;
    for (gcoGameActorClassIterator it(worldRoot, &pgmGAcStartPlayer::s_classDefinition); it.get(); it.next())
    {
        gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(it.get());
        if (!actor)
            continue;
        if (restoreVisibleCharactersOperationSameTextNoCase(actor->getName(), "StartPlayer"))
            return actor;
        if (!first)
            first = actor;
    }
    // Reached when no actor has the default name; null if the level has no start actor.
    return first;
}

void pmaGetDefaultStartComponent(Zendel::zdiHandle* out, Zendel::zdiHandle worldRoot)
{
    if (!out)
        return;
    gcoGameActor* start = pmaFindDefaultStartPlayer(worldRoot);
    *out = start ? start->getEngineComponent(kStartNodeComponent) : 0;
}

int32_t pmaRestoreVisibleCharactersOperation::doWork()
{
    pmaWorldGameStateScope level(m_levelWorld);
    // Declared outside the block because the placement below still uses the state after the
    // session scope has closed.
    pgmGAcGameState* state = nullptr;
    {
        pmaWorldGameStateScope session(m_sessionWorld);
        state = session.getGameState();
        if (state && level.isHeld())
        {
            state->setLevelName(level.getName());
            state->spawnSessionCharacters(session.getWorld(), level.getWorld());
            state->setEnabled(true);
        }
    }
    if (state && level.isHeld())
    {
        if (!m_placeAtStart)
        {
            // The session world is opened again just for the saved placement; a start point needs
            // the level alone.
            pmaWorldGameStateScope session(m_sessionWorld);
            state->restoreSavedPlacement(session.getWorld(), level.getWorld());
        }
        else
        {
            gcoGameActor* start = nullptr;
            if (m_startPoint.isEmpty())
                start = pmaFindDefaultStartPlayer(level.getRoot());
            else if (Zendel::zdiSceneService* scene =
                         Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
                start = gcoInstanceAs<pgmGAcStartPlayer>(scene->getGameObject(level.getRoot(), m_startPoint.c_str()));
            state->placeAtStartPoint(start);
            state->setCameraTarget(state->getControlledCharacter());
        }
    }
    // Undoes the suspension that parkWorldState sets when a party leaves a level.
    if (level.isHeld())
        if (Zendel::zdiAnimationService* animation =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
            animation->setWorldSuspended(level.getRoot(), false);
    return 0;
}
} // namespace ZendelGame
