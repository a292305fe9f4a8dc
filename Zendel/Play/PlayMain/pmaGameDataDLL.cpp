/*
 * Extends the base data object with this game's own managers: the constructor walks the second
 * part of a fixed name table and has the base class create each object by its registered name.
 */
#include "Play/PlayMain/pmaGameDataDLL.h"

namespace ZendelGame
{
namespace
{
// The line that this class's factory reports to the host allocator.
constexpr uint32_t kGameDataDLLFactoryLine = 37;
} // namespace

GCO_DEFINE_SINGLETON_OF_BASE(pmaGameDataDLL, gcoGameDataDLL, "pmaGameDataDLL", "PlayMain\\pmaGameDataDLL",
                             kGameDataDLLFactoryLine)

namespace
{
// The position is the creation order, so a new manager goes after those it depends on, and
// kObjectCount grows with it.
const char* const kObjectNames[pmaGameDataDLL::kObjectCount] = {
    // made by the GameCore part
    "guiMessagesPool", "gcoLibraryManager", "GameActorManager", "GameManager", "InputManager", "PlayManagerContainer",
    "pmaRegisterClass", "gcoGarbageManager", "pciCutCurveEditorManager",
    // made here
    "SessionManager", "PlayMainDebugManager", "GameStateManager", "QuestManager", "FightManager", "SkillManager",
    "EffectManager", "ActionManager", "CinematicManager", "NightDayCutsceneManager", "WaypointPathManager",
    "GameSettingsManager", "PlayGameComponentClassNameHelper", "MovementManager", "ScriptManager", "ScriptLevelManager",
    "StateTop", "GuiManager", "MusicManager", "MixerSnapshotManager"};
} // namespace

const char* const* pmaGameDataDLL::getObjectNames() { return kObjectNames; }

pmaGameDataDLL* pmaGameDataDLL::getInstance() { return gcoInstanceAs<pmaGameDataDLL>(gcoGameDataDLL::getInstance()); }

pmaGameDataDLL::pmaGameDataDLL()
{
    // Starts behind the core names, whose objects the base constructor has already made; starting
    // at 0 would request them twice.
    for (int32_t i = kCoreObjectCount; i < kObjectCount; ++i)
        createObject(kObjectNames[i]);
}
} // namespace ZendelGame
