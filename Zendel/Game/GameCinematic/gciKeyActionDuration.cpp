/*
 * Registers the base class of keys with a hand-set length and gives the editor its one property.
 * An edit passes from the property table through the accessors to getDuration and setDuration, so
 * the rules of gciKeyAction hold for it.
 */
#include "Game/GameCinematic/gciKeyActionDuration.h"

#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActionDuration::s_classDefinition;

const char* gciKeyActionDuration::getRegisteredName() { return "KeyActionDuration"; }

// Abstract as well: this class adds a default length and a kind, but still no trigger, onStop or
// onSkip.
[[maybe_unused]] static const bool s_keyActionDurationRegistered = gciKeyActionDuration::s_classDefinition.initAbstract(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActionDuration), &gciKeyActionDuration::getRegisteredName);

// --- the property table "KeyActionDuration": the length set by hand (a value
// of 0 or less is not kept).
namespace
{
bool getKeyDuration(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyActionDuration* key = gcoInstanceAs<gciKeyActionDuration>(object);
    if (!key || !out)
        return false;
    *out = key->getDuration();
    return true;
}
// True means the key was found, not that the value was kept: 0 leaves the old length in place and
// still answers true.
bool setKeyDuration(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyActionDuration* key = gcoInstanceAs<gciKeyActionDuration>(object);
    if (!key || !value)
        return false;
    key->setDuration(*value);
    return true;
}
gcoPropertyDescriptor describeKeyDuration()
{
    gcoPropertyDescriptor descriptor("CUTSCENE\\Duration", nullptr, gcoPropertyType::FLOAT, false);
    descriptor.value.init(&getKeyDuration, &setKeyDuration, 0, 0, 0, nullptr);
    return descriptor;
}
// The descriptor, its list and the table are defined in this order because each one points at the
// one before.
gcoPropertyDescriptor s_durationDescriptor = describeKeyDuration();
gcoPropertyDescriptor* const s_durationDescriptorList[] = {&s_durationDescriptor};
gcoPropertyTable s_durationPropertyTable("KeyActionDuration", &gciKeyActionDuration::s_classDefinition,
                                         s_durationDescriptorList, 1);
} // namespace
} // namespace ZendelGame
