#pragma once
// A message to the interface's states: a kind, the id of the target state (0:
// every state) and three parameters. Kinds 1 to 7 are the framework's (see
// guiState), the others belong to the state that handles them. A parameter
// may carry an address (kind 1 carries the host event in param2).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class guiMessage
{
public:
    guiMessage() = default;
    guiMessage(int32_t kind_, int32_t targetId_, intptr_t param3_, intptr_t param1_, intptr_t param2_)
        : kind(kind_), targetId(targetId_), param3(param3_), param1(param1_), param2(param2_)
    {
    }
    guiMessage(const guiMessage&) = default;
    guiMessage& operator=(const guiMessage&) = default;
    virtual ~guiMessage() = default;

    int32_t kind = 0;
    int32_t targetId = 0;
    // By convention the sender's state id where a reply is expected.
    intptr_t param3 = 0;
    intptr_t param1 = 0;
    intptr_t param2 = 0;
};
} // namespace ZendelGame
