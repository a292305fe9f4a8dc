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
    // The cursor drawn over the interface and the platform's own (secondary)
    // one; either hidden hides the pointer.
    virtual void setHidden(bool hidden) = 0;
    virtual void setHiddenSecondary(bool hidden) = 0;
    // The pointer device came back (reset: the cursor shows again as the
    // mode and flags say) or went away (unset: nothing is drawn until a reset).
    virtual void reset() = 0;
    virtual void unset() = 0;
    // Moves the pointer to a point of the interface's space (the units of
    // the GUI service's control rectangles).
    virtual void setPosition(float x, float y) = 0;

protected:
    ~zdiCursorService() = default;
};
} // namespace Zendel
