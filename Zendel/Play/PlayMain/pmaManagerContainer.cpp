/*
 * Publishes nine of the game's managers as text properties of the container, each answering with a
 * fixed "@" name instead of a pointer to the manager. One constant table drives the rest: a row's
 * index selects the getter instantiation, the descriptor built around it and the pointer handed to
 * the property table.
 */
#include "Play/PlayMain/pmaManagerContainer.h"

#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kManagerContainerFactoryLine = 37;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pmaManagerContainer, gcoManagerContainer, "PlayManagerContainer",
                             "PlayMain\\pmaManagerContainer", kManagerContainerFactoryLine)

namespace
{
// The game's managers, as the base table names the shell's.
struct ManagerEntry
{
    const char* property;
    const char* value;
};
// A row's position is its template index below. A new row raises kManagerCount at once, so both
// lists further down need a matching entry; without it the last pointer would be null.
constexpr ManagerEntry kManagers[] = {
    {"MANAGER\\GameStateManager", "@GameStateManager"},
    {"MANAGER\\ActionManager", "@ActionManager"},
    {"MANAGER\\QuestManager", "@QuestManager"},
    {"MANAGER\\ScriptLevelManager", "@ScriptLevelManager"},
    {"MANAGER\\ScriptManager", "@ScriptManager"},
    {"MANAGER\\CinematicManager", "@CinematicManager"},
    {"MANAGER\\GUIManager", "@GuiManager"},
    {"MANAGER\\MixerSnapshotManager", "@MixerSnapshotManager"},
    {"MANAGER\\NightDayCutsceneManager", "@NightDayCutsceneManager"},
};
constexpr uint32_t kManagerCount = sizeof(kManagers) / sizeof(kManagers[0]);

// The row is a template argument because the getter's parameters carry no row number:
// getManagerName<2> writes "@QuestManager". The object is only checked for its class, since the
// text is the same for every container.
template <uint32_t I> bool getManagerName(const char** out, gcoGameObject** object, int32_t)
{
    if (!out || !gcoInstanceAs<pmaManagerContainer>(object))
        return false;
    *out = kManagers[I].value;
    return true;
}

template <uint32_t I> gcoPropertyDescriptor managerContainerMakeEntry()
{
    gcoPropertyDescriptor descriptor(kManagers[I].property, nullptr, gcoPropertyType::TEXT, false);
    // Only a getter is given, the setter being null.
    descriptor.value.init(&getManagerName<I>, nullptr, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_managerContainerEntries[kManagerCount] = {
    managerContainerMakeEntry<0>(), managerContainerMakeEntry<1>(), managerContainerMakeEntry<2>(),
    managerContainerMakeEntry<3>(), managerContainerMakeEntry<4>(), managerContainerMakeEntry<5>(),
    managerContainerMakeEntry<6>(), managerContainerMakeEntry<7>(), managerContainerMakeEntry<8>()};
gcoPropertyDescriptor* const s_managerContainerProperties[kManagerCount] = {
    &s_managerContainerEntries[0], &s_managerContainerEntries[1], &s_managerContainerEntries[2],
    &s_managerContainerEntries[3], &s_managerContainerEntries[4], &s_managerContainerEntries[5],
    &s_managerContainerEntries[6], &s_managerContainerEntries[7], &s_managerContainerEntries[8]};
gcoPropertyTable s_managerContainerPropertyTable("PlayManagerContainer", &pmaManagerContainer::s_classDefinition,
                                                 s_managerContainerProperties, kManagerCount);
} // namespace
} // namespace ZendelGame
