#include "Play/PlayMain/pmaManagerContainer.h"

#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kFactoryLine = 37;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pmaManagerContainer, gcoManagerContainer, "PlayManagerContainer",
                             "PlayMain\\pmaManagerContainer", kFactoryLine)

namespace
{
// The game's managers, as the base table names the shell's.
struct ManagerEntry
{
    const char* property;
    const char* value;
};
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

template <uint32_t I> bool getManagerName(const char** out, gcoGameObject** object, int32_t)
{
    if (!out || !gcoInstanceAs<pmaManagerContainer>(object))
        return false;
    *out = kManagers[I].value;
    return true;
}

template <uint32_t I> gcoPropertyDescriptor makeEntry()
{
    gcoPropertyDescriptor descriptor(kManagers[I].property, nullptr, gcoPropertyType::TEXT, false);
    descriptor.value.init(&getManagerName<I>, nullptr, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_entries[kManagerCount] = {makeEntry<0>(), makeEntry<1>(), makeEntry<2>(),
                                                  makeEntry<3>(), makeEntry<4>(), makeEntry<5>(),
                                                  makeEntry<6>(), makeEntry<7>(), makeEntry<8>()};
gcoPropertyDescriptor* const s_properties[kManagerCount] = {&s_entries[0], &s_entries[1], &s_entries[2],
                                                            &s_entries[3], &s_entries[4], &s_entries[5],
                                                            &s_entries[6], &s_entries[7], &s_entries[8]};
gcoPropertyTable s_propertyTable("PlayManagerContainer", &pmaManagerContainer::s_classDefinition, s_properties,
                                 kManagerCount);
} // namespace
} // namespace ZendelGame
