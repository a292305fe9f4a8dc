/*
 * Shows a model on the context's subject for as long as the effect runs and ends the effect when
 * the model's animation has been played. Binding fills m_description from the definition, and
 * activation registers the model file it names. Starting then creates the model, places it and
 * starts its animation. The handles m_model and m_animation tie the later steps together: zero
 * means there is nothing to watch or remove, so update and onStop do no model work then.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectGraphicModel.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectGraphicModel.h"

#include <algorithm>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectGraphicModel::s_classDefinition;

const char* pgmEffectGraphicModel::getRegisteredName() { return "EffectGraphicModel"; }

gcoGameObject* pgmEffectGraphicModel::create()
{
    return CommonCore::create<pgmEffectGraphicModel>("PlayGame\\pgmEffectGraphicModel.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectGraphicModelRegistered =
    pgmEffectGraphicModel::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectGraphicModel), &pgmEffectGraphicModel::getRegisteredName,
        &pgmEffectGraphicModel::create);

namespace
{
// The stop mode that ends a model's animations outright.
constexpr int32_t kStopAllMode = 4;
} // namespace

bool pgmEffectGraphicModel::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagEndUnstartedSilently;
    // The switch is asked last, so the base is bound and the flag is set even when decoration is
    // off and the result is false.
    return bound && pgmEffectManager::isDecorationEnabled();
}

bool pgmEffectGraphicModel::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    const bool bound = pgmEffect::bindContainer(parent, context);
    // The call is virtual, so a derived class can describe a different model. It must come before
    // the test below, which reads the description it fills.
    getModelDescription(m_description);
    return bound && m_description.hasModelFile();
}

void pgmEffectGraphicModel::getModelDescription(pgmEffectModelDescription& out) const
{
    const auto* definition = static_cast<const pliEffectGraphicModel*>(m_definition);
    // Cleared before the definition is looked at, so a missing definition leaves an empty
    // description, which bindContainer then refuses.
    out.clear();
    if (!definition)
        return;
    out.setPgzFile(definition->filename.c_str());
    out.setAttachNode(definition->attachNode.c_str());
    out.setReferenceNode(definition->referenceNode.c_str());
}

void pgmEffectGraphicModel::activateDefault(int32_t word)
{
    // The test for a file comes first, so no empty name is registered. Returning before the base
    // call is what keeps the effect inactive.
    if (!m_description.hasModelFile() || !pgmEffectAttached::registerResource(m_description.getModelFile(), word))
        return;
    pgmEffect::activateDefault(word);
}

void pgmEffectGraphicModel::onStart()
{
    pgmEffect::onStart();
    // Reset before the checks below, since each early return relies on zero meaning that no model
    // or animation belongs to this start.
    m_model = 0;
    m_animation = 0;
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    const auto* definition = static_cast<const pliEffectGraphicModel*>(m_definition);
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!subject || !definition || !scene || !m_description.hasModelFile() || !m_description.attachNode)
        return;
    m_model = scene->attachEffectModel(subject->getHandle(), m_description.getModelFile());
    Zendel::zdiEngineObject* model = m_model ? scene->getObjectLink(m_model) : nullptr;
    if (!model)
    {
        // A handle that resolves to no object is dropped, so update and onStop treat the effect as
        // having no model.
        m_model = 0;
        return;
    }
    if (Zendel::zdiParameterService* parameters =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService))
        parameters->setBool(model->getId(), "UseAutoAnimation", true);
    const Zendel::zdiSceneNode node = model->getSceneNode();
    // A missed attack has no body to hang the model on, so it goes to the miss point and the
    // definition's local matrix and attach node are not used.
    if (pgmEffectAttached::attackMissed(m_context))
        pgmEffectAttached::hangAtMissPoint(*scene, node, subject->getSceneNode(), *m_context);
    else
    {
        CommonCore::zdMatrix44 local;
        pliEffectAttached::getLocalMatrix(*definition, local);
        scene->setModelTransform(node, &local.m[0][0]);
        scene->attachModelToObject(node, subject->getSceneNode(), m_description.attachNode);
    }
    Zendel::zdiAnimationService* animations = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    // Without the animation service the model stays up unanimated. Since m_animation remains zero,
    // update will not end the effect, and the stop has to come from elsewhere.
    if (!animations)
        return;
    if (m_description.referenceNode)
        animations->bindModelToNode(model, subject->getHandle(), m_description.referenceNode);
    // The model's own animation (no clip named), from where the effect's
    // start already lies behind.
    pgmAnimationRequest request;
    std::memset(&request, 0, sizeof(request));
    pgmAnimationRequest::init(request);
    // The start timer is negative once the start has passed: at -0.2 the animation begins 0.2
    // seconds in, while a zero or positive timer begins it at 0.
    request.startTime = std::max(0.0f, -m_startTimer);
    request.duration = -1.0f;
    // The owner sets the speed, not the subject wearing the model. m_context cannot be null here,
    // because the subject was obtained from it.
    request.speed = pgmGetAnimationSpeedFactor(m_context->getOwner());
    // The request is handed over by reinterpret_cast, so pgmAnimationRequest must keep the same
    // memory layout as zdiAnimationRequest; a field added to one alone would be misread.
    m_animation = animations->findAnimation(model, reinterpret_cast<const Zendel::zdiAnimationRequest*>(&request));
}

void pgmEffectGraphicModel::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_state != kStarted || m_model == 0 || m_animation == 0)
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiAnimationService* animations = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    // The object is looked up again from the handle each time instead of being kept as a pointer;
    // if it no longer resolves, the play count is not asked. A count of 1 still lets the effect
    // run, and 2 is the first that stops it.
    Zendel::zdiEngineObject* model = scene ? scene->getObjectLink(m_model) : nullptr;
    // Played through once: the model has shown what it had to.
    if (model && animations && animations->getPlayCount(model, m_animation) > 1)
        requestStop(kStopOwnDuration);
}

void pgmEffectGraphicModel::onStop()
{
    pgmEffect::onStop();
    if (m_model == 0)
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* model = scene ? scene->getObjectLink(m_model) : nullptr;
    // Animations are stopped while the model still exists, before the removal below.
    if (model)
        if (Zendel::zdiAnimationService* animations =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
            animations->stopAnimations(model, 0.0f, -1, kStopAllMode);
    // Removal goes by handle and needs only the scene, so it is still attempted when the object
    // itself could not be resolved.
    if (scene)
        pgmEffectAttached::removeObject(*scene, m_model);
    // Cleared so that another onStop finds nothing to remove.
    m_model = 0;
    m_animation = 0;
}

void pgmEffectGraphicModel::onActorEvent(const gcoGameEvent* event)
{
    if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::EQUIPMENT_CHANGED)
        finishIfRunning();
}

void pgmEffectGraphicModel::getDebugText(CommonCore::zdString& out) const
{
    out.format("GRAPHIC MODEL : %s", m_description.getModelFile());
}
} // namespace ZendelGame
