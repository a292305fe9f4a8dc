#include "Play/PlayGUI/puiOutGameMenuLoadSaveItem.h"

namespace ZendelGame
{
puiOutGameMenuLoadSaveItem::~puiOutGameMenuLoadSaveItem() = default;
} // namespace ZendelGame
