/*
 * Plays one of two ambience cutscenes according to a quest element, once at activation and again
 * on its change events. Both files are added to the level's resources, since either may be needed
 * while the level runs.
 */
#include "Play/PlayScript/pscLvl05_powerstation.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciCutscenePlayParams.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"

#include <cstring>

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLvl05_powerstation, "Script_lvl05_powerstation", "PlayScript\\pscLvl05_powerstation.h")

void pscLvl05_powerstation::playAlarm(int32_t questState)
{
    // Any state other than active, not just a finished one, selects the alarm-off file.
    const char* cutscene = questState == kQuestActive ? kAlarmOn : kAlarmOff;
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
        cinematics->playCutscene(currentWorld(), cutscene, pciCutscenePlayParams());
}

void pscLvl05_powerstation::activate(Zendel::zdiWorld* world)
{
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    // Without a game state or quest controller no cutscene is started, yet the base activation
    // below still runs.
    if (pgmGCoQuestController* quests = state ? state->getQuestController() : nullptr)
        playAlarm(quests->getQuestState(kAlarmElement));
    pscLevel::activate(world);
}

void pscLvl05_powerstation::onGameEvent(const gcoGameEvent* event)
{
    pscLevel::onGameEvent(event);
    if (!event)
        return;
    // The level's resources are being collected into the context of parameter 3.
    constexpr int32_t kLevelResourcesCollected = 3;
    // The level manager does nothing of its own for code 3; the event arrives because it forwards
    // every event to the script.
    if (event->kind == gcoGameEventKind::LEVEL && event->code == kLevelResourcesCollected)
    {
        gcoResourceContextProxy context(static_cast<uint32_t>(event->param2));
        context.addResource(kAlarmOn);
        context.addResource(kAlarmOff);
        return;
    }
    const char* name = nullptr;
    int32_t state = 0;
    if (readQuestState(event, name, state) && std::strcmp(name, kAlarmElement) == 0)
        playAlarm(state);
}
} // namespace ZendelGame
