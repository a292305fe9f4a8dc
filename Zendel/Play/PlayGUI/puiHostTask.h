#pragma once
// puiHostTaskEnded: the step the save screens poll a host task with (a device
// dialog, a mount, a read or a deletion of saves); puiHostTaskWaited: the
// step that waits for one a screen can no longer poll.

#include "Interfaces/zdiAsyncService.h"

namespace ZendelGame
{
// Whether the host's task has ended: its result is read and its handle given
// back (the task becomes none). A task the host did not take counts as ended
// with result -1.
bool puiHostTaskEnded(Zendel::zdiAsyncHandle& task, int32_t& result);
// Waits until the host's task has ended and gives its handle back (the task
// becomes none), so that nothing the host writes for it is lost; nothing for
// none.
void puiHostTaskWaited(Zendel::zdiAsyncHandle& task);
} // namespace ZendelGame
