/*
 * Runs an actor's tree of behaviours and keeps the fighter it uses in fights. To build the tree,
 * the definitions of the character and its spawn point are gathered, links are resolved, the
 * results are cloned into m_runtimeSet, and the root set makes its children from the clones.
 * onAttach gives the root its owner, which the children take when they are made, so the tree is
 * built after it. The update methods step the root unless a cutscene, or the lack of a game state,
 * has suspended it. The behaviours point at the clones, so they are destroyed before these.
 */
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/AI/pgmBehaviourDetection.h"
#include "Play/PlayGame/AI/pgmBehaviourDetectionSet.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibraryLink.h"
#include "Play/PlayLibrary/AI/pliBehaviourSet.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoBehaviourController::s_classDefinition;

const char* pgmGCoBehaviourController::getRegisteredName() { return "BehaviourController"; }

gcoGameObject* pgmGCoBehaviourController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoBehaviourController>("PlayGame\\pgmGCoBehaviourController", __LINE__,
                                                         static_cast<Zendel::zdiEngineId>(id));
}

// The call is made for its side effect while statics are set up, and relies on s_classDefinition
// being defined above it. The factory takes an argument because the constructor needs the engine
// component's id.
[[maybe_unused]] static const bool s_gCoBehaviourControllerRegistered =
    pgmGCoBehaviourController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoBehaviourController),
        &pgmGCoBehaviourController::getRegisteredName, &pgmGCoBehaviourController::createWithArg);

namespace
{
using GCoBehaviourControllerController = pgmGCoBehaviourController;

// The source and lines the fighting character's storage is reported with.
constexpr const char* kGCoBehaviourControllerSource = "PlayGame\\pgmGCoBehaviourController";
constexpr uint32_t kFighterAllocLine = 438;
constexpr uint32_t kFighterFreeLine = 450;

bool getFightingCharacterProperty(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    const GCoBehaviourControllerController* controller = gcoInstanceAs<GCoBehaviourControllerController>(object);
    if (!controller || !out)
        return false;
    *out = controller->getOwnFightingCharacter();
    return true;
}

bool getForceActivation(bool* out, gcoGameObject** object, int32_t)
{
    const GCoBehaviourControllerController* controller = gcoInstanceAs<GCoBehaviourControllerController>(object);
    if (!controller || !out)
        return false;
    *out = controller->getForceActivation();
    return true;
}
bool setForceActivation(gcoGameObject** object, const bool* value, int32_t)
{
    GCoBehaviourControllerController* controller = gcoInstanceAs<GCoBehaviourControllerController>(object);
    if (!controller || !value)
        return false;
    controller->setForceActivation(*value);
    return true;
}
// Past the last child getChild gives null and the read still succeeds: in a tree of three
// behaviours, Behaviour7 is null. The index counts the root's direct children, not those of nested
// sets.
template <int32_t Index> bool getBehaviour(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    const GCoBehaviourControllerController* controller = gcoInstanceAs<GCoBehaviourControllerController>(object);
    if (!controller || !out)
        return false;
    *out = controller->getRoot().getChild(Index);
    return true;
}

template <typename Get, typename Set>
gcoPropertyDescriptor gCoBehaviourControllerDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
using GCoBehaviourControllerObjectSetter = gcoPropertySetter<gcoGameObject*>;
template <int32_t Index> gcoPropertyDescriptor behaviourProperty(const char* name)
{
    return gCoBehaviourControllerDescribe(name, gcoPropertyType::OBJECT, &getBehaviour<Index>,
                                          GCoBehaviourControllerObjectSetter(nullptr));
}

gcoPropertyDescriptor s_gCoBehaviourControllerDescriptors[] = {
    gCoBehaviourControllerDescribe("BEHAVIOURCONTROLLER\\ForceActivation", gcoPropertyType::BOOL, &getForceActivation,
                                   &setForceActivation),
    gCoBehaviourControllerDescribe("BEHAVIOURCONTROLLER\\FightingCharacter", gcoPropertyType::OBJECT,
                                   &getFightingCharacterProperty, GCoBehaviourControllerObjectSetter(nullptr)),
    behaviourProperty<0>("BEHAVIOURCONTROLLER\\Behaviour0"),
    behaviourProperty<1>("BEHAVIOURCONTROLLER\\Behaviour1"),
    behaviourProperty<2>("BEHAVIOURCONTROLLER\\Behaviour2"),
    behaviourProperty<3>("BEHAVIOURCONTROLLER\\Behaviour3"),
    behaviourProperty<4>("BEHAVIOURCONTROLLER\\Behaviour4"),
    behaviourProperty<5>("BEHAVIOURCONTROLLER\\Behaviour5"),
    behaviourProperty<6>("BEHAVIOURCONTROLLER\\Behaviour6"),
    behaviourProperty<7>("BEHAVIOURCONTROLLER\\Behaviour7"),
    behaviourProperty<8>("BEHAVIOURCONTROLLER\\Behaviour8"),
    behaviourProperty<9>("BEHAVIOURCONTROLLER\\Behaviour9"),
};
constexpr uint32_t kGCoBehaviourControllerPropertyCount =
    sizeof(s_gCoBehaviourControllerDescriptors) / sizeof(s_gCoBehaviourControllerDescriptors[0]);
gcoDescriptorPointers<kGCoBehaviourControllerPropertyCount>
    s_gCoBehaviourControllerDescriptorList(s_gCoBehaviourControllerDescriptors);
gcoPropertyTable s_gCoBehaviourControllerPropertyTable("BehaviourController",
                                                       &pgmGCoBehaviourController::s_classDefinition,
                                                       s_gCoBehaviourControllerDescriptorList.items,
                                                       kGCoBehaviourControllerPropertyCount);

// The definitions a tree is built from, in order: the character's (unless
// the spawn point's set replaces them), then the spawn point's. Calls
// visit(definition) for each; null entries are passed on as they are.
template <typename Visit>
void gatherDefinitions(const pliCharacter* character, const pliBehaviourSet* spawnSet, Visit&& visit)
{
    // With A and B on the character and C on the spawn point, the add mode visits A, B, C and
    // another mode visits C alone; without a spawn set it is A, B. The order matters because it
    // becomes the children's order, which is their priority when the first that may run takes the
    // frame.
    if (!spawnSet || spawnSet->setupMode.get() == pliLibEBehaviourSetSetupMode_ADD_TO_CHARACTER_BEHAVIOUR)
        if (const pliBehaviourSet* own = character ? character->behaviourSet.get() : nullptr)
            for (const pliBehaviour* definition : own->behaviours)
                visit(definition);
    if (spawnSet)
        for (const pliBehaviour* definition : spawnSet->behaviours)
            visit(definition);
}

const pliBehaviourSet* spawnSetOf(const pgmGAcSpawnCharacter* spawn)
{
    return spawn ? spawn->getBehaviourSet() : nullptr;
}

// Releases a fighter the controller made (its character state gets its
// values back unless it goes with its actor) and frees it.
void destroyFighter(pgmFightingCharacter*& fighter, bool destroying)
{
    // The pointer comes by reference and is nulled at the end, so release followed by the
    // destructor frees a fighter once.
    if (!fighter)
        return;
    fighter->release(destroying);
    CommonCore::destroy(fighter, kGCoBehaviourControllerSource, kFighterFreeLine);
    fighter = nullptr;
}
} // namespace

pgmGCoBehaviourController::pgmGCoBehaviourController(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent)
{
    // Made once and filled again by each build. When it cannot be made, buildTree leaves the tree
    // empty.
    m_runtimeSet = static_cast<pliBehaviourSet*>(gliLibInstanciableElt::create(pliBehaviourSet::getStaticMetadata()));
    m_root.setController(this);
}

pgmGCoBehaviourController::~pgmGCoBehaviourController()
{
    // The owner may be gone by now: nothing is asked of it.
    destroyFighter(m_fightingCharacter, true);
    dropReadyFighter();
    // The children are destroyed without being released first, as releasing them would reach for
    // the owner. They go before m_runtimeSet, whose definitions they point at.
    m_root.deleteChildren(false);
    gliLibInstanciableElt::destroy(m_runtimeSet);
}

pgmGCoBehaviourController* pgmGCoBehaviourController::fromActor(gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    // A character answers with the controller it holds, even a null one; the search through the
    // components is for other actors.
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
        return character->getBehaviourController();
    return gcoInstanceAs<pgmGCoBehaviourController>(actor->findComponent(&s_classDefinition));
}

gcoGameActor* pgmGCoBehaviourController::getOwnerActor() const { return gcoInstanceAs<gcoGameActor>(getOwner()); }

// --- overrides

void pgmGCoBehaviourController::release(bool destroying)
{
    gcoGameComponent::release(destroying);
    m_root.release(destroying);
    destroyFighter(m_fightingCharacter, destroying);
    dropReadyFighter();
}

// --- the fighting character

void pgmGCoBehaviourController::makeReadyFighter()
{
    // A character's first fight would otherwise make its fighter, and the
    // fighter its aggression table, in the frame the fight starts: both are
    // made with the character, the table with room for a usual fight (a
    // larger one grows it). A refusal leaves them to the fight, as before.
    constexpr int32_t kAggroRoom = 8;
    // The fight's own lists get room for a fight of that size too.
    constexpr int32_t kUsualFight = 16;
    gcoGameActor* owner = getOwnerActor();
    // A fighter is tied to the actor it was made for, so one left from another owner is of no use
    // here.
    if (m_readyFighter && m_readyFighter->getActor() != owner)
        dropReadyFighter();
    // Makes a second attach harmless: a fighter in use or one already waiting is kept. Actors that
    // are not characters get none ahead of time.
    if (m_fightingCharacter || m_readyFighter || !pgmGAcCharacter::fromActor(owner))
        return;
    if (pgmFightManager* fights = pgmFightManager::getInstanceDirect())
        fights->reserveFighters(kUsualFight);
    // The null fight and side 0 only fill the places until createFightingCharacter sets the real
    // ones.
    m_readyFighter =
        CommonCore::create<pgmFightingCharacter>(kGCoBehaviourControllerSource, kFighterAllocLine, nullptr, owner, 0);
    if (m_readyFighter)
        m_readyFighter->reserveAggroRoom(kAggroRoom);
}

void pgmGCoBehaviourController::dropReadyFighter()
{
    // It never fought: nothing to hand back to the character.
    destroyFighter(m_readyFighter, true);
}

pgmFightingCharacter* pgmGCoBehaviourController::createFightingCharacter(pgmFightInstance* instance, int32_t side)
{
    // A fighter already held is returned as it is: instance and side are not applied to it, and it
    // is not reset. To enter another fight afresh, destroyOwnFightingCharacter has to come first.
    if (m_fightingCharacter)
        return m_fightingCharacter;
    gcoGameActor* owner = getOwnerActor();
    if (m_readyFighter && m_readyFighter->getActor() == owner)
    {
        // As made new: only its fight and side were not known yet.
        m_fightingCharacter = m_readyFighter;
        // The fighter now has one owner, m_fightingCharacter, so it cannot be freed twice. A later
        // fight allocates its own unless makeReadyFighter has run again.
        m_readyFighter = nullptr;
        m_fightingCharacter->setInstance(instance);
        m_fightingCharacter->setSide(side);
    }
    else
    {
        // Does nothing when none is waiting; otherwise it frees one made for a different actor.
        dropReadyFighter();
        m_fightingCharacter = CommonCore::create<pgmFightingCharacter>(kGCoBehaviourControllerSource, kFighterAllocLine,
                                                                       instance, owner, side);
    }
    if (!m_fightingCharacter)
        return nullptr;
    // Done on both paths, so a waiting fighter and a new one enter the fight in the same
    // condition.
    m_fightingCharacter->reset(false);
    m_fightingCharacter->setEngagement(pgmFightEngagement_NONE);
    m_fightingCharacter->setOwner(owner);
    return m_fightingCharacter;
}

// Passes false because the actor stays, so its character state gets its values back.
void pgmGCoBehaviourController::destroyOwnFightingCharacter() { destroyFighter(m_fightingCharacter, false); }

pgmFightingCharacter* pgmGCoBehaviourController::getFightingCharacter(const gcoGameActor* actor)
{
    const GCoBehaviourControllerController* controller = fromActor(const_cast<gcoGameActor*>(actor));
    return controller ? controller->m_fightingCharacter : nullptr;
}

pgmFightingCharacter* pgmGCoBehaviourController::getOrCreateFightingCharacter(pgmFightInstance* instance,
                                                                              gcoGameActor* actor, int32_t side)
{
    GCoBehaviourControllerController* controller = fromActor(actor);
    return controller ? controller->createFightingCharacter(instance, side) : nullptr;
}

void pgmGCoBehaviourController::destroyFightingCharacter(const gcoGameActor* actor)
{
    if (GCoBehaviourControllerController* controller = fromActor(const_cast<gcoGameActor*>(actor)))
        controller->destroyOwnFightingCharacter();
}

bool pgmGCoBehaviourController::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    // The root's debug switch gates the whole tree: while it is off no child is asked and the
    // answer is false. drawDebug has no such gate.
    return m_root.getDebug() && m_root.drawDebugDetails(transform, debugFlags);
}

bool pgmGCoBehaviourController::drawDebug(const float* transform, uint32_t* debugFlags)
{
    return m_root.drawDebug(transform, debugFlags);
}

bool pgmGCoBehaviourController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "BehaviourController");
    // The tree is the whole of the saved state; the fighter and m_suspended are not written. When
    // read back, entries are matched to children that exist, so the tree has to be built first.
    return m_root.serializeState(archive);
}

void pgmGCoBehaviourController::onAttach()
{
    m_root.setOwner(getOwner());
    m_root.setController(this);
    makeReadyFighter();
}

// Uses the character definition given last but asks for the spawn point again, so a change of
// spawn point takes effect here.
void pgmGCoBehaviourController::rebuild() { buildTree(); }

// --- the tree

void pgmGCoBehaviourController::setCharacterDefinition(const pliCharacter* definition)
{
    // Only the pointer is kept, and rebuild reads it again, so the definition has to stay alive as
    // long as it is set here. Null empties the tree.
    m_characterDefinition = definition;
    buildTree();
}

void pgmGCoBehaviourController::releaseRuntimeDefinitions()
{
    if (m_runtimeSet)
        pliBehaviour::releaseArray(m_runtimeSet->behaviours);
}

void pgmGCoBehaviourController::buildTree()
{
    // The behaviours first: they point at the clones.
    m_root.deleteChildren();
    releaseRuntimeDefinitions();
    if (!m_characterDefinition || !m_runtimeSet)
        return;
    // An actor that is not a character has no spawn set, so it gets just the definitions of its
    // character definition.
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(getOwner());
    const pliBehaviourSet* spawnSet = spawnSetOf(character ? character->getSpawnCharacter() : nullptr);

    // Shared by the visits below. In a list of A, a link to nothing, B, the flag turns false at
    // the link, so A is cloned and the other two are handed on as null. A plain null entry leaves
    // it true, and the definitions after it are still cloned.
    bool resolving = true;
    gatherDefinitions(
        m_characterDefinition, spawnSet,
        [this, &resolving](const pliBehaviour* definition)
        {
            pliBehaviour* clone = nullptr;
            if (resolving && definition && definition->isKindOf(pliBehaviourLibraryLink::getStaticMetadata()))
            {
                // The link's target is what gets cloned, so the behaviour is made from the
                // target's class and not from the link.
                definition = pliBehaviourLibraryLink::resolve(static_cast<const pliBehaviourLibraryLink*>(definition));
                // A link to nothing ends the tree there.
                resolving = definition != nullptr;
            }
            if (resolving && definition)
            {
                // Each controller gets its own copy, so a change to a behaviour's definition does
                // not reach the shared library or another character.
                gliLibInstanciableElt* copy = gliLibInstanciableElt::clone(definition);
                if (copy && copy->isKindOf(pliBehaviour::getStaticMetadata()))
                    clone = static_cast<pliBehaviour*>(copy);
                else
                    gliLibInstanciableElt::destroy(copy);
            }
            // A clone the array did not take has no other owner and is freed here; the build goes
            // on with the next definition.
            if (!pliBehaviour::appendToArray(m_runtimeSet->behaviours, clone))
                gliLibInstanciableElt::destroy(clone);
        });
    // The spawn set's mode rules the whole tree, even when its behaviours are added to the
    // character's. The mode of the character's own set is not read.
    m_runtimeSet->updateMode = spawnSet ? spawnSet->updateMode.get() : pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK;
    // Makes the children, so the array must be complete by now, and keepGuards, which walks those
    // children, must come after.
    m_root.setDefinition(m_runtimeSet);
    keepGuards();
}

namespace
{
// Each behaviour below the set, depth first (the sets' children included).
template <typename Visit> void forEachBehaviourBelow(const pgmBehaviourSet& set, Visit&& visit)
{
    for (int32_t i = 0; i < set.getChildCount(); ++i)
    {
        pgmBehaviour* child = set.getChild(i);
        if (!child)
            continue;
        // A set is visited before its children, and the same visit goes down with the recursion,
        // so a count captured by it covers the whole tree. The visit must not add or remove
        // children, as the loop goes by index.
        visit(*child);
        if (const pgmBehaviourSet* nested = gcoInstanceAs<pgmBehaviourSet>(child))
            forEachBehaviourBelow(*nested, visit);
    }
}

bool hasConditionSet(const pgmBehaviour& behaviour)
{
    // The kind is checked before the cast: definitions that are not conditional have no
    // conditionSet to read.
    const pliBehaviour* definition = behaviour.getDefinition();
    return definition && definition->isKindOf(pliBehaviourConditional::getStaticMetadata()) &&
           static_cast<const pliBehaviourConditional*>(definition)->conditionSet.get();
}
} // namespace

void pgmGCoBehaviourController::keepGuards()
{
    // Every definition below the root is a clone this controller made and
    // hands out only through a behaviour's definition property, which drops
    // the kept guards first.
    m_keptGuards.clear();
    int32_t sets = 0;
    // Counts first so that the room can be taken in one piece: two conditional children and one
    // more inside a nested set make 3.
    forEachBehaviourBelow(m_root, [&sets](pgmBehaviour& behaviour) { sets += hasConditionSet(behaviour) ? 1 : 0; });
    // The room is taken once; a tree built again reuses it. Without it
    // every behaviour with a set checks it from its definition.
    const bool reserved = m_keptGuards.reserve(sets);
    forEachBehaviourBelow(m_root,
                          [this, reserved](pgmBehaviour& behaviour)
                          {
                              // The promise that definitions stay unchanged holds for this
                              // controller's clones, so a behaviour under another controller keeps
                              // no guard here.
                              if (behaviour.getController() != this)
                                  return;
                              // Never past the room: its entries must not move.
                              const bool room = reserved && m_keptGuards.getCount() < m_keptGuards.getCapacity() &&
                                                m_keptGuards.pushBack(pliCompactConditionSet());
                              // Each behaviour is offered a place, with or without conditions. One
                              // that does not use it gives it back through popBack, so the next
                              // behaviour gets the same place and the count of sets is enough
                              // room. With no room left the call is still made, with null.
                              if (!behaviour.keepGuardIn(room ? &m_keptGuards[m_keptGuards.getCount() - 1] : nullptr) &&
                                  room)
                                  m_keptGuards.popBack();
                          });
}

void pgmGCoBehaviourController::dropKeptGuards()
{
    // Undoes keepGuards for the whole tree, nested sets included. The entries stay in
    // m_keptGuards, no longer used, until the next build clears them.
    forEachBehaviourBelow(m_root, [](pgmBehaviour& behaviour) { behaviour.dropKeptGuard(); });
}

pgmGCoBehaviourController::PassGameState::~PassGameState()
{
    // The game state would otherwise go on holding a pointer to this object after it is gone.
    if (m_state)
        m_state->removeObserver(this);
}

const pgmGAcGameState* pgmGCoBehaviourController::PassGameState::get(Zendel::zdiWorld* world)
{
    // The kept pointer is valid for one world. For another world, or once the game state has been
    // released, each call searches again and nothing is kept.
    if (world != m_world || m_released)
        return pgmGAcGameState::findInWorld(world);
    if (!m_state)
    {
        // Kept only while it can tell its release.
        pgmGAcGameState* found = pgmGAcGameState::findInWorld(world);
        // A game state that refuses the observer is still returned, but the next call searches for
        // it again.
        if (found && found->addObserver(this))
            m_state = found;
        return found;
    }
    return m_state;
}

void pgmGCoBehaviourController::PassGameState::onActorDestroyed(gcoGameActor* actor)
{
    // Both members change together: m_state alone would let the next get search and keep a game
    // state again, while m_released stops keeping for the rest of the pass.
    if (actor == m_state)
    {
        m_state = nullptr;
        m_released = true;
    }
}

void pgmGCoBehaviourController::update(const gcoFrameData* frame)
{
    gcoGameActor* owner = getOwnerActor();
    // Without an owner the game state is null, which updateIn treats like a cutscene: the tree is
    // paused.
    updateIn(frame, owner ? pgmGAcGameState::findInWorld(owner->getWorld()) : nullptr);
}

void pgmGCoBehaviourController::update(const gcoFrameData* frame, PassGameState& pass)
{
    gcoGameActor* owner = getOwnerActor();
    // The pass remembers the game state, so controllers of the same world stepped with one pass
    // share a single search.
    updateIn(frame, owner ? pass.get(owner->getWorld()) : nullptr);
}

void pgmGCoBehaviourController::updateIn(const gcoFrameData* frame, const pgmGAcGameState* gameState)
{
    // m_suspended makes pause and resume happen once per change, not once per frame. Over the
    // frames play, cutscene, cutscene, play, the tree is updated, paused, left alone, then resumed
    // and updated.
    const bool cutscene = !gameState || gameState->getGameType() == pgmGAcGameState::CUTSCENE;
    if (!m_suspended && cutscene)
    {
        m_suspended = true;
        m_root.pause();
    }
    else if (m_suspended && gameState && gameState->getGameType() != pgmGAcGameState::CUTSCENE)
    {
        m_suspended = false;
        m_root.resume();
    }
    // Tested after the change above, so the tree is stepped in the very frame it resumes and not
    // in the one that pauses it.
    if (!m_suspended)
        m_root.update(frame);
}

// Called for what it does on the way, dropping children with nothing to do; the answer is not
// needed.
void pgmGCoBehaviourController::pruneBehaviours() { m_root.isUsable(); }

void pgmGCoBehaviourController::setOwnerDead(bool dead)
{
    // Raised on the root alone; the flags of nested sets are not touched.
    if (dead)
        m_root.addFlags(pgmBehaviourSet::kFlagOwnerDead);
    else
        m_root.removeFlags(pgmBehaviourSet::kFlagOwnerDead);
}

void pgmGCoBehaviourController::collectBehaviourResources(CommonCore::zdResourceHandler& handler,
                                                          const pliCharacter* characterDefinition,
                                                          const pgmGAcSpawnCharacter* spawn)
{
    if (!characterDefinition)
        return;
    // Goes through the same gathering as buildTree, so the resources follow the same choice
    // between the character's and the spawn point's behaviours. Nothing is cloned, and links and
    // null entries are passed on unresolved.
    gatherDefinitions(characterDefinition, spawnSetOf(spawn),
                      [&handler, characterDefinition](const pliBehaviour* definition)
                      { pliBehaviour::collectResources(handler, characterDefinition, definition); });
}

void pgmGCoBehaviourController::setDetectionDebug(bool on)
{
    // The detection behaviour is looked for inside the detection set, not in the whole tree. Both
    // must be found before either is switched: the set forwards the drawing, so the detection's
    // own switch would not be enough.
    pgmBehaviour* set = m_root.findChildOfClass(&pgmBehaviourDetectionSet::s_classDefinition);
    pgmBehaviour* detection =
        set ? static_cast<pgmBehaviourSet*>(set)->findChildOfClass(&pgmBehaviourDetection::s_classDefinition) : nullptr;
    if (!detection)
        return;
    set->setDebug(on);
    detection->setDebug(on);
}
} // namespace ZendelGame
