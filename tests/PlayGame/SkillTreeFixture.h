#pragma once
// A level world with characters whose skill-tree controllers are built from
// a small skill-tree library: the set "hero" has a COMBAT page (the levels
// slash1 < slash2 < slash3 of one skill, kick that needs slash1 unlocked and
// 2 points spent in COMBAT, and a link to_techno) and a TECHNO page open
// from 3 COMBAT points (shock, bolt_1, skill_melee_roll); the set "mira" has one ART page.

#include "support/LibraryTest.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"

#include <vector>

namespace ZendelGame
{
class pgmGAcCharacter;
class pgmGAcGameState;
class pgmGCoSkillTreeController;
class pgmSkillTreeItem;
} // namespace ZendelGame

namespace ZendelTest
{
class SkillTreeTest : public LibraryTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A character of the level with a definition naming the set (none for
    // null) and a skill-tree controller it caches, built from it.
    ZendelGame::pgmGAcCharacter* makeCharacter(const char* name, const char* skillTreeId);
    // A character with a definition but no skill-tree controller.
    ZendelGame::pgmGAcCharacter* makeBareCharacter(const char* name);
    // A controller of no character, built from the set "hero".
    ZendelGame::pgmGCoSkillTreeController* makeController(ZendelGame::pgmGAcCharacter* owner);
    // The level's game state ("GameState"), with these player characters in order.
    ZendelGame::pgmGAcGameState* makeGameState(const std::vector<ZendelGame::pgmGAcCharacter*>& players);
    // The sample data's skill library (library_skills.json).
    void loadSampleSkills();
    // The state of that name in the hero's controller.
    ZendelGame::pgmSkillTreeItem* item(const char* name) const;

    ZendelHost::World* world = nullptr;
    ZendelGame::gcoInstanceBucket* table = nullptr;
    ZendelGame::pgmGAcCharacter* hero = nullptr;
    ZendelGame::pgmGCoSkillTreeController* tree = nullptr;
    std::vector<ZendelGame::pgmGAcCharacter*> characters;
    std::vector<ZendelGame::gcoGameObject*> components;
};
} // namespace ZendelTest
