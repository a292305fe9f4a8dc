#pragma once
// pliComAction_Assassinate: the subject assassinates the target with the assassination skill.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_Assassinate_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliComAction_Assassinate, pliCommandActionLibItem, 4);
struct pliComAction_Assassinate : pliComAction_Assassinate_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;
    // The skill every assassin uses.
    static constexpr const char* kSkillId = "gop_assassinat";

    // The subject, a character with a definition and a skill controller,
    // launches the assassination skill at the target character (in the
    // background, flags 4). True once the launch was asked for, whether the
    // skill started or not.
    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
