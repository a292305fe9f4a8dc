#pragma once
// gciCutsceneHandle: the editor entries' reference to a cutscene. The host
// owns cutscenes, so the reference only points: letting it go leaves the
// cutscene as it is.

namespace ZendelGame
{
class gciCutscene;

class gciCutsceneHandle
{
public:
    gciCutsceneHandle() = default;
    explicit gciCutsceneHandle(gciCutscene* cutscene) : m_cutscene(cutscene) {}
    gciCutsceneHandle(const gciCutsceneHandle&) = default;
    gciCutsceneHandle& operator=(const gciCutsceneHandle&) = default;
    ~gciCutsceneHandle() = default;

    gciCutscene* get() const { return m_cutscene; }
    explicit operator bool() const { return m_cutscene != nullptr; }

private:
    gciCutscene* m_cutscene = nullptr;
};
} // namespace ZendelGame
