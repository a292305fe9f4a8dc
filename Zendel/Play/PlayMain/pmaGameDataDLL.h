#pragma once
// pmaGameDataDLL: the game data object of this game. It extends the GameCore
// data object (which makes objects 1-9) with the game's managers, objects
// 10-29, in a fixed order that is also the order of the global manager list,
// of every event broadcast and of the teardown:
//
//   1 guiMessagesPool              11 PlayMainDebugManager     21 GameSettingsManager
//   2 gcoLibraryManager            12 GameStateManager         22 PlayGameComponentClassNameHelper
//   3 GameActorManager             13 QuestManager             23 MovementManager
//   4 GameManager                  14 FightManager             24 ScriptManager
//   5 InputManager                 15 SkillManager             25 ScriptLevelManager
//   6 PlayManagerContainer         16 EffectManager            26 StateTop
//   7 pmaRegisterClass             17 ActionManager            27 GuiManager
//   8 gcoGarbageManager            18 CinematicManager         28 MusicManager
//   9 pciCutCurveEditorManager     19 NightDayCutsceneManager  29 MixerSnapshotManager
//  10 SessionManager               20 WaypointPathManager
//
// The manager list reads: the data object, then 3-6, 8-21, 23-25, 27-29 (25
// entries after the data object).
//
// Use from the entry points (ginInit):
//   gcoGameObject* data = pmaGameDataDLL::create();   // null on failure
//   gcoGameDataDLL::setInstance(data);
//   static_cast<gcoGameDataDLL*>(data)->bindSingletons();
// Teardown: gcoGameDataDLL::destroyInstance(), or destroy(0) and free with
// "GameCore\gcoGameDataDLL" line 38.

#include "Game/GameCore/gcoGameDataDLL.h"

namespace ZendelGame
{
class pmaGameDataDLL : public gcoGameDataDLL
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kObjectCount = 29;

    // The GameCore part (objects 1-9, bound once), then objects 10-29. The new
    // objects are not bound here: ginInit binds them all right after.
    pmaGameDataDLL();

    // Factory: a new game data object ("PlayMain\pmaGameDataDLL" line 37); null
    // when the host refuses the block.
    static gcoGameObject* create();
    // The data object while the host answers valid, null otherwise.
    static pmaGameDataDLL* getInstance();

    // The registered names of the 29 objects in creation order.
    static const char* const* getObjectNames();
};
} // namespace ZendelGame
