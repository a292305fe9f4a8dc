#include "Play/PlayCinematic/pciCutCurveEditorManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pciCutCurveEditorManager, gcoManager, "pciCutCurveEditorManager",
                     "PlayCinematic\\pciCutCurveEditorManager", __LINE__, "PlayCinematic/pciCutCurveEditorManager",
                     __LINE__)

void pciCutCurveEditorManager::update(const gcoFrameData*, Zendel::zdiWorld*) {}
} // namespace ZendelGame
