/*
 * Launches, drives and removes the cutscene and dialogue players of a world. A launch asks the
 * unfinished players whether they tolerate the newcomer, has the host make an actor for it, starts
 * it and lists it; story types also lock the game type to the cutscene one. update advances the
 * players, postUpdate drops the finished ones and hands the game type and view mode back, and
 * lateRefresh settles the cameras. Game events prepare spare blocks for a world, reload resources
 * and empty the lists when the world goes. The property table at the end exposes the debug
 * launches.
 */
#include "Play/PlayCinematic/pciCinematicManager.h"

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdVectorRoom.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscenePlayerHelper.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciKeyActStartNode.h"
#include "Game/GameCinematic/gciTrackAction.h"
#include "Game/GameCinematic/gciTrackInterpolation.h"
#include "Game/GameCinematic/gciKeyActCameraActive.h"
#include "Game/GameCinematic/gciKeyActEnableGameLvlObj.h"
#include "Game/GameCinematic/gciKeyActEnableRigidBodyPhysic.h"
#include "Game/GameCinematic/gciKeyActPlaySound.h"
#include "Game/GameCinematic/gciKeyActFadeIn.h"
#include "Game/GameCinematic/gciKeyActFadeOut.h"
#include "Game/GameCinematic/gciKeyActForceCascadedLight.h"
#include "Game/GameCinematic/gciKeyActShakeCamera.h"
#include "Game/GameCinematic/gciKeyColorgrading.h"
#include "Game/GameCinematic/gciKeyCutsceneShadowSettings.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciKeyActPlaySentence.h"
#include "Game/GameCinematic/gciPlaySentenceContext.h"
#include "Game/GameCinematic/gciStartNodeContext.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiCutsceneService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciGAcCutscenePlayer.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayGame/World/pgmTriggerStatic.h"
#include "Play/PlayCinematic/pciKeyActChaPlayAction.h"
#include "Play/PlayCinematic/pciKeyActChaLaunchSkill.h"
#include "Play/PlayCinematic/pciKeyActChooseChar.h"
#include "Play/PlayCinematic/pciKeyChaLookAt.h"
#include "Play/PlayCinematic/pciKeyMoveTo.h"
#include "Play/PlayCinematic/pciKeyActChaFollowPath.h"
#include "Play/PlayCinematic/pciKeyActChangeStance.h"
#include "Play/PlayCinematic/pciKeyActCapsuleState.h"
#include "Play/PlayCinematic/pciKeyActEnableIK.h"
#include "Play/PlayCinematic/pciInitCinematicPostProcessor.h"
#include "Play/PlayCinematic/pciCamPostProcessor.h"
#include "Play/PlayCinematic/pciChaPositionPostProcessor.h"
#include "Play/PlayCinematic/pciKeyActCameraGoBehindPlayer.h"
#include "Play/PlayCinematic/pciKeyActCrossObjectEnd.h"
#include "Play/PlayCinematic/pciKeyActCrossObjectStart.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayMain/pmaGameStateManager.h"

#include <cstdio>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kCinematicManagerFactoryLine = 13;
constexpr uint32_t kCinematicManagerDestroyInstanceLine = 13;

// The game types the manager switches between.
constexpr int32_t kGameTypeExplore = 1;
constexpr int32_t kGameTypeCutscene = 4;
// The cinematic view modes: the cutscene drives the camera, the game does.
constexpr int32_t kViewCutscene = 1;
constexpr int32_t kViewGame = 3;
// The players' spares made ready when a world is entered: two players at
// once (a looping night-and-day player holds its own while a story cutscene
// plays), each with the game's three post-processors binding seven
// parameters and the two contexts of a dialogue line's span keys.
constexpr int32_t kReadyPlayerCount = 2;
constexpr int32_t kSpareBlockRoom = 16;
constexpr int32_t kSetProcessorRoom = 4;
constexpr int32_t kSetBindingRoom = 8;
constexpr int32_t kContextRoom = 4;
// A player's bindings: that many handles, that many instances it makes
// (a dialogue line's master and camera).
constexpr int32_t kBoundRoom = 32;
constexpr int32_t kCreatedRoom = 4;
// An instance's design and unique names: the scene's unique names are that
// long at most.
constexpr uint32_t kInstanceNameRoom = 128;
// The labels of the actors made for a cutscene or dialogue (a player, a
// dialogue player, a master), "<engine name>(<class short name>)", and a
// master's anchor name, for each ready player; every kept name has room for
// a label.
constexpr int32_t kServedActorNames = 4;
// 128 characters for the engine name and 32 for the class name with its parentheses, 160 in all.
constexpr uint32_t kActorLabelRoom = kInstanceNameRoom + 32;
// A dialogue walker's room: names and keys of that many characters, paths
// that deep.
constexpr uint32_t kWalkerTextRoom = 95;
constexpr int32_t kWalkerPathRoom = 16;
// What one dialogue line's cutscene is built of: a master (the handles of
// its engine object and of its actor, its animated object), the master's
// default tracks (a parameter track on a handle of its own, an action track),
// the sentence's action track with a start-node and a sentence key (and for a
// dialogue following the player the camera's key), four handle names (the
// three handles' and the master's class), and a list of each kind (handles,
// objects, tracks, keys) of that many elements.
constexpr int32_t kLineHandles = 3;
constexpr int32_t kLineParameterTracks = 1;
constexpr int32_t kLineActionTracks = 2;
constexpr int32_t kLineKeys = 3;
constexpr int32_t kLineNames = 4;
constexpr int32_t kLineListRoom = 4;
// The 1 is the animated object, so a line takes 3 + 1 + 1 + 2 + 3 = 10 blocks. A new kind of piece
// in a line's cutscene has to be added here as well as to makePlayerSparesReady.
constexpr int32_t kLineBlocks = kLineHandles + 1 + kLineParameterTracks + kLineActionTracks + kLineKeys;
// Speaker actions: two dialogues of two speakers, tags of that many
// characters.
constexpr int32_t kReadyDialogActions = 4;
constexpr uint32_t kSpeakerTagRoom = 31;
constexpr const char* kCinematicManagerSource = "PlayCinematic\\pciCinematicManager";
constexpr uint32_t kSpareLine = 1;

// The name buffer the scene fills with a unique name.
constexpr uint32_t kUniqueNameSize = 129;
// A player's object name: a formatted string's length and its end.
constexpr uint32_t kPlayerNameRoom = 1024;

Zendel::zdiSceneService* cinematicManagerSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// The types that take over the game type while they play. GAME_PLAY is not among them: it changes
// the view mode alone.
bool isStoryType(int32_t type) { return type == gciCutscene::CINEMATIC || type == gciCutscene::FREE_CAM; }

// Counts the lines below the node whose cutscene the world holds and has not
// built yet (a line played again keeps what its first playing built).
void countLinesBelow(const pliDialogNode& node, const pliDialog& dialog, Zendel::zdiWorld* world,
                     Zendel::zdiSceneService& scene, pciCinematicManager::LineCutscenes& count)
{
    // Starts with the children, so the node passed in is not itself counted. At the outermost call
    // that node is the dialogue.
    for (uint32_t i = 0; i < node.getChildCount(); ++i)
    {
        const pliDialogNode* child = node.getChild(i);
        if (!child)
            continue;
        if (const pliDialogNodeText* line = pliDialogNodeText::fromNode(child))
        {
            char name[pciGacDialogPlayer::kLineCutsceneNameRoom];
            // The name comes from the dialogue player's own formatter, so the lookup here finds
            // the same cutscene as the playing line will.
            pciGacDialogPlayer::formatLineCutsceneName(name, sizeof name, *line);
            const Zendel::zdiHandle handle = scene.findObjectByNameInWorld(world, name);
            const gciCutscene* cutscene =
                handle ? gcoInstanceAs<gciCutscene>(scene.getObjectOfHandle(handle)) : nullptr;
            if (cutscene && !gciCutscenePlayerHelper::holdsSentenceKeys(*cutscene))
            {
                ++count.lines;
                // Counted on top of lines, not instead of it: following is the share of the lines
                // that also need a camera key.
                if (static_cast<int32_t>(dialog.description->dialogType) == pciGacDialogPlayer::kFollowing)
                    ++count.following;
            }
        }
        // Outside the test for a text node, so lines below a node of another kind are reached, and
        // so are lines below a line.
        countLinesBelow(*child, dialog, world, scene, count);
    }
}

// Calls step on every enabled cutscene player of the world that passes the test.
template <typename Test, typename Step> void forEachPlayer(Zendel::zdiWorld* world, Test test, Step step)
{
    // Walks the actors of the world, not the manager's lists, so a player that was not launched
    // through the manager is reached too.
    for (gcoGameActorClassIterator it(world, &gciGAcCutscenePlayer::s_classDefinition); it.get(); it.next())
    {
        auto* player = static_cast<gciGAcCutscenePlayer*>(it.get());
        // The test runs right before the step, so it sees state changes made by the steps on
        // earlier players.
        if (player->isEnabled() && test(*player))
            step(*player);
    }
}
} // namespace

GCO_DEFINE_SINGLETON(pciCinematicManager, gcoManager, "CinematicManager", "PlayCinematic\\pciCinematicManager",
                     kCinematicManagerFactoryLine, "PlayCinematic\\pciCinematicManager",
                     kCinematicManagerDestroyInstanceLine)

pciCinematicManager* pciCinematicManager::getInstanceGuarded() { return getInstance(); }

// Runs when a world is entered, after which launches can draw on the blocks made here instead of
// asking the allocator. The fixed part covers two players; the rest grows with the line cutscenes
// that have not been built yet.
void pciCinematicManager::makePlayerSparesReady(Zendel::zdiWorld* world)
{
    const LineCutscenes lines = countLineCutscenes(world);
    // With five such lines this is 16 + 5 * 10 = 66 blocks, and the name rooms below come to 2 *
    // (4 * 2 + 4) + 5 * 4 = 44 of 160 characters each.
    m_playerSpares.reserve(kSpareBlockRoom + lines.lines * kLineBlocks);
    m_playerSpares.reserveRooms(kSetProcessorRoom, kSetBindingRoom, kContextRoom);
    // The names' room first, so that every kept name has room for a label.
    m_playerSpares.reserveNameRooms(
        kReadyPlayerCount * (kCreatedRoom * 2 + kServedActorNames) + lines.lines * kLineNames, kActorLabelRoom);
    m_playerSpares.reserveBindingRooms(kBoundRoom, kCreatedRoom, kInstanceNameRoom);
    m_playerSpares.makeReady<pciChaPositionPostProcessor>(kReadyPlayerCount, kCinematicManagerSource, kSpareLine);
    m_playerSpares.makeReady<pciCamPostProcessor>(kReadyPlayerCount, kCinematicManagerSource, kSpareLine);
    m_playerSpares.makeReady<pciInitCinematicPostProcessor>(kReadyPlayerCount, kCinematicManagerSource, kSpareLine);
    // A context is made again around its key when taken.
    gciKeyAction* const noKey = nullptr;
    m_playerSpares.makeReady<gciStartNodeContext>(kReadyPlayerCount, kCinematicManagerSource, kSpareLine, noKey);
    m_playerSpares.makeReady<gciPlaySentenceContext>(kReadyPlayerCount, kCinematicManagerSource, kSpareLine, noKey);
    // The actors of a cutscene or a dialogue: its player and the master a
    // dialogue line's cutscene makes.
    m_playerSpares.makeReady<pciGAcCutscenePlayer>(kReadyPlayerCount, kCinematicManagerSource, kSpareLine);
    m_playerSpares.makeReady<pciGacDialogPlayer>(kReadyPlayerCount, kCinematicManagerSource, kSpareLine);
    m_playerSpares.makeReady<gciGacCutMaster>(kReadyPlayerCount, kCinematicManagerSource, kSpareLine);
    // What the world's line cutscenes are built of, the first time each line
    // plays (a track or key is made again around its owner when taken).
    gciAnimatedObj* const noObject = nullptr;
    gcoGameObjectDefinition* const noClass = nullptr;
    m_playerSpares.makeReady<gciHandleInfo>(lines.lines * kLineHandles, kCinematicManagerSource, kSpareLine);
    m_playerSpares.makeReady<gciAnimatedObj>(lines.lines, kCinematicManagerSource, kSpareLine);
    m_playerSpares.makeReady<gciTrackInterpolation>(lines.lines * kLineParameterTracks, kCinematicManagerSource,
                                                    kSpareLine, -1, noObject, noClass);
    m_playerSpares.makeReady<gciTrackAction>(lines.lines * kLineActionTracks, kCinematicManagerSource, kSpareLine, -1,
                                             noObject, noClass);
    m_playerSpares.makeReady<gciKeyActStartNode>(lines.lines, kCinematicManagerSource, kSpareLine);
    m_playerSpares.makeReady<gciKeyActPlaySentence>(lines.lines, kCinematicManagerSource, kSpareLine);
    // Sized by following, not by lines, since only a dialogue that follows the player has this
    // key.
    m_playerSpares.makeReady<pciKeyActCameraGoBehindPlayer>(lines.following, kCinematicManagerSource, kSpareLine);
    m_playerSpares.reserveListRooms(lines.lines, kLineListRoom);
    // A dialogue player observes the player of its line's cutscene; a player
    // destroyed while still observed takes its node with it, so there is one
    // for each line cutscene besides the ready players'.
    m_playerSpares.reserveObserverNodes(kReadyPlayerCount + lines.lines);
    m_playerSpares.serveActors();
    // A walker that still has its room from an earlier world is left as it is, so entering another
    // world does not reserve it twice.
    for (pciDialogNodeWalker& room : m_walkerRooms)
        if (!room.hasRoom())
            room.reserveRoom(kWalkerTextRoom, kWalkerPathRoom);
    m_dialogActionSpares.makeReady(kReadyDialogActions, kSpeakerTagRoom);
}

// Goes through every dialogue of every character in the loaded library. Without a library, a scene
// service or a world the counts stay as constructed, and only dialogues whose cutscenes exist in
// this world add to them.
pciCinematicManager::LineCutscenes pciCinematicManager::countLineCutscenes(Zendel::zdiWorld* world)
{
    LineCutscenes count;
    const pliDialogLibrary* library = pliDialogLibrary::getLoaded();
    Zendel::zdiSceneService* scene = cinematicManagerSceneService();
    if (!library || !scene || !world)
        return count;
    const auto& characters = library->characters.getArray();
    for (uint32_t i = 0; i < characters.getCount(); ++i)
    {
        const auto& dialogs = characters[i].dialogs.getArray();
        // The dialogue is passed twice: once as the root node to descend from, once for its
        // description, which holds the type the nested calls test.
        for (uint32_t j = 0; j < dialogs.getCount(); ++j)
            countLinesBelow(dialogs[j], dialogs[j], world, *scene, count);
    }
    return count;
}

// Gives a walker one of the rooms that makePlayerSparesReady reserved; keepWalkerRoom is the way
// back into the same array.
void pciCinematicManager::lendWalkerRoom(pciDialogNodeWalker& walker) { CommonCore::lendRoom(m_walkerRooms, walker); }

void pciCinematicManager::keepWalkerRoom(pciDialogNodeWalker& walker) { CommonCore::keepRoom(m_walkerRooms, walker); }

// Takes the class definitions by address, one by one. A new key or post-processor class needs its
// own line here to be registered with the others.
void pciCinematicManager::registerClasses()
{
    gcoGameObjectDefinition::registerDefinition(&gciGAcCutscenePlayer::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyCutsceneShadowSettings::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyActCameraActive::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyActPlaySound::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyActEnableRigidBodyPhysic::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyActEnableGameLvlObj::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyActShakeCamera::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyActFadeIn::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyActFadeOut::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyActPlaySentence::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyActForceCascadedLight::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&gciKeyColorgrading::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciGAcCutscenePlayer::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActChaPlayAction::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActChaLaunchSkill::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActChooseChar::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyChaLookAt::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyMoveTo::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActChaFollowPath::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActChangeStance::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActCapsuleState::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActEnableIK::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciInitCinematicPostProcessor::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciCamPostProcessor::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciChaPositionPostProcessor::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActCameraGoBehindPlayer::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActCrossObjectEnd::s_classDefinition);
    gcoGameObjectDefinition::registerDefinition(&pciKeyActCrossObjectStart::s_classDefinition);
}

// --- game type

void pciCinematicManager::setCinematicViewMode(int32_t mode)
{
    // Without a game state manager the mode is dropped silently, so callers need no check of their
    // own.
    if (pmaGameStateManager* gameState = pmaGameStateManager::getInstance())
        gameState->setCinematicViewMode(mode);
}

// Returns true only to the launch that made the switch. Callers use that answer to begin the
// cinematic's initialisation once, not again for a second story launch on top of the first.
bool pciCinematicManager::takeCinematicGameType(Zendel::zdiWorld* world)
{
    // Already held: a second story launch before the switch has run would
    // otherwise find the lock taken, lose the token and keep the game locked.
    if (m_switchedGameType || pmaGameStateManager::getGameType(world) == kGameTypeCutscene)
        return false;
    m_switchedGameType = true;
    // The lock comes before the request because the request has to carry its token, and the same
    // token is needed later to switch back.
    m_cinematicToken = pmaGameStateManager::lockGameType();
    if (pmaGameStateManager* gameState = pmaGameStateManager::getInstance())
        gameState->requestGameType(kGameTypeCutscene, m_cinematicToken);
    return true;
}

void pciCinematicManager::giveBackCinematicGameType()
{
    // Requested while the lock is still held, mirroring takeCinematicGameType: unlocking first
    // would leave the request with a token that no longer holds anything.
    if (pmaGameStateManager* gameState = pmaGameStateManager::getInstance())
        gameState->requestGameType(kGameTypeExplore, m_cinematicToken);
    // The unlock and the flag do not depend on the game state manager, so the lock is given up
    // even when that is gone.
    pmaGameStateManager::unlockGameType(m_cinematicToken);
    m_switchedGameType = false;
}

// --- launching

gciCutscene* pciCinematicManager::cutsceneOfHandle(Zendel::zdiHandle handle)
{
    Zendel::zdiSceneService* scene = cinematicManagerSceneService();
    // A zero handle and an object that is not a cutscene both give null, which createPlayerFor
    // turns into a refused launch.
    gciCutscene* cutscene = scene && handle ? gcoInstanceAs<gciCutscene>(scene->getObjectOfHandle(handle)) : nullptr;
    // The cutscene remembers its handle from the first lookup; later ones leave that record alone.
    if (cutscene && !cutscene->getHostRecord())
        cutscene->setHostRecord(handle);
    return cutscene;
}

// The common end of every cutscene launch: refuse, name, create, load, play. The player it returns
// is already running but not yet in m_cutscenePlayers; listing it is the caller's part, and
// postUpdate removes only listed players.
gciGAcCutscenePlayer* pciCinematicManager::createPlayerFor(Zendel::zdiWorld* world, gciCutscene* cutscene,
                                                           const pciCutscenePlayParams& params)
{
    // A cutscene open in the editor is not played from here.
    if (!world || !cutscene || cutscene->editedByEditor)
        return nullptr;
    const int32_t type = cutscene->CutsceneType;
    for (gcoGameActorClassIterator it(world, &gciGAcCutscenePlayer::s_classDefinition); it.get(); it.next())
    {
        auto* other = static_cast<gciGAcCutscenePlayer*>(it.get());
        // One unfinished player that objects to the type is enough to refuse the launch. A
        // finished player that postUpdate has not removed yet has no say, so a new cutscene can
        // follow in the same frame.
        if (!other->isFinished() && !other->allowsCutsceneAlongside(type))
            return nullptr;
    }
    Zendel::zdiSceneService* scene = cinematicManagerSceneService();
    Zendel::zdiCutsceneService* cutscenes = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCutsceneService);
    if (!scene || !cutscenes)
        return nullptr;
    // The player's object name is formed on the stack, cut as a formatted
    // string is: a cutscene start asks no block for it.
    const char* name = cutscene->getNameText();
    char objectName[kPlayerNameRoom];
    // Cut to fit at 1023 characters and an end. A cutscene without a name gives just
    // "Cutscene_player_".
    std::snprintf(objectName, sizeof objectName, "Cutscene_player_%s", name ? name : "");
    // Room for 128 characters and the end.
    char unique[kUniqueNameSize] = {};
    if (!scene->createObject(objectName, unique, kUniqueNameSize, world))
        return nullptr;
    // The player is made under the name the scene wrote to unique, not under objectName, since two
    // runs of one cutscene would form the same objectName.
    const Zendel::zdiHandle handle = cutscenes->createPlayerObject(world, "CutscenePlayer", unique);
    Zendel::zdiEngineObject* object = handle ? scene->getObjectLink(handle) : nullptr;
    // Null unless the host object carries a cutscene player.
    gciGAcCutscenePlayer* player = object ? gcoInstanceAs<gciGAcCutscenePlayer>(object->getGameObject()) : nullptr;
    if (!player)
        return nullptr;
    // Loading comes first: play works on the cutscene and parameters set here.
    player->loadCutscene(cutscene, params);
    player->play();
    return player;
}

// Looks the name up in the given world and leaves the rest to createPlayerFor. It changes neither
// the lists nor the game type, so both the story and the dialogue launches can build on it.
gciGAcCutscenePlayer* pciCinematicManager::createCutscenePlayer(Zendel::zdiWorld* world, const char* name,
                                                                const pciCutscenePlayParams& params)
{
    Zendel::zdiSceneService* scene = cinematicManagerSceneService();
    if (!scene || !world || !name)
        return nullptr;
    return createPlayerFor(world, cutsceneOfHandle(scene->findObjectByNameInWorld(world, name)), params);
}

// The launch for a cutscene that stands on its own, outside a dialogue. Beyond creating the player
// it sets the game type and view mode for the cutscene's type, and postUpdate undoes both when the
// last such player is gone.
gciGAcCutscenePlayer* pciCinematicManager::playCutscene(Zendel::zdiWorld* world, const char* name,
                                                        const pciCutscenePlayParams& params)
{
    if (m_cinematicsDisabled)
        return nullptr;
    gciGAcCutscenePlayer* player = createCutscenePlayer(world, name, params);
    if (!player)
        return nullptr;
    // The player is listed before the game type is touched, so a failed insertion has no lock to
    // undo.
    if (!m_cutscenePlayers.pushBack(player))
    {
        // Unlisted, it would never be removed: it ends now.
        player->setEnabled(false);
        if (Zendel::zdiSceneService* scene = cinematicManagerSceneService())
            scene->destroyObject(player->getEngineId());
        return nullptr;
    }
    const int32_t type = player->getCutsceneType();
    if (isStoryType(type))
    {
        // When the cutscene game type is already held, for example by a story dialogue, the new
        // player is not told to start a cinematic a second time.
        if (takeCinematicGameType(world))
            player->onCinematicStart();
        // The story cutscene takes the view mode over, so postUpdate must not reset it on behalf
        // of an earlier gameplay cutscene.
        m_gameplayCutscene = false;
        // CINEMATIC gives the camera to the cutscene; FREE_CAM, the other story type, leaves it
        // with the game. Types that are neither story nor GAME_PLAY keep the current mode.
        setCinematicViewMode(type == gciCutscene::CINEMATIC ? kViewCutscene : kViewGame);
    }
    else if (type == gciCutscene::GAME_PLAY)
    {
        // Only the view changes for a gameplay cutscene. The flag tells postUpdate to give the
        // camera back afterwards.
        setCinematicViewMode(kViewCutscene);
        m_gameplayCutscene = true;
    }
    return player;
}

// Plays the cutscene of a dialogue line. The game type and view mode are left alone because
// playDialog has already set them for the whole dialogue, not line by line. A dialogue being
// edited plays even while cinematics are disabled.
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

// Like playCutsceneForDialog, but for a caller that already has the cutscene's handle, which
// spares the search by name.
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
    // The player holds on to the handle it was launched from; when the world goes, onGameEvent has
    // it released.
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
    // The passes have a fixed order: stopping players, dialogues, players not about to start,
    // starting players. Stops go first so that a dialogue finds its line's cutscene already
    // stopped when it decides what comes next. The passes test the state as it is at that moment,
    // so a player from this pass meets the third one too unless it has been asked to start again.
    forEachPlayer(
        world, [](gciGAcCutscenePlayer& p) { return p.getState() == gciGAcCutscenePlayer::STOP_REQUESTED; },
        [&](gciGAcCutscenePlayer& p) { p.update(frameData, kNoFilter); });
    // Between the stops and the starts: a dialogue can react to an ended line and launch the next
    // one within the same frame.
    updateDialogPlayers(frameData, world);
    forEachPlayer(
        world, [](gciGAcCutscenePlayer& p) { return p.getState() != gciGAcCutscenePlayer::START_REQUESTED; },
        [&](gciGAcCutscenePlayer& p) { p.update(frameData, kNoFilter); });
    // Last, so that a cutscene a dialogue has just requested gets its first update in this frame
    // instead of a frame later.
    forEachPlayer(
        world, [](gciGAcCutscenePlayer& p) { return p.getState() == gciGAcCutscenePlayer::START_REQUESTED; },
        [&](gciGAcCutscenePlayer& p) { p.update(frameData, kNoFilter); });
}

// Clears away what finished during the frame, then looks at what is left to decide whether the
// game type and the camera go back to the game. The decisions come after the removal, so a
// finished player cannot hold them up.
void pciCinematicManager::postUpdate(Zendel::zdiWorld* world)
{
    Zendel::zdiSceneService* scene = cinematicManagerSceneService();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // Dialogue players go before the cutscene players, which they may still be observing.
    removeFinishedDialogPlayers();
    // Backwards, because removeAt moves the later elements down: with three players, removing
    // index 1 puts the last one in its place, and that one has already been looked at.
    for (int32_t i = m_cutscenePlayers.getCount() - 1; i >= 0; --i)
    {
        gciGAcCutscenePlayer* player = m_cutscenePlayers[i];
        if (!player->isFinished())
            continue;
        m_cutscenePlayers.removeAt(i);
        // The debug pointer is dropped before the object is destroyed, so stopDebugCutscene does
        // not keep the address of a removed player.
        if (player == m_debugCutscenePlayer)
            m_debugCutscenePlayer = nullptr;
        player->setEnabled(false);
        if (scene)
            scene->destroyObject(player->getEngineId());
        // Told once for each removed player, after its object has been given up.
        if (host)
            host->updateCinematicState();
    }
    // A story dialogue counts by itself, so the game type stays locked in the gaps between its
    // lines, when no cutscene may be listed.
    bool story = hasStoryDialogPlayer();
    for (const gciGAcCutscenePlayer* player : m_cutscenePlayers)
        story = story || isStoryType(player->getCutsceneType());
    // All three must hold: no story left, the lock taken by this manager, and the cutscene type
    // actually in force. While the requested switch has not taken effect the last one is false,
    // and the hand-back waits for a later frame.
    if (!story && m_switchedGameType && pmaGameStateManager::getGameType(world) == kGameTypeCutscene)
        giveBackCinematicGameType();
    // Independent of the game type, which gameplay cutscenes do not change.
    if (m_gameplayCutscene)
    {
        bool gameplay = false;
        for (const gciGAcCutscenePlayer* player : m_cutscenePlayers)
            gameplay = gameplay || player->getCutsceneType() == gciCutscene::GAME_PLAY;
        // With two gameplay cutscenes overlapping, the camera goes back when the second one is
        // gone.
        if (!gameplay)
        {
            setCinematicViewMode(kViewGame);
            m_gameplayCutscene = false;
        }
    }
}

// Finishes the cameras once the rest of the frame has settled. The first pass moves masters that
// still wait for their anchor and recomputes those players' cameras; the second updates the active
// cameras, and has to follow it to show the corrected places.
void pciCinematicManager::lateRefresh(const gcoFrameData* frame, Zendel::zdiWorld* world)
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
            // The master is moved first, so that the cameras are refreshed from its new place. It
            // needs no null check: the test above let through only players that have a master.
            p.getMaster()->snapToAnchor();
            p.refreshCameras(kCameraFilter);
        });
    // The active cameras show where the frame left them.
    forEachPlayer(
        world, [](gciGAcCutscenePlayer& p) { return p.getActiveCameraObject() != nullptr; },
        [frame](gciGAcCutscenePlayer& p) { p.getActiveCameraObject()->update(frame); });
}

// --- events

template <typename Visit> void pciCinematicManager::forEachActionList(Zendel::zdiWorld* world, Visit visit)
{
    // A lambda without captures turns into the plain function pointer the actors take, and the
    // caller's visitor travels through the void pointer. The visitor lives on this call's stack,
    // so this works only because the lists are visited before the call returns.
    auto callback = [](pgmActionList& list, void* data) { (*static_cast<Visit*>(data))(list); };
    for (gcoGameActorClassIterator it(world, &pgmGAcSquad::s_classDefinition); it.get(); it.next())
        static_cast<pgmGAcSquad*>(it.get())->forEachEventActionList(callback, &visit);
    for (gcoGameActorClassIterator it(world, &pgmGAcSpawnCharacter::s_classDefinition); it.get(); it.next())
        static_cast<pgmGAcSpawnCharacter*>(it.get())->forEachEventActionList(callback, &visit);
    for (gcoGameActorClassIterator it(world, &pgmTriggerStatic::s_classDefinition); it.get(); it.next())
    {
        // Triggers and interaction controllers hand out their lists directly, so they are visited
        // without the callback.
        auto* trigger = static_cast<pgmTriggerStatic*>(it.get());
        visit(trigger->getActionsEnter());
        visit(trigger->getActionsIn());
        visit(trigger->getActionsLeave());
    }
    for (gcoGameActorClassIterator it(world, &pgmGCoInteractionController::s_classDefinition); it.get(); it.next())
    {
        auto* controller = static_cast<pgmGCoInteractionController*>(it.get());
        // Slots without an interaction are skipped.
        for (int32_t i = 0; i < controller->getInteractionCount(); ++i)
            if (pgmInteraction* interaction = controller->getInteraction(i))
                visit(interaction->getActions());
    }
}

// Sorts the event by kind and code and handles it in one branch. The parameters have no fixed
// type: the same field is a world pointer for one event and an object handle for another, so it
// may be read only after kind and code have been checked.
void pciCinematicManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    // The world in parameter 0 is filling a resource context (code 3, the
    // context in parameter 2): the files the world's commands may play go
    // with it.
    constexpr int32_t kResourcesCollected = 3;
    if (event->kind == gcoGameEventKind::LEVEL && event->code == kResourcesCollected)
    {
        // For this event the first parameter is an address and is cast back to the world it stands
        // for.
        auto* world = reinterpret_cast<Zendel::zdiWorld*>(event->param0);
        gcoResourceContextProxy context(static_cast<uint32_t>(event->param2));
        forEachActionList(world, [&](pgmActionList& list) { list.collectResources(context); });
        return;
    }
    // A world is entered: post effects left from before are reset and the spares are sized for
    // this world's dialogues. A missing render service skips the reset only.
    if (event->kind == gcoGameEventKind::LEVEL && event->code == 7)
    {
        if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
            render->resetPostEffects();
        makePlayerSparesReady(reinterpret_cast<Zendel::zdiWorld*>(event->param0));
        return;
    }
    // Lists, debug pointers and the game type are all let go here, since nothing in them may be
    // used once the world is gone.
    if (event->kind == gcoGameEventKind::LEVEL && event->code == 8)
    {
        // The world goes, and its players with it.
        for (gciGAcCutscenePlayer* player : m_cutscenePlayers)
        {
            // Done while the players can still be reached through the list; after the clear below
            // nobody would release their handles and bindings.
            player->releaseHostHandle();
            player->resetBindings();
        }
        // Only the lists are emptied. Unlike in postUpdate, no object is destroyed one by one.
        m_cutscenePlayers.clear();
        m_dialogPlayers.clear();
        m_debugCutscenePlayer = nullptr;
        m_debugDialogPlayer = nullptr;
        // Does not wait for the cutscene type to be in force, as postUpdate does: there will be no
        // later frame of this world to catch up in, and the lock must not outlast it.
        if (m_switchedGameType)
            giveBackCinematicGameType();
        return;
    }
    if (event->kind == 3 && event->code == 3)
    {
        // The editor removed an engine object: no player may keep it bound.
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        Zendel::zdiSceneService* scene = cinematicManagerSceneService();
        // In game mode the event is ignored, as it is without a current world.
        if (CommonCore::isGameMode() || !host || !host->getCurrentWorld() || !scene)
            return;
        // Here the first parameter is the handle of the removed object, not a pointer.
        const auto handle = static_cast<Zendel::zdiHandle>(event->param0);
        Zendel::zdiEngineObject* object = scene->getObjectLink(handle);
        if (!object)
            return;
        // The players searched are those of the object's own world, which need not be the current
        // one.
        forEachPlayer(
            object->getWorld(), [](gciGAcCutscenePlayer&) { return true; },
            [&](gciGAcCutscenePlayer& p) { p.forgetObject(handle); });
        return;
    }
    // A library was reloaded. The two files that action commands depend on cause the full reload;
    // another library leads only to the players' preload at the end of the branch.
    if (event->kind == gcoGameEventKind::LIBRARY && event->code == 1)
    {
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        Zendel::zdiWorld* world = host ? host->getCurrentWorld() : nullptr;
        if (!world)
            return;
        // Inside, the order matters: the new files are loaded first, the action lists then ask for
        // their resources again, and the dialogues are reloaded last.
        if (reloadsCommandResources(event))
        {
            // The dialogues and actors the commands name may have changed:
            // their files are loaded at once, then requested anew.
            gcoSynchronousLoadingProxy loading;
            forEachActionList(world, [&](pgmActionList& list) { list.collectResources(loading); });
            forEachActionList(world, [](pgmActionList& list) { list.reloadResources(); });
            reloadDialogPlayers(world);
        }
        // Runs for every event of this kind and code, after the reload above if there was one, so
        // the players preload against the new data.
        forEachPlayer(
            world, [](gciGAcCutscenePlayer&) { return true; }, [](gciGAcCutscenePlayer& p) { p.preloadResources(); });
    }
}

// --- queries

bool pciCinematicManager::isListed(const gciGAcCutscenePlayer* player) const
{
    // Compares addresses without touching the player, so it can be asked about a pointer whose
    // player may already be destroyed.
    for (const gciGAcCutscenePlayer* listed : m_cutscenePlayers)
        if (listed == player)
            return true;
    return false;
}

// For types 0 to 2 only the listed cutscenes count. Outside that range a listed dialogue of type 3
// is enough: asking for type 3 is true during such a dialogue even when no cutscene is playing.
bool pciCinematicManager::isCinematicTypePlaying(int32_t type) const
{
    if ((type < 0 || type > 2) && hasDialogPlayerOfType(3))
        return true;
    return findCutscenePlayerOfType(type) != nullptr;
}

// Finished players stay listed until postUpdate, so being listed is not enough: at least one
// cutscene or dialogue must be unfinished.
bool pciCinematicManager::hasRunningCinematic() const
{
    for (const gciGAcCutscenePlayer* player : m_cutscenePlayers)
        if (!player->isFinished())
            return true;
    return hasRunningDialogPlayer();
}

// Narrower than the story test in postUpdate: a free-camera cutscene or a dialogue of type 1 does
// not count here.
bool pciCinematicManager::isStoryCinematicActive() const
{
    return hasStoryDialogPlayerOfType(0) || findCutscenePlayerOfType(gciCutscene::CINEMATIC) != nullptr;
}

// Players are appended at launch, so with several of one type the one launched first is returned.
// A finished player can still be found until postUpdate removes it.
gciGAcCutscenePlayer* pciCinematicManager::findCutscenePlayerOfType(int32_t type) const
{
    for (gciGAcCutscenePlayer* player : m_cutscenePlayers)
        if (player->getCutscene() && player->getCutsceneType() == type)
            return player;
    return nullptr;
}

// Same search, but it passes over players that a dialogue launched for its lines.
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
    // For these types the check needs a listed cutscene, so a dialogue between two line cutscenes
    // gives false. On false the output pointers are left unwritten.
    if (type < 0 || type > 2 || !isCinematicTypePlaying(type))
        return false;
    // The same number is used as dialogue type and as cutscene type. When no unfinished dialogue
    // has it, both names come back null and only the cutscene's name is filled.
    getDialogInfo(type, characterName, dialogName);
    const gciGAcCutscenePlayer* player = findCutscenePlayerOfType(type);
    if (cutsceneName)
        *cutsceneName = player ? player->getCutscene()->getNameText() : nullptr;
    return true;
}

// Sends story cutscenes and dialogues to their end instead of destroying them; postUpdate removes
// them once they report that they are finished. Cutscenes belonging to a dialogue are left out of
// the first pass, because endStoryDialogs ends them through their dialogue.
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
    // The menu names the cutscene file: it is loaded at once, then played.
    CommonCore::zdFileName file(name);
    // The menu may give the name with another extension or none. A name that cannot be changed is
    // not launched.
    if (!file.changeExtension(".pgz"))
        return;
    const char* fileName = static_cast<const char*>(file);
    gcoSynchronousLoadingProxy loading;
    loading.addResource(fileName);
    Zendel::zdiWorld* world = host->getCurrentWorld();
    // The file and the resources of its cutscene are gathered before the launch, since
    // playCutscene looks for the cutscene in the world and refuses when it is not there.
    gciCutMiscHelper::collectCutsceneResources(&loading, world, fileName);
    pciCutscenePlayParams params;
    params.Loop = CutsceneLoop;
    // Null when the launch was refused. It also replaces the pointer to an earlier debug cutscene,
    // which then plays on but can no longer be stopped from the menu.
    m_debugCutscenePlayer = playCutscene(world, fileName, params);
}

void pciCinematicManager::stopDebugCutscene()
{
    // The list is asked before the player is touched, so a player that has gone in the meantime is
    // not called. reachEnd leaves the removal to postUpdate.
    if (m_debugCutscenePlayer && isListed(m_debugCutscenePlayer))
        m_debugCutscenePlayer->reachEnd();
    m_debugCutscenePlayer = nullptr;
}

// --- dialogue players

pciGacDialogPlayer* pciCinematicManager::playDialog(Zendel::zdiWorld* world, gcoGameActor* launcher,
                                                    const char* characterName, const char* dialogName,
                                                    bool isLeftOnFight, float maxDistance, bool allowChangeOrientation)
{
    // The dialogue is looked up before anything is made, so an unknown character or dialogue name
    // leaves no object in the scene.
    if (m_cinematicsDisabled || !world || !pliDialogLibrary::findDialog(characterName, dialogName))
        return nullptr;
    const int32_t type = pliDialogLibrary::getDialogType(characterName, dialogName);
    // Dialogues and cutscenes are both asked, in two passes, because a dialogue has to get along
    // with either kind. As for cutscenes, finished players do not count.
    for (gcoGameActorClassIterator it(world, &pciGacDialogPlayer::s_classDefinition); it.get(); it.next())
    {
        auto* other = static_cast<pciGacDialogPlayer*>(it.get());
        if (!other->isFinished() && !other->canCoexistWith(type))
            return nullptr;
    }
    // This also asks the cutscene players of running dialogue lines, since they are cutscene
    // players like the rest.
    for (gcoGameActorClassIterator it(world, &gciGAcCutscenePlayer::s_classDefinition); it.get(); it.next())
    {
        auto* other = static_cast<gciGAcCutscenePlayer*>(it.get());
        if (!other->isFinished() && !other->allowsDialogAlongside(type))
            return nullptr;
    }
    Zendel::zdiSceneService* scene = cinematicManagerSceneService();
    Zendel::zdiCutsceneService* cutscenes = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCutsceneService);
    if (!scene || !cutscenes)
        return nullptr;
    char objectName[kPlayerNameRoom];
    // Same scheme as for a cutscene player: cut to fit, made unique by the scene, and the unique
    // name goes to the host.
    std::snprintf(objectName, sizeof objectName, "Dialog_player_%s_%s", characterName, dialogName);
    char unique[kUniqueNameSize] = {};
    if (!scene->createObject(objectName, unique, kUniqueNameSize, world))
        return nullptr;
    const Zendel::zdiHandle handle = cutscenes->createPlayerObject(world, "DialogPlayer", unique);
    Zendel::zdiEngineObject* object = handle ? scene->getObjectLink(handle) : nullptr;
    pciGacDialogPlayer* dialog = object ? pciGacDialogPlayer::fromObject(object->getGameObject()) : nullptr;
    if (!dialog)
        return nullptr;
    // Lent before startDialog, so the walker already has its text and path room when the launch
    // names reach it.
    lendWalkerRoom(dialog->getNodeWalker());
    pciDialogLaunchParams params;
    params.characterName = characterName;
    params.dialogName = dialogName;
    params.isLeftOnFight = isLeftOnFight;
    params.maxDistance = maxDistance;
    params.allowChangeOrientation = allowChangeOrientation;
    dialog->startDialog(params);
    // May be null, as it is for a debug launch.
    dialog->setLauncher(launcher);
    // Types 0 and 1 are the story dialogues. They take the game type just as a story cutscene
    // does, and postUpdate gives it back through hasStoryDialogPlayer.
    if (type == 0 || type == 1)
    {
        // The initialisation is only marked as pending here, whereas playCutscene calls
        // onCinematicStart at once: at this point the dialogue has no cutscene player in hand to
        // receive that call.
        if (takeCinematicGameType(world))
            dialog->setInitCinematicPending(true);
        setCinematicViewMode(type == 0 ? kViewCutscene : kViewGame);
    }
    // An unlisted dialogue would not be removed by postUpdate, so it is destroyed at once. If the
    // game type was taken above, the next postUpdate that finds the cutscene type in force and no
    // story left gives it back.
    if (!m_dialogPlayers.pushBack(dialog))
    {
        dialog->setEnabled(false);
        scene->destroyObject(dialog->getEngineId());
        return nullptr;
    }
    return dialog;
}

// A null dialogue counts as not edited, so the disabled switch then blocks the launch.
bool pciCinematicManager::isEditedDialog(const pciGacDialogPlayer* dialog) const
{
    return dialog && dialog->isActiveEdition();
}

void pciCinematicManager::updateDialogPlayers(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    // Goes over the world's actors, so a dialogue player outside m_dialogPlayers is updated as
    // well.
    for (gcoGameActorClassIterator it(world, &pciGacDialogPlayer::s_classDefinition); it.get(); it.next())
    {
        auto* dialog = static_cast<pciGacDialogPlayer*>(it.get());
        if (dialog->isEnabled())
            dialog->update(frameData);
    }
}

// The dialogue half of postUpdate's clean-up, with the same backward walk and the same order: off
// the list, debug pointer cleared, disabled, destroyed, host told.
void pciCinematicManager::removeFinishedDialogPlayers()
{
    Zendel::zdiSceneService* scene = cinematicManagerSceneService();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    for (int32_t i = m_dialogPlayers.getCount() - 1; i >= 0; --i)
    {
        pciGacDialogPlayer* dialog = m_dialogPlayers[i];
        if (!dialog->isFinished())
            continue;
        m_dialogPlayers.removeAt(i);
        if (dialog == m_debugDialogPlayer)
            m_debugDialogPlayer = nullptr;
        dialog->setEnabled(false);
        if (scene)
            scene->destroyObject(dialog->getEngineId());
        if (host)
            host->updateCinematicState();
    }
}

// Keeps the cutscene game type locked in postUpdate. Finished dialogues do not count, since the
// search behind it skips them.
bool pciCinematicManager::hasStoryDialogPlayer() const
{
    return hasStoryDialogPlayerOfType(0) || hasStoryDialogPlayerOfType(1);
}

// Unlike findDialogPlayerOfType, this also accepts a finished dialogue that is still listed.
bool pciCinematicManager::hasDialogPlayerOfType(int32_t type) const
{
    for (const pciGacDialogPlayer* dialog : m_dialogPlayers)
        if (dialog->getDialogType() == type)
            return true;
    return false;
}

bool pciCinematicManager::hasStoryDialogPlayerOfType(int32_t type) const
{
    return findDialogPlayerOfType(type) != nullptr;
}

// Searches from the end, so the dialogue launched last wins, and passes over finished ones.
pciGacDialogPlayer* pciCinematicManager::findDialogPlayerOfType(int32_t type) const
{
    for (int32_t i = m_dialogPlayers.getCount() - 1; i >= 0; --i)
        if (m_dialogPlayers[i]->getDialogType() == type && !m_dialogPlayers[i]->isFinished())
            return m_dialogPlayers[i];
    return nullptr;
}

bool pciCinematicManager::hasRunningDialogPlayer() const
{
    for (const pciGacDialogPlayer* dialog : m_dialogPlayers)
        if (!dialog->isFinished())
            return true;
    return false;
}

// Either output may be null when the caller does not want it. With no unfinished dialogue of the
// type, the wanted outputs are set to null instead of keeping old values.
void pciCinematicManager::getDialogInfo(int32_t type, const char** characterName, const char** dialogName) const
{
    const pciGacDialogPlayer* dialog = findDialogPlayerOfType(type);
    if (characterName)
        *characterName = dialog ? dialog->getNodeWalker().getCharacterName() : nullptr;
    if (dialogName)
        *dialogName = dialog ? dialog->getNodeWalker().getDialogName() : nullptr;
}

// Tells whether the reloaded library is one that action commands draw on. An event that carries no
// file name counts as no.
bool pciCinematicManager::reloadsCommandResources(const gcoGameEvent* event)
{
    CommonCore::zdFileName file;
    if (!event->getFileName(file))
        return false;
    return file == "library_dialog.zli" || file == "library_gameactor.zli";
}

// Does not ask whether a dialogue is enabled, so disabled ones take up the new library too.
void pciCinematicManager::reloadDialogPlayers(Zendel::zdiWorld* world)
{
    for (gcoGameActorClassIterator it(world, &pciGacDialogPlayer::s_classDefinition); it.get(); it.next())
        static_cast<pciGacDialogPlayer*>(it.get())->reloadDialog();
}

void pciCinematicManager::endStoryDialogs(Zendel::zdiWorld* world)
{
    for (gcoGameActorClassIterator it(world, &pciGacDialogPlayer::s_classDefinition); it.get(); it.next())
    {
        auto* dialog = static_cast<pciGacDialogPlayer*>(it.get());
        // Dialogues of other types go on: only the ones that lock the game type are ended.
        if (dialog->isEnabled() && (dialog->getDialogType() == 0 || dialog->getDialogType() == 1))
            dialog->endDialog();
    }
}

void pciCinematicManager::launchDebugDialog()
{
    const char* character = DialogCharName.c_str();
    const char* dialog = DialogName.c_str();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!character || !*character || !dialog || !*dialog || !host)
        return;
    // No launcher, and no change of orientation allowed; the other settings come from the menu
    // fields. A refused launch leaves the pointer null.
    m_debugDialogPlayer =
        playDialog(host->getCurrentWorld(), nullptr, character, dialog, DialogIsLeftOnFight, DialogMaxDistance, false);
}

void pciCinematicManager::stopDebugDialog()
{
    // The call goes through the list entry that matches, not through the stored pointer, so a
    // dialogue that is no longer listed is left alone.
    if (m_debugDialogPlayer)
        for (pciGacDialogPlayer* dialog : m_dialogPlayers)
            if (dialog == m_debugDialogPlayer)
                dialog->endDialog();
    m_debugDialogPlayer = nullptr;
}

// --- the property table "CinematicManager": the debug menu's switches and
// launches. A launch or stop entry reads false and acts when written.
struct pciCinematicManagerProperties
{
    using Manager = pciCinematicManager;

    // The field is a template argument, so each property gets a plain static function with the
    // signature the descriptor expects. The functions of this table return false, without reading
    // or writing, when the object is not the manager or the value pointer is null.
    template <bool Manager::*Field> static bool getFlag(bool* out, gcoGameObject** object, int32_t)
    {
        Manager* manager = gcoInstanceAs<Manager>(object);
        if (!manager || !out)
            return false;
        *out = manager->*Field;
        return true;
    }
    template <bool Manager::*Field> static bool setFlag(gcoGameObject** object, const bool* value, int32_t)
    {
        Manager* manager = gcoInstanceAs<Manager>(object);
        if (!manager || !value)
            return false;
        manager->*Field = *value;
        return true;
    }
    template <CommonCore::zdString Manager::*Field>
    static bool getText(const char** out, gcoGameObject** object, int32_t)
    {
        Manager* manager = gcoInstanceAs<Manager>(object);
        if (!manager || !out)
            return false;
        // A string without text is reported as an empty one, so the menu does not receive a null
        // pointer.
        const char* text = (manager->*Field).c_str();
        *out = text ? text : "";
        return true;
    }
    template <CommonCore::zdString Manager::*Field>
    static bool setText(gcoGameObject** object, const char* value, int32_t)
    {
        Manager* manager = gcoInstanceAs<Manager>(object);
        if (!manager || !value)
            return false;
        manager->*Field = value;
        return true;
    }
    static bool getDistance(float* out, gcoGameObject** object, int32_t)
    {
        Manager* manager = gcoInstanceAs<Manager>(object);
        if (!manager || !out)
            return false;
        *out = manager->DialogMaxDistance;
        return true;
    }
    static bool setDistance(gcoGameObject** object, const float* value, int32_t)
    {
        Manager* manager = gcoInstanceAs<Manager>(object);
        if (!manager || !value)
            return false;
        manager->DialogMaxDistance = *value;
        return true;
    }
    static bool getPostProcess(bool* out, gcoGameObject** object, int32_t)
    {
        // Goes through the manager's accessor, as setPostProcess does, so the pair does not depend
        // on how the switch is stored.
        Manager* manager = gcoInstanceAs<Manager>(object);
        if (!manager || !out)
            return false;
        *out = manager->isPostProcessEnabled();
        return true;
    }
    static bool setPostProcess(gcoGameObject** object, const bool* value, int32_t)
    {
        Manager* manager = gcoInstanceAs<Manager>(object);
        if (!manager || !value)
            return false;
        manager->setPostProcessEnabled(*value);
        return true;
    }
    static bool readsFalse(bool* out, gcoGameObject** object, int32_t)
    {
        // The object and output are still checked, so a launch entry fails on a wrong object just
        // as the plain entries do.
        if (!gcoInstanceAs<Manager>(object) || !out)
            return false;
        *out = false;
        return true;
    }
    template <void (Manager::*Action)()> static bool press(gcoGameObject** object, const bool* value, int32_t)
    {
        Manager* manager = gcoInstanceAs<Manager>(object);
        if (!manager || !value)
            return false;
        // Writing false is accepted but does nothing. Since the entry also reads false, writing
        // true again launches again.
        if (*value)
            (manager->*Action)();
        return true;
    }

    // A template because the getters and setters differ in their value type. Nothing in this
    // function compares that type with the type argument, so the two have to be matched by hand in
    // each entry below.
    template <typename Get, typename Set>
    static gcoPropertyDescriptor describe(const char* name, int32_t type, Get get, Set set)
    {
        gcoPropertyDescriptor descriptor(name, nullptr, type, false);
        descriptor.value.init(get, set, 0, 0, 0, nullptr);
        return descriptor;
    }
};

namespace
{
using CinematicManagerProperties = pciCinematicManagerProperties;
gcoPropertyDescriptor s_cinematicDescriptors[] = {
    CinematicManagerProperties::describe("CINEMATIC\\PostProcessEnabled", gcoPropertyType::BOOL,
                                         &CinematicManagerProperties::getPostProcess,
                                         &CinematicManagerProperties::setPostProcess),
    CinematicManagerProperties::describe("CUTSCENE\\CutsceneName", gcoPropertyType::TEXT,
                                         &CinematicManagerProperties::getText<&pciCinematicManager::CutsceneName>,
                                         &CinematicManagerProperties::setText<&pciCinematicManager::CutsceneName>),
    CinematicManagerProperties::describe("CUTSCENE\\CutsceneLoop", gcoPropertyType::BOOL,
                                         &CinematicManagerProperties::getFlag<&pciCinematicManager::CutsceneLoop>,
                                         &CinematicManagerProperties::setFlag<&pciCinematicManager::CutsceneLoop>),
    CinematicManagerProperties::describe("CUTSCENE\\LaunchCutscene", gcoPropertyType::BOOL,
                                         &CinematicManagerProperties::readsFalse,
                                         &CinematicManagerProperties::press<&pciCinematicManager::launchDebugCutscene>),
    CinematicManagerProperties::describe("CUTSCENE\\StopCutscene", gcoPropertyType::BOOL,
                                         &CinematicManagerProperties::readsFalse,
                                         &CinematicManagerProperties::press<&pciCinematicManager::stopDebugCutscene>),
    CinematicManagerProperties::describe("DIALOG\\DialogCharName", gcoPropertyType::TEXT,
                                         &CinematicManagerProperties::getText<&pciCinematicManager::DialogCharName>,
                                         &CinematicManagerProperties::setText<&pciCinematicManager::DialogCharName>),
    CinematicManagerProperties::describe("DIALOG\\DialogName", gcoPropertyType::TEXT,
                                         &CinematicManagerProperties::getText<&pciCinematicManager::DialogName>,
                                         &CinematicManagerProperties::setText<&pciCinematicManager::DialogName>),
    CinematicManagerProperties::describe(
        "DIALOG\\DialogIsLeftOnFight", gcoPropertyType::BOOL,
        &CinematicManagerProperties::getFlag<&pciCinematicManager::DialogIsLeftOnFight>,
        &CinematicManagerProperties::setFlag<&pciCinematicManager::DialogIsLeftOnFight>),
    CinematicManagerProperties::describe("DIALOG\\DialogMaxDistance", gcoPropertyType::FLOAT,
                                         &CinematicManagerProperties::getDistance,
                                         &CinematicManagerProperties::setDistance),
    CinematicManagerProperties::describe("DIALOG\\LaunchDialog", gcoPropertyType::BOOL,
                                         &CinematicManagerProperties::readsFalse,
                                         &CinematicManagerProperties::press<&pciCinematicManager::launchDebugDialog>),
    CinematicManagerProperties::describe("DIALOG\\StopDialog", gcoPropertyType::BOOL,
                                         &CinematicManagerProperties::readsFalse,
                                         &CinematicManagerProperties::press<&pciCinematicManager::stopDebugDialog>),
    CinematicManagerProperties::describe("CINEMATIC\\DebugDrawText", gcoPropertyType::BOOL,
                                         &CinematicManagerProperties::getFlag<&pciCinematicManager::DebugDrawText>,
                                         &CinematicManagerProperties::setFlag<&pciCinematicManager::DebugDrawText>),
};
// Taken from the array itself, so it follows when an entry is added: twelve at present.
constexpr uint32_t kCinematicPropertyCount = sizeof(s_cinematicDescriptors) / sizeof(s_cinematicDescriptors[0]);
// The addresses are listed by hand. A new descriptor needs its address here too: the array grows
// with the count, and the place left out would be a null pointer.
gcoPropertyDescriptor* const s_cinematicDescriptorList[kCinematicPropertyCount] = {
    &s_cinematicDescriptors[0], &s_cinematicDescriptors[1], &s_cinematicDescriptors[2],  &s_cinematicDescriptors[3],
    &s_cinematicDescriptors[4], &s_cinematicDescriptors[5], &s_cinematicDescriptors[6],  &s_cinematicDescriptors[7],
    &s_cinematicDescriptors[8], &s_cinematicDescriptors[9], &s_cinematicDescriptors[10], &s_cinematicDescriptors[11]};
// Defined after the descriptors and their list on purpose: statics of one source file are
// initialised from top to bottom, so the table is constructed when its entries already exist.
gcoPropertyTable s_cinematicPropertyTable("CinematicManager", &pciCinematicManager::s_classDefinition,
                                          s_cinematicDescriptorList, kCinematicPropertyCount);
} // namespace
} // namespace ZendelGame
