/*
 * Holds the defaults that derived classes fall back on: copying and serialising succeed, drawing
 * and bounds answer false, and release does nothing. Creation and destruction meet in clone, which
 * makes an object through the source's class record, lets copyInto fill it and calls destroy when
 * that fails. Storage comes from the host's class allocator in operator new and goes back to it in
 * destroy and operator delete.
 */
#include "Game/GameCore/gcoGameObject.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
gcoGameObjectDefinition gcoGameObject::s_classDefinition;
bool gcoGameObject::s_debugDisplay = false;

// The root record has a base-only form: no name, no factory.
[[maybe_unused]] static const bool s_gameObjectRegistered = gcoGameObject::s_classDefinition.initBase(nullptr);

gcoGameObjectDefinition* gcoGameObject::getClassDefinition() const { return &s_classDefinition; }

const char* gcoGameObject::getClassName() const { return "GameObject"; }

bool gcoGameObject::copyInto(gcoGameObject*) const { return true; }

bool gcoGameObject::isDebugDisplayEnabled() const { return s_debugDisplay; }

gcoGameObject* gcoGameObject::destroy(uint32_t flags)
{
    this->~gcoGameObject();
    if (flags & kDestroyFree)
        CommonCore::classFree(this);
    return this;
}

void gcoGameObject::release(bool) {}

bool gcoGameObject::serialize(Zendel::zdiArchive&) { return true; }

bool gcoGameObject::drawDebugDetails(const float*, uint32_t*) { return false; }

bool gcoGameObject::drawDebug(const float*, uint32_t*) { return false; }

bool gcoGameObject::drawDebugVolume(const float*) { return false; }

bool gcoGameObject::hasDebugVolume() const { return false; }

bool gcoGameObject::getBounds(int32_t, float minimum[3], float maximum[3]) const
{
    // Either corner may be null and is then skipped.
    for (int i = 0; i < 3; ++i)
    {
        if (minimum)
            minimum[i] = 0.0f;
        if (maximum)
            maximum[i] = 0.0f;
    }
    return false;
}

void gcoGameObject::setOwner(gcoGameObject* owner) { m_owner = owner; }

gcoGameObject* gcoGameObject::clone(const gcoGameObject* source)
{
    if (!source)
        return nullptr;
    // Needs a factory without argument; a class registered through initAbstract or
    // initWithArgFactory cannot be cloned.
    gcoGameObject* copy = gcoGameObjectDefinition::create(source->getClassDefinition());
    if (!copy)
        return nullptr;
    if (!source->copyInto(copy))
    {
        copy->destroy(kDestroyFree);
        return nullptr;
    }
    return copy;
}

// Being noexcept, it may answer null, and a new expression then yields null without running the
// constructor.
void* gcoGameObject::operator new(size_t size) noexcept { return CommonCore::classAlloc(size); }

void gcoGameObject::operator delete(void* block) noexcept
{
    if (block)
        CommonCore::classFree(block);
}
} // namespace ZendelGame
