/*
 * Runs the movement passes over the controllers of a world. The three public passes share
 * forEachApplied, which walks the controllers and leaves out those that are not applied; they
 * differ only in the operation they hand to it. The frame pass prepares and updates, the
 * controller pass applies a move value, and the preview updates the look alone.
 */
#include "Play/PlayGame/pgmMovementManager.h"

#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Play/PlayGame/pgmGCoMovementController.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmMovementManager, gcoManager, "MovementManager", "PlayGame\\pgmMovementManager", kFactoryLine,
                     "PlayGame\\pgmMovementManager", kDestroyInstanceLine)

namespace
{
// Runs an operation on every applied movement controller of the world.
template <typename Operation> void forEachApplied(Zendel::zdiWorld* world, Operation operation)
{
    // This one check covers all three passes, which hand their world on unchecked.
    if (!world)
        return;
    for (gcoGameActorClassIterator it(world, &pgmGCoMovementController::s_classDefinition); it.get(); it.next())
    {
        // The cast relies on the iterator having been given this same class's definition.
        auto* controller = static_cast<pgmGCoMovementController*>(it.get());
        if (controller->isApplied())
            operation(*controller);
    }
}
} // namespace

void pgmMovementManager::updateMovementControllers(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    forEachApplied(world,
                   [frameData](pgmGCoMovementController& controller)
                   {
                       // Each controller is prepared directly before its own update, so an earlier
                       // controller has already moved when a later one is prepared.
                       controller.prepareFrame(frameData);
                       controller.update(frameData, pgmMovementPart_TRANSLATION | pgmMovementPart_FACING);
                   });
}

void pgmMovementManager::updateControllerPass(float value, Zendel::zdiWorld* world)
{
    forEachApplied(world, [value](pgmGCoMovementController& controller) { controller.applyMove(value); });
}

void pgmMovementManager::updatePreview(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    // Without the translation and facing parts, and without prepareFrame, the preview requests
    // only the look.
    forEachApplied(world, [frameData](pgmGCoMovementController& controller)
                   { controller.update(frameData, pgmMovementPart_LOOK); });
}
} // namespace ZendelGame
