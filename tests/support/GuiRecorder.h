#pragma once
// A stand-in interface tree for tests of game code that talks to screens: a
// top state with plain states under the ids the test names. Every message
// that reaches one of them (open or closed) is handed to the test's callback,
// after a real delivery by the message pool.

#include "Game/GameGUI/guiMessage.h"

#include <initializer_list>

namespace ZendelTest
{
using GuiMessageCallback = void (*)(const ZendelGame::guiMessage& message);

// Installs the tree as the top state (the one in place is kept aside) with
// states of the given ids under it; the top state itself has id 1.
void installGuiRecorder(GuiMessageCallback callback, std::initializer_list<int32_t> ids);
// Destroys the tree and puts back the top state that was in place.
void removeGuiRecorder();
} // namespace ZendelTest
