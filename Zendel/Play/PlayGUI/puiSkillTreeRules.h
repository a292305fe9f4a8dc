#pragma once
// puiSkillTreeRules: what the skill-tree page and its tree views share: the
// page's numbering of its three trees (0 combat, 1 techno, 2 art) against
// the library's tree types, the trees' titles and animation suffixes, the
// ranks that points spent in a tree reach, and the controlled character's
// skill tree and character state, which every part of the page reads.

#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
struct gcoFrameData;
class pgmCharacterState;
class pgmGCoSkillTreeController;
class pgmSkillTreeItem;

constexpr int32_t puiSkillTreeCount = 3;
constexpr int32_t puiSkillTreeRankCount = 4;
// Points spent in one tree that reach ranks 0 to 3.
constexpr int32_t puiSkillTreeRankThreshold[puiSkillTreeRankCount] = {0, 4, 12, 21};
extern const char* const puiSkillTreeRankKey[puiSkillTreeRankCount];

// A tree's animation suffix by page index; the table ends with an empty entry.
struct puiSkillTreeAnimName
{
    const char* suffix;
    int32_t index;
};
extern const puiSkillTreeAnimName puiSkillTreeAnimNames[puiSkillTreeCount + 1];

// The library's tree type of a page index: 0 COMBAT (2), 1 TECHNO (3),
// 2 ART (1); any other index 0.
int32_t puiSkillTreeIndexToType(int32_t index);
// The title key of a tree type; null for a type without one.
const char* puiSkillTreeNameKey(int32_t type);
// The animation suffix of a page index; "UNKNOWN" for one outside the table.
const char* puiSkillTreeAnimSuffix(int32_t index);
// The highest rank whose threshold the points reach.
int32_t puiSkillTreeRankOf(int32_t points);

// The controlled character's skill tree and character state; null without
// a game state, a controlled character or the component.
pgmGCoSkillTreeController* puiControlledSkillTree();
pgmCharacterState* puiControlledCharacterState();
// The item state of that name in the tree; null for a null tree or name.
pgmSkillTreeItem* puiFindSkillTreeItemState(const pgmGCoSkillTreeController* tree, const char* name);
// The item may be learnt now: the tree can unlock it and the character has
// a skill point left.
bool puiCanLearnSkillItem(pgmGCoSkillTreeController* tree, const pgmCharacterState* state,
                          const pgmSkillTreeItem* item);

// The stick's choice of a direction on the page and its views: the analog
// values of MENU_SELECT_RIGHT and _LEFT give x, _DOWN and _UP give y. The
// delay counts down by the frame's game step; a push longer than 0.5 once
// the delay has run out answers true with the direction made unit length
// and starts the delay again (0.2 s). False without an input manager.
bool puiSkillTreeStickDirection(const gcoFrameData* frame, float& delay, float& x, float& y);

// The host's text of a key (its placeholder when it has none), pointed at
// where the host keeps it, for composing on the stack; null for a null key or
// without a localization service.
const char16_t* puiSkillTreeHostText(const char* key);
// A number in decimal, as a value of a text's tags.
CommonCore::zdUniString puiSkillTreeNumber(int32_t value);
} // namespace ZendelGame
