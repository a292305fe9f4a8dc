// The archive section "GameState", version 17, in this order (v is the
// version read; a save of an older version is read into the current state):
//   LevelName (file name)
//   FavorPoints (int)          below 11: read and dropped
//   Gold (float)               11 and 12: truncated, then setGold
//   Gold (int)                 13: setGold (later saves keep the gold as an item)
//   TutorialEnabled (bool)     below 15: read and dropped
//   MainCharacter              below 10 an int (2 meant none, missing 0), from
//                              10 on the names NONE, PLA1 .. PLA4
//   QuickInfosCount + entries  InfoMessageId; below 16 one "IntParam" (-1 none),
//                              from 16 the list "IntParams"; LocParam; from 17
//                              TextParam and SubTitle
//   PlayTimeInSeconds (float)  2 to 6, and 8 on (7 keeps the time held)
//   LastCheckpoint (string)    2 to 6: read and dropped
//   CameraAngleX, CameraAngleZ from 3
//   CurrentBookMapName, CurrentMusicBank, CurrentMusicId from 4
//   CurrentDifficulty          from 5
//   MinDifficulty              from 9 (older saves take the current one)
//   CompanionAutoFollow        from 6
//   ActiveFightOrder           from 12
//   then the actor's own section.
#include "Common/CommonCore/zdWholeNumber.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

#include "Play/PlayGame/Characters/pgmGAcHUDCharacter.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameManager.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineComponent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiPlatformService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcCompanionGameState.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/GameState/pgmGAcPlayerGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayGame/World/pgmGAcStartPlayer.h"
#include "Play/PlayGame/Quests/pgmGCoCodexController.h"
#include "Play/PlayGame/Quests/pgmGCoDiaryController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayLibrary/Characters/pliCompanion.h"
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"
#include "Play/PlayLibrary/Quests/pliInfoMessage.h"
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"
#include "Play/PlayLibrary/Characters/pliPlayerLibrary.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaMusicManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ZendelGame
{
namespace
{
// Where a world's game camera is made when the game state asks for one first.
constexpr CommonCore::zdVec3 kGAcGameStateCameraStartPosition(0.0f, -1000.0f, 0.0f);
} // namespace

gcoGameObjectDefinition pgmGAcGameState::s_classDefinition;

const char* pgmGAcGameState::getRegisteredName() { return "GameState"; }

namespace
{
// The path and line this class's factory reports to the host allocator.
constexpr const char* kGAcGameStateFactoryPath = "playgame\\pgmGAcGameState";
constexpr uint32_t kGAcGameStateFactoryLine = 78;
// The editor's question before the game-over screen.
constexpr uint32_t kGameOverQuestionLine = 1012;
constexpr const char* kGameOverQuestion =
    "*** Game over ***\nThe engine will open the game over UI to load a saved game or return to main menu. You are "
    "in editor mode, so you will lose any unsaved changes.\n\nDo you want to cancel the loading ?\n\nPress 'No' to "
    "load the Autosave.\nPress 'Cancel' to cancel the load";
// GUI targets and kinds of the messages the game state sends.
constexpr int32_t kGAcGameStateGuiTop = 1;
// The first parameter of this message names the GUI state to open, here kGameOverState.
constexpr int32_t kGuiOpenState = 9;
constexpr int32_t kGuiGameOverTarget = 29;
constexpr int32_t kGuiGameOverKind = 100;
constexpr int32_t kGuiAutosaveTarget = 96;
constexpr int32_t kGuiAutosaveKind = 14;
constexpr int32_t kGameOverState = 100;
// Gameplay event codes the state reacts to or posts.
constexpr int32_t kFightEnded = 28;
// The event's param0 carries the address of a pgmQuickInfo, which onGameEvent hands to
// addQuickInfo.
constexpr int32_t kInfoMessageLaunched = 32;
constexpr int32_t kPlayerDied = 39;
constexpr int32_t kGameOver = 40;
constexpr int32_t kStateBackup = 35;
// The character sub-object that carries the node record (start node, tags).
constexpr int32_t kGAcGameStateCharacterNodeKind = 17;
// The start actor's sub-object handed to the node records as their start.
constexpr int32_t kStartNodeKind = 18;
// Party members stand this far apart in a row.
constexpr float kGAcGameStateRowSpacing = 200.0f;

Zendel::zdiSceneService* gAcGameStateSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// Asks the actor for its component under the class's registered name, creating it when it is
// missing. A component of another class under that name gives null, which is why the controller
// pointers are tested before use.
template <typename T> T* bindComponent(pgmGAcGameState& owner)
{
    gcoGameComponent* component = owner.getOrCreateComponent(T::getRegisteredName(), true, false);
    return component && component->isKindOf(&T::s_classDefinition) ? static_cast<T*>(component) : nullptr;
}

// The game state of a world, and each player or companion state of a world,
// through the class lists.
template <typename T, typename Step> void forEachInWorld(Zendel::zdiWorld* world, Step step)
{
    if (!world)
        return;
    for (gcoGameActorClassIterator it(world, &T::s_classDefinition); it.get(); it.next())
        if (gcoGameObject* object = it.get(); object && object->isKindOf(&T::s_classDefinition))
            step(static_cast<T*>(object));
}

guiMessagesPool* messages() { return guiMessagesPool::getInstance(); }

// Orders the party's states by the player library (player 0 is the
// library's first entry); states whose tag the library lacks follow in the
// order they came. A handful of entries: an insertion sort keeps equal
// ranks in that order.
void orderPlayerStates(pgmGAcPlayerGameState** states, int32_t count)
{
    auto rank = [](const pgmGAcPlayerGameState* state)
    {
        const int32_t index = pliPlayerLibrary::findPlayerIndex(state->getCharacterTag().c_str());
        return index < 0 ? 0x7fffffff : index;
    };
    // With ranks 2, 0, unlisted, 1 the passes give 0, 2, unlisted, 1 and then 0, 1, 2, unlisted.
    // The strict comparison stops equal ranks from changing places.
    for (int32_t i = 1; i < count; ++i)
        for (int32_t j = i; j > 0 && rank(states[j]) < rank(states[j - 1]); --j)
        {
            pgmGAcPlayerGameState* moved = states[j];
            states[j] = states[j - 1];
            states[j - 1] = moved;
        }
}

// The player game states of a world in the party's order (the class list's
// order for states whose tag the library lacks).
bool collectPlayerStates(Zendel::zdiWorld* world, CommonCore::zdVector<pgmGAcPlayerGameState*>& out)
{
    bool complete = true;
    // pushBack stands before the && so that it runs for each state: after one refusal the later
    // states are still tried, and the result only reports that the list has a gap.
    forEachInWorld<pgmGAcPlayerGameState>(world, [&](pgmGAcPlayerGameState* state)
                                          { complete = out.pushBack(state) && complete; });
    orderPlayerStates(out.getItems(), out.getCount());
    return complete;
}

template <typename Step> void forEachPlayerState(Zendel::zdiWorld* world, Step step)
{
    // A party fits on the stack (a save taken during play orders it too);
    // a larger one is ordered in a list.
    constexpr int32_t kStackParty = 16;
    pgmGAcPlayerGameState* party[kStackParty];
    int32_t count = 0;
    forEachInWorld<pgmGAcPlayerGameState>(world,
                                          [&](pgmGAcPlayerGameState* state)
                                          {
                                              // Counting goes on past the array's end while
                                              // storing stops. With 17 states, 16 are stored but
                                              // count is 17, so the branch below is skipped and
                                              // the list is used instead.
                                              if (count < kStackParty)
                                                  party[count] = state;
                                              ++count;
                                          });
    if (count <= kStackParty)
    {
        orderPlayerStates(party, count);
        for (int32_t i = 0; i < count; ++i)
            step(party[i]);
        return;
    }
    // No step has run yet at this point, so whichever of the two ways below is taken, a state is
    // not stepped twice.
    CommonCore::zdVector<pgmGAcPlayerGameState*> states;
    if (collectPlayerStates(world, states))
    {
        for (pgmGAcPlayerGameState* state : states)
            step(state);
        return;
    }
    // Without the memory to order them, every state still gets its step, in
    // the class list's order: a state skipped would leave its character's
    // components in a level about to be unloaded.
    forEachInWorld<pgmGAcPlayerGameState>(world, step);
}
} // namespace

// Also the dictionary of the GameType value published to the host, so the names and numbers here
// are what the host sees.
const CommonCore::zdEnumDictionaryEntry pgmGAcGameState::kGameTypeNames[] = {
    {"NOT_INITIALIZED", NOT_INITIALIZED},
    {"EXPLORE", EXPLORE},
    {"WALKOVER", WALKOVER},
    {"FIGHT", FIGHT},
    {"CUTSCENE", CUTSCENE},
    {"MENU", MENU},
    {nullptr, 0},
};

// Saves from version 10 on store MainCharacter by these names. Renaming one would make it
// unreadable in existing saves.
const CommonCore::zdEnumDictionaryEntry pgmGAcGameState::kControlledNames[] = {
    {"NONE", static_cast<int32_t>(kNoCharacter)},  {"PLA1", 0}, {"PLA2", 1}, {"PLA3", 2}, {"PLA4", 3},
    {nullptr, static_cast<int32_t>(kNoCharacter)},
};

gcoGameObject* pgmGAcGameState::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcGameState>(handle, kGAcGameStateFactoryPath, kGAcGameStateFactoryLine);
}

[[maybe_unused]] static const bool s_gAcGameStateRegistered = pgmGAcGameState::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmGAcGameState), &pgmGAcGameState::getRegisteredName,
    &pgmGAcGameState::createWithArg);

pgmGAcGameState::pgmGAcGameState(const char* label) : gcoGameActor(label) {}

pgmGAcGameState::~pgmGAcGameState()
{
    // The pause modifier belongs to the game-state manager: unlink, never free.
    while (pgmStackedModifier* modifier = m_timeScale.getFirst())
        m_timeScale.unlink(modifier);
}

// The game state is found by its fixed object name in the world. A zero handle, no scene service,
// or an object of another class under that name gives null.
pgmGAcGameState* pgmGAcGameState::findInWorldHandle(Zendel::zdiHandle world)
{
    Zendel::zdiSceneService* scene = gAcGameStateSceneService();
    gcoGameObject* found = scene && world ? scene->getObjectById(world, kObjectName) : nullptr;
    return found && found->isKindOf(&s_classDefinition) ? static_cast<pgmGAcGameState*>(found) : nullptr;
}

pgmGAcGameState* pgmGAcGameState::findInWorld(Zendel::zdiWorld* world)
{
    return world ? findInWorldHandle(world->getHandle()) : nullptr;
}

// Besides the actor's own part only the level name is carried over; the party, quick infos, camera
// angles and music are not. The name is copied into a local first, so when memory is refused the
// target still has its old name.
bool pgmGAcGameState::copyInto(gcoGameObject* target) const
{
    pgmGAcGameState* other = gcoInstanceAs<pgmGAcGameState>(target);
    if (!other)
        return false;
    CommonCore::zdFileName name(m_levelName);
    if (CommonCore::isLostCopy(name, m_levelName))
        return false;
    other->m_levelName = static_cast<CommonCore::zdFileName&&>(name);
    return gcoGameActor::copyInto(target);
}

// Has to run before an older save is read: setGold does nothing without the inventory bound here,
// and the saved gold of versions 11 to 13 would be lost.
void pgmGAcGameState::initComponents()
{
    gcoGameActor::initComponents();
    m_questController = bindComponent<pgmGCoQuestController>(*this);
    m_objectsStateController = bindComponent<pgmGCoObjectsStateController>(*this);
    m_inventory = bindComponent<pgmGCoInventory>(*this);
    m_diaryController = bindComponent<pgmGCoDiaryController>(*this);
    m_codexController = bindComponent<pgmGCoCodexController>(*this);
    m_reputationController = bindComponent<pgmGCoReputationController>(*this);
    reserveQuickInfos();
    // A reward or a purchase brings a few new items at once; their names
    // wait for the end of the frame in strings made now.
    constexpr int32_t kNewItemNameRoom = 8;
    constexpr uint32_t kItemIdRoom = 31;
    if (m_inventory)
        m_inventory->reserveNewItemNames(kNewItemNameRoom, kItemIdRoom);
}

void pgmGAcGameState::reserveQuickInfos()
{
    // A record for each info the queue can hold, made while the level
    // loads; a refusal leaves fewer, and the queue asks for the rest later.
    if (!m_draftQuickInfo.reserveRoom())
        return;
    // Starting from the spares already there makes a repeated call top the list up to the maximum
    // instead of adding a whole new set.
    for (int32_t i = m_spareQuickInfos.getCount(); i < kMaxQuickInfos; ++i)
    {
        auto* node = m_spareQuickInfos.pushFront(pgmQuickInfo());
        if (!node || !node->value.reserveRoom())
            return;
    }
}

void pgmGAcGameState::activate()
{
    gcoGameActor::activate();
    if (m_engineObject)
        m_engineObject->setState(1);
}

// --- the saved section

namespace
{
// An integer list: its count under its key, then each element under
// "<key>_element_<i>". A missing count reads as an empty list, and a count
// past the elements present ends at the first one missing.
bool serializeIntList(Zendel::zdiArchive& archive, const char* key, CommonCore::zdVector<int32_t>& list)
{
    // A list of 4 and 7 under the key IntParams is stored as the count 2, then IntParams_element_0
    // with 4 and IntParams_element_1 with 7.
    int32_t count = list.getCount();
    if (!archive.serializeIntEx(key, count))
        count = 0;
    if (archive.isReading())
    {
        // Cleared before the count is judged, so a negative count fails with an empty list and not
        // with the old elements.
        list.clear();
        if (count < 0)
            return false;
    }
    CommonCore::zdString elementKey;
    for (int32_t i = 0; i < count; ++i)
    {
        if (!elementKey.format("%s_element_%d", key, i))
            return false;
        int32_t value = archive.isReading() ? 0 : list[i];
        if (!archive.serializeIntEx(elementKey.c_str(), value) && archive.isReading())
            break;
        if (archive.isReading() && !list.pushBack(value))
            return false;
    }
    return true;
}

bool serializeFileName(Zendel::zdiArchive& archive, const char* key, CommonCore::zdFileName& name)
{
    if (!archive.isReading())
    {
        archive.writeString(key, name.getString().c_str());
        return true;
    }
    // Reading starts from a copy of the held name. The copy is checked before use because one that
    // got no memory would look like an empty name.
    CommonCore::zdString text(name.getString());
    if (CommonCore::isLostCopy(text, name.getString()))
        return false;
    if (!archive.serializeString(key, text))
        return true; // missing: the name stays
    return !archive.isReading() || name.set(text.c_str());
}
} // namespace

// One routine reads and writes, and its order is the format listed at the top of the file. A false
// return leaves at once, with what was read so far kept and the actor's own section not reached.
bool pgmGAcGameState::serializeState(Zendel::zdiArchive& archive)
{
    const bool reading = archive.isReading();
    // Remembered for the next applyEnabled, which then resumes the saved music instead of starting
    // the level's.
    if (reading)
        m_loadedFromSave = true;
    gcoArchiveVersion section(archive, kSectionVersion, "GameState");
    const uint32_t v = section.getStoredVersion();

    if (!serializeFileName(archive, "LevelName", m_levelName))
        return false;
    if (reading && v < 11)
    {
        int32_t favorPoints = 0;
        archive.serializeInt("FavorPoints", favorPoints);
    }
    if (reading && (v == 11 || v == 12))
    {
        // A saved 250.75 becomes 250. setGold then books only the difference to what the inventory
        // already holds.
        float gold = 0.0f;
        if (archive.serializeFloat("Gold", gold))
            setGold(CommonCore::truncateToInt32(gold));
    }
    if (reading && v == 13)
    {
        int32_t gold = 0;
        if (archive.serializeInt("Gold", gold))
            setGold(gold);
    }
    if (reading && v < 15)
    {
        bool tutorial = false;
        archive.serializeBool("TutorialEnabled", tutorial);
    }
    if (v < 10)
    {
        // In the old numbering 0 and 1 are the first two players and 2 is nobody. A missing value
        // stays 0 and so gives the first player.
        int32_t main = 0;
        archive.serializeInt("MainCharacter", main);
        m_controlledIndex = main == 2 ? kNoCharacter : static_cast<uint32_t>(main);
    }
    else
    {
        // Goes through a local so that the held index changes only when a value was really taken
        // over; a name missing from the save leaves it alone.
        int32_t controlled = static_cast<int32_t>(m_controlledIndex);
        if (archive.serializeEnum("MainCharacter", controlled, kControlledNames))
            m_controlledIndex = static_cast<uint32_t>(controlled);
    }

    // Quick infos.
    int32_t count = m_quickInfos.getCount();
    // Reading replaces the queue. The count restarts at 0, so a save without QuickInfosCount gives
    // an empty queue and not the old length.
    if (reading)
    {
        m_quickInfos.clear();
        count = 0;
    }
    archive.serializeInt("QuickInfosCount", count);
    auto* node = m_quickInfos.getHead();
    for (int32_t i = 0; i < count; ++i)
    {
        pgmQuickInfo read;
        // Reading fills the local, which is appended at the end of the pass; writing goes straight
        // to the node. The node moves on only when writing, where count is the list's own length
        // and the node therefore exists in each pass.
        pgmQuickInfo& info = reading ? read : node->value;
        // A count past the entries present ends at the first one missing.
        if (!archive.serializeString("InfoMessageId", info.infoMessageId) && reading)
            break;
        if (v < 16)
        {
            // The old format had room for one number and used -1 for none: a stored 5 gives a list
            // holding 5, a stored -1 or a missing entry gives an empty list.
            int32_t param = -1;
            if (archive.serializeIntEx("IntParam", param) && param != -1 && !info.intParams.pushBack(param))
                return false;
        }
        else if (!serializeIntList(archive, "IntParams", info.intParams))
            return false;
        archive.serializeString("LocParam", info.locParam);
        if (v >= 17)
        {
            archive.serializeUniString("TextParam", info.textParam);
            archive.serializeString("SubTitle", info.subTitle);
        }
        if (reading)
        {
            if (!m_quickInfos.pushBack(read))
                return false;
        }
        else
            node = node->next;
    }

    if (v >= 2 && v <= 6)
    {
        archive.serializeFloat("PlayTimeInSeconds", m_playTime);
        CommonCore::zdString checkpoint;
        archive.serializeString("LastCheckpoint", checkpoint);
    }
    if (v >= 8)
        archive.serializeFloat("PlayTimeInSeconds", m_playTime);
    if (v >= 3)
    {
        archive.serializeFloat("CameraAngleX", m_cameraAngleX);
        archive.serializeFloat("CameraAngleZ", m_cameraAngleZ);
    }
    if (v >= 4)
    {
        archive.serializeString("CurrentBookMapName", m_currentBookMapName);
        archive.serializeString("CurrentMusicBank", m_currentMusicBank);
        archive.serializeString("CurrentMusicId", m_currentMusicId);
    }
    if (v >= 5)
        archive.serializeInt("CurrentDifficulty", m_currentDifficulty);
    // An older save does not tell the lowest difficulty played, so the current one takes its place
    // as the starting point that setDifficulty can lower further.
    if (v >= 9)
        archive.serializeInt("MinDifficulty", m_minDifficulty);
    else if (reading)
        m_minDifficulty = m_currentDifficulty;
    if (v >= 6)
        archive.serializeBool("CompanionAutoFollow", m_companionAutoFollow);
    if (v >= 12)
        archive.serializeInt("ActiveFightOrder", m_activeFightOrder);
    return gcoGameActor::serializeState(archive);
}

// --- the frame and events

void pgmGAcGameState::update(const gcoFrameData* frameData)
{
    if (m_questController)
        m_questController->update(frameData);
    // The play time grows by the frame's first duration; without frame data it stands still.
    if (frameData)
        m_playTime += frameData->durations[0];
    // runGameOverCheck keeps the request pending until it can be settled, so it is tried again in
    // each update until then.
    if (m_gameOverPending)
        runGameOverCheck();
    // The game manager's debug switches show the reputations and the
    // achievement counters on the screen.
    if (const pmaGameManager* game = pmaGameManager::getInstance())
    {
        if (game->drawReputation() && m_reputationController)
            m_reputationController->drawDebug();
        if (game->drawAchievements() && m_questController)
            m_questController->debugDrawCounters();
    }
    // The host hears of the items that arrived since the last frame.
    if (m_inventory)
        m_inventory->flushNewItemNames();
}

// Settles a pending game-over request. A signed-in user cancels it. Otherwise it waits until the
// game is in EXPLORE or FIGHT and no message box is open, then sends the GUI message once. The
// early returns that leave the pending flag set are the ones that mean try again next frame.
void pgmGAcGameState::runGameOverCheck()
{
    Zendel::zdiPlatformService* platform = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService);
    if (platform && platform->isUserSignedIn())
    {
        m_gameOverPending = false;
        return;
    }
    if (m_gameType != EXPLORE && m_gameType != FIGHT)
        return;
    puiStateTop* top = puiStateTop::getInstance();
    if (top && top->isMessageBoxOpen())
        return;
    if (guiMessagesPool* pool = messages())
        pool->sendMessage(kGuiGameOverTarget, kGuiGameOverKind, 0, 0, 0);
    // Cleared whether or not there was a message pool to send to, so the request is not repeated.
    m_gameOverPending = false;
}

void pgmGAcGameState::openGameOverUI()
{
    // Outside game mode the user is asked first, since opening the screen would lose unsaved
    // changes. An answer of false leaves without opening it; in game mode the screen opens without
    // a question.
    if (!CommonCore::isGameMode())
    {
        bool answer = true;
        CommonCore::errorMsg(Zendel::zdErrorQuestion, "PlayGame\\pgmGAcGameState", kGameOverQuestionLine,
                             "ZendelGame::pgmGAcGameState::openGameOverUI", nullptr, kGameOverQuestion, answer);
        if (!answer)
            return;
    }
    if (guiMessagesPool* pool = messages())
        pool->sendMessage(kGAcGameStateGuiTop, kGuiOpenState, kGameOverState, 0, 0);
}

void pgmGAcGameState::onGameEvent(const gcoGameEvent* event)
{
    // The base class sees every event first, also null ones and kinds other than GAMEPLAY, which
    // are dropped right after.
    gcoGameActor::onGameEvent(event);
    if (!event || event->kind != gcoGameEventKind::GAMEPLAY)
        return;
    switch (event->code)
    {
    case kFightEnded:
        // A fight won or lost (outcome 0 or 1): the players who fell in it
        // now play their deaths.
        if (event->param1 == 0 || event->param1 == 1)
            for (pgmGAcCharacter* player : m_players)
                if (player)
                    player->playDeathIfDead();
        break;
    case kInfoMessageLaunched:
        // param0 is the address of the sender's quick info. addQuickInfo takes a copy, so the
        // sender's object only has to last through this call.
        if (!m_quickInfosBlocked && event->param0)
            addQuickInfo(*reinterpret_cast<const pgmQuickInfo*>(event->param0));
        break;
    case kPlayerDied:
        // Asked at each death, so the game-over screen opens with the one that leaves nobody
        // alive. The kGameOver event goes out after the screen was requested, for others that
        // listen.
        if (areAllPlayersDead())
        {
            openGameOverUI();
            if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            {
                gcoGameEvent over;
                over.kind = gcoGameEventKind::GAMEPLAY;
                over.code = kGameOver;
                host->postEvent(&over);
            }
        }
        break;
    default:
        break;
    }
}

void pgmGAcGameState::applyEnabled(bool enabled)
{
    // The base part runs first; the music, the difficulty setting and the controllers follow with
    // the actor already switched.
    gcoGameActor::applyEnabled(enabled);
    if (enabled)
    {
        // The behaviour pass of every play frame observes the game state
        // while it runs: its node is made with the level, not in the first
        // frame of play.
        constexpr int32_t kGameStateObserverRoom = 1;
        reserveObservers(kGameStateObserverRoom);
        if (pmaMusicManager* music = pmaMusicManager::getInstance())
        {
            // After a load the saved bank and id are played again; in a session that was not just
            // loaded, the music is the level's own.
            if (m_loadedFromSave)
                music->resumeMusic(m_currentMusicBank.c_str(), m_currentMusicId.c_str());
            else
                music->startLevelMusic(getWorld());
        }
        // The load counts for one enabling only: the next time the state is enabled, the level's
        // music is started again.
        m_loadedFromSave = false;
        // The session's difficulty is written into the game options, so the options show the value
        // of the save and not the one set before it.
        if (pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstanceGuarded())
            settings->getSettings().gameOptions[pgmGameOptionDifficulty] = m_currentDifficulty;
    }
    // An entry is null when initComponents could not bind that controller, hence the test in the
    // loop.
    gcoGameComponent* controllers[] = {m_questController, m_objectsStateController, m_inventory,
                                       m_diaryController, m_codexController,        m_reputationController};
    for (gcoGameComponent* controller : controllers)
        if (controller)
            controller->refreshEnabled(enabled);
}

// --- the party

bool pgmGAcGameState::addPlayerCharacter(pgmGAcCharacter* character) { return m_players.pushBack(character); }

// An index past the party gives null. An entry may itself be null as well, so a valid index is no
// promise of a character.
pgmGAcCharacter* pgmGAcGameState::getPlayerCharacter(uint32_t index) const
{
    return index < getPlayerCharacterCount() ? m_players[static_cast<int32_t>(index)] : nullptr;
}

uint32_t pgmGAcGameState::indexOfPlayerCharacter(const gcoGameObject* actor) const
{
    // The test of actor keeps a null argument from matching an empty place in the party.
    for (int32_t i = 0; actor && i < m_players.getCount(); ++i)
        if (m_players[i] == actor)
            return static_cast<uint32_t>(i);
    return kNoCharacter;
}

bool pgmGAcGameState::isPlayerCharacter(const gcoGameObject* actor) const
{
    // Both tests are needed: the party list is declared over the wider character class, and a
    // player object may exist without being in the party.
    return actor && actor->isKindOf(&pgmGAcPlayer::s_classDefinition) && indexOfPlayerCharacter(actor) != kNoCharacter;
}

pgmGAcCharacter* pgmGAcGameState::getControlledCharacter() const
{
    return m_controlledIndex == kNoCharacter ? nullptr : getPlayerCharacter(m_controlledIndex);
}

void pgmGAcGameState::setControlledCharacter(pgmGAcCharacter* character)
{
    // A null character, or one outside the party, changes nothing: the present one stays in
    // control.
    const uint32_t index = indexOfPlayerCharacter(character);
    if (index == kNoCharacter)
        return;
    // Block bit 2 marks the characters the player does not control; it
    // decides their body's collision group.
    constexpr int32_t kUncontrolledBit = 2;
    // The bit is set on the old character before it is cleared on the new one. When both are the
    // same character it ends up cleared, as it has to be; in the reverse order it would stay
    // marked as uncontrolled.
    if (pgmGCoMovementController* previous = pgmGetMovementController(getControlledCharacter()))
        previous->setBlockBits(kUncontrolledBit, true);
    if (pgmGCoMovementController* next = pgmGetMovementController(character))
        next->setBlockBits(kUncontrolledBit, false);
    // Written last, because getControlledCharacter above still has to give the previous character
    // through the old index.
    m_controlledIndex = index;
}

pgmGAcCharacter* pgmGAcGameState::findPlayerCharacterByName(const char* tag) const
{
    // A player character's engine object carries its tag as its name.
    if (!tag)
        return nullptr;
    // The name is tested before the comparison, since strcmp must not be given a null string.
    for (pgmGAcCharacter* player : m_players)
        if (player && player->getName() && std::strcmp(player->getName(), tag) == 0)
            return player;
    return nullptr;
}

// Gives the first party member that is not the controlled one. With more than two players that is
// the first in party order, and with nobody controlled simply the first character there is.
pgmGAcCharacter* pgmGAcGameState::getOtherPlayerCharacter() const
{
    pgmGAcCharacter* controlled = getControlledCharacter();
    for (pgmGAcCharacter* player : m_players)
        if (player && player != controlled)
            return player;
    return nullptr;
}

// Like getOtherPlayerCharacter, but relative to the given actor. The actor has to be a player
// object, yet need not be in the party; for an outsider the first party member is returned.
pgmGAcCharacter* pgmGAcGameState::getOtherPlayerCharacterOf(const gcoGameObject* actor) const
{
    if (!actor || !actor->isKindOf(&pgmGAcPlayer::s_classDefinition))
        return nullptr;
    for (pgmGAcCharacter* player : m_players)
        if (player && player != actor)
            return player;
    return nullptr;
}

uint32_t pgmGAcGameState::nextLivingPlayerIndex() const
{
    const uint32_t count = getPlayerCharacterCount();
    if (count == 0)
        return m_controlledIndex;
    // An index past the party starts from the last place, so the first step lands on player 0.
    const uint32_t start = m_controlledIndex < count ? m_controlledIndex : count - 1;
    // With three players and index 1 the order tried is 2, 0, 1. The current player comes last, so
    // it is returned when it is the only one alive; if nobody lives, the index stays as it is.
    for (uint32_t step = 1; step <= count; ++step)
    {
        const uint32_t index = (start + step) % count;
        const pgmCharacterState* state = pgmGetCharacterState(getPlayerCharacter(index));
        if (state && !state->isDead())
            return index;
    }
    return m_controlledIndex;
}

// Unlike nextLivingPlayerIndex this keeps the current player when it is alive and may be
// controlled. Otherwise it takes the next one round the party that passes both tests, and returns
// the old index when none does.
uint32_t pgmGAcGameState::chooseControllableIndex() const
{
    auto eligible = [this](uint32_t index)
    {
        const pgmCharacterState* state = pgmGetCharacterState(getPlayerCharacter(index));
        return state && !state->isDead() && state->canBeControlled();
    };
    const uint32_t count = getPlayerCharacterCount();
    if (m_controlledIndex < count && eligible(m_controlledIndex))
        return m_controlledIndex;
    if (count == 0)
        return m_controlledIndex;
    // Same walk as in nextLivingPlayerIndex: an index past the party counts as the last place, so
    // that player 0 is tried first.
    const uint32_t start = m_controlledIndex < count ? m_controlledIndex : count - 1;
    for (uint32_t step = 1; step <= count; ++step)
    {
        const uint32_t index = (start + step) % count;
        if (eligible(index))
            return index;
    }
    return m_controlledIndex;
}

// Empty places are skipped, and a character without state counts as alive. A party with no
// characters at all gives true.
bool pgmGAcGameState::areAllPlayersDead() const
{
    for (pgmGAcCharacter* player : m_players)
    {
        if (!player)
            continue;
        const pgmCharacterState* state = pgmGetCharacterState(player);
        // A missing state is taken as not dead, so a game over is not declared on a character
        // whose condition is unknown.
        if (!state || !state->isDead())
            return false;
    }
    return true;
}

bool pgmGAcGameState::addCompanion(pgmGAcCharacter* companion) { return m_companions.pushBack(companion); }

bool pgmGAcGameState::removeCompanion(pgmGAcCharacter* companion) { return m_companions.removeValue(companion); }

bool pgmGAcGameState::addCompanionCharacter(pgmGAcCompanionGameState* companion)
{
    if (!companion)
        return false;
    // The character joins the party: its spawns keep it and its party
    // volume is on.
    if (pgmGAcCharacter* character = companion->getCharacter())
        pgmGAcSpawnCompanion::companionJoined(character);
    return m_companions.pushBack(companion->getCharacter());
}

// companionLeft runs only after an entry was really removed, so a character that is not in the
// party is left untouched.
void pgmGAcGameState::removeCompanionCharacter(pgmGAcCompanionGameState* companion)
{
    pgmGAcCharacter* character = companion ? companion->getCharacter() : nullptr;
    // Out of the list first: the spawns then see it out of the party, and
    // the list never holds it after it is destroyed for want of a spawn.
    if (character && m_companions.removeValue(character))
        pgmGAcSpawnCompanion::companionLeft(character);
}

pgmGAcCharacter* pgmGAcGameState::getCompanion(uint32_t index) const
{
    return index < getCompanionCount() ? m_companions[static_cast<int32_t>(index)] : nullptr;
}

bool pgmGAcGameState::isCompanion(const gcoGameObject* actor) const
{
    // The class test comes first; a null actor is turned away here too and cannot match an empty
    // entry of the list.
    if (!actor || !actor->isKindOf(&pgmGAcCharacter::s_classDefinition))
        return false;
    for (pgmGAcCharacter* companion : m_companions)
        if (companion == actor)
            return true;
    return false;
}

bool pgmGAcGameState::hasCompanionNamed(const char* name) const
{
    if (!name)
        return false;
    for (pgmGAcCharacter* companion : m_companions)
        if (companion && companion->getName() && CommonCore::zdString(companion->getName()) == name)
            return true;
    return false;
}

bool pgmGAcGameState::hasCompanionTagged(const char* tag) const
{
    // A companion's character is named by its entry's actor name.
    const pliCompanion* definition = tag ? pliCompanionLibrary::findCompanion(tag) : nullptr;
    // The tag is not compared directly: it leads to the library entry, whose actor name is then
    // looked for among the party. A tag the library lacks gives false.
    return definition && hasCompanionNamed(definition->actorName.get());
}

// --- gold

int32_t pgmGAcGameState::getGold() const { return m_inventory ? m_inventory->getItemCount(pgmItemKey(kGoldItem)) : 0; }

void pgmGAcGameState::addGold(int32_t amount)
{
    // Gold is an inventory item, so the amount is added like any other item. Zero and negative
    // amounts are ignored, and so is a call before the inventory is bound.
    if (m_inventory && amount > 0)
        m_inventory->addItem(pgmInventoryEntry(pgmItemKey(kGoldItem), amount, true), 0);
}

void pgmGAcGameState::removeGold(int32_t amount)
{
    // A removal is all or nothing: with 50 gold, asking for 80 takes nothing. Callers that must
    // know whether it was paid compare getGold themselves.
    if (m_inventory && amount > 0 && getGold() >= amount)
        m_inventory->removeItem(pgmInventoryEntry(pgmItemKey(kGoldItem), amount, true), 0);
}

void pgmGAcGameState::setGold(int32_t amount)
{
    // Without an inventory this reads 0, and the test below then leaves before anything is added.
    const int32_t current = getGold();
    if (!m_inventory || current == amount)
        return;
    // A saved amount may lie anywhere in the int32 range (and an unlimited
    // line reads -1): the step is taken wide and held to what one add or
    // removal carries.
    const int64_t step = int64_t(amount) - current;
    // From 100 to 30 the step is -70 and removeGold gets 70. From -1 to 2147483647 the step is
    // 2147483648, one more than an int32 holds, and is held to 2147483647.
    if (step > 0)
        addGold(int32_t(std::min<int64_t>(step, INT32_MAX)));
    else
        removeGold(int32_t(std::min<int64_t>(-step, INT32_MAX)));
}

// --- game flow

void pgmGAcGameState::setGameType(int32_t type)
{
    // Leaving a cutscene gives the camera back: it takes over the cutscene's
    // view when the camera was freed, else snaps behind its target.
    if (m_gameType == CUTSCENE)
    {
        // Runs before the type changes and uses the freed flag before clearing it: the flag
        // decides between taking over the cutscene's view and snapping.
        recentreCamera(m_cameraFreed);
        m_cameraFreed = false;
    }
    m_gameType = type;
}

void pgmGAcGameState::setCameraTarget(gcoGameActor* actor)
{
    // The target is remembered even when there is no camera, so releaseCameraIfFree can use it
    // later.
    m_cameraTarget = actor;
    pgmGAcCamera* existing = pgmFindGameCamera(getWorld());
    // A null target clears what an existing camera follows but does not make a camera; only a real
    // target is worth creating one for.
    pgmGAcCamera* camera = existing ? existing : (actor ? getCamera() : nullptr);
    if (!camera)
        return;
    camera->setFollowed(actor);
    // A camera made only now missed the resume of the session's start: it
    // starts behind its target rather than gliding in from where it was made.
    if (!existing)
        camera->resume();
}

pgmGAcCamera* pgmGAcGameState::getCamera() const
{
    // Asking for the camera may create it. Code that only wants to touch a camera already there
    // uses pgmFindGameCamera instead, as recentreCamera does.
    return pgmGetOrCreateGameCamera(getWorld(), kGAcGameStateCameraStartPosition);
}

// With resume the camera continues from the view it finds; without it a snap is left pending for
// the camera. Nothing happens in a world that has no camera yet.
void pgmGAcGameState::recentreCamera(bool resume)
{
    if (pgmGAcCamera* camera = pgmFindGameCamera(getWorld()))
    {
        // Taking over the cutscene's view starts from its field of view too.
        if (resume)
            camera->captureFov();
        camera->recentre(resume);
        camera->setSnapPending(!resume);
    }
}

void pgmGAcGameState::releaseCameraIfFree()
{
    if (!m_cameraFreed)
        return;
    // A cutscene let the camera go: it follows the party again.
    gcoGameActor* target = m_cameraTarget ? m_cameraTarget : getControlledCharacter();
    if (pgmGAcCamera* camera = target ? pgmFindGameCamera(getWorld()) : nullptr)
        camera->setFollowed(target);
}

// Each part is written only when it exists; the character's state, equipment and skill tree are
// those of the controlled character, the reputations and inventory those of the session.
void pgmGAcGameState::dumpSessionStatement() const
{
    const pgmGAcCharacter* controlled = getControlledCharacter();
    if (const pgmCharacterState* state = controlled ? controlled->getCharacterState() : nullptr)
        state->dumpState();
    if (m_reputationController)
        m_reputationController->dumpState();
    if (const pgmGCoEquipment* equipment = controlled ? controlled->getEquipment() : nullptr)
        equipment->dumpState();
    if (m_inventory)
        m_inventory->dumpState();
    if (const pgmGCoSkillTreeController* tree = controlled ? controlled->getSkillTreeController() : nullptr)
        tree->dumpState();
}

void pgmGAcGameState::requestAutosave()
{
    // The test is made at the moment of the request. A refused request is dropped, not kept for
    // later; an accepted one only sends the GUI message, and the saving itself is not done here.
    if (!canSave())
        return;
    if (guiMessagesPool* pool = messages())
        pool->sendMessage(kGuiAutosaveTarget, kGuiAutosaveKind, 0, 0, 0);
}

// A chain of reasons against saving: a cinematic or dialogue under way, the game type, the fight
// state, the skills of the controlled character, and its death. The first that applies answers
// false. A missing manager or character raises no objection of its own.
bool pgmGAcGameState::canSave() const
{
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
    {
        if (cinematics->isCinematicTypePlaying(0) || cinematics->isCinematicTypePlaying(1))
            return false;
        // A running story, free-camera or test cutscene, or a staged or
        // following dialogue still under way, could not be resumed by a load.
        for (const gciGAcCutscenePlayer* player : cinematics->getCutscenePlayers())
        {
            // A null or finished player gives -1, which matches none of the blocking types.
            const int32_t type = player && !player->isFinished() ? player->getCutsceneType() : -1;
            if (type == 0 || type == 1 || type == 4)
                return false;
        }
        for (const pciGacDialogPlayer* dialog : cinematics->getDialogPlayers())
            if (dialog && !dialog->isFinished() && dialog->isStagedOrFollowing())
                return false;
    }
    if (m_gameType == WALKOVER || m_gameType == CUTSCENE)
        return false;
    if (pgmFightManager* fights = pgmFightManager::getInstance())
        if (fights->getFightState() == 2 || fights->getFightState() == 3)
            return false;
    // The remaining tests concern only the controlled character. Without one there is nothing left
    // to object, and saving is allowed.
    pgmGAcCharacter* controlled = getControlledCharacter();
    if (!controlled)
        return true;
    if (const pgmGCoSkillController* skills = controlled->getSkillController(); skills && !skills->allowsSaving())
        return false;
    const pgmCharacterState* state = pgmGetCharacterState(controlled);
    // A dead controlled character blocks saving; a character without state does not.
    return !state || !state->isDead();
}

bool pgmGAcGameState::addQuickInfo(const pgmQuickInfo& info)
{
    // A full queue refuses the new info and keeps the waiting ones. The blocked flag is tested
    // here as well as in onGameEvent because this method can be called directly.
    if (m_quickInfosBlocked || m_quickInfos.getCount() >= kMaxQuickInfos)
        return false;
    const pliInfoMessage* message = pliInfoMessageLibrary::findInfoMessage(info.infoMessageId.c_str());
    // Only messages of type 1 in the library enter the queue; an unknown id is refused in the same
    // way.
    if (!message || message->type != 1)
        return false;
    using Node = CommonCore::zdList<pgmQuickInfo>::Node;
    Node* spare = m_spareQuickInfos.getHead();
    // With no spare node left, the list makes a new one and copies the info into it, which can
    // fail for want of memory.
    if (!spare)
        return m_quickInfos.pushBack(info) != nullptr;
    m_spareQuickInfos.unlink(spare);
    // The spare's strings and list keep the room reserved while loading, so filling them need not
    // ask for memory during play.
    if (!spare->value.assignKeepingRoom(info))
    {
        // The node goes back to the spares when the info could not be copied, so that it is not
        // lost.
        m_spareQuickInfos.linkFront(spare);
        return false;
    }
    // The list links an owned node only before its head: the waiting infos
    // (ten at most) step aside, reversed, and come back before the new one.
    CommonCore::zdList<pgmQuickInfo> waiting;
    // With A, B, C waiting, this loop leaves the queue empty and the side list as C, B, A. The new
    // N is linked alone, then C, B and A go before it in turn, which gives A, B, C, N.
    while (Node* node = m_quickInfos.getHead())
    {
        m_quickInfos.unlink(node);
        waiting.linkFront(node);
    }
    m_quickInfos.linkFront(spare);
    while (Node* node = waiting.getHead())
    {
        waiting.unlink(node);
        m_quickInfos.linkFront(node);
    }
    return true;
}

// There is one draft, reused by each call: the reference holds its content only until the next
// call. Pass it to addQuickInfo, which copies it, before asking for another.
pgmQuickInfo& pgmGAcGameState::draftQuickInfo(const char* id, int32_t intParam)
{
    m_draftQuickInfo.reset(id, intParam);
    return m_draftQuickInfo;
}

void pgmGAcGameState::popQuickInfo()
{
    // The head is the oldest info. Its node goes to the spares with its strings intact, so a later
    // addQuickInfo can reuse their room; a reference to the popped info may then show another one.
    if (auto* head = m_quickInfos.getHead())
    {
        m_quickInfos.unlink(head);
        m_spareQuickInfos.linkFront(head);
    }
}

// The minimum only goes down. Starting with both at 2, setting 1 and then 3 leaves the current
// difficulty at 3 and the minimum at 1.
void pgmGAcGameState::setDifficulty(int32_t difficulty)
{
    m_currentDifficulty = difficulty;
    if (difficulty < m_minDifficulty)
        m_minDifficulty = difficulty;
}

void pgmGAcGameState::addTimeScaleModifier(pgmStackedModifier* modifier)
{
    // A modifier already in a list is not linked again, since one node cannot stand in two places.
    // The list does not own it: it has to outlive its stay or be removed first.
    if (modifier && !modifier->isLinked())
        m_timeScale.link(modifier);
    recomputeTimeScale();
}

void pgmGAcGameState::removeTimeScaleModifier(pgmStackedModifier* modifier)
{
    m_timeScale.unlink(modifier);
    // Recomputed right away, so that the host does not keep running at the speed of a modifier
    // that is gone.
    recomputeTimeScale();
}

void pgmGAcGameState::recomputeTimeScale()
{
    // The scale comes from the whole list and not from the last change, so modifiers may be added
    // and removed in different orders.
    const float scale = m_timeScale.evaluate();
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setTimeScale(scale);
}

bool pgmGAcGameState::setCurrentBookMapName(const char* name)
{
    CommonCore::zdString copy(name);
    // A name with text whose copy is empty got no memory: the held name stays and false is
    // returned. A null or empty name is accepted and clears it.
    if (name && name[0] && copy.isEmpty())
        return false;
    m_currentBookMapName = static_cast<CommonCore::zdString&&>(copy);
    return true;
}

// --- session support

pgmGAcGameState* pgmGAcGameState::createInWorld(Zendel::zdiWorld* world)
{
    Zendel::zdiSceneService* scene = gAcGameStateSceneService();
    if (!scene || !world)
        return nullptr;
    // The engine object carries the fixed name under which findInWorld looks for the state later.
    const Zendel::zdiHandle handle = scene->createGameObject(world, kObjectName, kObjectName);
    if (handle == 0)
        return nullptr;
    gcoGameActor* actor = nullptr;
    if (gcoGameActorManager* manager = gcoGameActorManager::getInstance())
        actor = manager->createActorByName(getRegisteredName(), handle);
    else
        actor = gcoInstanceAs<gcoGameActor>(gcoGameObjectDefinition::createByNameWithArg(getRegisteredName(), handle));
    pgmGAcGameState* state = gcoInstanceAs<pgmGAcGameState>(actor);
    if (!state)
    {
        // What exists is taken away again: the actor when one was made, even of an unexpected
        // class, or else the bare engine object.
        if (actor)
            actor->despawn();
        else if (Zendel::zdiEngineObject* object = scene->getObjectLink(handle))
            scene->destroyObject(object->getId());
        return nullptr;
    }
    // The components are bound before the state is enabled, because applyEnabled passes the change
    // on to the controllers it finds.
    state->initComponents();
    state->setEnabled(true);
    const uint32_t players = pliPlayerLibrary::getPlayerCount();
    // Each player of the library gets a state in this world. These states stay in the session's
    // world when the game state itself moves to a level.
    for (uint32_t i = 0; i < players; ++i)
        pgmGAcPlayerGameState::createInWorld(world, pliPlayerLibrary::getPlayerTag(i));
    state->m_controlledIndex = 0;
    // A new play-through starts with the quests the library marks active.
    if (state->m_questController)
        state->m_questController->activateDefaultQuests();
    return state;
}

// Moves the one game state between the session's world and a level's. The engine object in the
// destination is found or made, the controllers move over one by one, and the actor is then bound
// to the new object. The source keeps or loses its object as asked. Null, with nothing moved, when
// there is no state in the source or no object to move to.
pgmGAcGameState* pgmGAcGameState::transferToWorld(Zendel::zdiWorld* destination, Zendel::zdiWorld* source,
                                                  bool keepSourceObject)
{
    static const char* const kControllers[] = {"QuestController", "ObjectsStateController", "Inventory",
                                               "DiaryController", "CodexController",        "ReputationController"};
    Zendel::zdiSceneService* scene = gAcGameStateSceneService();
    pgmGAcGameState* state = findInWorld(source);
    if (!scene || !destination || !state)
        return nullptr;
    // An object already there under the fixed name is reused, so a world does not get two objects
    // named for the game state.
    Zendel::zdiEngineObject* target = scene->findObjectByName(destination, kObjectName);
    if (!target)
        target = scene->getObjectLink(scene->createGameObject(destination, kObjectName, kObjectName));
    if (!target)
        return nullptr;
    // A level whose file placed a game state of its own: that one gives way
    // to the session's, and its controllers' component objects are reused by
    // the moved controllers (same names), so nothing of it is left behind.
    if (gcoGameObject* own = target->getGameObject(); own && own != state)
    {
        for (Zendel::zdiEngineId id = target->firstComponent(); id; id = target->nextComponent(id))
        {
            Zendel::zdiEngineComponent* record = scene->getComponentList(id);
            if (gcoGameObject* component = record ? record->getGameObject() : nullptr)
            {
                component->release(true);
                component->destroy(kDestroyFree);
            }
        }
        own->release(true);
        own->destroy(kDestroyFree);
    }
    // Disabled for the move. Nothing below enables it again, so the state arrives disabled in the
    // destination.
    state->setEnabled(false);
    // Kept in a local because bindEngineObject below replaces the member, and the old object is
    // still needed afterwards.
    Zendel::zdiEngineObject* old = state->m_engineObject;
    for (const char* name : kControllers)
        pgmMoveComponent(old, target, name, keepSourceObject, true);
    // These belong to the level being left: the followed actor stays behind there, and the game
    // type and pause start afresh in the new world.
    state->m_cameraTarget = nullptr;
    state->m_gameType = NOT_INITIALIZED;
    state->m_activePause = false;
    state->bindEngineObject(target->getHandle());
    if (keepSourceObject)
    {
        // The old object keeps the actor so that its world can be stored.
        old->setState(0);
        old->setGameObject(state);
    }
    else
    {
        // The link is cut before the object is destroyed; otherwise destroying it would take the
        // state along, which already lives in the new world.
        old->setGameObject(nullptr);
        scene->destroyObject(old->getId());
    }
    return state;
}

// Entering a level: the game state moves first, then the session's player and companion states,
// which stay in the session world, put their characters into the level. The source object is kept
// so that the session's world can still be stored. The party lists are filled in the party's
// order, which is what the controlled index counts by.
void pgmGAcGameState::spawnSessionCharacters(Zendel::zdiWorld* sessionWorld, Zendel::zdiWorld* levelWorld)
{
    transferToWorld(levelWorld, sessionWorld, true);
    forEachPlayerState(sessionWorld,
                       [&](pgmGAcPlayerGameState* player) { m_players.pushBack(player->spawnCharacter(levelWorld)); });
    forEachInWorld<pgmGAcCompanionGameState>(sessionWorld,
                                             [&](pgmGAcCompanionGameState* companion)
                                             {
                                                 // A companion whose tag the library does not know
                                                 // has no character to spawn and takes no place in
                                                 // the party list.
                                                 if (!companion->getDefinition())
                                                     return;
                                                 // spawnCharacter leaves the held character alone
                                                 // when it fails, so its result is set once more: a
                                                 // null result then clears a character left from an
                                                 // earlier level.
                                                 companion->setCharacter(companion->spawnCharacter(levelWorld));
                                                 m_companions.pushBack(companion->getCharacter());
                                             });
}

// The way back from spawnSessionCharacters. The backup event is posted first, while the characters
// and the game state are still in the level; then the characters are stored, the lists emptied,
// and the game state moves last. Its object in the level is destroyed.
void pgmGAcGameState::storeCharactersInSession(Zendel::zdiWorld* levelWorld, Zendel::zdiWorld* sessionWorld)
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent backup;
        backup.kind = gcoGameEventKind::GAMEPLAY;
        backup.code = kStateBackup;
        host->postEvent(&backup);
    }
    forEachPlayerState(sessionWorld, [&](pgmGAcPlayerGameState* player) { player->storeCharacter(levelWorld); });
    // The characters belong to the level, which is about to go, so the list must not keep pointers
    // to them.
    m_players.clear();
    forEachInWorld<pgmGAcCompanionGameState>(sessionWorld,
                                             [&](pgmGAcCompanionGameState* companion)
                                             {
                                                 if (companion->getDefinition())
                                                     companion->despawnCharacter(levelWorld);
                                             });
    m_companions.clear();
    // The party has left the level's physics.
    if (Zendel::zdiSceneService* scene = gAcGameStateSceneService())
        scene->getObjectPhysicsShape(getWorld());
    transferToWorld(sessionWorld, levelWorld, false);
}

void pgmGAcGameState::placeAtStartPoint(gcoGameActor* startActor)
{
    if (!startActor)
    {
        // Without a given start, the first start actor in the state's world is taken.
        for (gcoGameActorClassIterator it(getWorld(), &pgmGAcStartPlayer::s_classDefinition); it.get(); it.next())
            if ((startActor = gcoInstanceAs<gcoGameActor>(it.get())) != nullptr)
                break;
    }
    if (!startActor)
    {
        // With no start at all the party is lined up from the origin along +X with yaw 0.
        placePartyInRow(CommonCore::zdVec3(0.0f, 0.0f, 0.0f), 0.0f, CommonCore::zdVec3(1.0f, 0.0f, 0.0f));
        return;
    }
    const CommonCore::zdVec3 position = startActor->getPosition();
    const float yaw = startActor->getRotation().z;
    const CommonCore::zdVec3 axis = startActor->getAxisX();
    // The row runs at a right angle to the start's X axis, flat on the ground: an axis of (1, 0,
    // 0) gives (0, -1, 0). A tilted axis of (0.6, 0, 0.8) gives (0, -0.6, 0), which is brought to
    // length 1 so that the spacing stays the same.
    CommonCore::zdVec3 heading(axis.y, -axis.x, 0.0f);
    const float length = std::sqrt(heading.x * heading.x + heading.y * heading.y);
    // An axis pointing straight up leaves a heading of length 0, which must not be divided by; the
    // party then stands on one spot.
    if (length > 0.0f)
        heading = CommonCore::zdVec3(heading.x / length, heading.y / length, 0.0f);
    Zendel::zdiSceneService* scene = gAcGameStateSceneService();
    const Zendel::zdiHandle startNode = startActor->getEngineComponent(kStartNodeKind);
    for (pgmGAcCharacter* player : m_players)
    {
        // Only players get the start node. One without a node record is passed over but still
        // takes its place in the row below.
        const Zendel::zdiHandle node = player ? player->getEngineComponent(kGAcGameStateCharacterNodeKind) : 0;
        if (Zendel::zdiStreamingTarget* record = scene && node ? scene->getCharacterNode(node) : nullptr)
            record->setStartNode(startNode);
    }
    placePartyInRow(position, yaw, heading);
}

void pgmGAcGameState::placeCharacter(gcoGameActor* character, const CommonCore::zdVec3& position, float yaw)
{
    if (!character)
        return;
    // Only the yaw is taken over; the other two angles become 0, so a character is set down
    // upright.
    character->setPosition(position);
    character->setRotation(CommonCore::zdVec3(0.0f, 0.0f, yaw));
    // The trigger still lists those around the old place. It is emptied so that they do not count
    // as near at the new one.
    if (auto* fight = gcoInstanceAs<gcoDynamicTrigger>(character->findComponentByName("TriggerFight")))
        fight->leaveAll();
    // The body carries the object along every frame: it goes too, or the
    // character is back where it stood at the next move.
    if (pgmGCoMovementController* movement = pgmGetMovementController(character))
        movement->teleportTo(position);
    // The movement asked for before the jump is cleared, so the character does not walk on from
    // its new place.
    if (pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(character))
        actions->moveVector = CommonCore::zdVec3();
}

void pgmGAcGameState::placePartyInRow(const CommonCore::zdVec3& position, float yaw, const CommonCore::zdVec3& heading)
{
    const int32_t players = m_players.getCount();
    const int32_t total = players + m_companions.getCount();
    for (int32_t i = 0; i < total; ++i)
    {
        // Players come first and companions after them, in one running count: with two players,
        // index 2 is the first companion.
        pgmGAcCharacter* member = i < players ? m_players[i] : m_companions[i - players];
        if (!member)
            continue;
        // Places fan out from the middle: indexes 0 to 4 stand at 0, -200, 200, -400 and 400 along
        // the heading. An empty place is skipped but keeps its gap.
        float offset = static_cast<float>((i + 1) / 2) * kGAcGameStateRowSpacing;
        if (i % 2 == 1)
            offset = -offset;
        placeCharacter(member,
                       CommonCore::zdVec3(position.x + heading.x * offset, position.y + heading.y * offset,
                                          position.z + heading.z * offset),
                       yaw);
    }
    // Placed at a start, the party stands there whole.
    for (int32_t i = 0; i < total; ++i)
        if (pgmGAcCharacter* member = i < players ? m_players[i] : m_companions[i - players])
        {
            member->revive(1.0f);
            member->setEnabled(true);
        }
}

void pgmGAcGameState::restoreSavedPlacement(Zendel::zdiWorld* sessionWorld, Zendel::zdiWorld* levelWorld)
{
    // The target has to be set before the camera is told what to follow. It relies on the party
    // list being filled, as spawnSessionCharacters does.
    m_cameraTarget = getControlledCharacter();
    // The level may not have announced its camera yet: it is made here then,
    // and resumes at once to snap to the saved angles.
    const bool cameraExisted = pgmFindGameCamera(levelWorld) != nullptr;
    if (pgmGAcCamera* camera = pgmGetOrCreateGameCamera(levelWorld, kGAcGameStateCameraStartPosition))
    {
        camera->setFollowed(m_cameraTarget);
        // The angles are set before a new camera resumes, so that the snap goes to the saved view.
        camera->setAngles(m_cameraAngleX, m_cameraAngleZ);
        if (!cameraExisted)
            camera->resume();
    }
    Zendel::zdiSceneService* scene = gAcGameStateSceneService();
    if (!scene || !levelWorld)
        return;
    forEachPlayerState(sessionWorld,
                       [&](pgmGAcPlayerGameState* player)
                       {
                           // Characters are looked up by tag in the given level and not taken from
                           // the party list, so the saved place of a state goes to the character
                           // of the same name.
                           Zendel::zdiEngineObject* object =
                               scene->findObjectByName(levelWorld, player->getCharacterTag().c_str());
                           pgmGAcPlayer* character =
                               object ? gcoInstanceAs<pgmGAcPlayer>(object->getGameObject()) : nullptr;
                           if (!character)
                               return;
                           // Placed first, enabled after, so the character does not come to life
                           // at the place where it was spawned. Unlike placePartyInRow this does
                           // not revive anyone: the condition from the save stands.
                           placeCharacter(character, player->getSavedPosition(), player->getSavedOrientation());
                           character->setEnabled(true);
                           player->applyTags(character);
                       });
    forEachInWorld<pgmGAcCompanionGameState>(
        sessionWorld,
        [&](pgmGAcCompanionGameState* companion)
        {
            // A companion's character is named by its library entry's actor name and not by its
            // tag, so the entry has to be found first.
            const pliCompanion* definition = companion->getDefinition();
            const char* name = definition ? definition->actorName.get() : nullptr;
            Zendel::zdiEngineObject* object = name ? scene->findObjectByName(levelWorld, name) : nullptr;
            pgmGAcCharacter* character = object ? pgmGAcCharacter::fromActor(object->getGameObject()) : nullptr;
            if (!character)
                return;
            placeCharacter(character, companion->getSavedPosition(), companion->getSavedOrientation());
            character->setEnabled(true);
        });
}

// The counterpart of restoreSavedPlacement: writes the camera angles, the music and each
// character's place into the session's states, so that the save taken next contains them. It
// changes nothing in the level.
void pgmGAcGameState::captureForSnapshot(Zendel::zdiWorld* sessionWorld, Zendel::zdiWorld* levelWorld,
                                         bool keepInSession)
{
    // The camera of the state's own world is preferred; the given level's is the second choice
    // when the state is not in that level.
    pgmGAcCamera* camera = pgmFindGameCamera(getWorld());
    if (!camera)
        camera = pgmFindGameCamera(levelWorld);
    // The angles the camera is moving towards are stored, not the momentary ones, so a save during
    // a turn restores the finished view. Without a camera the old angles stay.
    if (camera)
        setCameraAngles(camera->angleX().target, camera->angleZ().target);
    if (pmaMusicManager* music = pmaMusicManager::getInstance())
    {
        // For a snapshot kept in the session the music is asked for by the level's world;
        // otherwise it is whatever is playing now.
        if (keepInSession)
            music->getCurrentMusicOfWorld(levelWorld, m_currentMusicBank, m_currentMusicId);
        else
            music->getCurrentMusic(m_currentMusicBank, m_currentMusicId);
    }
    Zendel::zdiSceneService* scene = gAcGameStateSceneService();
    if (!scene || !levelWorld)
        return;
    forEachPlayerState(
        sessionWorld,
        [&](pgmGAcPlayerGameState* player)
        {
            // A player whose character is not found in the level keeps the place recorded earlier.
            Zendel::zdiEngineObject* object = scene->findObjectByName(levelWorld, player->getCharacterTag().c_str());
            if (pgmGAcPlayer* character = object ? gcoInstanceAs<pgmGAcPlayer>(object->getGameObject()) : nullptr)
                player->recordCharacter(character);
        });
    forEachInWorld<pgmGAcCompanionGameState>(
        sessionWorld,
        [&](pgmGAcCompanionGameState* companion)
        {
            const pliCompanion* definition = companion->getDefinition();
            const char* name = definition ? definition->actorName.get() : nullptr;
            Zendel::zdiEngineObject* object = name ? scene->findObjectByName(levelWorld, name) : nullptr;
            if (pgmGAcCharacter* character = object ? pgmGAcCharacter::fromActor(object->getGameObject()) : nullptr)
                companion->recordCharacter(character);
        });
}

// Appends each tag of the players once, leaving out empty ones and those already in the list,
// including any the caller put there. False means that memory was refused for at least one; the
// others are still added.
bool pgmGAcGameState::collectPlayerTags(CommonCore::zdVector<CommonCore::zdString>& tags) const
{
    bool complete = true;
    forEachPlayerState(getWorld(),
                       [&](pgmGAcPlayerGameState* player)
                       {
                           for (const CommonCore::zdString& tag : player->getTags())
                           {
                               // An empty tag counts as known from the start and is skipped by the
                               // same test as a duplicate.
                               bool known = tag.isEmpty();
                               for (const CommonCore::zdString& listed : tags)
                                   known = known || listed == tag.c_str();
                               if (known)
                                   continue;
                               complete = tags.pushBack(tag) && complete;
                           }
                       });
    return complete;
}

void pgmGAcGameState::collectSessionResources(CommonCore::zdResourceHandler& handler) const
{
    const uint32_t players = pliPlayerLibrary::getPlayerCount();
    // The library's players are used and not the states in the world, so this works before any
    // state exists. The true asks for the model as well, which collectLevelSessionResources leaves
    // out.
    for (uint32_t i = 0; i < players; ++i)
        pliGameActor::collectResourcesByName(handler, pliPlayerLibrary::getPlayerTag(i), true);
}

void pgmGAcGameState::collectLevelSessionResources(CommonCore::zdResourceHandler& handler,
                                                   Zendel::zdiWorld* levelWorld) const
{
    // What a character needs in a level depends on the level's file: its
    // definition's resources are collected against it (without the model,
    // which the session context already holds).
    if (!levelWorld)
        return;
    forEachPlayerState(getWorld(), [&](pgmGAcPlayerGameState* player)
                       { pliGameActor::collectResourcesByName(handler, player->getCharacterTag().c_str(), false); });
    // Companions without a library entry are left out, as they are when the party is spawned.
    forEachInWorld<pgmGAcCompanionGameState>(getWorld(),
                                             [&](pgmGAcCompanionGameState* companion)
                                             {
                                                 if (companion->getDefinition())
                                                     pliGameActor::collectResourcesByName(
                                                         handler, companion->getCharacterTag().c_str(), false);
                                             });
}

namespace
{
// The state of the other game state's world whose engine-object name is
// that of the given one, or null.
template <typename T> const T* pairedIn(const pgmGAcGameState* other, const T* state)
{
    const T* found = nullptr;
    const char* name = state->getName();
    // Without another session or a name there is nothing to pair with. The callers pass the null
    // on, which means that nothing is shared.
    if (!other || !name)
        return nullptr;
    forEachInWorld<T>(other->getWorld(),
                      [&](T* candidate)
                      {
                          // The walk over the world cannot be stopped early, so the test of found
                          // keeps the first match from being replaced by a later one.
                          if (!found && candidate->getName() && CommonCore::zdString(candidate->getName()) == name)
                              found = candidate;
                      });
    return found;
}
} // namespace

namespace
{
pgmGCoPlayerEquipment* gAcGameStatePlayerEquipmentOf(const gcoGameActor* state)
{
    // Accepts null so that pairedEquipment can pass on the result of a failed pairing unchecked.
    return state ? pgmGCoPlayerEquipment::castFrom(state->findComponentByName("PlayerEquipment")) : nullptr;
}

// The equipment of the other game state's player state that carries the
// same engine-object name as the given one, or null.
const pgmGCoPlayerEquipment* pairedEquipment(const pgmGAcGameState* other, const pgmGAcPlayerGameState* state)
{
    return gAcGameStatePlayerEquipmentOf(pairedIn(other, state));
}
} // namespace

// The first step of the session's resources: contexts are created here, loaded by
// loadSessionResources, unloaded by unloadSessionResources and given back by
// releaseSessionResources. Each of the four goes through the players' equipment first and the
// companions after it.
void pgmGAcGameState::createSessionResourceContexts()
{
    // Each player's equipment streams what it wears in a context of its own;
    // one it held from before goes first, so that no context is lost.
    forEachPlayerState(getWorld(),
                       [](pgmGAcPlayerGameState* player)
                       {
                           if (pgmGCoPlayerEquipment* equipment = gAcGameStatePlayerEquipmentOf(player))
                           {
                               equipment->releaseActiveContext();
                               equipment->rebuildActiveContext();
                           }
                       });
    forEachInWorld<pgmGAcCompanionGameState>(getWorld(), [](pgmGAcCompanionGameState* companion)
                                             { companion->createResourceContext(); });
}

// The other game state is a session whose resources may already be loaded. Each player and
// companion is paired by object name with its counterpart there, so shared resources can be
// reused; without a counterpart it loads by itself. Null for other means loading everything.
void pgmGAcGameState::loadSessionResources(pgmGAcGameState* other)
{
    forEachPlayerState(getWorld(),
                       [&](pgmGAcPlayerGameState* player)
                       {
                           if (pgmGCoPlayerEquipment* equipment = gAcGameStatePlayerEquipmentOf(player))
                               equipment->loadActiveContext(pairedEquipment(other, player));
                       });
    forEachInWorld<pgmGAcCompanionGameState>(getWorld(), [&](pgmGAcCompanionGameState* companion)
                                             { companion->loadResources(pairedIn(other, companion)); });
}

// Pairs the states as loadSessionResources does, but to spare what the other session still uses: a
// companion's resources that its counterpart also holds are kept.
void pgmGAcGameState::unloadSessionResources(pgmGAcGameState* other)
{
    forEachPlayerState(getWorld(),
                       [&](pgmGAcPlayerGameState* player)
                       {
                           if (pgmGCoPlayerEquipment* equipment = gAcGameStatePlayerEquipmentOf(player))
                               equipment->unloadActiveContext(pairedEquipment(other, player));
                       });
    forEachInWorld<pgmGAcCompanionGameState>(getWorld(), [&](pgmGAcCompanionGameState* companion)
                                             { companion->unloadResources(pairedIn(other, companion)); });
}

// Gives the contexts themselves back. The states remain and can get new contexts through
// createSessionResourceContexts.
void pgmGAcGameState::releaseSessionResources()
{
    forEachPlayerState(getWorld(),
                       [](pgmGAcPlayerGameState* player)
                       {
                           if (pgmGCoPlayerEquipment* equipment = gAcGameStatePlayerEquipmentOf(player))
                               equipment->releaseActiveContext();
                       });
    forEachInWorld<pgmGAcCompanionGameState>(getWorld(), [](pgmGAcCompanionGameState* companion)
                                             { companion->releaseResources(); });
}

// Makes one preview character per library player, up to count, in the GUI's world. It stops at the
// first failure, so the result tells how many entries at the front of out are filled; the ones
// after that are not written.
uint32_t pgmGAcGameState::createHudCharacters(Zendel::zdiWorld* guiWorld, gcoGameActor** out, uint32_t count)
{
    Zendel::zdiSceneService* scene = gAcGameStateSceneService();
    const uint32_t players = pliPlayerLibrary::getPlayerCount();
    uint32_t made = 0;
    for (uint32_t i = 0; scene && guiWorld && out && i < players && i < count; ++i)
    {
        const char* entry = pliPlayerLibrary::getPlayerTag(i);
        const Zendel::zdiHandle handle = scene->createGameObject(guiWorld, entry, entry);
        if (handle == 0)
            break;
        gcoGameActor* actor = nullptr;
        if (gcoGameActorManager* manager = gcoGameActorManager::getInstance())
            actor = manager->createActorByName("HudCharacter", handle);
        if (!actor)
        {
            // The engine object was made before the actor failed. It is destroyed so that no empty
            // object with the player's name stays in the GUI's world.
            if (Zendel::zdiEngineObject* object = scene->getObjectLink(handle))
                scene->destroyObject(object->getId());
            break;
        }
        // The preview shows the player's character: its definition, its
        // preview settings and its party counterpart are found by that name.
        if (auto* hud = gcoInstanceAs<pgmGAcHUDCharacter>(actor))
            hud->setCharacterName(entry);
        // The name is set before this call, so that the components can already find the
        // character's definition by it.
        actor->initComponents();
        actor->setEnabled(true);
        out[i] = actor;
        ++made;
    }
    return made;
}

// --- the values published to the host

namespace
{
// The host passes the address of an object pointer. A null address or an object of another class
// gives null, which makes the accessors below report false.
pgmGAcGameState* stateOf(gcoGameObject** object) { return object ? gcoInstanceAs<pgmGAcGameState>(*object) : nullptr; }

bool getGameTypeValue(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGAcGameState* state = stateOf(object);
    // The value is written only when both the state and the output exist. The comma then yields
    // true, so a false return means that out was not touched.
    return state && out && ((*out = state->getGameType()), true);
}
bool setGameTypeValue(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGAcGameState* state = stateOf(object);
    // Goes through setGameType, so a change made by the host while in CUTSCENE also gives the
    // camera back.
    return state && value && (state->setGameType(*value), true);
}
bool getGoldValue(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGAcGameState* state = stateOf(object);
    return state && out && ((*out = state->getGold()), true);
}
bool setGoldValue(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGAcGameState* state = stateOf(object);
    // Goes through setGold and so through the inventory: the host sets the total, not an amount to
    // add.
    return state && value && (state->setGold(*value), true);
}
bool getQuickInfosCountValue(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGAcGameState* state = stateOf(object);
    return state && out && ((*out = static_cast<int32_t>(state->getQuickInfoCount())), true);
}
bool getPlayTimeValue(float* out, gcoGameObject** object, int32_t)
{
    pgmGAcGameState* state = stateOf(object);
    return state && out && ((*out = state->getPlayTime()), true);
}
bool setPlayTimeValue(gcoGameObject** object, const float* value, int32_t)
{
    pgmGAcGameState* state = stateOf(object);
    return state && value && (state->setPlayTime(*value), true);
}
bool getCanBeSavedValue(bool* out, gcoGameObject** object, int32_t)
{
    pgmGAcGameState* state = stateOf(object);
    // Worked out anew at each reading, so the host sees the answer for the present moment.
    return state && out && ((*out = state->canSave()), true);
}

template <typename Getter, typename Setter>
gcoPropertyDescriptor makeValue(const char* name, int32_t type, Getter getter, Setter setter,
                                const CommonCore::zdEnumDictionaryEntry* dictionary = nullptr, uint32_t maximum = 0)
{
    // The setter may be null for a value the host can only read, such as QuickInfosCount. The
    // dictionary and the maximum matter for the enumeration; the other values leave them at their
    // defaults.
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(getter, setter, 0, maximum, 0, dictionary);
    return descriptor;
}

// GameType passes MENU as its maximum, the last entry of kGameTypeNames. A game type added after
// MENU needs a new maximum here as well as a name there.
gcoPropertyDescriptor s_values[] = {
    makeValue("GAMESTATE\\GameType", gcoPropertyType::ENUM, &getGameTypeValue, &setGameTypeValue,
              pgmGAcGameState::kGameTypeNames, pgmGAcGameState::MENU),
    makeValue("GAMESTATE\\Gold", gcoPropertyType::INT, &getGoldValue, &setGoldValue),
    makeValue("GAMESTATE\\QuickInfosCount", gcoPropertyType::INT, &getQuickInfosCountValue, nullptr),
    makeValue("GAMESTATE\\PlayTimeInSeconds", gcoPropertyType::FLOAT, &getPlayTimeValue, &setPlayTimeValue),
    makeValue("GAMESTATE\\CanBeSaved", gcoPropertyType::BOOL, &getCanBeSavedValue, nullptr),
};
// The table takes pointers and a count of its own. A value added to s_values also needs its
// address here and the 5 below raised, or the host does not see it.
gcoPropertyDescriptor* const s_valueList[] = {&s_values[0], &s_values[1], &s_values[2], &s_values[3], &s_values[4]};
gcoPropertyTable s_valueTable("GameState", &pgmGAcGameState::s_classDefinition, s_valueList, 5);
} // namespace
} // namespace ZendelGame
