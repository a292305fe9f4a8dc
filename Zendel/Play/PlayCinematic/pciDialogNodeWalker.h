#pragma once
// pciDialogNodeWalker: the cursor of one dialogue player in one dialogue of
// the dialogue library. It knows the dialogue played, the current node and
// the path of child indices that reached it, the node's persistent key
// ("<character>_<dialog>_0_1" for the second child of the first top node),
// how long the current line lasts, a choice the player picked and a jump the
// editor asked for. It decides which node comes next: the next proposition
// of a run of propositions, the chosen choice, a link's target or the first
// child whose conditions hold.
//
// A node is tested in the context {the world, the dialogue player as
// subject, no target} with the key of its path (a link's own position, not
// its target's) as text parameter. Nodes guarded by a Once condition are
// recorded under the pseudo-level "DIALOG_LEVEL_STATE.zle" of the game
// state's object states once played, so they are offered only once.
//
// Paths come from library files: an index out of range stops a descent at
// the deepest node reached and never reads outside a child array.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pciGacDialogPlayer;
struct pliDialog;
struct pliDialogNode;
struct pliDialogNodeText;

class pciDialogNodeWalker
{
public:
    using Path = CommonCore::zdVector<int32_t>;

    // The pseudo-level under which played Once nodes are recorded.
    static constexpr const char* kDialogLevelName = "DIALOG_LEVEL_STATE.zle";
    // Seconds a line lasts per character of its text when it has no voice,
    // at least kMinTextDuration; a voice lasts its length plus kVoiceTail.
    static constexpr float kSecondsPerCharacter = 0.052f;
    static constexpr float kMinTextDuration = 1.0f;
    static constexpr float kVoiceTail = 0.5f;

    explicit pciDialogNodeWalker(pciGacDialogPlayer* owner = nullptr) : m_owner(owner) {}
    virtual ~pciDialogNodeWalker();
    pciDialogNodeWalker(const pciDialogNodeWalker&) = delete;
    pciDialogNodeWalker& operator=(const pciDialogNodeWalker&) = delete;

    // Clears the cursor (node, duration, history, jump, choice and the editor
    // switches); the names and the dialogue stay.
    void reset();
    // Binds the dialogue of the library; false (nothing bound) for an empty
    // name or a dialogue the library lacks. The current node is then the
    // dialogue itself, until the first advance.
    bool start(pciGacDialogPlayer* owner, const char* characterName, const char* dialogName);
    // Finds the dialogue again by its names (after a library reload) and the
    // current node along the current path.
    void reloadDialog();

    const pliDialog* getDialog() const { return m_dialog; }
    bool hasDialog() const { return m_dialog != nullptr; }
    bool hasNode() const { return m_currentNode != nullptr; }
    const char* getCharacterName() const { return text(m_characterName); }
    const char* getDialogName() const { return text(m_dialogName); }

    // The current node; with resolveLink a link's target, null when that
    // target is not a line.
    const pliDialogNode* getCurrentNode(bool resolveLink = false) const;
    // The current node when it is a line of any kind, else null.
    const pliDialogNodeText* getCurrentTextNode() const;
    const Path& getCurrentPath() const { return m_currentPath; }
    // Child `index` of the current node, null out of range; with
    // resolveAsText a link child gives its target line (null when none).
    const pliDialogNode* getChild(int32_t index, bool resolveAsText) const;
    // That resolved child when it is a Choice, else null.
    const pliDialogNodeText* getChoiceChild(int32_t index) const;
    const pliDialogNode* parentNode() const;
    // The last index of the current path, 0 for the root.
    int32_t lastIndex() const;

    const char* getKeyText() const { return text(m_currentKey); }
    // The key of child `index` without moving (a link child: the key of its
    // target); empty for an index out of range.
    void getChildKey(CommonCore::zdString& out, int32_t index) const;

    // Seconds the current line lasts; negative for a silent line.
    float getSentenceDuration() const { return m_sentenceDuration; }
    // How long a line of this dialogue lasts: its voice event's length plus
    // half a second, else its text at 0.052 s a character (at least 1 s);
    // -1 for a line without text ("@NULL").
    float sentenceDuration(const pliDialogNode* node) const;

    // The player picks choice `index` (a Choice child, links followed); it is
    // taken at the next advance. Null (nothing picked) for another child.
    const pliDialogNodeText* selectChoice(int32_t index);
    int32_t getChosenIndex() const { return m_chosenIndex; }
    // The current node's first child is a Choice and none was picked nor a
    // jump is pending; never while the whole dialogue is played.
    bool isWaitingForChoice() const;

    // Moves to the next node; false when the dialogue has none.
    bool advance(Zendel::zdiWorld* world);
    // Takes a link's target as the current node and computes the line's
    // duration; forgets the pick.
    void enterNode();
    // A Choice is picked; any other node is jumped to at the next advance.
    void jumpTo(const Path& path);
    // Editor: back to the node entered before the current one (links and
    // choices are stepped over); false without one.
    bool goBack();

    // --- the editor's preview (nothing unless the player's ActiveEdition is set)
    // Without keys, adds to *count the number of lines that may follow the
    // current one; with keys (and texts, which may be null), fills at most
    // *count entries with those lines' keys and localised texts.
    void listNextLines(const pciGacDialogPlayer* player, int32_t* count, const char** keys,
                       const char16_t** texts) const;
    // Jumps to the top-level node `index` at the next advance.
    void jumpToTopNode(const pciGacDialogPlayer* player, int32_t index);
    // Jumps to the next proposition or the child whose line has that key.
    bool jumpToLine(const pciGacDialogPlayer* player, const char* textKey);

    // Records the current line under the dialogue level when a Once
    // condition guards it; false without names.
    bool recordLevelState(Zendel::zdiWorld* world, int32_t flag);
    // Whether a child of the node the key names may be entered.
    bool keyHasAccessibleChild(Zendel::zdiWorld* world, const char* key);

    // The node at the first n indices of the path (all of them for n < 0).
    const pliDialogNode* nodeAt(const Path& path, int32_t n = -1) const;
    // Whether the node at the path may be entered: a link must resolve, a
    // line's conditions must hold (unless conditions are ignored or the
    // whole dialogue is played).
    bool isPathValid(Zendel::zdiWorld* world, const Path& path) const;
    static void makeKey(CommonCore::zdString& out, const char* characterName, const char* dialogName, const Path& path);

    // --- room kept between dialogues
    // Dialogue players are made in play: the cinematic manager lends the
    // walker of a new one the room of its texts and paths, and takes it back
    // when the player goes.
    // Exchanges the room of the texts and paths with the other walker's:
    // both are emptied first (names, keys, paths), so only the room moves.
    void exchangeRoom(pciDialogNodeWalker& other);
    // Room for names and keys of `chars` characters and paths `depth` deep.
    bool reserveRoom(uint32_t chars, int32_t depth);
    bool hasRoom() const { return m_characterName.getBufsize() > 0; }

    // Editor switches: walk every node depth-first ignoring conditions and
    // choices; ignore conditions until the next move.
    void setPlayFullDialog(bool on) { m_playFullDialog = on; }
    bool isPlayFullDialog() const { return m_playFullDialog; }
    void setIgnoreConditions(bool on) { m_ignoreConditions = on; }
    int32_t getHistoryCount() const { return m_history.getCount(); }

private:
    static const char* text(const CommonCore::zdString& value) { return value.c_str() ? value.c_str() : ""; }

    void setPath(const Path& path);
    void emptyTextsAndPaths();
    bool firstValidChild(Zendel::zdiWorld* world);
    bool nextValidSibling(Zendel::zdiWorld* world);
    bool chooseChild(int32_t index);
    // The path of a link's target (false when it does not resolve).
    bool linkTargetPath(const pliDialogNode* link, Path& out) const;

    pciGacDialogPlayer* m_owner;
    const pliDialog* m_dialog = nullptr;
    CommonCore::zdString m_characterName;
    CommonCore::zdString m_dialogName;
    const pliDialogNode* m_currentNode = nullptr;
    float m_sentenceDuration = 0.0f;
    CommonCore::zdString m_currentKey;
    int32_t m_chosenIndex = -1;
    bool m_playFullDialog = false;
    bool m_pendingJump = false;
    Path m_pendingPath;
    bool m_ignoreConditions = false;
    Path m_scratchPath;
    // The key of a path being tested, refilled for each test.
    mutable CommonCore::zdString m_scratchKey;
    Path m_currentPath;
    CommonCore::zdVector<Path> m_history;
};
} // namespace ZendelGame
