/*
 * Owns the effect containers of the launches in progress and moves their effects on each frame. A
 * launch copies its context into a container, lists it, adds an effect for each chosen target
 * through that actor's effect controller, and may start it. updateEffects activates and updates
 * the effects, carries out queued despawns and then recycles the containers that have died into
 * spare lists, from which later launches draw. The container list and the slot list run in
 * parallel, and a slot is the index of a container's life record. During the life pass both may
 * hold a run of holes.
 */
#include "Play/PlayGame/Effects/pgmEffectManager.h"

#include <cstring>

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLibraryEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectDelegateLifeController.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectLifeController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kEffectManagerFactoryLine = 13;
constexpr uint32_t kEffectManagerDestroyInstanceLine = 13;
constexpr const char* kEffectManagerSource = "PlayGame\\pgmEffectManager.cpp";
constexpr uint32_t kLifeControllerLine = 121;
constexpr const char* kLifeControllerTag = "LifeController";

// The level event that a world is going away.
constexpr int32_t kLevelEventKind = 2;
constexpr int32_t kWorldLeftCode = 8;
constexpr int32_t kWorldObjectsReadyCode = 7;
// An inclusive range: gameplay events with the codes 11, 12 and 13 mark the environment as dirty.
constexpr int32_t kEnvironmentEventFirst = 11;
constexpr int32_t kEnvironmentEventLast = 13;
// The event effects that stand while their owner lives, launched again when
// a session starts or the effects library is reloaded.
constexpr int32_t kEffectManagerEventPassive = 0;
constexpr int32_t kEffectManagerEventStance = 1;

// Gives the step the enabled controllers of one world. The kind is tested before the static_cast,
// which does no check of its own.
template <typename Step> void forEachEffectController(Zendel::zdiWorld* world, Step step)
{
    for (gcoGameActorClassIterator it(world, &pgmGCoEffectController::s_classDefinition); it.get(); it.next())
    {
        gcoGameLevelObject* object = it.get();
        if (object->isEnabled() && object->isKindOf(&pgmGCoEffectController::s_classDefinition))
            step(static_cast<pgmGCoEffectController*>(object));
    }
}
} // namespace

GCO_DEFINE_SINGLETON(pgmEffectManager, gcoManager, "EffectManager", "PlayGame\\pgmEffectManager",
                     kEffectManagerFactoryLine, "PlayGame\\pgmEffectManager", kEffectManagerDestroyInstanceLine)

pgmEffectManager::pgmEffectManager()
    : m_spareLifeControllers(pgmEffectLifeController::getBlockSize(), kEffectManagerSource, kLifeControllerLine,
                             kLifeControllerTag)
{
    // Event debugging starts switched on outside game mode and off inside it; the DebugEvent
    // property can change it afterwards.
    m_debugSettings.event = !CommonCore::isGameMode();
}

pgmEffectManager::~pgmEffectManager()
{
    // The loop below hands each listed container to destroyContainerAt, which reads it, so no hole
    // may be left in the list by then.
    closeContainerHoles();
    // Going from the back, a removal shifts none of the entries still to be visited.
    for (int32_t i = m_containers.getCount() - 1; i >= 0; --i)
        destroyContainerAt(i);
    m_despawnQueue.clear();
    // Comes last because destroying the containers above puts them into the very spare lists that
    // are emptied here.
    freeSpares();
}

namespace
{
// The newest kept object of a spare list, or a new one when none is kept.
template <typename T> T* takeSpareOrCreate(CommonCore::zdVector<T*>& spares, int line)
{
    // The result is null when the host refuses the memory, so a caller has to test it;
    // createContainer and addEffectForTarget both give up their launch on null.
    if (spares.isEmpty())
        return CommonCore::create<T>(kEffectManagerSource, line);
    T* kept = spares[spares.getCount() - 1];
    spares.popBack();
    return kept;
}
} // namespace

pgmEffectContainer* pgmEffectManager::takeContainer() { return takeSpareOrCreate(m_spareContainers, __LINE__); }

pgmEffectInstanceContext* pgmEffectManager::takeInstanceContext()
{
    return takeSpareOrCreate(m_spareInstances, __LINE__);
}

// Takes back an instance context that no effect uses any more. It is stripped before it is kept,
// since takeInstanceContext hands a kept one out as it is and the next effect would otherwise
// start with the last one's parameters, target and attack result.
void pgmEffectManager::giveInstanceContext(pgmEffectInstanceContext* context)
{
    if (!context)
        return;
    // Back to a new context's state.
    context->getHeader().reset();
    context->setTargetActor(nullptr);
    context->getAttackResult() = pgmAttackResult();
    context->setContainer(nullptr);
    pgmEffectManager* manager = getInstanceDirect();
    // Without a manager, or when the list cannot grow, nobody would own the context, so it is
    // destroyed on the spot.
    if (!manager || !manager->m_spareInstances.pushBack(context))
        CommonCore::destroy(context, kEffectManagerSource, __LINE__);
}

pgmEffectContext* pgmEffectManager::takeLaunchContext() { return takeSpareOrCreate(m_spareLaunchContexts, __LINE__); }

void pgmEffectManager::giveLaunchContext(pgmEffectContext* context)
{
    if (!context)
        return;
    // Reset on the way in, not on the way out: the kept contexts are already empty when they are
    // taken.
    context->reset();
    pgmEffectManager* manager = getInstanceDirect();
    if (!manager || !manager->m_spareLaunchContexts.pushBack(context))
        CommonCore::destroy(context, kEffectManagerSource, __LINE__);
}

// Prepares memory for that many more launches ahead of time. Asked for 10, it makes 10 containers
// and 10 instance contexts and asks for 10 controller blocks and room for 20 effects. It stops at
// the first refusal and answers false; what was made before that stays in the spare lists and is
// still usable.
bool pgmEffectManager::reserveLaunches(int32_t containers)
{
    if (containers <= 0)
        return true;
    // The effects of a launch (an event launch often has none).
    constexpr int32_t kInstancesPerContainer = 1;
    // The launch's parameters and its container's life controllers.
    constexpr int32_t kInstanceParamRoom = 4;
    // The effects alive in a launch at its busiest (an action's, a blow's
    // sets and links), counted over every launch set aside.
    constexpr int32_t kEffectsPerContainer = 2;
    const int32_t instances = containers * kInstancesPerContainer;
    // Holes would be counted as containers in the sum below.
    closeContainerHoles();
    // A container is either listed or spare, so each of the two lists may at some time have to
    // hold them all. With 30 listed, 5 spare and 10 asked for, both get room for 45.
    const int32_t allContainers = m_containers.getCount() + m_spareContainers.getCount() + containers;
    // With the room secured here, the pushes in the two loops below cannot run out of space, which
    // is why their results are not tested.
    if (!reserveContainerList(allContainers) || !m_spareContainers.reserve(allContainers) ||
        !m_spareInstances.reserve(m_spareInstances.getCount() + instances))
        return false;
    for (int32_t i = 0; i < containers; ++i)
    {
        pgmEffectContainer* container = CommonCore::create<pgmEffectContainer>(kEffectManagerSource, __LINE__);
        if (!container)
            return false;
        // The answer is kept until the container is in the spare list: even one that got too
        // little room then has an owner that frees it.
        const bool room = container->reserveRoom();
        m_spareContainers.pushBack(container);
        if (!room)
            return false;
    }
    for (int32_t i = 0; i < instances; ++i)
    {
        pgmEffectInstanceContext* instance =
            CommonCore::create<pgmEffectInstanceContext>(kEffectManagerSource, __LINE__);
        if (!instance)
            return false;
        // As with the containers, the context is handed to its list before a refusal ends the
        // function.
        const bool room = pgmEffectContext::reserveParams(instance->getHeader(), kInstanceParamRoom);
        m_spareInstances.pushBack(instance);
        if (!room)
            return false;
    }
    return m_spareLifeControllers.reserve(uint32_t(containers)) &&
           m_factory.reserveEffects(containers * kEffectsPerContainer) && reserveLaunchContext();
}

// One kept launch context is enough, so an existing one answers true without a look at its
// parameter room.
bool pgmEffectManager::reserveLaunchContext()
{
    // A skill step writes its launch in a kept context (pgmScratchEffectContext):
    // the level's first steps find one, with room for a step's parameters.
    constexpr int32_t kLaunchParamRoom = 8;
    if (!m_spareLaunchContexts.isEmpty())
        return true;
    pgmEffectContext* context = CommonCore::create<pgmEffectContext>(kEffectManagerSource, __LINE__);
    if (!context)
        return false;
    const bool room = pgmEffectContext::reserveParams(context->getHeader(), kLaunchParamRoom);
    // No room was reserved for this list beforehand, so this push may fail and the context has to
    // be destroyed by hand.
    if (!m_spareLaunchContexts.pushBack(context))
    {
        CommonCore::destroy(context, kEffectManagerSource, __LINE__);
        return false;
    }
    // A context that got less room than asked for stays kept; only the answer reports the
    // shortage.
    return room;
}

// Hands out raw memory in which the caller constructs the controller. The fallback without a
// manager asks the host for the same size, line and tag that the pool was built with, so blocks
// from either source are alike.
void* pgmEffectManager::takeLifeControllerBlock()
{
    if (pgmEffectManager* manager = getInstanceDirect())
        return manager->m_spareLifeControllers.take();
    return CommonCore::memoryAlloc(pgmEffectLifeController::getBlockSize(), kEffectManagerSource, kLifeControllerLine,
                                   kLifeControllerTag);
}

void pgmEffectManager::giveLifeControllerBlock(void* block)
{
    if (pgmEffectManager* manager = getInstanceDirect())
        manager->m_spareLifeControllers.give(block);
    else
        CommonCore::memoryFree(block, kEffectManagerSource, kLifeControllerLine);
}

// Frees what is kept for reuse and leaves the listed containers alone. Callers that want
// everything gone destroy those first, as the destructor and the world-left event do. The manager
// stays usable afterwards: the next take finds an empty list and creates a new object.
void pgmEffectManager::freeSpares()
{
    m_factory.freeSpares();
    m_spareLifeControllers.freeAll();
    for (pgmEffectContainer* container : m_spareContainers)
        CommonCore::destroy(container, kEffectManagerSource, __LINE__);
    m_spareContainers.setCapacity(0);
    for (pgmEffectInstanceContext* context : m_spareInstances)
        CommonCore::destroy(context, kEffectManagerSource, __LINE__);
    m_spareInstances.setCapacity(0);
    for (pgmEffectContext* context : m_spareLaunchContexts)
        CommonCore::destroy(context, kEffectManagerSource, __LINE__);
    m_spareLaunchContexts.setCapacity(0);
}

namespace
{
// Decoration is a static switch of the class, so the object is ignored here, whereas the
// properties below have to find their manager first.
bool getEnableDecoration(bool* out, gcoGameObject**, int32_t)
{
    if (!out)
        return false;
    *out = pgmEffectManager::isDecorationEnabled();
    return true;
}
bool setEnableDecoration(gcoGameObject**, const bool* value, int32_t)
{
    if (!value)
        return false;
    pgmEffectManager::setDecorationEnabled(*value);
    return true;
}
using EffectManagerManager = pgmEffectManager;
using Settings = pgmEffectManager::DebugSettings;

// Finds the manager behind the object and runs the accessor on it; the answer is false when the
// object is not a manager. The accessors end in a comma and true because the property system needs
// to know whether the access worked, not what the value was: reading a setting that is off writes
// false to out and still answers true.
template <typename Read> bool readManager(gcoGameObject** object, Read read)
{
    EffectManagerManager* manager = gcoInstanceAs<EffectManagerManager>(object);
    return manager && read(*manager);
}
bool effectManagerGetDebugDraw(bool* out, gcoGameObject** object, int32_t)
{
    return out && readManager(object, [out](EffectManagerManager& m) { return *out = m.getDebugDraw(), true; });
}
bool effectManagerSetDebugDraw(gcoGameObject** object, const bool* value, int32_t)
{
    return value && readManager(object, [value](EffectManagerManager& m) { return m.setDebugDraw(*value), true; });
}
bool getDrawCount(bool* out, gcoGameObject** object, int32_t)
{
    return out && readManager(object, [out](EffectManagerManager& m) { return *out = m.getDrawCountPerActor(), true; });
}
bool setDrawCount(gcoGameObject** object, const bool* value, int32_t)
{
    return value &&
           readManager(object, [value](EffectManagerManager& m) { return m.setDrawCountPerActor(*value), true; });
}
bool getLogAll(bool* out, gcoGameObject** object, int32_t)
{
    return out && readManager(object, [out](EffectManagerManager& m) { return *out = m.getDebugLogAll(), true; });
}
bool setLogAll(gcoGameObject** object, const bool* value, int32_t)
{
    return value && readManager(object, [value](EffectManagerManager& m) { return m.setDebugLogAll(*value), true; });
}
// The member pointer is a template argument rather than a parameter, so that each setting gets a
// plain function with the signature the descriptor table expects.
template <bool Settings::*Field> bool getSetting(bool* out, gcoGameObject** object, int32_t)
{
    return out &&
           readManager(object, [out](EffectManagerManager& m) { return *out = m.getDebugSettings().*Field, true; });
}
template <bool Settings::*Field> bool setSetting(gcoGameObject** object, const bool* value, int32_t)
{
    return value &&
           readManager(object, [value](EffectManagerManager& m) { return m.getDebugSettings().*Field = *value, true; });
}
template <int32_t Settings::*Field> bool getChoice(int32_t* out, gcoGameObject** object, int32_t)
{
    return out &&
           readManager(object, [out](EffectManagerManager& m) { return *out = m.getDebugSettings().*Field, true; });
}
template <int32_t Settings::*Field> bool setChoice(gcoGameObject** object, const int32_t* value, int32_t)
{
    return value &&
           readManager(object, [value](EffectManagerManager& m) { return m.getDebugSettings().*Field = *value, true; });
}
// Hands out a pointer into the manager's own string, not a copy, so it should not be held across a
// change of that setting.
template <CommonCore::zdString Settings::*Field>
bool effectManagerGetText(const char** out, gcoGameObject** object, int32_t)
{
    return out && readManager(object, [out](EffectManagerManager& m)
                              { return *out = (m.getDebugSettings().*Field).c_str(), true; });
}
template <CommonCore::zdString Settings::*Field>
bool effectManagerSetText(gcoGameObject** object, const char* value, int32_t)
{
    // A null text is accepted and empties the setting, whereas the setters of the other types
    // refuse a null value.
    return readManager(object, [value](EffectManagerManager& m)
                       { return (m.getDebugSettings().*Field = value ? value : ""), true; });
}
// The index is fixed by the descriptor table below, where ERROR is 0 and ALL is 7; the settings'
// categories array must keep that order.
template <int32_t Index> bool getCategory(bool* out, gcoGameObject** object, int32_t)
{
    return out && readManager(object, [out](EffectManagerManager& m)
                              { return *out = m.getDebugSettings().categories[Index], true; });
}
template <int32_t Index> bool setCategory(gcoGameObject** object, const bool* value, int32_t)
{
    return value && readManager(object, [value](EffectManagerManager& m)
                                { return m.getDebugSettings().categories[Index] = *value, true; });
}
bool getScreenFilter(int32_t* out, gcoGameObject** object, int32_t)
{
    return out && readManager(object, [out](EffectManagerManager& m) { return *out = m.getScreenFilter(), true; });
}
// Goes through the manager's setter, not straight to the field, because that setter also passes
// the filter on to the render service.
bool setScreenFilter(gcoGameObject** object, const int32_t* value, int32_t)
{
    return value && readManager(object, [value](EffectManagerManager& m) { return m.setScreenFilter(*value), true; });
}
bool getEffectsCount(int32_t* out, gcoGameObject** object, int32_t)
{
    return out && readManager(object, [out](EffectManagerManager& m)
                              { return *out = m.getFactory().getLiveEffectCount(), true; });
}
bool getConditionsCount(int32_t* out, gcoGameObject** object, int32_t)
{
    return out && readManager(object, [out](EffectManagerManager& m)
                              { return *out = m.getFactory().getLiveConditionCount(), true; });
}
// A button: it reads false; pressing it runs the factory's size survey.
bool getLog(bool* out, gcoGameObject** object, int32_t)
{
    return out && readManager(object, [out](EffectManagerManager&) { return *out = false, true; });
}
// The value pointer must be there, but what it holds is not looked at: writing false runs the
// survey just as writing true does.
bool setLog(gcoGameObject** object, const bool* value, int32_t)
{
    return value && readManager(object, [](EffectManagerManager& m) { return m.getFactory().surveySizes(), true; });
}

using EffectManagerIntSetter = bool (*)(gcoGameObject**, const int32_t*, int32_t);

// In these dictionaries the entry with a null name marks the end, and the numbers are what the
// settings store.
const CommonCore::zdEnumDictionaryEntry kDrawTargetNames[] = {
    {"INPUT", 0}, {"INPUT_TARGET", 1}, {"NAME", 2}, {nullptr, 0}};
const CommonCore::zdEnumDictionaryEntry kFilterModeNames[] = {{"NONE", 0}, {"TYPE", 1}, {"TEXT", 2}, {nullptr, 0}};
const CommonCore::zdEnumDictionaryEntry kScreenFilterNames[] = {
    {"NONE", 0}, {"FURTIVE", 1}, {"BERSERK", 2}, {nullptr, 0}};

// The two counts have no setter and so can only be read. Their null is cast to a setter type
// because a bare nullptr says nothing about the value type.
gcoPropertyDescriptor s_effectManagerDescriptors[] = {
    gcoDescribeProperty("EFFECT\\EnableDecoration", gcoPropertyType::BOOL, &getEnableDecoration, &setEnableDecoration),
    gcoDescribeProperty("EFFECT\\DebugDraw", gcoPropertyType::BOOL, &effectManagerGetDebugDraw,
                        &effectManagerSetDebugDraw),
    gcoDescribeProperty("EFFECT\\DebugDrawTarget", gcoPropertyType::ENUM, &getChoice<&Settings::drawTarget>,
                        &setChoice<&Settings::drawTarget>, kDrawTargetNames),
    gcoDescribeProperty("EFFECT\\DebugDrawName", gcoPropertyType::TEXT, &effectManagerGetText<&Settings::drawName>,
                        &effectManagerSetText<&Settings::drawName>),
    gcoDescribeProperty("EFFECT\\DebugFilterMode", gcoPropertyType::ENUM, &getChoice<&Settings::filterMode>,
                        &setChoice<&Settings::filterMode>, kFilterModeNames),
    gcoDescribeProperty("EFFECT\\DebugFilterValue", gcoPropertyType::TEXT,
                        &effectManagerGetText<&Settings::filterValue>, &effectManagerSetText<&Settings::filterValue>),
    gcoDescribeProperty("EFFECT\\DebugEvent", gcoPropertyType::BOOL, &getSetting<&Settings::event>,
                        &setSetting<&Settings::event>),
    gcoDescribeProperty("EFFECT\\DebugLogAll", gcoPropertyType::BOOL, &getLogAll, &setLogAll),
    gcoDescribeProperty("EFFECT\\DrawCountPerActor", gcoPropertyType::BOOL, &getDrawCount, &setDrawCount),
    gcoDescribeProperty("EFFECT\\ScreenFilter", gcoPropertyType::ENUM, &getScreenFilter, &setScreenFilter,
                        kScreenFilterNames),
    gcoDescribeProperty("EFFECT\\EffectsCount", gcoPropertyType::INT, &getEffectsCount,
                        EffectManagerIntSetter(nullptr)),
    gcoDescribeProperty("EFFECT\\ConditionsCount", gcoPropertyType::INT, &getConditionsCount,
                        EffectManagerIntSetter(nullptr)),
    gcoDescribeProperty("EFFECT\\Log", gcoPropertyType::BOOL, &getLog, &setLog),
    gcoDescribeProperty("EFFECT\\ERROR", gcoPropertyType::BOOL, &getCategory<0>, &setCategory<0>),
    gcoDescribeProperty("EFFECT\\ACTION", gcoPropertyType::BOOL, &getCategory<1>, &setCategory<1>),
    gcoDescribeProperty("EFFECT\\SKILL", gcoPropertyType::BOOL, &getCategory<2>, &setCategory<2>),
    gcoDescribeProperty("EFFECT\\EQUIPMENT", gcoPropertyType::BOOL, &getCategory<3>, &setCategory<3>),
    gcoDescribeProperty("EFFECT\\EVENT_LIFE_RAGE", gcoPropertyType::BOOL, &getCategory<4>, &setCategory<4>),
    gcoDescribeProperty("EFFECT\\EVENT_COMBAT", gcoPropertyType::BOOL, &getCategory<5>, &setCategory<5>),
    gcoDescribeProperty("EFFECT\\PASSIVE", gcoPropertyType::BOOL, &getCategory<6>, &setCategory<6>),
    gcoDescribeProperty("EFFECT\\ALL", gcoPropertyType::BOOL, &getCategory<7>, &setCategory<7>),
};
constexpr uint32_t kEffectManagerPropertyCount =
    sizeof(s_effectManagerDescriptors) / sizeof(s_effectManagerDescriptors[0]);
// Stops the build when a property is added or dropped without a change of the number here.
static_assert(kEffectManagerPropertyCount == 21);
gcoPropertyDescriptor* s_managerDescriptors[kEffectManagerPropertyCount];
// The property table takes an array of pointers, which this initializer fills. It has to stand
// above s_managerProperties: objects in one source file are initialized in the order they are
// written, so the table finds the pointers in place.
[[maybe_unused]] const bool s_managerDescriptorsReady = []
{
    for (uint32_t i = 0; i < kEffectManagerPropertyCount; ++i)
        s_managerDescriptors[i] = &s_effectManagerDescriptors[i];
    return true;
}();
gcoPropertyTable s_managerProperties("EffectManager", &pgmEffectManager::s_classDefinition, s_managerDescriptors,
                                     kEffectManagerPropertyCount);
} // namespace

bool pgmEffectManager::isDebugDrawOn()
{
    const pgmEffectManager* manager = getInstanceDirect();
    return manager && manager->m_debugDraw;
}

// The index must be that of a real container and not of a hole. Both parallel lists lose the same
// index, and the container is out of them before it is recycled, so that anything its ending
// effects set off no longer finds it listed.
void pgmEffectManager::destroyContainerAt(int32_t index)
{
    pgmEffectContainer* container = m_containers[index];
    m_containers.removeAt(index);
    m_containerSlots.removeAt(index);
    freeLifeSlot(container);
    recycleContainer(container);
}

bool pgmEffectManager::reserveContainerList(int32_t count)
{
    // A container's record and the free ones together never outnumber the
    // most containers listed at once, so that the list's room is theirs too.
    return m_containers.reserve(count) && m_containerSlots.reserve(count) && m_lifeRecords.reserve(count) &&
           m_freeLifeSlots.reserve(count);
}

// Gives a container its place in the list and a life record. It either does both or changes no
// entry, so a caller that gets false has nothing to take back from the lists.
bool pgmEffectManager::listContainer(pgmEffectContainer* container)
{
    // All the room is secured before the first change. The other lists are sized to the capacity
    // of the container list, not to its count, so they grow only when it does: if it has just
    // grown to 16, each of them gets room for 16 and the next pushes ask for nothing.
    if (!m_containers.reserveForPush() || !reserveContainerList(m_containers.getCapacity()))
        return false;
    // A slot freed earlier is used before a new one is added. With 3 records and none free the new
    // slot is 3 and there are then 4 records; with slot 1 free, slot 1 is taken and there are
    // still 3.
    int32_t slot = m_lifeRecords.getCount();
    if (m_freeLifeSlots.isEmpty())
        m_lifeRecords.pushBack(0);
    else
    {
        slot = m_freeLifeSlots.back();
        m_freeLifeSlots.popBack();
    }
    m_containers.pushBack(container);
    m_containerSlots.pushBack(slot);
    // The record has to exist by now, since noteContainerLife uses this number as an index.
    container->setLifeSlot(slot);
    return true;
}

// The container gives up its number before the slot is offered again, so that it cannot go on
// naming a record that may soon belong to another one.
void pgmEffectManager::freeLifeSlot(pgmEffectContainer* container)
{
    const int32_t slot = container->getLifeSlot();
    container->setLifeSlot(-1);
    // listContainer does not write to a reused record, so it has to be back at 0 here, the same
    // value a new record starts with.
    m_lifeRecords[slot] = 0;
    // Cannot run out of space: reserveContainerList keeps room here for as many slots as there can
    // be containers.
    m_freeLifeSlots.pushBack(slot);
}

// Records whether the life pass has to look at the container in this slot: with 1
// updateContainerLives calls its updateLife, with 0 it passes it over. A container whose need
// changes without a note here would be missed. Without a manager the note is dropped.
void pgmEffectManager::noteContainerLife(int32_t slot, bool needsUpdate)
{
    if (pgmEffectManager* manager = getInstanceDirect())
    {
        ZD_ASSERT(slot < manager->m_lifeRecords.getCount());
        manager->m_lifeRecords[slot] = needsUpdate ? 1 : 0;
    }
}

// Moves what lies behind the run down over it and shortens both lists by its length. With 10
// entries and a run of 2 starting at 3, the entries 5 to 9 move to 3 to 7, the last two places are
// popped and 8 remain in their old order. It costs nothing when there is no run, so callers use it
// freely.
void pgmEffectManager::closeContainerHoles()
{
    if (m_holeCount == 0)
        return;
    pgmEffectContainer** items = m_containers.getItems();
    const int32_t count = m_containers.getCount();
    const int32_t from = m_holeStart + m_holeCount;
    // The ranges may overlap, which memmove allows and memcpy does not.
    std::memmove(static_cast<void*>(items + m_holeStart), items + from,
                 sizeof(pgmEffectContainer*) * static_cast<size_t>(count - from));
    int32_t* slots = m_containerSlots.getItems();
    std::memmove(slots + m_holeStart, slots + from, sizeof(int32_t) * static_cast<size_t>(count - from));
    for (int32_t i = 0; i < m_holeCount; ++i)
    {
        m_containers.popBack();
        m_containerSlots.popBack();
    }
    m_holeStart = 0;
    m_holeCount = 0;
}

void pgmEffectManager::updateContainerLives()
{
    // Removing each dead container from the list would shift all those after
    // it: a frame that frees many would pay for the list many times over.
    // The dead ones leave a run of holes instead; at each death the
    // survivors decided since the previous one move past the run (their
    // order kept), and the run is closed once at the end, so that the list
    // is walked about once whatever dies. Whatever reaches the list
    // meanwhile (a container made or freed by a dying effect) sees it as if
    // each dead one had left at once: reads skip the run, edits close it
    // first.
    //
    // Most containers wait for their effects or their controller: their
    // records say that updateLife would leave them as they are, alive, and
    // they are passed over without reading them.
    for (int32_t i = m_containers.getCount() - 1; i >= 0; --i)
    {
        // The walk goes from the back, so the run of holes is always above the current index and
        // the entries still to be visited have not moved.
        if (m_lifeRecords[m_containerSlots[i]] == 0)
        {
            // Checks that record and container agree. One that needs an update while its record
            // says 0 would be passed over frame after frame and would not be freed.
            ZD_ASSERT(!m_containers[i]->needsLifeUpdate());
            continue;
        }
        m_containers[i]->updateLife();
        pgmEffectContainer* container = m_containers[i];
        if (container->getLifeState() != pgmEffectContainer::kDead)
            continue;
        // Shifts the survivors between this death and the run up past the run. Say 7 was the only
        // hole and 4 dies now: two entries lie between, 5 and 6 move to 6 and 7, and the run
        // becomes 4 and 5. If something closed the run in the meantime the count is 0, and a new
        // run starts at this index without a move.
        if (m_holeCount > 0)
        {
            const size_t moved = static_cast<size_t>(m_holeStart - i - 1);
            pgmEffectContainer** items = m_containers.getItems();
            std::memmove(static_cast<void*>(items + i + 1 + m_holeCount), items + i + 1,
                         sizeof(pgmEffectContainer*) * moved);
            int32_t* slots = m_containerSlots.getItems();
            std::memmove(slots + i + 1 + m_holeCount, slots + i + 1, sizeof(int32_t) * moved);
        }
        // Only this entry is nulled. Other places in the run may still hold old copies of pointers
        // that were moved, so it is the start and count of the run, not a null, that tell what is
        // a hole.
        m_containers[i] = nullptr;
        m_containerSlots[i] = -1;
        m_holeStart = i;
        ++m_holeCount;
        // The run already covers this container when it is recycled, so a dying effect that
        // reaches the list gets one that no longer counts it.
        freeLifeSlot(container);
        recycleContainer(container);
    }
    closeContainerHoles();
}

// Empties a container that is already out of the list and keeps it for the next launch. The loop
// relies on removeEffect taking the entry out, as nothing else shortens the list of entries.
void pgmEffectManager::recycleContainer(pgmEffectContainer* container)
{
    // Effects still held for the container go with it, so that none is
    // left pointing at a freed instance context.
    while (container->getEntryCount() > 0)
    {
        pgmEffect* effect = container->getEntry(container->getEntryCount() - 1).effect;
        pgmEffectInstanceContext* context = container->getEntry(container->getEntryCount() - 1).context;
        // The actor's controller drops the effect first, so that it does not hold on to one that
        // goes back to the factory a few steps later.
        if (pgmGCoEffectController* controller = pgmGetEffectController(context->getSubject()))
            controller->forgetEffect(effect);
        // A started effect gets to finish while its context is still attached; only then is the
        // context cleared and the effect released.
        if (effect->getState() == pgmEffect::kStarted)
            effect->finishIfRunning();
        effect->clearContext();
        container->removeEffect(effect);
        m_factory.releaseEffect(effect);
    }
    container->clear(true);
    container->reset();
    if (!m_spareContainers.pushBack(container))
        CommonCore::destroy(container, kEffectManagerSource, __LINE__);
}

void pgmEffectManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    // The world's objects exist from this event on, which is when the environment can be built
    // from them.
    if (event->kind == kLevelEventKind && event->code == kWorldObjectsReadyCode)
    {
        m_environment.rebuild();
        return;
    }
    if (event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::SESSION_START)
    {
        // Only a flag is set: the event carries no world to this branch, and the relaunch needs
        // one, so it waits for the next updateEffects.
        m_restartEventEffects = true;
        return;
    }
    // The changes of game flow that may change which environment shows.
    if (event->kind == gcoGameEventKind::GAMEPLAY && event->code >= kEnvironmentEventFirst &&
        event->code <= kEnvironmentEventLast)
    {
        // Merely marked here; the environment is brought up to date in updateEffects, so several
        // such events before it ask for a single refresh.
        m_environment.setDirty();
        return;
    }
    // A reloaded effects library: the event effects are made again from the
    // new entries, whose resources are needed at once.
    if (event->kind == gcoGameEventKind::LIBRARY && event->code != 0 &&
        gcoEventNamesFile(*event, pliEffectLibrary::kFileName))
    {
        // Takes the same route as a session start, so the relaunch happens in the next update,
        // after the resources have been collected below.
        m_restartEventEffects = true;
        m_factory.forgetReports();
        gcoSynchronousLoadingProxy loader;
        pliEffectLibrary::collectAllResources(loader);
        return;
    }
    // What remains is the world-left event, which carries the world as a pointer in param0; with
    // zero there is no world to release.
    if (event->kind != kLevelEventKind || event->code != kWorldLeftCode || event->param0 == 0)
        return;
    m_environment.clear();
    // The order matters: the controllers let go of their effects, then the remaining containers
    // are destroyed, and the spare lists that have just received them are freed at the end. The
    // containers are not sorted by world; every listed one goes.
    releaseAllEffects(reinterpret_cast<Zendel::zdiWorld*>(event->param0));
    closeContainerHoles();
    for (int32_t i = m_containers.getCount() - 1; i >= 0; --i)
        destroyContainerAt(i);
    // Actors still waiting here would otherwise be despawned by a later update, after their world
    // has gone.
    m_despawnQueue.clear();
    freeSpares();
    // What the pools still hold, for the host's bookkeeping.
    m_factory.getEffectPool().getCount();
    m_factory.getConditionPool().getCount();
}

void pgmEffectManager::releaseAllEffects(Zendel::zdiWorld* world)
{
    forEachEffectController(world, [](pgmGCoEffectController* controller) { controller->releaseAllEffects(); });
}

void pgmEffectManager::relaunchEventEffects(Zendel::zdiWorld* world, int32_t eventKind)
{
    forEachEffectController(world, [eventKind](pgmGCoEffectController* controller)
                            { controller->launchEffectFrom(eventKind, pgmEffectSource(), -1); });
}

// Runs one frame. The order is part of the contract: relaunches come first so that new effects
// take part in this frame, and the containers decide last, once effects, environment and despawns
// have had their say.
void pgmEffectManager::updateEffects(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    // Without a world nothing is touched, and a pending relaunch stays pending.
    if (!world)
        return;
    if (m_restartEventEffects)
    {
        relaunchEventEffects(world, kEffectManagerEventPassive);
        relaunchEventEffects(world, kEffectManagerEventStance);
        m_restartEventEffects = false;
    }
    // Two separate passes, so that each controller has activated its effects before the first one
    // updates; in a single pass the outcome would depend on the order of the actors.
    forEachEffectController(world, [](pgmGCoEffectController* controller) { controller->activateEffects(0); });
    forEachEffectController(world,
                            [frameData](pgmGCoEffectController* controller) { controller->updateEffects(frameData); });
    if (m_debugLogAll)
    {
        // A single request: it is cleared before the pass and switches the log on for the
        // controllers enabled at this moment, not for later ones.
        m_debugLogAll = false;
        forEachEffectController(world, [](pgmGCoEffectController* controller) { controller->setShowLog(true); });
    }
    m_environment.update(world);
    // Before the containers decide their end (those of a despawned actor
    // die with it). Taken out of the queue first: a despawn may reach onActorRemoved.
    while (m_despawnQueue.getCount() > 0)
    {
        gcoGameActor* actor = m_despawnQueue[m_despawnQueue.getCount() - 1];
        m_despawnQueue.popBack();
        actor->despawn();
    }
    updateContainerLives();
}

// Remembers the filter and sends its name to the render service. Filter 1 sends furtive and 0
// sends a null name. The fourth name, test, has no entry in the property's dictionary.
void pgmEffectManager::setScreenFilter(int32_t filter)
{
    m_screenFilter = filter;
    static const char* const kNames[] = {nullptr, "furtive", "berserk", "test"};
    if (filter < 0 || filter > 3)
        return;
    // Without a render service the choice is only remembered.
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        render->setScreenFilter(kNames[filter]);
}

// Puts the despawn off until the controllers have run in updateEffects, so that an effect may ask
// for it in the middle of its own update. An actor already queued answers true and is not added
// again, so it is despawned once. False means a null actor or no memory.
bool pgmEffectManager::queueDespawn(gcoGameActor* actor)
{
    if (!actor)
        return false;
    return m_despawnQueue.contains(actor) || m_despawnQueue.pushBack(actor);
}

// Returns a listed container with its own copy of the context, still without effects and not
// started, or null when memory is refused. With a parent that has an active life controller, the
// child gets a delegate that follows that controller.
pgmEffectContainer* pgmEffectManager::createContainer(const pgmEffectContext& context, pgmEffectContainer* parent)
{
    pgmEffectContainer* container = takeContainer();
    if (!container)
        return nullptr;
    // Listing is tried only after the copy has succeeded and undoes nothing when it fails, so in
    // both cases it is enough to reset the container and put it back among the spares.
    if (!container->getContext().copy(context) || !listContainer(container))
    {
        container->reset();
        if (!m_spareContainers.pushBack(container))
            CommonCore::destroy(container, kEffectManagerSource, __LINE__);
        return nullptr;
    }
    pgmEffectLifeController* parentController = parent ? parent->getActiveLifeController() : nullptr;
    if (!parentController)
        return container;
    auto* delegate = static_cast<pgmEffectDelegateLifeController*>(pgmEffectDelegateLifeController::create());
    // A refused delegate has not been taken over by the container and must be destroyed here. With
    // kDestroyFree its block goes back for reuse, and the launch itself goes on.
    if (delegate && !container->addLifeController(delegate, nullptr, nullptr))
    {
        delegate->destroy(gcoGameObject::kDestroyFree);
        delegate = nullptr;
    }
    // Refused the memory, the child runs by its effects' own rules.
    if (delegate)
        delegate->setTarget(parentController);
    return container;
}

pgmEffectContainer* pgmEffectManager::launchEffectFromContext(const pliEffect* definition,
                                                              const pgmEffectContext& context, int32_t direction)
{
    // The container's own copy is relaunched in place.
    pgmEffectContainer* container = createContainer(context);
    if (!container)
        return nullptr;
    // Writes the given context over the copy once more, this time with the direction applied,
    // before any effect reads it.
    container->getContext().setFromContext(context, direction);
    // In -1 every bit is set, so the owner, the target and the area targets all pass the mask
    // tests in launchIntoContainer.
    container->setTargetMask(-1);
    launchIntoContainer(definition, container, true);
    return container;
}

// With startNow false the container comes back filled but not started, and starting it is left to
// the caller.
pgmEffectContainer* pgmEffectManager::launchEffect(const pliEffect* definition, const pgmEffectContext& context,
                                                   int32_t targetMask, bool startNow)
{
    pgmEffectContainer* container = createContainer(context);
    if (!container)
        return nullptr;
    container->setTargetMask(targetMask);
    launchIntoContainer(definition, container, startNow);
    return container;
}

// Adds the effect once for each target that the container's mask selects. The targets come from
// the container's own context, not from the launcher's. A target for which no effect can be made
// is passed over and the others still get theirs.
void pgmEffectManager::launchIntoContainer(const pliEffect* definition, pgmEffectContainer* container, bool startNow,
                                           const gcoActionParam* extra)
{
    if (!container)
        return;
    const pgmEffectContext& context = container->getContext();
    const int32_t mask = container->getTargetMask();
    // The owner is paired with the attack result of the main target, so that its effect can see
    // the blow it belongs to.
    if (mask & pgmEffectContainer::kTargetOwner)
        addEffectForTarget(definition, container, pgmEffectSource(context.getOwner(), context.getTarget().attackResult),
                           extra);
    if ((mask & pgmEffectContainer::kTargetTarget) && context.getTarget().actor)
        addEffectForTarget(definition, container, context.getTarget(), extra);
    if (mask & pgmEffectContainer::kTargetArea)
        for (const pgmEffectSource& area : context.getAreaTargets())
            if (area.actor)
                addEffectForTarget(definition, container, area, extra);
    // Started only after the last target was added, so that the effects of one launch begin
    // together.
    if (startNow)
        container->start();
}

// Builds an instance context for one actor, lets that actor's controller make the effect and
// enters both in the container. Null means that nothing was added: no controller, no container, no
// definition or no memory.
pgmEffect* pgmEffectManager::addEffectForTarget(const pliEffect* definition, pgmEffectContainer* container,
                                                const pgmEffectSource& source, const gcoActionParam* extra)
{
    pgmGCoEffectController* controller = pgmGetEffectController(source.actor);
    if (!controller || !container || !definition)
        return nullptr;
    pgmEffectInstanceContext* instance = takeInstanceContext();
    if (!instance)
        return nullptr;
    gcoActionContext& header = instance->getHeader();
    const pgmEffectContext& launch = container->getContext();
    // From here on built carries the first refusal forward: once it is false the later steps are
    // skipped and no effect is made from a half-filled context.
    bool built = header.copyParams(launch.getHeader().getParams());
    // The container's controllers go in front, in container order: the most
    // recent ends up first.
    for (int32_t i = 0; built && i < container->getLifeControllerCount(); ++i)
        built = header.addObjectParam(container->getLifeController(i));
    if (built && extra)
        built = header.addParam(*extra);
    pgmEffect* effect = nullptr;
    if (built)
    {
        header.setData(launch.getHeader().getData());
        header.setWorld(controller->getWorld());
        // The subject is the actor that carries this effect, while the target stays that of the
        // launch. For an area actor the two differ: it is the subject, and the main target is
        // still the target.
        header.setSubject(source.actor);
        instance->setTargetActor(launch.getTarget().actor);
        instance->getAttackResult() = source.attackResult;
        instance->setContainer(container);
        effect = controller->addEffect(definition, instance);
    }
    // Until addEntry succeeds the context and the effect belong to this function. On failure the
    // effect is taken from the controller and released first, and the context it was made with
    // goes back last.
    if (!effect || !container->addEntry(effect, instance))
    {
        if (effect)
        {
            controller->forgetEffect(effect);
            m_factory.releaseEffect(effect);
        }
        giveInstanceContext(instance);
        return nullptr;
    }
    return effect;
}

// Sends an event to the owner, the target or both, as the flags say. The answer tells whether at
// least one of them had an effect controller, not whether that controller launched anything.
bool pgmEffectManager::launchOnOwnerAndTarget(int32_t eventKind, const pgmEffectContext& context, int32_t flags)
{
    bool reached = false;
    if (flags & kEventOnOwner)
        if (pgmGCoEffectController* controller = pgmGetEffectController(context.getOwner()))
        {
            controller->launchEventEffects(eventKind, context, -1);
            reached = true;
        }
    if (flags & kEventOnTarget)
        if (pgmGCoEffectController* controller = pgmGetEffectController(context.getTarget().actor))
        {
            controller->launchEventEffects(eventKind, context, -1);
            reached = true;
        }
    return reached;
}

// Takes the effect out of the container's entries and no more; releasing it to the factory is a
// separate step, as in recycleContainer.
void pgmEffectManager::removeEffectFromContainer(const pgmEffect* effect, pgmEffectContainer* container)
{
    if (container)
        container->removeEffect(effect);
}

void pgmEffectManager::requestEnd(pgmEffectContainer* container)
{
    if (container)
        container->requestEnd();
}

// Makes the manager forget an actor that is going away. It can be reached from within
// updateEffects, through a despawn, so it must cope with lists that are in use.
void pgmEffectManager::onActorRemoved(gcoGameActor* actor)
{
    if (!actor)
        return;
    // An actor removed by some other route must not be despawned from the queue later.
    m_despawnQueue.removeValue(actor);
    closeContainerHoles();
    // All containers hear of the removal before any is destroyed, so that none misses it because
    // the list shifted during the walk.
    for (int32_t i = 0; i < m_containers.getCount(); ++i)
        m_containers[i]->onActorRemoved(actor);
    // Containers that are dead by now go at once instead of waiting for the next life pass. Going
    // backwards keeps the remaining indexes valid.
    for (int32_t i = m_containers.getCount() - 1; i >= 0; --i)
        if (m_containers[i]->getLifeState() == pgmEffectContainer::kDead)
            destroyContainerAt(i);
}

void pgmEffectManager::forwardActorEvent(const gcoGameEvent* event, gcoGameActor* actor)
{
    if (!event || !actor)
        return;
    // The loop calls every entry without a null test, so the run of holes has to be closed first.
    closeContainerHoles();
    for (int32_t i = 0; i < m_containers.getCount(); ++i)
        m_containers[i]->forwardActorEvent(event, actor);
}
} // namespace ZendelGame
