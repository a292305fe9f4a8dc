#include "Play/PlayLibrary/Characters/pliDisplacementInfo.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDisplacementInfo, "displacement")
} // namespace ZendelGame

namespace CommonCore
{
bool zdLibAttributeOf<zdLibSubElement<ZendelGame::pliDisplacementInfo>>::initDefault(void* field) const
{
    // The displacement holds numbers only: writing its defaults allocates nothing.
    return ZendelGame::pliDisplacementInfo::getStaticMetadata()->initInstance(field);
}
} // namespace CommonCore
