#pragma once
// Whether an input command is pressed this frame, for the screens that read
// the host's input directly: false while the host gives no input service
// (start-up, shutdown, tests without input).

#include <cstdint>

namespace ZendelGame
{
bool puiIsCommandPressed(int32_t command);
} // namespace ZendelGame
