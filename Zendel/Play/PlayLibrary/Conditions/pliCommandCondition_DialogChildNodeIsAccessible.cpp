/*
 * Decides whether a dialogue node still leads somewhere, by asking the dialogue player's node
 * walker about the children of that node. The adapter wraps the test in the shared cache frame,
 * and s_definition and the callbacks make the kind known to the library. The condition has no
 * fields of its own: the node comes from the context at check time, so there is nothing to copy,
 * store or show in an editor table.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_DialogChildNodeIsAccessible.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_DialogChildNodeIsAccessibleCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                                           const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_DialogChildNodeIsAccessible*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_DialogChildNodeIsAccessible::kCacheKeyMode,
        [&] { return pliCommandCondition_DialogChildNodeIsAccessible::test(condition, context, cache); });
}

// Opens the version scope although no field follows, so the record still passes its version and
// type name to the archive code like the other kinds.
bool commandCondition_DialogChildNodeIsAccessibleSerializeKind(Zendel::zdiArchive& archive,
                                                               gliLibInstanciableElt* element)
{
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(
            archive, pliCommandCondition_DialogChildNodeIsAccessible::getStaticMetadata(), element));
    return true;
}

// Empty because the kind adds no fields. A field added later has to be copied here and serialized
// above.
void commandCondition_DialogChildNodeIsAccessibleCopyKind(const gliLibInstanciableElt* sourceElement,
                                                          gliLibInstanciableElt* targetElement)
{
}

gliLibInstanciableEltDef s_commandCondition_DialogChildNodeIsAccessibleCallbacks(
    &commandCondition_DialogChildNodeIsAccessibleCopyKind, &commandCondition_DialogChildNodeIsAccessibleSerializeKind,
    nullptr, nullptr, &pliCommandCondition_DialogChildNodeIsAccessible::s_definition);
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_DialogChildNodeIsAccessible::s_definition(
    &pliCommandCondition_DialogChildNodeIsAccessible_Metadata::s_instance,
    &commandCondition_DialogChildNodeIsAccessibleCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_DialogChildNodeIsAccessible, "isOneOfMyChildIsAccessible",
                                  &s_commandCondition_DialogChildNodeIsAccessibleCallbacks)

bool pliCommandCondition_DialogChildNodeIsAccessible::test(
    const pliCommandCondition_DialogChildNodeIsAccessible& condition, const pliConditionContext& context,
    pliConditionCache* cache)
{
    // The subject decides which case applies. When it yields no dialogue player the condition
    // holds, so it does not block anything outside a dialogue.
    pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(context.getSubject());
    if (!player)
        return true;
    const char* node = context.getFirstText();
    // Inside a dialogue a missing node name gives false, the opposite of the result without a
    // player. The world passed on is the player's own, not the one from the context.
    return node && player->getNodeWalker().keyHasAccessibleChild(player->getWorld(), node);
}
} // namespace ZendelGame
