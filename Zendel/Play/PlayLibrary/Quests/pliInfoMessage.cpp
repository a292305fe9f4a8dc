#include "Play/PlayLibrary/Quests/pliInfoMessage.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInfoMessage, "infoMessage")

namespace
{
// The data names the field "class"; the member is className because "class"
// is a C++ keyword, so its attribute takes the data's name here. The metadata
// above is built first: both are initialised in the order of this file.
[[maybe_unused]] const bool kClassAttributeNamed =
    (pliInfoMessage_Metadata::s_instance.className.setName("class"), true);
} // namespace
} // namespace ZendelGame
