#include "Play/PlayGame/Actions/pgmActionManager.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/Actions/pgmExchangeSortOrder.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"

#include <utility>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kActionManagerFactoryLine = 13;
constexpr uint32_t kActionManagerDestroyInstanceLine = 13;

// Each enabled object of the class (and its subclasses) in the world.
template <typename T, typename Step> void actionManagerForEachEnabled(Zendel::zdiWorld* world, Step step)
{
    for (gcoGameActorClassIterator it(world, &T::s_classDefinition); it.get(); it.next())
    {
        gcoGameLevelObject* object = it.get();
        if (object->isEnabled() && object->isKindOf(&T::s_classDefinition))
            step(static_cast<T*>(object));
    }
}

// The sort key of a controller: how long it waited, when it has somewhere to go.
float heavyKey(const pgmGCoCharacterActionController* controller)
{
    return controller->isHeavyUpdateWanted() ? controller->waitTime : -1.0f;
}
} // namespace

GCO_DEFINE_SINGLETON(pgmActionManager, gcoManager, "ActionManager", "PlayGame\\pgmActionManager",
                     kActionManagerFactoryLine, "PlayGame\\pgmActionManager", kActionManagerDestroyInstanceLine)

void pgmActionManager::updateCharacterActionsTimeSliced(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    if (!world)
        return;
    if (!m_slicingEnabled)
    {
        actionManagerForEachEnabled<pgmGCoCharacterActionController>(world,
                                                                     [&](pgmGCoCharacterActionController* controller)
                                                                     {
                                                                         controller->updateSliced(frameData, true);
                                                                         controller->waitTime = 0.0f;
                                                                     });
        // The lists go unused: the asks count again from here (their room stays).
        m_characterRoomAsked = 0;
        return;
    }
    const float dt = frameData ? frameData->durations[0] : 0.0f;
    m_heavyList.clear();
    m_heavyKeys.clear();
    actionManagerForEachEnabled<pgmGCoCharacterActionController>(world,
                                                                 [&](pgmGCoCharacterActionController* controller)
                                                                 {
                                                                     controller->waitTime += dt;
                                                                     if (m_heavyList.pushBack(controller) &&
                                                                         !m_heavyKeys.pushBack(heavyKey(controller)))
                                                                         m_heavyList.popBack();
                                                                 });

    // The sort's keys do not change while it runs: each is read once, not
    // at every comparison (the exchanges, and so the order of equal keys,
    // are the same).
    pgmGCoCharacterActionController** list = m_heavyList.getItems();
    float* keys = m_heavyKeys.getItems();
    const int32_t count = m_heavyList.getCount();
    // Characters set up from now on ask room beyond the ones found here, so
    // that characters spawned and gone over a session do not add up.
    m_characterRoomAsked = count;
    // The exchange sort's order is worked out without its N² comparisons
    // when the room for it is there and no key is NaN; else the sort runs.
    const int32_t* order = orderHeavyList(keys, count);
    if (!order)
        for (int32_t i = 0; i < count; ++i)
            for (int32_t j = i + 1; j < count; ++j)
                if (keys[j] > keys[i])
                {
                    std::swap(list[i], list[j]);
                    std::swap(keys[i], keys[j]);
                }

    // The period's remainder is carried over, so that turns keep their rate
    // when frames do not divide it; a long frame gives one turn, not a burst.
    const float period = float(1.0 / m_heavyPerSecond);
    bool turn = false;
    m_heavyTimer -= dt;
    if (m_heavyTimer < 0.0f)
    {
        m_heavyTimer += period;
        if (m_heavyTimer < 0.0f)
            m_heavyTimer = period;
        turn = true;
    }

    for (int32_t i = 0; i < count; ++i)
    {
        pgmGCoCharacterActionController* controller = list[order ? order[i] : i];
        const bool heavy = turn && controller->isHeavyUpdateWanted();
        controller->updateSliced(frameData, heavy);
        if (heavy)
        {
            controller->waitTime = 0.0f;
            turn = false;
        }
    }
}

void pgmActionManager::updateCharacterActions(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    if (!world)
        return;
    actionManagerForEachEnabled<pgmGCoCharacterActionController>(world, [&](pgmGCoCharacterActionController* controller)
                                                                 { controller->postUpdate(frameData, world); });
}

void pgmActionManager::updatePlayActions(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    if (!world)
        return;
    actionManagerForEachEnabled<pgmGCoActionController>(world, [&](pgmGCoActionController* controller)
                                                        { controller->update(frameData); });
}

const int32_t* pgmActionManager::orderHeavyList(const float* keys, int32_t count)
{
    // The two lists only grow (their counts stay at the most characters
    // seen), so that a frame with no more characters than before pushes
    // nothing: the order writes every place it reads.
    if (!m_heavyOrder.reserve(count) || !m_heavyTree.reserve(count + 1))
        return nullptr;
    while (m_heavyOrder.getCount() < count)
        m_heavyOrder.pushBack(0);
    while (m_heavyTree.getCount() <= count)
        m_heavyTree.pushBack(0);
    return pgmExchangeSortOrder(keys, count, m_heavyOrder.getItems(), m_heavyTree.getItems()) ? m_heavyOrder.getItems()
                                                                                              : nullptr;
}

uint32_t pgmActionManager::getUpdateFlags() const
{
    return (m_slicingEnabled ? kFlagSlicing : 0u) | (m_secondFlag ? kFlagSecond : 0u);
}

void pgmActionManager::setUpdateFlags(uint32_t flags)
{
    m_slicingEnabled = (flags & kFlagSlicing) != 0;
    m_secondFlag = (flags & kFlagSecond) != 0;
}

void pgmActionManager::setHeavyPerSecond(double perSecond)
{
    if (perSecond > 0.0)
        m_heavyPerSecond = perSecond;
}

bool pgmActionManager::reserveCharacterRoom()
{
    ++m_characterRoomAsked;
    if (m_heavyList.getCapacity() >= m_characterRoomAsked && m_heavyKeys.getCapacity() >= m_characterRoomAsked &&
        m_heavyOrder.getCapacity() >= m_characterRoomAsked && m_heavyTree.getCapacity() > m_characterRoomAsked)
        return true;
    const int32_t room = m_characterRoomAsked + m_characterRoomAsked / 2;
    return m_heavyList.reserve(room) && m_heavyKeys.reserve(room) && m_heavyOrder.reserve(room) &&
           m_heavyTree.reserve(room + 1);
}
} // namespace ZendelGame

// --- the property table "ActionManager": the debug views every character
// controller draws, the slicing switch and its rate (as turns a second and as
// the time between two turns).
namespace ZendelGame
{
namespace
{
using ActionManagerManager = pgmActionManager;

ActionManagerManager* actionManagerManagerOf(gcoGameObject** object)
{
    return gcoInstanceAs<ActionManagerManager>(object);
}

template <bool ActionManagerManager::DebugViews::*View>
bool actionManagerGetView(bool* out, gcoGameObject** object, int32_t)
{
    ActionManagerManager* manager = actionManagerManagerOf(object);
    if (!manager || !out)
        return false;
    *out = manager->getDebugViews().*View;
    return true;
}
template <bool ActionManagerManager::DebugViews::*View>
bool actionManagerSetView(gcoGameObject** object, const bool* value, int32_t)
{
    ActionManagerManager* manager = actionManagerManagerOf(object);
    if (!manager || !value)
        return false;
    manager->getDebugViews().*View = *value;
    return true;
}
bool getSlicing(bool* out, gcoGameObject** object, int32_t)
{
    ActionManagerManager* manager = actionManagerManagerOf(object);
    if (!manager || !out)
        return false;
    *out = manager->isSlicingEnabled();
    return true;
}
bool setSlicing(gcoGameObject** object, const bool* value, int32_t)
{
    ActionManagerManager* manager = actionManagerManagerOf(object);
    if (!manager || !value)
        return false;
    manager->setSlicingEnabled(*value);
    return true;
}
bool getPerSecond(float* out, gcoGameObject** object, int32_t)
{
    ActionManagerManager* manager = actionManagerManagerOf(object);
    if (!manager || !out)
        return false;
    *out = float(manager->getHeavyPerSecond());
    return true;
}
bool setPerSecond(gcoGameObject** object, const float* value, int32_t)
{
    ActionManagerManager* manager = actionManagerManagerOf(object);
    if (!manager || !value)
        return false;
    manager->setHeavyPerSecond(*value);
    return true;
}
bool getTurnTime(float* out, gcoGameObject** object, int32_t)
{
    ActionManagerManager* manager = actionManagerManagerOf(object);
    if (!manager || !out)
        return false;
    *out = float(1.0 / manager->getHeavyPerSecond());
    return true;
}
bool setTurnTime(gcoGameObject** object, const float* value, int32_t)
{
    ActionManagerManager* manager = actionManagerManagerOf(object);
    if (!manager || !value)
        return false;
    // A time of 0 or less keeps the rate.
    if (*value > 0.0f)
        manager->setHeavyPerSecond(1.0 / double(*value));
    return true;
}

using Views = ActionManagerManager::DebugViews;
gcoPropertyDescriptor s_actionManagerDescriptors[] = {
    gcoDescribeProperty("ACTION\\DebugShowPath", gcoPropertyType::BOOL, &actionManagerGetView<&Views::path>,
                        &actionManagerSetView<&Views::path>),
    gcoDescribeProperty("ACTION\\DebugShowBestRaycasts", gcoPropertyType::BOOL,
                        &actionManagerGetView<&Views::bestRaycasts>, &actionManagerSetView<&Views::bestRaycasts>),
    gcoDescribeProperty("ACTION\\DebugShowOtherRaycasts", gcoPropertyType::BOOL,
                        &actionManagerGetView<&Views::otherRaycasts>, &actionManagerSetView<&Views::otherRaycasts>),
    gcoDescribeProperty("ACTION\\DebugShowMovement", gcoPropertyType::BOOL, &actionManagerGetView<&Views::movement>,
                        &actionManagerSetView<&Views::movement>),
    gcoDescribeProperty("ACTION\\DebugShowFullUpdate", gcoPropertyType::BOOL, &actionManagerGetView<&Views::fullUpdate>,
                        &actionManagerSetView<&Views::fullUpdate>),
    gcoDescribeProperty("ACTION\\DebugShowRequests", gcoPropertyType::BOOL, &actionManagerGetView<&Views::requests>,
                        &actionManagerSetView<&Views::requests>),
    gcoDescribeProperty("ACTION\\ActivateFullUpdateSplit", gcoPropertyType::BOOL, &getSlicing, &setSlicing),
    gcoDescribeProperty("ACTION\\FullUpdatePerSecond", gcoPropertyType::FLOAT, &getPerSecond, &setPerSecond),
    gcoDescribeProperty("ACTION\\FullUpdateTime", gcoPropertyType::FLOAT, &getTurnTime, &setTurnTime),
};
constexpr uint32_t kActionManagerPropertyCount =
    sizeof(s_actionManagerDescriptors) / sizeof(s_actionManagerDescriptors[0]);
gcoDescriptorPointers<kActionManagerPropertyCount> s_actionManagerDescriptorList(s_actionManagerDescriptors);
gcoPropertyTable s_actionManagerPropertyTable("ActionManager", &pgmActionManager::s_classDefinition,
                                              s_actionManagerDescriptorList.items, kActionManagerPropertyCount);
} // namespace
} // namespace ZendelGame
