#pragma once
// zdLibHashIndex: the side indexes of the hashed maps of loaded data
// libraries. A library's maps are trees stored in its image (zdLibHashMap);
// their indexes (zdHashIndex) live outside the image, in host blocks, and a
// small registry keyed by the tree's address finds a map's index, so the file
// format and every ordered walk stay as they are. zdLibHashTree::find uses
// the index when one is registered and the tree otherwise, with the same
// results.
//
// Lifetime: the loader registers the indexes of a library right after it has
// published the library's buffer as its root type's current instance (the
// record check fills them while it walks the trees, adopt; buildForLibrary
// builds them from the trees). Every index belongs to that root type and is freed as
// soon as the type's current instance changes (a reload, an unload, or a
// test swapping records in), or when its tree is changed through
// zdLibHashTree's own operations. So an index never outlives, or disagrees
// with, the tree it was built from.
//
// An index is only built over a tree that walks as a proper search tree
// (keys strictly in map order, at most zdLibHashTree::kMaxDepth deep), which
// every validated library image is; any other tree keeps its tree search.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdHashIndex;
class zdLibElementMetadata;
struct zdLibHashTree;

class zdLibHashIndex
{
public:
    // Builds the index of every hashed map held by the root record `buffer`
    // of type `root` (fields of the root type and of its parents), dropping
    // the ones built before for `root`. `buffer` must be the root type's
    // current instance. False when a map could not be indexed (refused
    // memory, a tree that is not a proper search tree); those maps keep their
    // tree search.
    ZD_EXPORT static bool buildForLibrary(zdLibElementMetadata* root, void* buffer);
    // Builds and registers the index of one tree, owned by `owner` (freed with
    // the owner's other indexes). False, and nothing registered, when the
    // tree is not initialised, not a proper search tree, or memory is refused.
    // `expected`, when not 0, is how many entries the tree likely holds (its
    // map's array count): the index is then sized from it and the tree walked
    // once, not twice (once more if the tree holds more).
    ZD_EXPORT static bool buildForTree(const zdLibHashTree* tree, const zdLibElementMetadata* owner,
                                       uint32_t expected = 0);
    // Registers an index built elsewhere for `tree` (one that answers what
    // the tree answers), owned by `owner`, replacing the tree's index. False
    // (and the index freed) when the registry cannot grow.
    ZD_EXPORT static bool adopt(const zdLibHashTree* tree, zdHashIndex* index, const zdLibElementMetadata* owner);
    // Frees every index owned by `owner`.
    ZD_EXPORT static void dropOwner(const zdLibElementMetadata* owner);
    // Frees the index of one tree, if it has one.
    ZD_EXPORT static void dropTree(const zdLibHashTree* tree);

    // The index of a tree, or null.
    static const zdHashIndex* indexOf(const zdLibHashTree* tree) { return s_count != 0 ? lookup(tree) : nullptr; }
    // Number of indexes registered.
    static uint32_t getCount() { return s_count; }

private:
    ZD_EXPORT static const zdHashIndex* lookup(const zdLibHashTree* tree);

    ZD_EXPORT static uint32_t s_count;
};
} // namespace CommonCore
