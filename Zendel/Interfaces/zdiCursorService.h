#pragma once
// The host's pointer cursor: the interface tells it whether a menu drives the
// pointer and whether the cursor is drawn.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiCursorService
{
public:
    // menuActive: a menu drives the pointer; the other words are the host's.
    virtual void setMode(bool menuActive, int32_t flags, int32_t value) = 0;
    virtual void setHidden(bool hidden) = 0;
    virtual void setHiddenSecondary(bool hidden) = 0;
    // The pointer device came back (reset) or went away (unset).
    virtual void reset() = 0;
    virtual void unset() = 0;

protected:
    ~zdiCursorService() = default;
};
} // namespace Zendel
