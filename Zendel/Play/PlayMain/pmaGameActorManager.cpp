/*
 * Runs the actor pass of each frame, hands game events to the objects of a world and backs the
 * VIEWDEBUG properties. The frame pass walks the current world once per class, so one class
 * finishes its step before the next begins. An event goes to the base class first; the editor's
 * events end early, while the others select a world and a mask of receiver classes, and that
 * world's game state hears the event before those classes do. View and receiver classes are looked
 * up by registered name, and a name without a class is passed over.
 */
#include "Play/PlayMain/pmaGameActorManager.h"

#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayCinematic/pciGacCutCurvePos.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kGameActorManagerFactoryLine = 126;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pmaGameActorManager, gcoGameActorManager, "GameActorManager",
                             "PlayMain\\pmaGameActorManager", kGameActorManagerFactoryLine)

namespace
{
// The classes whose debug-display switch each view reads and writes (the
// first one answers a read; a write reaches every one that exists).
const char* const kViewClasses[pmaGameActorManager::kViewCount][2] = {
    {nullptr, nullptr}, // the game actors' switch is gcoGameActor's own
    {"StaticTrigger", "DynamicTrigger"},
    {"FightHatch", nullptr},
    {"MoveLimiter", nullptr},
    {"PlayDummy", nullptr},
    {"PlaySquad", nullptr},
    {"Waypoint", nullptr},
    {"WaypointCamera", nullptr},
    {"Compass", nullptr},
    {"InteractiveObject", nullptr},
    {"Spawn", nullptr},
    {"Camera", nullptr},
    {"PlayPlayer", nullptr},
    {"PlayMob", nullptr},
    {"CutCamera", nullptr},
};
// A class of the list is absent from this build: its view keeps its value
// here, so that the editor reads back what it wrote.
bool s_absentViews[pmaGameActorManager::kViewCount] = {};

// A name without a record is skipped silently, so callers may list classes that are not
// registered.
void setClassDebugDisplay(const char* name, bool on)
{
    if (gcoGameObjectDefinition* record = gcoGameObjectDefinition::findByName(name))
        record->setDebugDisplay(on);
}

// The view is a template argument because the descriptor takes plain function pointers: each view
// needs its own pair of accessors, and the unnamed integer parameter is not used.
template <int32_t View> bool gameActorManagerGetView(bool* out, int32_t)
{
    if (!out)
        return false;
    *out = pmaGameActorManager::getDebugView(View);
    return true;
}

// Returns true for any non-null value, even when the view's class has no record; setDebugView then
// keeps the value itself.
template <int32_t View> bool gameActorManagerSetView(const bool* value, int32_t)
{
    if (!value)
        return false;
    pmaGameActorManager::setDebugView(View, *value);
    return true;
}

// Ties a property name to the accessor pair of one view. The view comes from the template
// argument, not from the row's position in the table.
template <int32_t View> gcoPropertyDescriptor makeView(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::BOOL, true);
    descriptor.value.init(&gameActorManagerGetView<View>, &gameActorManagerSetView<View>, 0, 0, 0, nullptr);
    return descriptor;
}

using GameActorManagerManager = pmaGameActorManager;
gcoPropertyDescriptor s_views[] = {
    makeView<GameActorManagerManager::kViewGameActor>("VIEWDEBUG\\GameActor"),
    makeView<GameActorManagerManager::kViewTriggersEvent>("VIEWDEBUG\\TriggersEvent"),
    makeView<GameActorManagerManager::kViewFightHatchEvent>("VIEWDEBUG\\FightHatchEvent"),
    makeView<GameActorManagerManager::kViewMoveLimiter>("VIEWDEBUG\\MoveLimiter"),
    makeView<GameActorManagerManager::kViewDummy>("VIEWDEBUG\\Dummy"),
    makeView<GameActorManagerManager::kViewSquad>("VIEWDEBUG\\Squad"),
    makeView<GameActorManagerManager::kViewWaypoint>("VIEWDEBUG\\Waypoint"),
    makeView<GameActorManagerManager::kViewWaypointCamera>("VIEWDEBUG\\WaypointCamera"),
    makeView<GameActorManagerManager::kViewCompass>("VIEWDEBUG\\Compass"),
    makeView<GameActorManagerManager::kViewInteractiveObject>("VIEWDEBUG\\InteractiveObject"),
    makeView<GameActorManagerManager::kViewSpawn>("VIEWDEBUG\\Spawn"),
    makeView<GameActorManagerManager::kViewCamera>("VIEWDEBUG\\Camera"),
    makeView<GameActorManagerManager::kViewPlayer>("VIEWDEBUG\\Player"),
    makeView<GameActorManagerManager::kViewMob>("VIEWDEBUG\\Mob"),
    makeView<GameActorManagerManager::kViewCutCamera>("VIEWDEBUG\\CutCamera"),
};
// Must hold one pointer for each view: the array is sized by kViewCount, so a view added to the
// enumeration without an entry here would leave a null pointer at the end. It stands between
// s_views and s_viewTable because objects of one source file are initialized in the order of their
// definition.
gcoPropertyDescriptor* const s_viewList[GameActorManagerManager::kViewCount] = {
    &s_views[0], &s_views[1], &s_views[2],  &s_views[3],  &s_views[4],  &s_views[5],  &s_views[6],  &s_views[7],
    &s_views[8], &s_views[9], &s_views[10], &s_views[11], &s_views[12], &s_views[13], &s_views[14],
};
gcoPropertyTable s_viewTable("GameActorManager", &pmaGameActorManager::s_classDefinition, s_viewList,
                             GameActorManagerManager::kViewCount);
} // namespace

// Writes the class records directly rather than through setDebugView, so s_absentViews stays
// untouched. Several of these classes, such as GameLight, have no view of their own, and a class
// named in neither list keeps the switch its record already has.
pmaGameActorManager::pmaGameActorManager()
{
    for (const char* name :
         {"Waypoint", "Compass", "PlaySquad", "PlayDummy", "GameLight", "GameGraphicModel", "GameParticleSystem",
          "PlayProjectile", "CutCamera", "CutMaster", "CutscenePlayerBase", "DialogPlayer"})
        setClassDebugDisplay(name, true);
    for (const char* name : {"MoveLimiter", "InteractiveObject"})
        setClassDebugDisplay(name, false);
}

bool pmaGameActorManager::getDebugView(int32_t view)
{
    // Handled before the table lookup because row 0 of kViewClasses holds only null names.
    if (view == kViewGameActor)
        return gcoGameActor::s_debugDisplay;
    if (view < 0 || view >= kViewCount)
        return false;
    // Only the first column is read: kViewTriggersEvent reports the switch of StaticTrigger,
    // whatever DynamicTrigger is set to.
    const gcoGameObjectDefinition* record = gcoGameObjectDefinition::findByName(kViewClasses[view][0]);
    return record ? record->getDebugDisplay() : s_absentViews[view];
}

void pmaGameActorManager::setDebugView(int32_t view, bool on)
{
    if (view == kViewGameActor)
    {
        gcoGameActor::s_debugDisplay = on;
        return;
    }
    if (view < 0 || view >= kViewCount)
        return;
    // Stored whether or not the class exists; getDebugView prefers the record and falls back to
    // this value only when the first class of the row has none.
    s_absentViews[view] = on;
    // Rows with a single class have a null second name, which the loop skips.
    for (const char* name : kViewClasses[view])
        if (name)
            setClassDebugDisplay(name, on);
}

pmaGameActorManager* pmaGameActorManager::getInstance()
{
    return gcoInstanceAs<pmaGameActorManager>(gcoGameActorManager::getInstance());
}

pmaGameActorManager* pmaGameActorManager::getInstanceDirect()
{
    return gcoInstanceAs<pmaGameActorManager>(gcoGameActorManager::getInstanceDirect());
}

void pmaGameActorManager::afterDataObjectCreated() {}

void pmaGameActorManager::reservedHook() {}

namespace
{
// Each enabled object of the class (and its subclasses) in the world.
template <typename T, typename Step> void gameActorManagerForEachEnabled(Zendel::zdiWorld* world, Step step)
{
    // The enabled test runs when the walk reaches the object, so one that an earlier step of the
    // same frame disabled is left out. The kind test guards the static cast to T.
    for (gcoGameActorClassIterator it(world, &T::s_classDefinition); it.get(); it.next())
    {
        gcoGameLevelObject* object = it.get();
        if (object->isEnabled() && object->isKindOf(&T::s_classDefinition))
            step(static_cast<T*>(object));
    }
}

// The classes that receive a game event after the world's game state, in
// their fixed order: characters, interactive objects, spawns, fight hatches
// (the last three join as their classes are written).
enum Receivers : uint32_t
{
    // Each bit number is the index of the class in kReceiverClasses; onGameEvent tests bit i for
    // entry i, so the two lists must change together. For example, kSpawns is 1 << 2 and "Spawn"
    // is entry 2.
    kCharacters = 1u << 0,
    kInteractiveObjects = 1u << 1,
    kSpawns = 1u << 2,
    kFightHatches = 1u << 3,
};
const char* const kReceiverClasses[] = {"PlayCharacter", "InteractiveObject", "Spawn", "FightHatch"};

// The editor's event: the name of an engine object changed (parameter 0 the
// old name, parameter 2 the engine object).
constexpr int32_t kEditorEventKind = 3;
constexpr int32_t kObjectRenamedCode = 4;
// The editor's events on an object it holds (parameter 2 the engine
// object): its movement sub-state off while held, on when let go.
constexpr int32_t kMovementEventKind = 6;
constexpr int32_t kMovementHeldCode = 1;
constexpr int32_t kMovementReleasedCode = 2;

// Does nothing when the engine object is null, its game object is not an actor, or the actor has
// no movement controller, so the editor may hold any kind of object.
void setMovementSubState(Zendel::zdiEngineObject* object, bool on)
{
    gcoGameActor* actor = object ? gcoInstanceAs<gcoGameActor>(object->getGameObject()) : nullptr;
    gcoGameComponent* component = actor ? actor->findComponentByName("PlayMovementController") : nullptr;
    if (pgmGCoMovementController* movement = gcoInstanceAs<pgmGCoMovementController>(component))
        movement->setSubStateActive(on);
}
} // namespace

void pmaGameActorManager::onObjectRenamed(const char* oldName, Zendel::zdiEngineObject* object)
{
    gcoGameActor* actor = object ? gcoInstanceAs<gcoGameActor>(object->getGameObject()) : nullptr;
    Zendel::zdiWorld* world = actor ? actor->getWorld() : nullptr;
    if (!world || !oldName)
        return;
    // The event carries only the old name, so the new one is read from the actor: the rename must
    // already have reached it when the event arrives.
    const char* newName = actor->getName();
    // Spawns and squads refer to each other by name, so renaming one side has to update the other
    // or the link is lost. Other actors need no follow-up here.
    if (actor->isKindOf(&pgmGAcSpawn::s_classDefinition))
    {
        // The squads that list the spawn by its old name follow it.
        for (gcoGameActorClassIterator it(world, &pgmGAcSquad::s_classDefinition); it.get(); it.next())
            if (pgmGAcSquad* squad = gcoInstanceAs<pgmGAcSquad>(it.get()))
                squad->renameSpawn(oldName, newName);
    }
    else if (actor->isKindOf(&pgmGAcSquad::s_classDefinition))
    {
        for (gcoGameActorClassIterator it(world, &pgmGAcSpawnCharacter::s_classDefinition); it.get(); it.next())
            if (pgmGAcSpawnCharacter* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(it.get()))
                spawn->renameSquad(oldName, newName);
    }
}

void pmaGameActorManager::update(const gcoFrameData* frameData)
{
    // Fetched once, so that all passes of the frame work on the same world.
    Zendel::zdiWorld* world = gcoWorldHelpers::getCurrentWorld();
    // Squads count their timers down even while disabled.
    if (world)
        for (gcoGameActorClassIterator it(world, &pgmGAcSquad::s_classDefinition); it.get(); it.next())
            if (pgmGAcSquad* squad = gcoInstanceAs<pgmGAcSquad>(it.get()))
                squad->updateTimer(frameData);
    if (!world)
        return;
    // Without frame data the time step is 0. Only characters and character states take this
    // number; the other timed passes receive the frame data pointer itself.
    const float elapsed = frameData ? frameData->durations[0] : 0.0f;
    // From here on disabled objects are skipped, unlike the squads above. The order of the passes
    // matters: a later class sees what the earlier ones did in this same frame, so moving a pass
    // changes which frame's state it reads.
    gameActorManagerForEachEnabled<gciGAcCutCamera>(world, [&](gciGAcCutCamera* camera) { camera->update(frameData); });
    gameActorManagerForEachEnabled<pciGacDialogPlayer>(world, [&](pciGacDialogPlayer* player)
                                                       { player->updateActions(frameData); });
    gameActorManagerForEachEnabled<pciGacCutCurvePos>(world, [&](pciGacCutCurvePos* handle) { handle->followDrag(); });
    gameActorManagerForEachEnabled<pgmGAcGameState>(world, [&](pgmGAcGameState* state) { state->update(frameData); });
    // Characters step after the game state, and their states, quests and graphics follow further
    // down.
    gameActorManagerForEachEnabled<pgmGAcCharacter>(world,
                                                    [&](pgmGAcCharacter* character) { character->update(elapsed); });
    gameActorManagerForEachEnabled<gcoStaticTriggerTarget>(world, [&](gcoStaticTriggerTarget* target)
                                                           { target->update(frameData); });
    gameActorManagerForEachEnabled<gcoDynamicTrigger>(world,
                                                      [&](gcoDynamicTrigger* trigger) { trigger->update(frameData); });
    gameActorManagerForEachEnabled<pgmGCoPlayerEquipment>(world, [&](pgmGCoPlayerEquipment* equipment)
                                                          { equipment->stepLoadingIfRequested(); });
    gameActorManagerForEachEnabled<pgmCharacterState>(world,
                                                      [&](pgmCharacterState* state) { state->ageQuickInfos(elapsed); });
    gameActorManagerForEachEnabled<pgmGCoQuestController>(world, [&](pgmGCoQuestController* quests)
                                                          { quests->update(frameData); });
    // Last, so the look-at switch is decided after the characters have made their step for this
    // frame.
    gameActorManagerForEachEnabled<pgmGCoGraphicController>(world, [&](pgmGCoGraphicController* graphic)
                                                            { graphic->updateLookAt(); });
}

void pmaGameActorManager::onGameEvent(const gcoGameEvent* event)
{
    gcoGameActorManager::onGameEvent(event);
    if (!event)
        return;
    if (event->kind == kEditorEventKind && event->code == kObjectRenamedCode)
    {
        // Only the editor renames objects; the game ignores the event.
        if (!CommonCore::isGameMode())
            onObjectRenamed(reinterpret_cast<const char*>(event->param0),
                            reinterpret_cast<Zendel::zdiEngineObject*>(event->param2));
        // Outside the condition above, so the event ends here in game mode too and never reaches
        // the game state or the receivers.
        return;
    }
    if (event->kind == kMovementEventKind)
    {
        // The comparison doubles as the switch value: code 1 passes false and turns the sub-state
        // off, code 2 passes true and turns it on. Other codes of this kind are dropped by the
        // return below.
        if (event->code == kMovementHeldCode || event->code == kMovementReleasedCode)
            setMovementSubState(reinterpret_cast<Zendel::zdiEngineObject*>(event->param2),
                                event->code == kMovementReleasedCode);
        return;
    }
    // These defaults mean "nobody": an event kind that no branch below handles keeps the null
    // world and ends at the world test.
    Zendel::zdiWorld* world = nullptr;
    uint32_t receivers = 0;
    if (event->kind == gcoGameEventKind::LEVEL)
    {
        // A level event names its own world, which need not be the current one.
        world = reinterpret_cast<Zendel::zdiWorld*>(event->param0);
        if (world && (event->code == 7 || event->code == 8))
        {
            // Code 7 enables and code 8 disables. The receiver mask stays 0 for both, so after the
            // two walks only the game state gets the event.
            const bool enabled = event->code == 7;
            for (gcoGameActorClassIterator it(world, &gcoGameActor::s_classDefinition); it.get(); it.next())
                it.get()->applyEnabled(enabled);
            // A separate walk after the actors, so that a component refreshes when the actors of
            // the world already have their new enabled state.
            for (gcoGameActorClassIterator it(world, &gcoGameComponent::s_classDefinition); it.get(); it.next())
                if (gcoGameComponent* component = gcoInstanceAs<gcoGameComponent>(it.get()))
                    component->refreshEnabled(enabled);
        }
        else if (event->code == 6)
            receivers = kCharacters | kInteractiveObjects;
    }
    else if (event->kind == gcoGameEventKind::LIBRARY)
    {
        world = gcoWorldHelpers::getCurrentWorld();
        // Fight hatches are left out; only the gameplay codes 29, 30 and 38 reach them.
        receivers = kCharacters | kInteractiveObjects | kSpawns;
    }
    else if (event->kind == gcoGameEventKind::GAMEPLAY)
    {
        world = gcoWorldHelpers::getCurrentWorld();
        switch (event->code)
        {
        // The mask stays 0, so this code goes to the game state alone.
        case 28:
            break;
        // These three codes share one mask, 2 + 4 + 8 = 14, which leaves out the characters.
        case 29:
        case 30:
        case 38:
            receivers = kInteractiveObjects | kSpawns | kFightHatches;
            break;
        case 35:
        {
            // The event concerns one actor, so it is sent in that actor's world instead of the
            // current one. If parameter 0 is not an actor the world becomes null and the event
            // stops at the test below.
            auto* actor = gcoInstanceAs<gcoGameActor>(reinterpret_cast<gcoGameObject*>(event->param0));
            world = actor ? actor->getWorld() : nullptr;
            receivers = kCharacters | kInteractiveObjects | kSpawns;
            break;
        }
        // Any other gameplay code still reaches the spawns, so a new code that other classes must
        // hear needs a case of its own.
        default:
            receivers = kSpawns;
            break;
        }
    }
    if (!world)
        return;
    // Told first, so the receivers react to a game state that has already handled the event.
    if (pgmGAcGameState* state = pgmGAcGameState::findInWorldHandle(world->getHandle()))
        state->onGameEvent(event);
    // Bit i selects entry i: a level event with code 6 has the mask 1 + 2 = 3, so entries 0 and 1
    // get it and entries 2 and 3 are skipped.
    for (uint32_t i = 0; i < sizeof(kReceiverClasses) / sizeof(kReceiverClasses[0]); ++i)
    {
        if (!(receivers & (1u << i)))
            continue;
        const gcoGameObjectDefinition* definition = gcoGameObjectDefinition::findByName(kReceiverClasses[i]);
        if (!definition)
            continue;
        // No enabled test here, unlike the passes of update: disabled objects receive events too.
        for (gcoGameActorClassIterator it(world, definition); it.get(); it.next())
            it.get()->onGameEvent(event);
    }
}
} // namespace ZendelGame
