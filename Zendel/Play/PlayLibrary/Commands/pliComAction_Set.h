#pragma once
// pliComAction_Set: a nested command list, run in its two passes where the
// enclosing list reaches it, with the same context. It owns its commands:
// they are cloned, archived and destroyed with it. The editor shows the
// kinds and commands of its first four slots; the list itself may be longer.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_Set_FIELDS(F) F(4, actions, zdLibPtrArray<pliCommandActionLibItem>)
ZD_LIB_DERIVED_TYPE(pliComAction_Set, pliCommandActionLibItem, 12);
struct pliComAction_Set : pliComAction_Set_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    // The most commands the editor lets a set hold.
    static constexpr uint32_t kMaxActions = 5;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);

    // The "Actions" value of the command at the index: 0 (None) for a
    // missing or null entry or a kind the dictionary does not list.
    static int32_t getActionType(const pliComAction_Set* set, uint32_t index);
    // Replaces the command at the index (or, past the end, appends one) by a
    // new command of the kind with that "Actions" value; "None" removes it
    // and closes the gap. False for a set of kMaxActions, a value naming no
    // command kind (the command that was at the index is gone all the same)
    // or a refused block.
    static bool setActionType(pliComAction_Set* set, uint32_t index, int32_t value);

    // Destroys every command and empties the list; true.
    static bool releaseActions(gliLibInstanciableElt* element);
    // The target's commands replaced by clones of the source's (a null entry
    // stays null at its index).
    static void copyActions(const pliComAction_Set& source, pliComAction_Set& target);
    // The element array "ActionsLibPtrArray": the count, then one element
    // slot per entry. Reading replaces the list when the count is present
    // and not 0; an entry of an unknown type stays null.
    static void serializeActions(Zendel::zdiArchive& archive, pliComAction_Set& set);
};
} // namespace ZendelGame
