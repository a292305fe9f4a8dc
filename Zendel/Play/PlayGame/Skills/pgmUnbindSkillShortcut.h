#pragma once
// pgmUnbindSkillShortcut: frees the skill-bind slot that holds a skill-tree
// item of the party's first player character (script commands unbind skills
// this way).

namespace ZendelGame
{
class pgmGAcGameState;

// On the game state's first player character, the slot holding the item
// state of that name is freed (the host hears {5, 49}). Nothing without game
// state, character, skill-tree controller or such an item, and nothing for
// an item on no slot. True when a slot was freed.
bool pgmUnbindSkillShortcut(const char* name, pgmGAcGameState* gameState);
} // namespace ZendelGame
