#pragma once
// pliComAction_FadeInOut: fades the screen out and in again (lengths in seconds).

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_FadeInOut_FIELDS(F)                                                                               \
    F(4, inLenght, zdLibFloat, Optional, 0.25f)                                                                        \
    F(8, stayLenght, zdLibFloat, Optional, 0.01f)                                                                      \
    F(12, outLenght, zdLibFloat, Optional, 0.25f)
ZD_LIB_DERIVED_TYPE(pliComAction_FadeInOut, pliCommandActionLibItem, 16);
struct pliComAction_FadeInOut : pliComAction_FadeInOut_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
