#pragma once
// The debug manager: the host's debug-menu switches of the game.
//
// It does not act by itself: it publishes the property table
// "PlayMainDebugManager" that the host's debug menu shows and edits. Most
// rows only set a debug bit of the game-state manager, which performs the
// action at its next debug update; the cheats that need no later step (give
// items, gold, an achievement, the game speed) act at once. Rows that change
// what the menu shows ask the host to refresh it.
//
// A singleton of the game data object (registered name "PlayMainDebugManager").

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pmaDebugManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pmaDebugManager)

public:
    pmaDebugManager() = default;

    bool copyInto(gcoGameObject* target) const override;

    // Names of the menu's enumerations.
    static const CommonCore::zdEnumDictionaryEntry kDifficultyNames[];
    static const CommonCore::zdEnumDictionaryEntry kGameSpeedNames[];
    static constexpr int32_t kGameSpeedCount = 5;
    // The host's debug time scale of a game speed; 0 for a value outside the table.
    static float getGameSpeedScale(int32_t gameSpeed);

    // Stores the game speed; one of the table's also goes to the host.
    void setGameSpeed(int32_t gameSpeed);
    int32_t getGameSpeed() const { return m_gameSpeed; }

    // Adds every item of that type of the item library to the inventory of
    // the current world's game state. False when nothing was added: no
    // world, game state, inventory, library or item of that type.
    static bool giveAllItemsOfType(int32_t itemType);
    // Adds 100 gold to the inventory of the current world's game state;
    // false without one.
    static bool giveGold();
    // The current world's game state writes its session statement to the
    // host's log; false without one.
    static bool dumpSessionStatement();

    // The skills the level scripts put on shortcuts, by number.
    static const CommonCore::zdEnumDictionaryEntry kSkillTypeNames[];
    // Binds to the shortcut the controlled character's skill-tree item named
    // by the skill type in kSkillTypeNames ("UNKNOWN" for a number it lacks);
    // a name the tree lacks frees the shortcut. Nothing without a current
    // world, a controlled character or a skill-tree controller.
    static void setShortcutSkill(int32_t shortcut, int32_t skillType);
    // The kSkillTypeNames name of the item on that shortcut of the
    // controlled character; null without one, or for an item not in the table.
    static const char* getShortcutSkillName(int32_t shortcut);

    // A cutscene to play once in a level whose name contains the filter.
    void setCutscene(const char* levelFilter, const char* cutsceneName);
    const char* getCutsceneName() const { return m_cutsceneName.c_str(); }
    const char* getCutsceneLevelFilter() const { return m_cutsceneLevelFilter.c_str(); }
    // True when the cutscene is set and the world's name contains the filter.
    bool isCutsceneDueIn(Zendel::zdiWorld* world) const;
    // The per-world step of the game-state manager's debug update: a due
    // cutscene plays in the world with default launch parameters, once.
    void updateWorld(Zendel::zdiWorld* world);

private:
    CommonCore::zdString m_cutsceneLevelFilter;
    CommonCore::zdString m_cutsceneName;
    int32_t m_gameSpeed = 0;
};
} // namespace ZendelGame
