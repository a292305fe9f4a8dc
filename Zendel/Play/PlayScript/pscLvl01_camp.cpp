/*
 * Watches quest events for one won quest and then binds a skill of the controlled character to a
 * shortcut.
 */
#include "Play/PlayScript/pscLvl01_camp.h"

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"

#include <cstring>

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl01_camp, "Script_lvl01_camp", "PlayScript\\pscLvl01_camp.h")

void pscLvl01_camp::onGameEvent(const gcoGameEvent* event)
{
    pscLevel::onGameEvent(event);
    constexpr int32_t kSandShortcut = 5;
    const char* name = nullptr;
    int32_t state = 0;
    // The name is still null when readQuestState fails, so that test has to stay ahead of strcmp.
    if (!readQuestState(event, name, state) || state != kQuestSuccess || std::strcmp(name, "TUTO_BLIND") != 0)
        return;
    pgmGAcCharacter* character = findControlledCharacter(currentWorld());
    if (pgmGCoSkillTreeController* tree = character ? pgmGCoSkillTreeController::getFromActor(character) : nullptr)
        tree->setSkillBind(kSandShortcut, tree->findItemStateByName("skill_item_sand"));
}
} // namespace ZendelGame
