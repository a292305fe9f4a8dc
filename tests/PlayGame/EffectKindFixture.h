#pragma once
// Effects launched by the effect manager on a level's characters and stepped
// by it, with a fight manager: characters of 100 life (of 100), 10 strength
// and half their concentration and rage, definitions made in memory.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectFilter.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

#include <string>

namespace ZendelTest
{
class EffectKindTest : public GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        ZendelGame::pgmEffectManager::setInstance(ZendelGame::pgmEffectManager::create());
        ZendelGame::pgmFightManager::setInstance(ZendelGame::pgmFightManager::create());
        effects = ZendelGame::pgmEffectManager::getInstanceDirect();
        fights = ZendelGame::pgmFightManager::getInstanceDirect();
        ASSERT_TRUE(effects && fights);
    }
    void TearDown() override
    {
        ZendelGame::pgmFightManager::destroyInstance();
        ZendelGame::pgmEffectManager::destroyInstance();
        GameStateTest::TearDown();
    }

    // A living character of 100 life (of 100), 10 strength, 50
    // concentration and rage (of 100).
    ZendelGame::pgmGAcCharacter* character(const std::string& name, const char* className = "PlayCharacter")
    {
        auto* actor = ZendelGame::pgmGAcCharacter::fromActor(spawn(*level, name, className));
        EXPECT_NE(actor, nullptr);
        actor->initComponents();
        actor->setEnabled(true);
        ZendelGame::pgmCharacterState* state = actor->getCharacterState();
        EXPECT_NE(state, nullptr);
        state->setGodModeAllowed(false);
        for (auto [attribute, base] : {std::pair{ZendelGame::pliLibECharacterAttribute_LIFE_MAX, 100.0f},
                                       {ZendelGame::pliLibECharacterAttribute_STRENGTH, 10.0f},
                                       {ZendelGame::pliLibECharacterAttribute_CONCENTRATION_MAX, 100.0f},
                                       {ZendelGame::pliLibECharacterAttribute_RAGE_MAX, 100.0f}})
            state->setAttributeBase(attribute, base);
        state->setLife(100.0f);
        state->setConcentration(50.0f);
        state->setRage(50.0f);
        return actor;
    }

    // Launches the definition on the target (only), from the owner.
    ZendelGame::pgmEffectContainer* launch(ZendelGame::pliEffect* definition, ZendelGame::gcoGameActor* owner,
                                           ZendelGame::gcoGameActor* target)
    {
        definition->onTarget = true;
        ZendelGame::pgmEffectContext context(owner);
        context.getTarget().actor = target;
        return effects->launchEffect(definition, context, ZendelGame::pgmEffectContainer::kTargetTarget, true);
    }
    template <typename T> T* make(float duration = -1.0f)
    {
        auto* definition = m_builder.create<T>();
        definition->duration = duration;
        return definition;
    }
    void step(float dt = 1.0f / 30.0f)
    {
        frame.durations[0] = dt;
        frame.durations[1] = dt;
        effects->updateEffects(&frame, level);
    }
    // Ends a container now: its effects are cut and their stop hooks run.
    void end(ZendelGame::pgmEffectContainer* container)
    {
        for (int32_t i = 0; i < container->getEntryCount(); ++i)
            container->getEntry(i).effect->stop();
        step(0.0f);
    }
    // Whether the effect still runs on the actor (set children included).
    // An ended effect leaves its actor's controller and its block goes back
    // to the factory, so the test asks the controller instead of reading it.
    static bool runsOn(ZendelGame::gcoGameActor* actor, const ZendelGame::pgmEffect* effect)
    {
        struct Same final : ZendelGame::pgmEffectFilter
        {
            const ZendelGame::pgmEffect* effect = nullptr;
            bool accept(const ZendelGame::pgmEffect* candidate) const override
            {
                return candidate == effect && candidate->getState() != ZendelGame::pgmEffect::kEnded;
            }
        } same;
        same.effect = effect;
        ZendelGame::pgmGCoEffectController* controller = ZendelGame::pgmGetEffectController(actor);
        return controller && controller->countEffects(same) > 0;
    }
    static ZendelGame::pgmCharacterState& state(ZendelGame::pgmGAcCharacter* actor)
    {
        return *actor->getCharacterState();
    }
    static float attribute(ZendelGame::pgmGAcCharacter* actor, int32_t index)
    {
        return state(actor).getAttribute(index);
    }

    ZendelGame::pgmEffectManager* effects = nullptr;
    ZendelGame::pgmFightManager* fights = nullptr;
    ZendelGame::gcoFrameData frame;
};
} // namespace ZendelTest
