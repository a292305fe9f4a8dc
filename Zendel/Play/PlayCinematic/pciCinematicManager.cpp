#include "Play/PlayCinematic/pciCinematicManager.h"

#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiCutsceneService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciGAcCutscenePlayer.h"
#include "Play/PlayMain/pmaGameStateManager.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;

// The game types the manager switches between.
constexpr int32_t kGameTypeExplore = 1;
constexpr int32_t kGameTypeCutscene = 4;
// The cinematic view modes: the cutscene drives the camera, the game does.
constexpr int32_t kViewCutscene = 1;
constexpr int32_t kViewGame = 3;
// The name buffer the scene fills with a unique name.
constexpr uint32_t kUniqueNameSize = 129;

Zendel::zdiSceneService* sceneService() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService); }

bool isStoryType(int32_t type) { return type == gciCutscene::CINEMATIC || type == gciCutscene::FREE_CAM; }

// Calls step on every enabled cutscene player of the world that passes the test.
template <typename Test, typename Step> void forEachPlayer(Zendel::zdiWorld* world, Test test, Step step)
{
    for (gcoGameActorClassIterator it(world, &gciGAcCutscenePlayer::s_classDefinition); it.get(); it.next())
    {
        auto* player = static_cast<gciGAcCutscenePlayer*>(it.get());
        if (player->isEnabled() && test(*player))
            step(*player);
    }
}
} // namespace

GCO_DEFINE_SINGLETON(pciCinematicManager, gcoManager, "CinematicManager", "PlayCinematic\\pciCinematicManager",
                     kFactoryLine, "PlayCinematic\\pciCinematicManager", kDestroyInstanceLine)

pciCinematicManager* pciCinematicManager::getInstanceGuarded() { return getInstance(); }

void pciCinematicManager::registerClasses()
{
    gcoGameObjectDefinition::registerDefinition(&gciGAcCutscenePlayer::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciGAcCutscenePlayer::s_classDefinition);
}

// --- game type

void pciCinematicManager::setCinematicViewMode(int32_t mode)
{
    if (pmaGameStateManager* gameState = pmaGameStateManager::getInstance())
        gameState->setCinematicViewMode(mode);
}

bool pciCinematicManager::takeCinematicGameType(Zendel::zdiWorld* world)
{
    if (pmaGameStateManager::getGameType(world) == kGameTypeCutscene)
        return false;
    m_switchedGameType = true;
    m_cinematicToken = pmaGameStateManager::lockGameType();
    if (pmaGameStateManager* gameState = pmaGameStateManager::getInstance())
        gameState->requestGameType(kGameTypeCutscene, m_cinematicToken);
    return true;
}

void pciCinematicManager::giveBackCinematicGameType()
{
    if (pmaGameStateManager* gameState = pmaGameStateManager::getInstance())
        gameState->requestGameType(kGameTypeExplore, m_cinematicToken);
    pmaGameStateManager::unlockGameType(m_cinematicToken);
    m_switchedGameType = false;
}

// --- launching

gciCutscene* pciCinematicManager::cutsceneOfHandle(Zendel::zdiHandle handle)
{
    Zendel::zdiSceneService* scene = sceneService();
    gciCutscene* cutscene = scene && handle ? gcoInstanceAs<gciCutscene>(scene->getObjectOfHandle(handle)) : nullptr;
    if (cutscene && !cutscene->getHostRecord())
        cutscene->setHostRecord(handle);
    return cutscene;
}

gciGAcCutscenePlayer* pciCinematicManager::createPlayerFor(Zendel::zdiWorld* world, gciCutscene* cutscene,
                                                           const pciCutscenePlayParams& params)
{
    if (!world || !cutscene || cutscene->editedByEditor)
        return nullptr;
    const int32_t type = cutscene->CutsceneType;
    for (gcoGameActorClassIterator it(world, &gciGAcCutscenePlayer::s_classDefinition); it.get(); it.next())
    {
        auto* other = static_cast<gciGAcCutscenePlayer*>(it.get());
        if (!other->isFinished() && !other->allowsCutsceneAlongside(type))
            return nullptr;
    }
    Zendel::zdiSceneService* scene = sceneService();
    Zendel::zdiCutsceneService* cutscenes = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCutsceneService);
    if (!scene || !cutscenes)
        return nullptr;
    CommonCore::zdString name;
    cutscene->getName(name);
    CommonCore::zdString objectName;
    objectName.format("Cutscene_player_%s", name.c_str() ? name.c_str() : "");
    char unique[kUniqueNameSize] = {};
    if (!scene->createObject(objectName.c_str(), unique, kUniqueNameSize, world))
        return nullptr;
    const Zendel::zdiHandle handle = cutscenes->createPlayerObject(world, "CutscenePlayer", unique);
    Zendel::zdiEngineObject* object = handle ? scene->getObjectLink(handle) : nullptr;
    gciGAcCutscenePlayer* player = object ? gcoInstanceAs<gciGAcCutscenePlayer>(object->getGameObject()) : nullptr;
    if (!player)
        return nullptr;
    player->loadCutscene(cutscene, params);
    player->play();
    return player;
}

gciGAcCutscenePlayer* pciCinematicManager::createCutscenePlayer(Zendel::zdiWorld* world, const char* name,
                                                                const pciCutscenePlayParams& params)
{
    Zendel::zdiSceneService* scene = sceneService();
    if (!scene || !world || !name)
        return nullptr;
    return createPlayerFor(world, cutsceneOfHandle(scene->findObjectByNameInWorld(world, name)), params);
}

gciGAcCutscenePlayer* pciCinematicManager::playCutscene(Zendel::zdiWorld* world, const char* name,
                                                        const pciCutscenePlayParams& params)
{
    if (m_cinematicsDisabled)
        return nullptr;
    gciGAcCutscenePlayer* player = createCutscenePlayer(world, name, params);
    if (!player)
        return nullptr;
    if (!m_cutscenePlayers.pushBack(player))
    {
        // Unlisted, it would never be removed: it ends now.
        player->setEnabled(false);
        if (Zendel::zdiSceneService* scene = sceneService())
            scene->destroyObject(player->getEngineId());
        return nullptr;
    }
    const int32_t type = player->getCutsceneType();
    if (isStoryType(type))
    {
        if (takeCinematicGameType(world))
            player->onCinematicStart();
        m_gameplayCutscene = false;
        setCinematicViewMode(type == gciCutscene::CINEMATIC ? kViewCutscene : kViewGame);
    }
    else if (type == gciCutscene::GAME_PLAY)
    {
        setCinematicViewMode(kViewCutscene);
        m_gameplayCutscene = true;
    }
    return player;
}

gciGAcCutscenePlayer* pciCinematicManager::playCutsceneForDialog(pciGacDialogPlayer* dialog, Zendel::zdiWorld* world,
                                                                 const char* name, const pciCutscenePlayParams& params)
{
    if (m_cinematicsDisabled && !isEditedDialog(dialog))
        return nullptr;
    gciGAcCutscenePlayer* player = createCutscenePlayer(world, name, params);
    if (player && !m_cutscenePlayers.pushBack(player))
        return nullptr;
    return player;
}

gciGAcCutscenePlayer* pciCinematicManager::playCutsceneHandleForDialog(pciGacDialogPlayer* dialog,
                                                                       Zendel::zdiWorld* world,
                                                                       Zendel::zdiHandle handle,
                                                                       const pciCutscenePlayParams& params)
{
    if (m_cinematicsDisabled && !isEditedDialog(dialog))
        return nullptr;
    gciGAcCutscenePlayer* player = createPlayerFor(world, cutsceneOfHandle(handle), params);
    if (!player)
        return nullptr;
    player->setHostHandle(handle);
    if (!m_cutscenePlayers.pushBack(player))
        return nullptr;
    return player;
}

// --- the frame

void pciCinematicManager::update(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    if (!world)
        return;
    constexpr int32_t kNoFilter = -1;
    forEachPlayer(
        world, [](gciGAcCutscenePlayer& p) { return p.getState() == gciGAcCutscenePlayer::STOP_REQUESTED; },
        [&](gciGAcCutscenePlayer& p) { p.update(frameData, kNoFilter); });
    updateDialogPlayers(frameData, world);
    forEachPlayer(
        world, [](gciGAcCutscenePlayer& p) { return p.getState() != gciGAcCutscenePlayer::START_REQUESTED; },
        [&](gciGAcCutscenePlayer& p) { p.update(frameData, kNoFilter); });
    forEachPlayer(
        world, [](gciGAcCutscenePlayer& p) { return p.getState() == gciGAcCutscenePlayer::START_REQUESTED; },
        [&](gciGAcCutscenePlayer& p) { p.update(frameData, kNoFilter); });
}

void pciCinematicManager::postUpdate(Zendel::zdiWorld* world)
{
    Zendel::zdiSceneService* scene = sceneService();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    removeFinishedDialogPlayers();
    for (int32_t i = m_cutscenePlayers.getCount() - 1; i >= 0; --i)
    {
        gciGAcCutscenePlayer* player = m_cutscenePlayers[i];
        if (!player->isFinished())
            continue;
        m_cutscenePlayers.removeAt(i);
        if (player == m_debugCutscenePlayer)
            m_debugCutscenePlayer = nullptr;
        player->setEnabled(false);
        if (scene)
            scene->destroyObject(player->getEngineId());
        if (host)
            host->updateCinematicState();
    }
    bool story = hasStoryDialogPlayer();
    for (const gciGAcCutscenePlayer* player : m_cutscenePlayers)
        story = story || isStoryType(player->getCutsceneType());
    if (!story && m_switchedGameType && pmaGameStateManager::getGameType(world) == kGameTypeCutscene)
        giveBackCinematicGameType();
    if (m_gameplayCutscene)
    {
        bool gameplay = false;
        for (const gciGAcCutscenePlayer* player : m_cutscenePlayers)
            gameplay = gameplay || player->getCutsceneType() == gciCutscene::GAME_PLAY;
        if (!gameplay)
        {
            setCinematicViewMode(kViewGame);
            m_gameplayCutscene = false;
        }
    }
}

void pciCinematicManager::lateRefresh(const gcoFrameData*, Zendel::zdiWorld* world)
{
    if (!world)
        return;
    constexpr int32_t kCameraFilter = 1;
    forEachPlayer(
        world,
        [](gciGAcCutscenePlayer& p)
        {
            gciGacCutMaster* master = p.getMaster();
            return master && master->isAnchorPending();
        },
        [](gciGAcCutscenePlayer& p)
        {
            p.getMaster()->snapToAnchor();
            p.refreshCameras(kCameraFilter);
        });
}

// --- events

void pciCinematicManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    if (event->kind == gcoGameEventKind::LEVEL && event->code == 7)
    {
        if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
            render->resetPostEffects();
        return;
    }
    if (event->kind == gcoGameEventKind::LEVEL && event->code == 8)
    {
        // The world goes, and its players with it.
        for (gciGAcCutscenePlayer* player : m_cutscenePlayers)
        {
            player->releaseHostHandle();
            player->resetBindings();
        }
        m_cutscenePlayers.clear();
        m_dialogPlayers.clear();
        m_debugCutscenePlayer = nullptr;
        m_debugDialogPlayer = nullptr;
        if (m_switchedGameType)
            giveBackCinematicGameType();
        return;
    }
    if (event->kind == gcoGameEventKind::LIBRARY && event->code == 1)
    {
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        Zendel::zdiWorld* world = host ? host->getCurrentWorld() : nullptr;
        if (!world)
            return;
        reloadDialogPlayers(event, world);
        forEachPlayer(
            world, [](gciGAcCutscenePlayer&) { return true; }, [](gciGAcCutscenePlayer& p) { p.preloadResources(); });
    }
}

// --- queries

bool pciCinematicManager::isListed(const gciGAcCutscenePlayer* player) const
{
    for (const gciGAcCutscenePlayer* listed : m_cutscenePlayers)
        if (listed == player)
            return true;
    return false;
}

bool pciCinematicManager::isCinematicTypePlaying(int32_t type) const
{
    if ((type < 0 || type > 2) && hasDialogPlayerOfType(3))
        return true;
    return findCutscenePlayerOfType(type) != nullptr;
}

bool pciCinematicManager::hasRunningCinematic() const
{
    for (const gciGAcCutscenePlayer* player : m_cutscenePlayers)
        if (!player->isFinished())
            return true;
    return hasRunningDialogPlayer();
}

bool pciCinematicManager::isStoryCinematicActive() const
{
    return hasStoryDialogPlayerOfType(0) || findCutscenePlayerOfType(gciCutscene::CINEMATIC) != nullptr;
}

gciGAcCutscenePlayer* pciCinematicManager::findCutscenePlayerOfType(int32_t type) const
{
    for (gciGAcCutscenePlayer* player : m_cutscenePlayers)
        if (player->getCutscene() && player->getCutsceneType() == type)
            return player;
    return nullptr;
}

gciGAcCutscenePlayer* pciCinematicManager::findGameCutscenePlayerOfType(int32_t type) const
{
    for (gciGAcCutscenePlayer* player : m_cutscenePlayers)
        if (player->getCutscene() && player->getCutsceneType() == type && !player->getDialogPlayer())
            return player;
    return nullptr;
}

bool pciCinematicManager::getCinematicInfo(int32_t type, const char** characterName, const char** dialogName,
                                           const char** cutsceneName) const
{
    if (type < 0 || type > 2 || !isCinematicTypePlaying(type))
        return false;
    getDialogInfo(type, characterName, dialogName);
    const gciGAcCutscenePlayer* player = findCutscenePlayerOfType(type);
    if (cutsceneName)
        *cutsceneName = player ? player->getCutscene()->getNameText() : nullptr;
    return true;
}

void pciCinematicManager::stopWorldCinematics(Zendel::zdiWorld* world)
{
    forEachPlayer(
        world,
        [](gciGAcCutscenePlayer& p)
        { return !p.getDialogPlayer() && p.getCutscene() && isStoryType(p.getCutsceneType()); },
        [](gciGAcCutscenePlayer& p) { p.reachEnd(); });
    endStoryDialogs(world);
}

// --- debug launches

void pciCinematicManager::launchDebugCutscene()
{
    const char* name = CutsceneName.c_str();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!name || !*name || !host)
        return;
    pciCutscenePlayParams params;
    params.Loop = CutsceneLoop;
    m_debugCutscenePlayer = playCutscene(host->getCurrentWorld(), name, params);
}

void pciCinematicManager::stopDebugCutscene()
{
    if (m_debugCutscenePlayer && isListed(m_debugCutscenePlayer))
        m_debugCutscenePlayer->reachEnd();
    m_debugCutscenePlayer = nullptr;
}

// --- dialogue players

bool pciCinematicManager::isEditedDialog(const pciGacDialogPlayer*) const { return false; }

void pciCinematicManager::updateDialogPlayers(const gcoFrameData*, Zendel::zdiWorld*) {}

void pciCinematicManager::removeFinishedDialogPlayers() {}

bool pciCinematicManager::hasStoryDialogPlayer() const { return false; }

bool pciCinematicManager::hasDialogPlayerOfType(int32_t) const { return false; }

bool pciCinematicManager::hasStoryDialogPlayerOfType(int32_t) const { return false; }

bool pciCinematicManager::hasRunningDialogPlayer() const { return false; }

void pciCinematicManager::getDialogInfo(int32_t, const char** characterName, const char** dialogName) const
{
    if (characterName)
        *characterName = nullptr;
    if (dialogName)
        *dialogName = nullptr;
}

void pciCinematicManager::reloadDialogPlayers(const gcoGameEvent*, Zendel::zdiWorld*) {}

void pciCinematicManager::endStoryDialogs(Zendel::zdiWorld*) {}
} // namespace ZendelGame
