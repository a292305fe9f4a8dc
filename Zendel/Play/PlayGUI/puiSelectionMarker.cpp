/*
 * Keeps the handle of one engine object and looks the object up again for each use, so no pointer
 * is held between calls. create makes it hidden, placeAt shows and moves it, and setVisible
 * switches it. m_visible remembers the last state asked for, so that the engine's parameter is
 * sent only on a change.
 */
#include "Play/PlayGUI/puiSelectionMarker.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
Zendel::zdiSceneService* scene() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService); }
} // namespace

const char* puiSelectionMarker::markerFileName(int32_t type)
{
    return type == 1 || type == 2 ? "fxm_select02.pgz" : "fxm_select01.pgz";
}

// The result can be null at any call, so each user tests it before use.
Zendel::zdiEngineObject* puiSelectionMarker::object() const
{
    Zendel::zdiSceneService* service = scene();
    return service && m_handle ? service->getObjectLink(m_handle) : nullptr;
}

void puiSelectionMarker::setStopTraversal(bool stop) const
{
    Zendel::zdiEngineObject* marker = object();
    Zendel::zdiParameterService* parameters = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
    if (marker && parameters)
        parameters->setBool(marker->getId(), "StopTraversal", stop);
}

bool puiSelectionMarker::create(int32_t type)
{
    // A second object would be left in the world, drawn and out of reach.
    release();
    Zendel::zdiSceneService* service = scene();
    Zendel::zdiWorld* world = gcoWorldHelpers::getCurrentWorld();
    if (!service || !world)
        return false;
    m_handle = service->createObjectFromFile(world->getHandle(), markerFileName(type));
    Zendel::zdiEngineObject* marker = object();
    if (!marker)
    {
        // Cleared so that a failed create leaves no handle behind for getHandle to answer.
        m_handle = 0;
        return false;
    }
    if (Zendel::zdiAnimationService* animation =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
        animation->setEffectAnimation(marker, 0);
    // A new object is drawn by the engine: hidden here so that it appears
    // only once placed under an actor, whatever the flag held before.
    m_visible = false;
    // Sent directly: setVisible(false) would return early here, as the flag is already false.
    setStopTraversal(true);
    return true;
}

void puiSelectionMarker::placeAt(const gcoGameActor* actor, float dx, float dy, float dz)
{
    Zendel::zdiEngineObject* marker = object();
    if (!marker || !actor)
        return;
    // Placing also undoes an earlier setVisible(false), so a caller that wants the marker to stay
    // hidden must stop placing it. Later calls while it is shown only move it.
    if (!m_visible)
    {
        m_visible = true;
        setStopTraversal(false);
    }
    const CommonCore::zdVec3 at = actor->getPosition();
    // An actor at (10, 0, 5) with the offset (0, 0.5, 0) puts the marker at (10, 0.5, 5).
    const float position[3] = {at.x + dx, at.y + dy, at.z + dz};
    marker->setPosition(position);
}

void puiSelectionMarker::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    setStopTraversal(!visible);
}

void puiSelectionMarker::release()
{
    Zendel::zdiSceneService* service = scene();
    // When the object is already gone there is nothing to destroy, and only the handle is cleared.
    if (Zendel::zdiEngineObject* marker = object(); marker && service)
        service->destroyObject(marker->getId());
    m_handle = 0;
}
} // namespace ZendelGame
