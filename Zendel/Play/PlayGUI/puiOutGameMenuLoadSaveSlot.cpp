/*
 * Defines only the destructor, which adds nothing to the base's.
 */
#include "Play/PlayGUI/puiOutGameMenuLoadSaveSlot.h"

namespace ZendelGame
{
puiOutGameMenuLoadSaveSlot::~puiOutGameMenuLoadSaveSlot() = default;
} // namespace ZendelGame
