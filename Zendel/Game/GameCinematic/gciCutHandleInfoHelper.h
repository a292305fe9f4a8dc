#pragma once
// gciCutHandleInfoHelper: edits of a cutscene's handle table that keep every
// reference to a handle (animated objects, tracks, parent indices) right.

#include "Common/CommonCore/zdTypes.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciKey.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gciCutscene;
class gciHandleInfo;
class gcoGameObject;

class gciCutHandleInfoHelper
{
public:
    // Removes the handle at index: what referred to it refers to
    // replacement (-1: to nothing), later indices move down by one.
    static void removeHandleInfo(gciCutscene& cutscene, int32_t index, int32_t replacement);

    // --- adding handles. Each answers the handle's index, or -1. An equal
    // handle (kind, parent, name) is not added twice: its index comes back
    // and it and its ancestors lose their destroy mark.
    static int32_t addHandleInfo(gciCutscene& cutscene, const gciHandleInfo& info);
    // The same from the fields themselves (null and empty names alike), so
    // that a handle made during play asks no block for a record of its own.
    struct Fields
    {
        int32_t handleType = 0;
        int32_t engineResId = -1;
        const char* name = nullptr;
        const char* className = nullptr;
        bool createInstance = false;
        bool toDestroy = false;
    };
    static int32_t addHandleInfo(gciCutscene& cutscene, const Fields& fields);
    // An engine object (not a component object), by its name.
    static int32_t addEngineObjectHandle(gciCutscene& cutscene, Zendel::zdiHandle object);
    // A component object below the handle of the object it is attached to.
    static int32_t addEngineComponentHandle(gciCutscene& cutscene, Zendel::zdiHandle component);
    // Either of the two above, by what the host says the object is.
    static int32_t addObjectHandle(gciCutscene& cutscene, Zendel::zdiHandle object);
    static int32_t addEnginePropertyHandle(gciCutscene& cutscene, Zendel::zdiHandle object, const char* parameter);
    // The game actor bound to an engine object, by its label.
    static int32_t addGameActorHandle(gciCutscene& cutscene, Zendel::zdiHandle engineObject);
    // The game component of a component object, by the component's name.
    static int32_t addGameComponentHandle(gciCutscene& cutscene, Zendel::zdiHandle engineComponent);
    // An actor or a component; -1 for any other game object.
    static int32_t addGameObjectHandle(gciCutscene& cutscene, gcoGameObject* object);
    static int32_t addGamePropertyHandle(gciCutscene& cutscene, int32_t parentIndex, const char* parameter);
    static int32_t addGamePropertyHandleFor(gciCutscene& cutscene, gcoGameObject* object, const char* parameter);
    // Copies a handle of `source` and its parent chain into `target`.
    static int32_t copyHandleInto(const gciCutscene& source, const gciHandleInfo* info, gciCutscene& target);

    // --- resolving in a world (engine objects by name, the rest one step
    // below their resolved parent); 0 when anything on the way is missing.
    static gciBoundObject resolveHandle(const gciCutscene& cutscene, Zendel::zdiWorld* world,
                                        const gciHandleInfo* info);
    static gciBoundObject resolveHandleIndex(const gciCutscene& cutscene, Zendel::zdiWorld* world, int32_t index);
    static gciBoundObject getBoundObject(int32_t index, const CommonCore::zdVector<gciBoundObject>& bound);
    // The bound object of the first engine-object handle up the chain.
    static gciBoundObject resolveToEngineObject(const gciCutscene& cutscene, int32_t index,
                                                const CommonCore::zdVector<gciBoundObject>& bound);
    // True for the filter -1; else only with bit 0 set on a "CutCamera".
    static bool isCameraHandle(int32_t filter, const gciCutscene& cutscene, int32_t index);

    // --- destroy marks
    static bool isMarkedToDestroy(const gciCutscene& cutscene, const gciHandleInfo* info);
    // Marks the parents whose last unmarked child is marked and the
    // children of marked handles, until nothing changes.
    static void propagateToDestroy(gciCutscene& cutscene);
    // Setting propagates; clearing also clears every ancestor.
    static void setToDestroy(gciCutscene& cutscene, int32_t index, bool flag);
    static bool isSelfOrAncestor(const gciCutscene& cutscene, int32_t ancestorIndex, int32_t index);

    // The kind of a game object of any class, on which track definitions are
    // looked up (beside the handle types of gciHandleInfo).
    static constexpr int32_t kAnyGameObject = 9;

    // One step down from `object` (of the handle kind `kind`: an engine
    // handle for 1 and 2, a game object for 5, 6 and 9) to its sub-object of
    // handle type `type` named `name`: the object itself for type 0, an
    // engine object of its world, a component, a parameter id, the object a
    // parameter holds, the bound game actor or one of its components. False,
    // with `result` and `resultKind` untouched, when the type does not apply
    // to the kind or the host finds nothing.
    // The id under which the parameters of `object` (of the handle kind
    // `kind`) are kept: its engine object's for engine kinds 1 and 2, for
    // game kinds 5, 6 and 9 the engine object or component behind the
    // game object; 0 for anything else.
    static Zendel::zdiEngineId parameterOwnerOf(gciBoundObject object, int32_t kind);

    static bool resolveSubHandle(int32_t type, const char* name, gciBoundObject object, int32_t kind,
                                 gciBoundObject& result, int32_t& resultKind);

private:
    static int32_t copyChain(const gciCutscene& source, const gciHandleInfo* info, gciCutscene& target, int32_t depth);
    static gciBoundObject resolveChain(const gciCutscene& cutscene, Zendel::zdiWorld* world, const gciHandleInfo* info,
                                       int32_t depth);
};
} // namespace ZendelGame
