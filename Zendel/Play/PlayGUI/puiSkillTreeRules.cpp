/*
 * Holds the lookups and small rules that the skill tree screens share. Page indices are turned
 * into library tree types, and those types into title keys, while ranks come from a table of point
 * thresholds. The accessors for the controlled character start from the game state and give null
 * when a link in that chain is absent, so callers can pass the result straight to the item
 * functions, which test for null. Stick input is filtered by a delay that the caller owns and
 * hands in on each call.
 */
#include "Play/PlayGUI/puiSkillTreeRules.h"

#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayLibrary/Skills/pliLibESkillTreeType.h"

#include <cmath>

namespace ZendelGame
{
const char* const puiSkillTreeRankKey[puiSkillTreeRankCount] = {"#GUI_SKILL_TREE_RANK_0", "#GUI_SKILL_TREE_RANK_1",
                                                                "#GUI_SKILL_TREE_RANK_2", "#GUI_SKILL_TREE_RANK_3"};

// The empty suffix ends the search in puiSkillTreeAnimSuffix, so it must stay last and a real
// entry must not have an empty suffix.
const puiSkillTreeAnimName puiSkillTreeAnimNames[puiSkillTreeCount + 1] = {
    {"Combat", 0}, {"Techno", 1}, {"Art", 2}, {"", 0}};

int32_t puiSkillTreeIndexToType(int32_t index)
{
    switch (index)
    {
    case 0:
        return pliLibESkillTreeType_COMBAT;
    case 1:
        return pliLibESkillTreeType_TECHNO;
    case 2:
        return pliLibESkillTreeType_ART;
    default:
        return pliLibESkillTreeType_GENERAL;
    }
}

const char* puiSkillTreeNameKey(int32_t type)
{
    switch (type)
    {
    case pliLibESkillTreeType_ART:
        return "#SKILL_TREE_ART";
    case pliLibESkillTreeType_COMBAT:
        return "#SKILL_TREE_COMBAT";
    case pliLibESkillTreeType_TECHNO:
        return "#SKILL_TREE_TECHNO";
    default:
        return nullptr;
    }
}

const char* puiSkillTreeAnimSuffix(int32_t index)
{
    for (const puiSkillTreeAnimName* entry = puiSkillTreeAnimNames; *entry->suffix; ++entry)
        if (entry->index == index)
            return entry->suffix;
    return "UNKNOWN";
}

// The last threshold reached wins, so the table must rise: 11 points pass 4 but not 12 and give
// rank 1, 12 points give rank 2. Points below 4, negative ones included, stay at rank 0.
int32_t puiSkillTreeRankOf(int32_t points)
{
    int32_t rank = 0;
    for (int32_t i = 1; i < puiSkillTreeRankCount; ++i)
        if (puiSkillTreeRankThreshold[i] <= points)
            rank = i;
    return rank;
}

pgmGCoSkillTreeController* puiControlledSkillTree()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? pgmGCoSkillTreeController::getFromActor(gameState->getControlledCharacter()) : nullptr;
}

pgmCharacterState* puiControlledCharacterState()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    const pgmGAcCharacter* character = gameState ? gameState->getControlledCharacter() : nullptr;
    return character ? character->getCharacterState() : nullptr;
}

pgmSkillTreeItem* puiFindSkillTreeItemState(const pgmGCoSkillTreeController* tree, const char* name)
{
    return tree && name ? tree->findItemStateByName(name) : nullptr;
}

bool puiCanLearnSkillItem(pgmGCoSkillTreeController* tree, const pgmCharacterState* state, const pgmSkillTreeItem* item)
{
    // The null tests come first because both pointers are used further along the same expression.
    return tree && state && tree->canUnlockItem(item) && state->getSkillPointsLeft() > 0;
}

bool puiSkillTreeStickDirection(const gcoFrameData* frame, float& delay, float& x, float& y)
{
    constexpr int32_t kSelectDown = 81;
    constexpr int32_t kSelectUp = 82;
    constexpr int32_t kSelectRight = 83;
    constexpr int32_t kSelectLeft = 84;
    constexpr float kDeadZone = 0.5f;
    constexpr float kRepeatDelay = 0.2f;
    pcoInputManager* inputs = pcoInputManager::getInstanceGuarded();
    Zendel::zdiPlayerInput* input = inputs ? inputs->getPlayerInput() : nullptr;
    if (!input)
        return false;
    // The two commands of an axis are added, so they must carry opposite signs for the axis to
    // point both ways.
    x = pcoInputManager::getCommandValue(input, kSelectRight, 0) +
        pcoInputManager::getCommandValue(input, kSelectLeft, 0);
    y = pcoInputManager::getCommandValue(input, kSelectDown, 0) + pcoInputManager::getCommandValue(input, kSelectUp, 0);
    // The delay runs down before the push is tested, so it also expires while the stick rests. A
    // null frame leaves it unchanged.
    if (delay > 0.0f)
        delay -= frame ? frame->durations[0] : 0.0f;
    const float length = std::sqrt(x * x + y * y);
    // On this return x and y hold the raw sums, not a unit direction, so callers should use them
    // only after true. The test also keeps the division below away from a zero length: a push of
    // 0.6 to one side becomes 1.0.
    if (length <= kDeadZone || delay > 0.0f)
        return false;
    delay = kRepeatDelay;
    x /= length;
    y /= length;
    return true;
}

const char16_t* puiSkillTreeHostText(const char* key)
{
    bool found = false;
    return key ? puiHostText(key, found) : nullptr;
}

CommonCore::zdUniString puiSkillTreeNumber(int32_t value)
{
    CommonCore::zdUniString text;
    text.appendInt(value);
    return text;
}
} // namespace ZendelGame
