#pragma once
// pliComAction_StreamingFinish: releases the streaming scheduler that the running dialogue holds.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_StreamingFinish_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliComAction_StreamingFinish, pliCommandActionLibItem, 4);
struct pliComAction_StreamingFinish : pliComAction_StreamingFinish_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
