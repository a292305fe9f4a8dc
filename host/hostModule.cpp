/*
 * Opens a shared library at run time and turns its exported symbols into typed function pointers
 * that the inline wrappers of Module call. A load resolves five required symbols and three
 * optional ones; a missing required one closes the library again through unload, which the
 * destructor also uses. The pointers are only good while the handle is open, so both change
 * together.
 */
#include "hostModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace ZendelHost
{
const char* const kListedManagerNames[24] = {
    "GameActorManager",    "GameManager",
    "InputManager",        "PlayManagerContainer",
    "gcoGarbageManager",   "pciCutCurveEditorManager",
    "SessionManager",      "PlayMainDebugManager",
    "GameStateManager",    "QuestManager",
    "FightManager",        "SkillManager",
    "EffectManager",       "ActionManager",
    "CinematicManager",    "NightDayCutsceneManager",
    "WaypointPathManager", "GameSettingsManager",
    "MovementManager",     "ScriptManager",
    "ScriptLevelManager",  "GuiManager",
    "MusicManager",        "MixerSnapshotManager",
};

// Position carries meaning: kFirstRequiredLibrary is 2, so the two sample libraries at 0 and 1 may
// fail to load, and library_quests.zli is the first that start-up needs.
const char* const kGameLibraryNames[28] = {
    "lib_sample_simple.zli",
    "lib_sample_advanced.zli",
    "library_quests.zli",
    "library_gameactor.zli",
    "library_play_action.zli",
    "library_skills.zli",
    "library_dialog.zli",
    "library_effects.zli",
    "library_item.zli",
    "library_equipment.zli",
    "library_skilltree.zli",
    "library_loots.zli",
    "library_behaviours.zli",
    "library_description_tags.zli",
    "music_library.zli",
    "character_preview_library.zli",
    "library_credits.zli",
    "footstep_library.zli",
    "library_map.zli",
    "library_infomessage.zli",
    "library_sequence2d.zli",
    "library_players.zli",
    "library_companions.zli",
    "library_levelchoice.zli",
    "library_diary.zli",
    "library_codex.zli",
    "library_characteristics.zli",
    "library_lookat.zli",
};

namespace
{
// Zendel::zdiGetZendelInterface and Zendel::zdiGetZendelInterface_Unchecked
// are C++ functions: they are found by their mangled names.
constexpr const char* kGetInterfaceSymbol = "_ZN6Zendel21zdiGetZendelInterfaceEv";
// In these mangled names each number is the length of the name after it: zdiGetZendelInterface has
// 21 characters, and _Unchecked adds 10 to make 31. The closing v means no parameters, so a
// changed name, namespace or parameter list needs a new text here.
constexpr const char* kGetInterfaceUncheckedSymbol = "_ZN6Zendel31zdiGetZendelInterface_UncheckedEv";

// Only the first missing name is put into the error, since later calls find it no longer empty.
template <typename Function> bool find(void* handle, const char* name, Function& out, std::string& error)
{
    out = reinterpret_cast<Function>(dlsym(handle, name));
    if (!out && error.empty())
        error = std::string("missing entry point ") + name;
    return out != nullptr;
}
} // namespace

bool Module::load(const std::string& path)
{
    if (m_handle)
        return true;
    // Must be emptied before the lookups, because find writes only into an empty error.
    m_error.clear();
    m_path = path;
    // RTLD_LOCAL: the module's symbols stay its own, as in a host engine that
    // loads several libraries.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
    {
        // dlerror may answer null, so the path serves as a fallback text.
        const char* text = dlerror();
        m_error = text ? text : ("cannot open " + path);
        return false;
    }
    bool complete = find(m_handle, "ginInit", m_init, m_error);
    // The call stands left of && so that it still runs after an earlier miss; the other way round,
    // the remaining pointers would not be looked up.
    complete = find(m_handle, "ginClose", m_close, m_error) && complete;
    complete = find(m_handle, "ginDestroy", m_destroy, m_error) && complete;
    complete = find(m_handle, kGetInterfaceSymbol, m_getInterface, m_error) && complete;
    complete = find(m_handle, kGetInterfaceUncheckedSymbol, m_getInterfaceUnchecked, m_error) && complete;
    // Optional: a module without it reports no library outcomes.
    m_libraryOutcome = reinterpret_cast<LibraryOutcomeFunction>(dlsym(m_handle, "ginGetLibraryOutcome"));
    m_createWorldTable = reinterpret_cast<ginCreateWorldTableFunction>(dlsym(m_handle, "ginCreateWorldTable"));
    m_destroyWorldTable = reinterpret_cast<ginDestroyWorldTableFunction>(dlsym(m_handle, "ginDestroyWorldTable"));
    if (!complete)
    {
        std::string error = m_error;
        unload();
        m_error = error;
        return false;
    }
    return true;
}

void Module::unload()
{
    // Makes a second unload, or one after a failed open, harmless.
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
    m_init = nullptr;
    m_close = nullptr;
    m_destroy = nullptr;
    m_getInterface = nullptr;
    m_getInterfaceUnchecked = nullptr;
    m_libraryOutcome = nullptr;
    m_createWorldTable = nullptr;
    m_destroyWorldTable = nullptr;
}

std::string Module::besideProgram(const std::string& fileName)
{
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return "";
    // readlink writes no terminating zero, so the text is built from the returned length.
    std::string program(buffer, static_cast<size_t>(length));
    size_t slash = program.rfind('/');
    // The cut drops the slash and the join puts it back: /opt/game/host gives /opt/game/ plus the
    // file name, and /host gives / plus the file name.
    return (slash == std::string::npos ? std::string(".") : program.substr(0, slash)) + "/" + fileName;
}
} // namespace ZendelHost
