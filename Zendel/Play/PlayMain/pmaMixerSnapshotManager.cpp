#include "Play/PlayMain/pmaMixerSnapshotManager.h"

namespace ZendelGame
{
GCO_DEFINE_SINGLETON(pmaMixerSnapshotManager, gcoManager, "MixerSnapshotManager", "PlayMain\\pmaSnapshotMixerManager",
                     14, "playmain\\pmaSnapshotMixerManager", 34)

bool pmaMixerSnapshotManager::copyInto(gcoGameObject*) const { return false; }

void pmaMixerSnapshotManager::update(const gcoFrameData*) {}
} // namespace ZendelGame
