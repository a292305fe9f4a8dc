#pragma once
// ginGameObjectHandle: the exported handle through which the host holds a
// game object. One pointer; valid when it is set.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameObject;

class ZD_EXPORT ginGameObjectHandle
{
public:
    ginGameObjectHandle() = default;
    explicit ginGameObjectHandle(gcoGameObject* object) : m_object(object) {}
    ginGameObjectHandle(const ginGameObjectHandle& other) = default;
    ginGameObjectHandle& operator=(const ginGameObjectHandle& other);

    gcoGameObject* getPtr() const { return m_object; }
    void setPtr(gcoGameObject* object) { m_object = object; }
    bool isValid() const { return m_object != nullptr; }

private:
    gcoGameObject* m_object = nullptr;
};
} // namespace ZendelGame
