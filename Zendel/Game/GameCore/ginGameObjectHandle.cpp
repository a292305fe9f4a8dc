#include "Game/GameCore/ginGameObjectHandle.h"

namespace ZendelGame
{
// Out of line: the host calls the module's copy.
ginGameObjectHandle& ginGameObjectHandle::operator=(const ginGameObjectHandle& other)
{
    m_object = other.m_object;
    return *this;
}
} // namespace ZendelGame
