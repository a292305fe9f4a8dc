#pragma once
// pliComAction_LaunchInfoMessage: shows an information message of the information-message library.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_LaunchInfoMessage_FIELDS(F) F(4, id, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchInfoMessage, pliCommandActionLibItem, 8);
struct pliComAction_LaunchInfoMessage : pliComAction_LaunchInfoMessage_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    // Posts the message as a quick info (INFOMESSAGE_LAUNCHED) without
    // parameters; false for an empty id or one the library does not know.
    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
