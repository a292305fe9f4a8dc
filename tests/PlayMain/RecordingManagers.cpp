/*
 * Derives from the game's managers so that a call to an overridden method leaves a line of text in
 * a shared list and then goes on to the game's own method. Each derived class has its own static
 * class record, still unfilled until install() walks a table of functions that fill one record
 * each and return it. The returned pointers are kept so that uninstall() can take out the same
 * records. The step list, the hook and the pointer list are function-local statics: they belong to
 * the process, not to a test, and last until install() or uninstall() resets them.
 */
#include "PlayMain/RecordingManagers.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciCutCurveEditorManager.h"
#include "Play/PlayCinematic/pciNightDayCutsceneManager.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGame/Actions/pgmActionManager.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"
#include "Play/PlayGame/Quests/pgmQuestManager.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayGame/World/pgmWaypointPathManager.h"
#include "Play/PlayMain/pmaGameActorManager.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayScript/pscScriptManager.h"

namespace ZendelTest
{
namespace
{
using namespace ZendelGame;
using Zendel::zdiWorld;

// The class body every recording manager shares: its own class record under
// the game class's registered name, and a factory.
#define RECORDING_CLASS(Recording)                                                                                     \
    GCO_DECLARE_CLASS()                                                                                                \
                                                                                                                       \
public:                                                                                                                \
    static gcoGameObject* create()                                                                                     \
    {                                                                                                                  \
        return CommonCore::create<Recording>("PlayMainTest\\RecordingManagers", __LINE__);                             \
    }

// Supplies the static members that a recording class needs outside its body. The name is forwarded
// to Game instead of being spelled out, so the recording class and its base always answer with the
// same name, and a lookup by name can only tell them apart by their place in the registry. The
// record itself is just constructed here; listed() fills it in later.
#define RECORDING_DEFINE(Recording, Game)                                                                              \
    gcoGameObjectDefinition Recording::s_classDefinition;                                                              \
    const char* Recording::getRegisteredName() { return Game::getRegisteredName(); }

// Follows the game manager through its life instead of through a frame: none of its entries comes
// from a per-frame update.
class RecordingGameManager : public pmaGameManager
{
    // The macro ends in a public section, so the overrides after it are public too. Its create()
    // passes on __LINE__, which is the line of this use and so differs from class to class.
    RECORDING_CLASS(RecordingGameManager)
    void startUp() override
    {
        // The name is noted before the base call, so an entry marks the start of a step and not
        // its end. Whatever other managers record while the base method runs comes after this
        // entry in the list.
        RecordingManagers::record("GameManager.startUp");
        pmaGameManager::startUp();
    }
    void shutDown() override
    {
        RecordingManagers::record("GameManager.shutDown");
        pmaGameManager::shutDown();
    }
    void onDataObjectCreated() override
    {
        RecordingManagers::record("GameManager.onDataObjectCreated");
        pmaGameManager::onDataObjectCreated();
    }
};

class RecordingMusicManager : public pmaMusicManager
{
    RECORDING_CLASS(RecordingMusicManager)
    void update(const gcoFrameData* frameData) override
    {
        RecordingManagers::record("MusicManager.update");
        pmaMusicManager::update(frameData);
    }
};

class RecordingMixerSnapshotManager : public pmaMixerSnapshotManager
{
    RECORDING_CLASS(RecordingMixerSnapshotManager)
    void update(const gcoFrameData* frameData) override
    {
        RecordingManagers::record("MixerSnapshotManager.update");
        pmaMixerSnapshotManager::update(frameData);
    }
};

class RecordingInputManager : public pcoInputManager
{
    RECORDING_CLASS(RecordingInputManager)
    void update() override
    {
        RecordingManagers::record("InputManager.update");
        pcoInputManager::update();
    }
    bool loadPlayerConfigs(const char* libraryName) override
    {
        // Only the step's name is kept, not the library's: two loads of different libraries leave
        // two equal entries.
        RecordingManagers::record("InputManager.loadPlayerConfigs");
        // The base result goes back unchanged, so the caller takes the same branch on success or
        // failure as it would without recording.
        return pcoInputManager::loadPlayerConfigs(libraryName);
    }
};

class RecordingGameStateManager : public pmaGameStateManager
{
    RECORDING_CLASS(RecordingGameStateManager)
    void update(zdiWorld* world) override
    {
        RecordingManagers::record("GameStateManager.update");
        pmaGameStateManager::update(world);
    }
};

// The parameters follow the base class, with the world first here and the frame data first in the
// cinematic, action and skill managers. With override, a swapped pair is a compile error; without
// it, the method would be a new overload that the game never calls.
class RecordingScriptManager : public pscScriptManager
{
    RECORDING_CLASS(RecordingScriptManager)
    void update(zdiWorld* world, const gcoFrameData* frameData) override
    {
        RecordingManagers::record("ScriptManager.update");
        pscScriptManager::update(world, frameData);
    }
};

class RecordingQuestManager : public pgmQuestManager
{
    RECORDING_CLASS(RecordingQuestManager)
    void update(zdiWorld* world) override
    {
        RecordingManagers::record("QuestManager.update");
        pgmQuestManager::update(world);
    }
};

// Its three steps have separate entries, so a test can check which other managers ran between
// update, postUpdate and lateRefresh.
class RecordingCinematicManager : public pciCinematicManager
{
    RECORDING_CLASS(RecordingCinematicManager)
    void update(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("CinematicManager.update");
        pciCinematicManager::update(frameData, world);
    }
    void postUpdate(zdiWorld* world) override
    {
        RecordingManagers::record("CinematicManager.postUpdate");
        pciCinematicManager::postUpdate(world);
    }
    void lateRefresh(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("CinematicManager.lateRefresh");
        pciCinematicManager::lateRefresh(frameData, world);
    }
};

class RecordingNightDayCutsceneManager : public pciNightDayCutsceneManager
{
    RECORDING_CLASS(RecordingNightDayCutsceneManager)
    void update(zdiWorld* world) override
    {
        RecordingManagers::record("NightDayCutsceneManager.update");
        pciNightDayCutsceneManager::update(world);
    }
};

class RecordingGameActorManager : public pmaGameActorManager
{
    RECORDING_CLASS(RecordingGameActorManager)
    void update(const gcoFrameData* frameData) override
    {
        RecordingManagers::record("GameActorManager.update");
        pmaGameActorManager::update(frameData);
    }
};

// Fight state, behaviour controllers and fighters are separate calls with the same parameters.
// Each override must forward to the base method of its own name, since a mix-up between them would
// still compile.
class RecordingFightManager : public pgmFightManager
{
    RECORDING_CLASS(RecordingFightManager)
    void updateFightState(zdiWorld* world, const gcoFrameData* frameData) override
    {
        RecordingManagers::record("FightManager.updateFightState");
        pgmFightManager::updateFightState(world, frameData);
    }
    void updateBehaviourControllers(zdiWorld* world, const gcoFrameData* frameData) override
    {
        RecordingManagers::record("FightManager.updateBehaviourControllers");
        pgmFightManager::updateBehaviourControllers(world, frameData);
    }
    void updateFighters(zdiWorld* world, const gcoFrameData* frameData) override
    {
        RecordingManagers::record("FightManager.updateFighters");
        pgmFightManager::updateFighters(world, frameData);
    }
};

// The time-sliced and the plain character update are told apart only by the recorded name, so the
// two strings must stay distinct.
class RecordingActionManager : public pgmActionManager
{
    RECORDING_CLASS(RecordingActionManager)
    void updateCharacterActionsTimeSliced(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("ActionManager.updateCharacterActionsTimeSliced");
        pgmActionManager::updateCharacterActionsTimeSliced(frameData, world);
    }
    void updateCharacterActions(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("ActionManager.updateCharacterActions");
        pgmActionManager::updateCharacterActions(frameData, world);
    }
    void updatePlayActions(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("ActionManager.updatePlayActions");
        pgmActionManager::updatePlayActions(frameData, world);
    }
};

class RecordingSkillManager : public pgmSkillManager
{
    RECORDING_CLASS(RecordingSkillManager)
    void updateSkillControllers(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("SkillManager.updateSkillControllers");
        pgmSkillManager::updateSkillControllers(frameData, world);
    }
};

class RecordingEffectManager : public pgmEffectManager
{
    RECORDING_CLASS(RecordingEffectManager)
    void updateEffects(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("EffectManager.updateEffects");
        pgmEffectManager::updateEffects(frameData, world);
    }
};

class RecordingMovementManager : public pgmMovementManager
{
    RECORDING_CLASS(RecordingMovementManager)
    void updateMovementControllers(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("MovementManager.updateMovementControllers");
        pgmMovementManager::updateMovementControllers(frameData, world);
    }
    // This step takes a bare float instead of frame data. The value is forwarded but not recorded,
    // so passes with 0.1 and 0.2 would show up as the same entry twice.
    void updateControllerPass(float value, zdiWorld* world) override
    {
        RecordingManagers::record("MovementManager.updateControllerPass");
        pgmMovementManager::updateControllerPass(value, world);
    }
    void updatePreview(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("MovementManager.updatePreview");
        pgmMovementManager::updatePreview(frameData, world);
    }
};

class RecordingWaypointPathManager : public pgmWaypointPathManager
{
    RECORDING_CLASS(RecordingWaypointPathManager)
    void update(zdiWorld* world) override
    {
        RecordingManagers::record("WaypointPathManager.update");
        pgmWaypointPathManager::update(world);
    }
};

class RecordingCutCurveEditorManager : public pciCutCurveEditorManager
{
    RECORDING_CLASS(RecordingCutCurveEditorManager)
    void update(const gcoFrameData* frameData, zdiWorld* world) override
    {
        RecordingManagers::record("pciCutCurveEditorManager.update");
        pciCutCurveEditorManager::update(frameData, world);
    }
};

// Besides the frame update this records the loading and opening of the interface, and the request
// for start-up resources apart from the wait for them, so a test can see what happened between the
// two.
class RecordingGuiManager : public puiGuiManager
{
    RECORDING_CLASS(RecordingGuiManager)
    void update(const gcoFrameData* frameData) override
    {
        RecordingManagers::record("GuiManager.update");
        puiGuiManager::update(frameData);
    }
    void loadInterface() override
    {
        RecordingManagers::record("GuiManager.loadInterface");
        puiGuiManager::loadInterface();
    }
    void openInterface() override
    {
        RecordingManagers::record("GuiManager.openInterface");
        puiGuiManager::openInterface();
    }
    void requestStartupResources() override
    {
        RecordingManagers::record("GuiManager.requestStartupResources");
        puiGuiManager::requestStartupResources();
    }
    void waitStartupResources() override
    {
        RecordingManagers::record("GuiManager.waitStartupResources");
        puiGuiManager::waitStartupResources();
    }
};

// The second argument must be the class's own base, and the same pair must stand in kListers
// below. With another manager's class here, the recorder would be listed under that manager's
// name.
RECORDING_DEFINE(RecordingGameManager, pmaGameManager)
RECORDING_DEFINE(RecordingMusicManager, pmaMusicManager)
RECORDING_DEFINE(RecordingMixerSnapshotManager, pmaMixerSnapshotManager)
RECORDING_DEFINE(RecordingInputManager, pcoInputManager)
RECORDING_DEFINE(RecordingGameStateManager, pmaGameStateManager)
RECORDING_DEFINE(RecordingScriptManager, pscScriptManager)
RECORDING_DEFINE(RecordingQuestManager, pgmQuestManager)
RECORDING_DEFINE(RecordingCinematicManager, pciCinematicManager)
RECORDING_DEFINE(RecordingNightDayCutsceneManager, pciNightDayCutsceneManager)
RECORDING_DEFINE(RecordingGameActorManager, pmaGameActorManager)
RECORDING_DEFINE(RecordingFightManager, pgmFightManager)
RECORDING_DEFINE(RecordingActionManager, pgmActionManager)
RECORDING_DEFINE(RecordingSkillManager, pgmSkillManager)
RECORDING_DEFINE(RecordingEffectManager, pgmEffectManager)
RECORDING_DEFINE(RecordingMovementManager, pgmMovementManager)
RECORDING_DEFINE(RecordingWaypointPathManager, pgmWaypointPathManager)
RECORDING_DEFINE(RecordingCutCurveEditorManager, pciCutCurveEditorManager)
RECORDING_DEFINE(RecordingGuiManager, puiGuiManager)

// Lists a singleton record for the recording class with the game class's
// hooks, so that the game's getters and the data object's teardown reach it.
template <typename Recording, typename Game> gcoGameObjectDefinition* listed()
{
    // Name and factory come from Recording, the three instance functions from Game. The instance
    // is thus stored and cleared through the game class, and code that knows only Game finds the
    // recording object there. The size is that of the derived class, because that is what create()
    // builds.
    Recording::s_classDefinition.initSingleton(&Game::s_classDefinition, sizeof(Recording),
                                               &Recording::getRegisteredName, &Recording::create,
                                               &Game::destroyInstance, &Game::getInstanceUnguarded, &Game::setInstance);
    // The record is a static member, so the pointer stays good after the return and can be kept
    // until uninstall().
    return &Recording::s_classDefinition;
}

using Lister = gcoGameObjectDefinition* (*)();
// Holds functions and not records, so nothing is filled in during static initialisation, when the
// order between source files is not fixed and a game record might not be constructed yet. A new
// recording manager needs a class, a RECORDING_DEFINE line and an entry here; without the entry it
// still compiles, but its steps never appear.
const Lister kListers[] = {
    &listed<RecordingGameManager, pmaGameManager>,
    &listed<RecordingMusicManager, pmaMusicManager>,
    &listed<RecordingMixerSnapshotManager, pmaMixerSnapshotManager>,
    &listed<RecordingInputManager, pcoInputManager>,
    &listed<RecordingGameStateManager, pmaGameStateManager>,
    &listed<RecordingScriptManager, pscScriptManager>,
    &listed<RecordingQuestManager, pgmQuestManager>,
    &listed<RecordingCinematicManager, pciCinematicManager>,
    &listed<RecordingNightDayCutsceneManager, pciNightDayCutsceneManager>,
    &listed<RecordingGameActorManager, pmaGameActorManager>,
    &listed<RecordingFightManager, pgmFightManager>,
    &listed<RecordingActionManager, pgmActionManager>,
    &listed<RecordingSkillManager, pgmSkillManager>,
    &listed<RecordingEffectManager, pgmEffectManager>,
    &listed<RecordingMovementManager, pgmMovementManager>,
    &listed<RecordingWaypointPathManager, pgmWaypointPathManager>,
    &listed<RecordingCutCurveEditorManager, pciCutCurveEditorManager>,
    &listed<RecordingGuiManager, puiGuiManager>,
};

// The records put in the registry by install(), in the order of kListers. The pointers do not own
// anything.
std::vector<gcoGameObjectDefinition*>& installed()
{
    static std::vector<gcoGameObjectDefinition*> records;
    return records;
}
} // namespace

// Pair each call with uninstall(): a second call in between would fill in the same records again
// and hold each of them twice in installed().
void RecordingManagers::install()
{
    for (Lister list : kListers)
        installed().push_back(list());
    // Drops steps left from earlier use, so a test starts from an empty list. The hook is not
    // touched, so one set before install() stays in force.
    steps().clear();
}

void RecordingManagers::uninstall()
{
    // With nothing installed the loop does nothing, and the call merely resets the lists and the
    // hook.
    for (gcoGameObjectDefinition* record : installed())
        gcoGameObjectDefinition::remove(record);
    // Forgetting the pointers keeps a second uninstall() from removing the same records again.
    installed().clear();
    steps().clear();
    // A hook may have captured a test's local variables, so it must not outlive the test.
    onStep() = nullptr;
}

std::vector<std::string>& RecordingManagers::steps()
{
    static std::vector<std::string> recorded;
    return recorded;
}

std::function<void(const std::string&)>& RecordingManagers::onStep()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

void RecordingManagers::record(const char* step)
{
    // Stored before the hook runs, so a hook finds its own step at steps().back().
    steps().emplace_back(step);
    // Calling an empty std::function throws std::bad_function_call, hence the test. The hook runs
    // before the game's own step, because the overrides call record() first.
    if (onStep())
        onStep()(step);
}
} // namespace ZendelTest
