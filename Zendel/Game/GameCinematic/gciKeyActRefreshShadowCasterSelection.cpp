/*
 * Asks the renderer for a fresh choice of shadow casters when the playing time crosses the key.
 * The class registers itself at start-up with a factory, so a key can be made from its class
 * record. The key stores no fields of its own: trigger holds its whole effect, and serialize only
 * puts a section ahead of the base key's.
 */
#include "Game/GameCinematic/gciKeyActRefreshShadowCasterSelection.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Interfaces/zdiRenderService.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActRefreshShadowCasterSelection::s_classDefinition;

const char* gciKeyActRefreshShadowCasterSelection::getRegisteredName() { return "KeyActRefreshShadowCasterSelection"; }

gcoGameObject* gciKeyActRefreshShadowCasterSelection::create()
{
    return CommonCore::create<gciKeyActRefreshShadowCasterSelection>(
        "GameCinematic\\gciKeyActRefreshShadowCasterSelection", 1);
}

[[maybe_unused]] static const bool s_keyActRefreshShadowCasterSelectionRegistered =
    gciKeyActRefreshShadowCasterSelection::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(gciKeyActRefreshShadowCasterSelection),
        &gciKeyActRefreshShadowCasterSelection::getRegisteredName, &gciKeyActRefreshShadowCasterSelection::create);

bool gciKeyActRefreshShadowCasterSelection::serialize(Zendel::zdiArchive& archive)
{
    // The object is built for its constructor, which handles the section's version; it stays ahead
    // of the base call so that this section comes first.
    [[maybe_unused]] gcoArchiveVersion version(archive, 1, "KeyActRefreshShadowCasterSelection");
    return gciKeyAction::serialize(archive);
}

// Needs neither the player nor the bound object. Without a render service nothing is refreshed,
// yet the key still answers true.
bool gciKeyActRefreshShadowCasterSelection::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        render->refreshShadowCasterSelection();
    return true;
}

bool gciKeyActRefreshShadowCasterSelection::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound,
                                                   bool alreadyReached)
{
    return true;
}
} // namespace ZendelGame
