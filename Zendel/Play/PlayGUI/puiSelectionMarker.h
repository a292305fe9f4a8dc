#pragma once
// puiSelectionMarker: the effect object shown in the world under the actor a
// player has targeted. It is made from its effect file at the root of the
// current world, shown and hidden through the engine's "StopTraversal"
// parameter (the object stays for reuse while hidden) and follows the actor
// when placed again each frame.

#include "Common/CommonCore/zdTypes.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiEngineObject;
}

namespace ZendelGame
{
class gcoGameActor;

class puiSelectionMarker
{
public:
    puiSelectionMarker() = default;
    // The marker owns its engine object: it is released explicitly, never copied.
    puiSelectionMarker(const puiSelectionMarker&) = delete;
    puiSelectionMarker& operator=(const puiSelectionMarker&) = delete;

    // The effect file of a marker type: types 1 and 2 have the second look.
    static const char* markerFileName(int32_t type);

    // Makes the marker object in the current world (an object made before is
    // released first), starts its effect and keeps it hidden until placed.
    // False without a current world or when the engine makes no object.
    bool create(int32_t type);
    // Shows the marker, when hidden, at the actor's position moved by (dx,
    // dy, dz). Nothing without a marker object or an actor.
    void placeAt(const gcoGameActor* actor, float dx, float dy, float dz);
    // Shows or hides the marker; nothing when unchanged.
    void setVisible(bool visible);
    // Releases the marker object.
    void release();

    Zendel::zdiHandle getHandle() const { return m_handle; }
    bool isVisible() const { return m_visible; }

private:
    // The marker's engine object, null when it is gone (its world unloaded).
    Zendel::zdiEngineObject* object() const;
    void setStopTraversal(bool stop) const;

    Zendel::zdiHandle m_handle = 0;
    bool m_visible = false;
};
} // namespace ZendelGame
