/*
 * Carries a game session switch through in one blocking call. doWork runs the steps in a fixed
 * order: the old GUI world goes, the target's worlds and resource context are built, resources
 * pass from one session to the other, and only then is the old session torn down and the new GUI
 * world filled. The steps share the two records, writing new handles into the target and zeroing
 * those of the source as they are given up.
 */
#include "Play/PlayCore/pcoSwitchGameSessionOperation.h"

#include "Common/CommonCore/zdShortText.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorldService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayMain/pmaGameSessionRecord.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"

namespace ZendelGame
{
// Grows only when buildTarget creates a session world: the first is level_gameSession_0, the next
// level_gameSession_1.
uint32_t pcoSwitchGameSessionOperation::s_sessionLevelCount = 0;

namespace
{
Zendel::zdiResourceService* switchGameSessionOperationResources()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
}
Zendel::zdiWorldService* switchGameSessionOperationWorlds()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getWorldService);
}
} // namespace

// Needs a source record, which doWork checks. The handle is zeroed even without a world service,
// so the record never keeps an unloaded world.
void pcoSwitchGameSessionOperation::leaveGuiWorld()
{
    if (Zendel::zdiWorldService* service = switchGameSessionOperationWorlds(); service && m_from->guiWorld)
        pmaSessionManager::waitAndRelease(service->unloadWorld(m_from->guiWorld));
    m_from->guiWorld = 0;
    pmaSessionManager::updatePendingReleases(*m_from, true);
}

// Needs a target record. Without a world service nothing is built, not even the resource context.
void pcoSwitchGameSessionOperation::buildTarget()
{
    Zendel::zdiWorldService* service = switchGameSessionOperationWorlds();
    if (!service)
        return;
    // A record that arrives with a world keeps it, and no number is used up.
    if (m_to->world == 0)
    {
        char name[64];
        CommonCore::formatShortText(name, sizeof(name), "level_gameSession_%i", int(s_sessionLevelCount));
        ++s_sessionLevelCount;
        service->createSession(name, 0, &m_to->world);
    }
    if (m_to->guiWorld == 0)
        service->createSession("level_GUI", 0, &m_to->guiWorld);

    pmaWorldGameStateScope session(m_to->world);
    pgmGAcGameState* state = session.getGameState();
    // A state is created only in a world the scope holds. It can still be null afterwards, so each
    // later use checks it.
    if (!state && session.isHeld())
        state = pgmGAcGameState::createInWorld(session.getWorld());
    if (state)
        state->createSessionResourceContexts();

    Zendel::zdiResourceService* host = switchGameSessionOperationResources();
    if (!host)
        return;
    m_to->sessionContext = host->createContext("game session");
    uint32_t load = 0;
    // This bracket fills the context with what the game state collects; the load request that is
    // waited on comes in handOverResources.
    if (m_to->sessionContext && host->beginLoad(&load, m_to->sessionContext))
    {
        gcoResourceContextProxy proxy(load);
        if (state)
            state->collectSessionResources(proxy);
        host->endLoad(load);
    }
}

// Starting loads only, ending unloads only, and a switch does both; with neither record nothing
// happens. It runs while both session worlds still exist, since each game state may need the
// other.
void pcoSwitchGameSessionOperation::handOverResources()
{
    Zendel::zdiResourceService* host = switchGameSessionOperationResources();
    if (!m_from && m_to)
    {
        pmaWorldGameStateScope session(m_to->world);
        if (session.getGameState())
            session.getGameState()->loadSessionResources(nullptr);
        if (host && m_to->sessionContext)
            pmaSessionManager::waitAndRelease(host->requestLoad(m_to->sessionContext, 0));
    }
    else if (m_from && !m_to)
    {
        pmaWorldGameStateScope session(m_from->world);
        if (session.getGameState())
            session.getGameState()->unloadSessionResources(nullptr);
        if (host && m_from->sessionContext)
            pmaSessionManager::waitAndRelease(host->requestUnload(m_from->sessionContext));
    }
    else if (m_from && m_to)
    {
        pmaWorldGameStateScope previous(m_from->world);
        pmaWorldGameStateScope next(m_to->world);
        pgmGAcGameState* oldState = previous.getGameState();
        pgmGAcGameState* newState = next.getGameState();
        // Each state is given its counterpart, null when there is none, and the old one unloads
        // before the new one loads.
        if (oldState)
            oldState->unloadSessionResources(newState);
        if (newState)
            newState->loadSessionResources(oldState);
        if (host && m_from->sessionContext && m_to->sessionContext)
        {
            // Both requests name both contexts, so that resources the sessions share can stay
            // loaded. The unload is waited on before the load is requested.
            pmaSessionManager::waitAndRelease(host->requestUnloadKeeping(m_from->sessionContext, m_to->sessionContext));
            pmaSessionManager::waitAndRelease(host->requestLoadReusing(m_from->sessionContext, m_to->sessionContext));
        }
        // Play time can pass on only here, where both states are alive; tearDownSource unloads the
        // old world afterwards.
        if (m_carryOver && oldState && newState)
            newState->setPlayTime(oldState->getPlayTime());
    }
}

// Needs a source record and must follow handOverResources, which still reads the old context and
// game state.
void pcoSwitchGameSessionOperation::tearDownSource()
{
    {
        // The inner block ends the scope on the world before that world is unloaded below.
        pmaWorldGameStateScope session(m_from->world);
        if (session.getGameState())
            session.getGameState()->releaseSessionResources();
    }
    if (Zendel::zdiResourceService* host = switchGameSessionOperationResources(); host && m_from->sessionContext)
        host->releaseResource(m_from->sessionContext);
    m_from->sessionContext = 0;
    if (Zendel::zdiWorldService* service = switchGameSessionOperationWorlds(); service && m_from->world)
        pmaSessionManager::waitAndRelease(service->unloadWorld(m_from->world));
    m_from->world = 0;
}

// Works across two worlds: the session's game state creates the HUD character, but inside the GUI
// world. If the GUI world cannot be held, the camera, lights and character are left as they were.
void pcoSwitchGameSessionOperation::openGuiWorld()
{
    pmaWorldGameStateScope session(m_to->world);
    pmaWorldGameStateScope gui(m_to->guiWorld);
    if (!gui.isHeld())
        return;
    if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
    {
        m_to->guiCamera = scene->getHandleObject(gui.getRoot(), "cameraGUI");
        m_to->guiLights[0] = scene->createLight(gui.getRoot());
        m_to->guiLights[1] = scene->createLight(gui.getRoot());
    }
    if (session.getGameState())
        session.getGameState()->createHudCharacters(gui.getWorld(), &m_to->hudCharacter, 1);
}

// The target is built before the hand-over, which needs both contexts, and the source is torn down
// after it. The result is 0 whichever steps ran.
int32_t pcoSwitchGameSessionOperation::doWork()
{
    if (m_from)
        leaveGuiWorld();
    if (m_to)
        buildTarget();
    handOverResources();
    if (m_from)
        tearDownSource();
    if (m_to)
        openGuiWorld();
    return 0;
}
} // namespace ZendelGame
