/*
 * Steps the applied movement controllers of one world at three moments of a frame. Each entry
 * point walks the world with a class iterator and skips controllers that are not applied, and a
 * null world makes the call do nothing. The look pass also walks the characters, once the
 * controllers are done. The rest binds the debug switch to a property through a getter and a
 * setter.
 */
#include "Play/PlayGame/Movement/pgmMovementManager.h"

#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kMovementManagerFactoryLine = 13;
constexpr uint32_t kMovementManagerDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmMovementManager, gcoManager, "MovementManager", "PlayGame\\pgmMovementManager",
                     kMovementManagerFactoryLine, "PlayGame\\pgmMovementManager", kMovementManagerDestroyInstanceLine)

namespace
{
// Runs an operation on every applied movement controller of the world.
template <typename Operation> void forEachApplied(Zendel::zdiWorld* world, Operation operation)
{
    if (!world)
        return;
    for (gcoGameActorClassIterator it(world, &pgmGCoMovementController::s_classDefinition); it.get(); it.next())
    {
        // The static cast relies on the iterator handing out only objects of the class definition
        // it was given, so the definition and the cast type must change together.
        auto* controller = static_cast<pgmGCoMovementController*>(it.get());
        if (controller->isApplied())
            operation(*controller);
    }
}
} // namespace

bool pgmMovementManager::copyInto(gcoGameObject*) const { return false; }

void pgmMovementManager::updateMovementControllers(const gcoFrameData* frameData, Zendel::zdiWorld* world)
{
    forEachApplied(world,
                   [frameData](pgmGCoMovementController& controller)
                   {
                       // Each controller is prepared and then updated before the next one is
                       // touched, so an update cannot count on later controllers being prepared
                       // for this frame.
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
    // A loop of its own, so that all look directions are ready before the first body update.
    // Merged into the loop below, a body could run before its controller.
    forEachApplied(world, [frameData](pgmGCoMovementController& controller)
                   { controller.update(frameData, pgmMovementPart_LOOK); });
    // The bodies read the look directions just computed.
    if (!world)
        return;
    // The iterator is built directly here, so the null check made inside forEachApplied does not
    // cover it.
    for (gcoGameActorClassIterator it(world, &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
    {
        auto* character = static_cast<pgmGAcCharacter*>(it.get());
        if (character->isApplied())
            character->updateBody(frameData);
    }
}

namespace
{
bool getDebugShowMovement(bool* out, gcoGameObject** object, int32_t)
{
    auto* manager = gcoInstanceAs<pgmMovementManager>(object);
    // On failure the caller's value is left unwritten.
    if (!manager || !out)
        return false;
    *out = manager->isDebugShown();
    return true;
}
bool setDebugShowMovement(gcoGameObject** object, const bool* value, int32_t)
{
    auto* manager = gcoInstanceAs<pgmMovementManager>(object);
    if (!manager || !value)
        return false;
    manager->setDebugShown(*value);
    return true;
}
gcoPropertyDescriptor s_debugShowMovement("MOVEMENT\\DebugShowMovement", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* s_movementManagerDescriptorList[] = {&s_debugShowMovement};
// The comma expression runs init for its effect and yields true. Statics of one source file are
// initialised in order of definition, so the descriptor has its accessors before the table below
// takes the list.
[[maybe_unused]] const bool s_descriptorReady =
    (s_debugShowMovement.value.init(&getDebugShowMovement, &setDebugShowMovement, 0, 0, 0, nullptr), true);
gcoPropertyTable s_movementManagerPropertyTable("MovementManager", &pgmMovementManager::s_classDefinition,
                                                s_movementManagerDescriptorList, 1);
} // namespace
} // namespace ZendelGame
