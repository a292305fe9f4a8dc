#include "Play/PlayMain/pmaGameActorManager.h"

#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSingleton.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kFactoryLine = 126;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pmaGameActorManager, gcoGameActorManager, "GameActorManager",
                             "PlayMain\\pmaGameActorManager", kFactoryLine)

namespace
{
bool s_debugViews[pmaGameActorManager::kViewCount] = {};

template <int32_t View> bool getView(bool* out, int32_t)
{
    if (!out)
        return false;
    *out = pmaGameActorManager::getDebugView(View);
    return true;
}

template <int32_t View> bool setView(const bool* value, int32_t)
{
    if (!value)
        return false;
    pmaGameActorManager::setDebugView(View, *value);
    return true;
}

template <int32_t View> gcoPropertyDescriptor makeView(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::BOOL, true);
    descriptor.value.init(&getView<View>, &setView<View>, 0, 0, 0, nullptr);
    return descriptor;
}

using Manager = pmaGameActorManager;
gcoPropertyDescriptor s_views[] = {
    makeView<Manager::kViewGameActor>("VIEWDEBUG\\GameActor"),
    makeView<Manager::kViewTriggersEvent>("VIEWDEBUG\\TriggersEvent"),
    makeView<Manager::kViewFightHatchEvent>("VIEWDEBUG\\FightHatchEvent"),
    makeView<Manager::kViewMoveLimiter>("VIEWDEBUG\\MoveLimiter"),
    makeView<Manager::kViewDummy>("VIEWDEBUG\\Dummy"),
    makeView<Manager::kViewSquad>("VIEWDEBUG\\Squad"),
    makeView<Manager::kViewWaypoint>("VIEWDEBUG\\Waypoint"),
    makeView<Manager::kViewWaypointCamera>("VIEWDEBUG\\WaypointCamera"),
    makeView<Manager::kViewCompass>("VIEWDEBUG\\Compass"),
    makeView<Manager::kViewInteractiveObject>("VIEWDEBUG\\InteractiveObject"),
    makeView<Manager::kViewSpawn>("VIEWDEBUG\\Spawn"),
    makeView<Manager::kViewCamera>("VIEWDEBUG\\Camera"),
    makeView<Manager::kViewPlayer>("VIEWDEBUG\\Player"),
    makeView<Manager::kViewMob>("VIEWDEBUG\\Mob"),
    makeView<Manager::kViewCutCamera>("VIEWDEBUG\\CutCamera"),
};
gcoPropertyDescriptor* const s_viewList[Manager::kViewCount] = {
    &s_views[0], &s_views[1], &s_views[2],  &s_views[3],  &s_views[4],  &s_views[5],  &s_views[6],  &s_views[7],
    &s_views[8], &s_views[9], &s_views[10], &s_views[11], &s_views[12], &s_views[13], &s_views[14],
};
gcoPropertyTable s_viewTable("GameActorManager", &pmaGameActorManager::s_classDefinition, s_viewList,
                             Manager::kViewCount);
} // namespace

pmaGameActorManager::pmaGameActorManager()
{
    for (int32_t view : {kViewWaypoint, kViewCompass, kViewSquad, kViewDummy, kViewCutCamera})
        setDebugView(view, true);
    for (int32_t view : {kViewMoveLimiter, kViewInteractiveObject})
        setDebugView(view, false);
}

bool pmaGameActorManager::getDebugView(int32_t view)
{
    if (view == kViewGameActor)
        return gcoGameActor::s_debugDisplay;
    return view >= 0 && view < kViewCount && s_debugViews[view];
}

void pmaGameActorManager::setDebugView(int32_t view, bool on)
{
    if (view == kViewGameActor)
        gcoGameActor::s_debugDisplay = on;
    else if (view >= 0 && view < kViewCount)
        s_debugViews[view] = on;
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
template <typename T, typename Step> void forEachEnabled(Zendel::zdiWorld* world, Step step)
{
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
    kCharacters = 1u << 0,
    kInteractiveObjects = 1u << 1,
    kSpawns = 1u << 2,
    kFightHatches = 1u << 3,
};
const char* const kReceiverClasses[] = {"PlayCharacter", "InteractiveObject", "Spawn", "FightHatch"};
} // namespace

void pmaGameActorManager::update(const gcoFrameData* frameData)
{
    Zendel::zdiWorld* world = gcoWorldHelpers::getCurrentWorld();
    if (!world)
        return;
    const float elapsed = frameData ? frameData->durations[0] : 0.0f;
    forEachEnabled<pgmGAcGameState>(world, [&](pgmGAcGameState* state) { state->update(frameData); });
    forEachEnabled<pgmGAcCharacter>(world, [&](pgmGAcCharacter* character) { character->update(elapsed); });
    forEachEnabled<pciGacDialogPlayer>(world, [&](pciGacDialogPlayer* player) { player->updateActions(frameData); });
    forEachEnabled<gcoStaticTriggerTarget>(world, [&](gcoStaticTriggerTarget* target) { target->update(frameData); });
    forEachEnabled<gcoDynamicTrigger>(world, [&](gcoDynamicTrigger* trigger) { trigger->update(frameData); });
    forEachEnabled<pgmCharacterState>(world, [&](pgmCharacterState* state) { state->ageQuickInfos(elapsed); });
    forEachEnabled<pgmGCoQuestController>(world, [&](pgmGCoQuestController* quests) { quests->update(frameData); });
    forEachEnabled<pgmGAcSquad>(world, [&](pgmGAcSquad* squad) { squad->updateTimer(frameData); });
    forEachEnabled<gciGAcCutCamera>(world, [&](gciGAcCutCamera* camera) { camera->update(frameData); });
}

void pmaGameActorManager::onGameEvent(const gcoGameEvent* event)
{
    gcoGameActorManager::onGameEvent(event);
    if (!event)
        return;
    Zendel::zdiWorld* world = nullptr;
    uint32_t receivers = 0;
    if (event->kind == gcoGameEventKind::LEVEL)
    {
        world = reinterpret_cast<Zendel::zdiWorld*>(event->param0);
        if (world && (event->code == 7 || event->code == 8))
        {
            const bool enabled = event->code == 7;
            for (gcoGameActorClassIterator it(world, &gcoGameActor::s_classDefinition); it.get(); it.next())
                it.get()->applyEnabled(enabled);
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
        receivers = kCharacters | kInteractiveObjects | kSpawns;
    }
    else if (event->kind == gcoGameEventKind::GAMEPLAY)
    {
        world = gcoWorldHelpers::getCurrentWorld();
        switch (event->code)
        {
        case 28:
            break;
        case 29:
        case 30:
        case 38:
            receivers = kInteractiveObjects | kSpawns | kFightHatches;
            break;
        case 35:
        {
            auto* actor = gcoInstanceAs<gcoGameActor>(reinterpret_cast<gcoGameObject*>(event->param0));
            world = actor ? actor->getWorld() : nullptr;
            receivers = kCharacters | kInteractiveObjects | kSpawns;
            break;
        }
        default:
            receivers = kSpawns;
            break;
        }
    }
    if (!world)
        return;
    if (pgmGAcGameState* state = pgmGAcGameState::findInWorldHandle(world->getHandle()))
        state->onGameEvent(event);
    for (uint32_t i = 0; i < sizeof(kReceiverClasses) / sizeof(kReceiverClasses[0]); ++i)
    {
        if (!(receivers & (1u << i)))
            continue;
        const gcoGameObjectDefinition* definition = gcoGameObjectDefinition::findByName(kReceiverClasses[i]);
        if (!definition)
            continue;
        for (gcoGameActorClassIterator it(world, definition); it.get(); it.next())
            it.get()->onGameEvent(event);
    }
}
} // namespace ZendelGame
