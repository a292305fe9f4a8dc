/*
 * Publishes the managers' names to the editor as a property table of fixed texts. Each row of
 * kManagers becomes one descriptor, whose getter is a template instance bound to that row. The
 * table then ties the descriptors to the container's class record, and the container itself holds
 * no data.
 */
#include "Game/GameCore/gcoManagerContainer.h"

#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
namespace
{
// The line that this class's destroyInstance hook reports to the host
// allocator.
constexpr uint32_t kManagerContainerDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON_BASE(gcoManagerContainer, gcoManager, "GameManagerContainer", "GameCore/gcoManagerContainer",
                          kManagerContainerDestroyInstanceLine)

namespace
{
// Read-only texts naming the managers: "@" and the manager's registered
// class name, by which the game interface's getManagerByName finds it.
struct ManagerEntry
{
    const char* property;
    const char* value;
};
constexpr ManagerEntry kManagers[] = {
    {"MANAGER\\SessionManager", "@SessionManager"},     {"MANAGER\\GameManager", "@GameManager"},
    {"MANAGER\\GameActorManager", "@GameActorManager"}, {"MANAGER\\FightManager", "@FightManager"},
    {"MANAGER\\EffectManager", "@EffectManager"},       {"MANAGER\\InputManager", "@InputManager"},
};
constexpr uint32_t kManagerCount = sizeof(kManagers) / sizeof(kManagers[0]);

// The row is a template argument because the getter's parameters carry no row number:
// getManagerName<3> can only answer "@FightManager".
template <uint32_t I> bool getManagerName(const char** out, gcoGameObject** object, int32_t)
{
    if (!out || !gcoInstanceAs<gcoManagerContainer>(object))
        return false;
    *out = kManagers[I].value;
    return true;
}

template <uint32_t I> gcoPropertyDescriptor makeEntry()
{
    gcoPropertyDescriptor descriptor(kManagers[I].property, nullptr, gcoPropertyType::TEXT, false);
    // The null in second place is the setter, which is what makes the text read-only.
    descriptor.value.init(&getManagerName<I>, nullptr, 0, 0, 0, nullptr);
    return descriptor;
}

// Both lists below are written out by hand while their size follows kManagers. A seventh manager
// also needs makeEntry<6>() here and &s_entries[6] in the pointer list, which would otherwise end
// in a null pointer.
gcoPropertyDescriptor s_entries[kManagerCount] = {makeEntry<0>(), makeEntry<1>(), makeEntry<2>(),
                                                  makeEntry<3>(), makeEntry<4>(), makeEntry<5>()};
gcoPropertyDescriptor* const s_managerContainerProperties[kManagerCount] = {
    &s_entries[0], &s_entries[1], &s_entries[2], &s_entries[3], &s_entries[4], &s_entries[5]};
gcoPropertyTable s_managerContainerPropertyTable("GameManagerContainer", &gcoManagerContainer::s_classDefinition,
                                                 s_managerContainerProperties, kManagerCount);
} // namespace
} // namespace ZendelGame
