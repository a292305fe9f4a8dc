/*
 * Polls the controlled character's locked target while the state is open and keeps one world
 * marker in step with it. updateOpen drives this through onFrameHook, and the marker's handle
 * tells whether the object has been made yet. Opening and closing each take a single update, as
 * there is no scene to wait for.
 */
#include "Play/PlayGUI/puiStateInputPlayerTarget.h"

#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInputPlayerTarget::s_classDefinition;
const char* puiStateInputPlayerTarget::getRegisteredName() { return "puiStateInputPlayerTarget"; }
[[maybe_unused]] static const bool s_registeredPuiStateInputPlayerTarget =
    puiStateInputPlayerTarget::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateInputPlayerTarget), &puiStateInputPlayerTarget::getRegisteredName);

puiStateInputPlayerTarget::puiStateInputPlayerTarget() : puiState("puiStateInputPlayerTarget", kId) {}

// A marker still made when the tree goes is not left in the world.
puiStateInputPlayerTarget::~puiStateInputPlayerTarget() { m_marker.release(); }

void puiStateInputPlayerTarget::load() { guiState::load(); }

void puiStateInputPlayerTarget::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInputPlayerTarget::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    onFrameHook(frame);
}

// Reads the target anew each frame, so a changed lock or a switched character needs no message to
// be noticed.
void puiStateInputPlayerTarget::onFrameHook(const gcoFrameData*)
{
    pgmGAcGameState* gameState = puiGetGameState();
    gcoGameActor* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
    if (!controlled)
        return;
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(controlled);
    gcoGameActor* locked = character ? character->getTargetByType(pgmTargetKind_LOCKED_TARGET) : nullptr;
    if (locked)
    {
        // Made at the first lock only; a later loss of the target hides the marker and keeps the
        // object for the next lock.
        if (!m_marker.getHandle())
            m_marker.create(0);
        // Placed again each frame because the target may move.
        m_marker.placeAt(locked, 0.0f, 0.0f, kMarkerHeight);
    }
    else if (m_marker.getHandle())
        m_marker.setVisible(false);
}

void puiStateInputPlayerTarget::startClose()
{
    // Released before the base starts closing; only the open update makes a marker, so none is
    // made during the closing phase.
    m_marker.release();
    puiState::startClose();
}

void puiStateInputPlayerTarget::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }
} // namespace ZendelGame
