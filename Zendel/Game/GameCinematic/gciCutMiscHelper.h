#pragma once
// gciCutMiscHelper: what reading older cutscenes needs: keys put in time
// order, the handles that older files named by a suffix merged into the
// handle they were made for, and the interpolation types moved to the key
// that ends their segment.

namespace ZendelGame
{
class gciCutscene;

class gciCutMiscHelper
{
public:
    // Every track's keys in ascending time (equal times keep their order).
    static void sortAllKeys(gciCutscene& cutscene);
    // Handles whose name ends with "(CutMaster)" or "(CutCamera)" and that
    // create nothing are removed; their references go to the last earlier
    // handle whose name starts their name (to nothing without one).
    static void mergeLegacyHandles(gciCutscene& cutscene);
    // Sorted, then in every interpolation track each key takes the type of
    // the key before it; the first key is a step.
    static void migrateInterpolationTypes(gciCutscene& cutscene);
};
} // namespace ZendelGame
