#pragma once
// pgmActionSet: the table through which an action controller turns an action
// type (IDLE, HURT_RIGHT, MOOD ...) into the action definition a character
// plays in its current stance. It is built from the stances of a character's
// data and searched by stance and type: the first entry whose condition
// holds (falling back from specific to generic types), or one drawn at
// random by weight. Entries of stance ALL match every stance and come first.
//
// The set is held by value in its controller; the definitions point into the
// loaded action library and are valid while it stays loaded.

#include "Common/CommonCore/zdLibTypes.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class gcoGameActor;
struct pliActionInfo;
struct pliCommandCondition_Set;
struct pliGameActor;
struct pliStanceCharacter;

class pgmActionSet
{
public:
    struct Entry
    {
        int32_t actionType = 102;                        // pliLibEActionType; 102 is past every type
        int32_t stance = 33;                             // pliLibEActionStance; 33 is no stance
        pliActionInfo* actionData = nullptr;             // the resolved definition
        pliCommandCondition_Set* conditionSet = nullptr; // null: always holds
        int32_t buildIndex = 0;                          // position when built
    };
    using Stances = CommonCore::zdLibArray<pliStanceCharacter>;

    // The most rounds of fallback types findAction tries.
    static constexpr int32_t kMaxFallbackRounds = 10;

    // Builds from the stances of a character definition (names resolved for
    // that character by the action library); null builds an empty set.
    // False, with an empty set, when the host refuses the entries' block.
    bool buildFromGameActor(const pliGameActor* definition);
    // Builds from the stances of an action controller's definition.
    bool buildFromControllerDefinition(const Stances& stances);
    // Entry count 0; the block stays for the next build.
    void clear() { m_entries.clear(); }

    // The definition of the first entry of the stance (or ALL) and type whose
    // condition holds for the actor; when none, the type's fallback is tried
    // the same way. Null for type NONE, when the fallbacks run out, or after
    // kMaxFallbackRounds rounds.
    pliActionInfo* findAction(int32_t stance, int32_t actionType, gcoGameActor* actor) const;
    // A definition drawn by behaviourRandomWeight (from the module's random
    // source) among the entries of the stance (or ALL) and type whose weight
    // is not 0 and whose condition holds; null when there is none. Draws
    // nothing then.
    pliActionInfo* pickRandomAction(int32_t stance, int32_t actionType, gcoGameActor* actor) const;
    // Whether an entry has the stance (or, unless exact, ALL).
    bool hasStance(int32_t stance, bool exactStance) const;
    // Whether an entry has the stance (or ALL) and the type.
    bool hasAction(int32_t stance, int32_t actionType) const;

    // Whether the entry's condition holds for the actor (its world and it as
    // subject); an entry without condition always holds.
    static bool checkCondition(const Entry& entry, gcoGameActor* actor);

    int32_t getCount() const { return m_entries.getCount(); }
    const Entry* at(int32_t index) const { return m_entries.at(index); }

private:
    // With a character the names are resolved for it (findActionFor).
    bool build(const Stances& stances, const pliGameActor* character);
    void sort();

    CommonCore::zdVector<Entry> m_entries;
};
} // namespace ZendelGame
