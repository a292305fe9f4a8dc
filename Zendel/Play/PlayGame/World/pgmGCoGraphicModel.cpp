/*
 * Registers a placed model under its class name and passes level data and saved state on to the
 * base, each behind an empty versioned section.
 */
#include "Play/PlayGame/World/pgmGCoGraphicModel.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoGraphicModel::s_classDefinition;

const char* pgmGCoGraphicModel::getRegisteredName() { return "GameGraphicModel"; }

namespace
{
constexpr const char* kGCoGraphicModelSource = "PlayGame\\pgmGCoGraphicModel";
constexpr uint32_t kGCoGraphicModelFactoryLine = 25;
} // namespace

gcoGameObject* pgmGCoGraphicModel::createWithArg(uintptr_t id)
{
    // The factory signature carries the engine component's id as a uintptr_t, so it is converted
    // back here.
    return CommonCore::create<pgmGCoGraphicModel>(kGCoGraphicModelSource, kGCoGraphicModelFactoryLine,
                                                  static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_gCoGraphicModelRegistered =
    pgmGCoGraphicModel::s_classDefinition.initWithArgFactory(
        &pgmGCoGameplayObjectBase::s_classDefinition, sizeof(pgmGCoGraphicModel),
        &pgmGCoGraphicModel::getRegisteredName, &pgmGCoGraphicModel::createWithArg);

bool pgmGCoGraphicModel::serialize(Zendel::zdiArchive& archive)
{
    {
        // The version object ends at the closing brace, so this section holds no field and is
        // finished before the base starts its own part. Reading and writing both take this path
        // and must stay alike.
        gcoArchiveVersion version(archive, 1, getRegisteredName());
    }
    return pgmGCoGameplayObjectBase::serialize(archive);
}

bool pgmGCoGraphicModel::serializeState(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 1, getRegisteredName());
    }
    return pgmGCoGameplayObjectBase::serializeState(archive);
}
} // namespace ZendelGame
