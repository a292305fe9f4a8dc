#pragma once
// puiHostTaskEnded: the step the save screens poll a host task with (a device
// dialog, a mount, a read or a deletion of saves).

#include "Interfaces/zdiAsyncService.h"

namespace ZendelGame
{
// Whether the host's task has ended: its result is read and its handle given
// back (the task becomes none). A task the host did not take counts as ended
// with result -1.
bool puiHostTaskEnded(Zendel::zdiAsyncHandle& task, int32_t& result);
} // namespace ZendelGame
