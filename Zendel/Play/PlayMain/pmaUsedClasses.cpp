// The classes the game uses by name, with how their objects are saved: 1 for
// the controllers and game states that the host saves one by one through
// their save-state operation (class registration marks them), 0 for the
// world objects that the level state writes class by class. A name whose
// class is not in the module is kept in the list and skipped where a class
// is looked up.
//
// Declared here in one place so that the list's order (the last declared
// first) does not depend on which source files happen to link first.
#include "Game/GameCore/gcoUsedClassEntry.h"

namespace ZendelGame
{
namespace
{
constexpr uint32_t kSaved = gcoUsedClassEntry::kSaveState;
constexpr uint32_t kWorld = gcoUsedClassEntry::kWorldObject;

gcoUsedClassEntry s_playActionController("PlayActionController", kSaved);
gcoUsedClassEntry s_characterActionController("CharacterActionController", kSaved);
gcoUsedClassEntry s_questController("QuestController", kSaved);
gcoUsedClassEntry s_playSkillTreeController("PlaySkillTreeController", kSaved);
gcoUsedClassEntry s_characterState("CharacterState", kSaved);
gcoUsedClassEntry s_objectsStateController("ObjectsStateController", kSaved);
gcoUsedClassEntry s_reputationController("ReputationController", kSaved);
gcoUsedClassEntry s_playerEquipment("PlayerEquipment", kSaved);
gcoUsedClassEntry s_inventory("Inventory", kSaved);
gcoUsedClassEntry s_gameGraphicModel("GameGraphicModel", kWorld);
gcoUsedClassEntry s_gameLight("GameLight", kWorld);
gcoUsedClassEntry s_gameParticleSystem("GameParticleSystem", kWorld);
gcoUsedClassEntry s_gameSound("GameSound", kWorld);
gcoUsedClassEntry s_diaryController("DiaryController", kSaved);
gcoUsedClassEntry s_codexController("CodexController", kSaved);
gcoUsedClassEntry s_spawnCharacter("SpawnCharacter", kWorld);
gcoUsedClassEntry s_spawnCompanion("SpawnCompanion", kWorld);
gcoUsedClassEntry s_playSquad("PlaySquad", kWorld);
gcoUsedClassEntry s_gameState("GameState", kSaved);
gcoUsedClassEntry s_playerGameState("PlayerGameState", kSaved);
gcoUsedClassEntry s_companionGameState("CompanionGameState", kSaved);
gcoUsedClassEntry s_interactiveObject("InteractiveObject", kWorld);
gcoUsedClassEntry s_waypointPath("WaypointPath", kWorld);
} // namespace
} // namespace ZendelGame
