#pragma once
// pliComAction_Assassinate: the subject assassinates the target with the assassination skill.

#include "Play/PlayLibrary/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_Assassinate_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliComAction_Assassinate, pliCommandActionLibItem, 4);
struct pliComAction_Assassinate : pliComAction_Assassinate_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;
};
} // namespace ZendelGame
