#include "Play/PlayLibrary/Actions/pliAnimation.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliAnimation, "pliAnimation")

bool pliAnimation::getAnimSetFileName(const pliAnimation* animation, CommonCore::zdFileName& out)
{
    const char* name = animation ? animation->animSetFilename.get() : nullptr;
    if (!out.set(name))
        return false;
    // An unset name would otherwise become the file ".zas".
    if (!name || !name[0])
        return false;
    if (out == "none" || out == "embedded")
        return false;
    return out.changeExtension(".zas");
}
} // namespace ZendelGame
