/*
 * Switches between screens registered under a category and name pair, hiding the one it leaves.
 * Every switch ends in showKey(), which alone sets the current key; show() records the key it
 * leaves in the history, while showFirst() and back() do not. Entries refer to screens that may
 * have gone, so each switch checks the target first.
 */
#include "engine/ui/Navigator.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace zv {

namespace {

Ref<Navigator>& latest() {
    static Ref<Navigator> nav;
    return nav;
}

} // namespace

void Navigator::awake() {
    // The navigator that woke last becomes the current one.
    latest() = Ref<Navigator>(this);
}

Navigator* Navigator::current() {
    Navigator* n = latest().get();
    return n != nullptr && !n->isDestroyed() ? n : nullptr;
}

// Registering a pair again replaces its earlier entry.
void Navigator::addScreen(std::string category, std::string name, GameObject& screen,
                          std::function<void()> onShow) {
    m_screens[{std::move(category), std::move(name)}] = Entry{ObjectRef(screen), std::move(onShow)};
}

bool Navigator::show(std::string_view category, std::string_view name) {
    return showKey({std::string(category), std::string(name)}, true);
}

bool Navigator::show(const GameObject& screen) {
    for (const auto& [key, entry] : m_screens) {
        if (entry.screen.get() == &screen) {
            return showKey(key, true);
        }
    }
    Log::warning("no navigation entry for the screen " + screen.path());
    return false;
}

bool Navigator::showFirst(std::string_view category, std::string_view name) {
    Key key{std::string(category), std::string(name)};
    if (m_screens.find(key) == m_screens.end()) {
        Log::warning("no screen for navigation " + key.first + " / " + key.second);
        return false;
    }
    // Ordinary switches hide only the current screen, so any other screen that starts out active
    // has to be hidden here.
    for (auto& [k, e] : m_screens) {
        if (k != key && e.screen) {
            e.screen->setActive(false);
        }
    }
    m_history.clear();
    m_hasCurrent = false;
    return showKey(key, false);
}

bool Navigator::showKey(const Key& key, bool remember, bool enter) {
    auto it = m_screens.find(key);
    if (it == m_screens.end() || !it->second.screen) {
        Log::warning("no screen for navigation " + key.first + " / " + key.second);
        return false;
    }
    // Read before m_current changes below, since the lookup goes through it.
    GameObject* previous = currentScreen();
    GameObject* next = it->second.screen.get();
    // Showing the current key again adds no history entry, so back() does not return to the same
    // key.
    if (m_hasCurrent && remember && m_current != key) {
        m_history.push_back(m_current);
    }
    if (previous != nullptr && previous != next) {
        previous->setActive(false);
    }
    m_current = key;
    m_hasCurrent = true;
    next->setActive(true);
    // The entry operation may navigate again; run a copy.
    auto onShow = it->second.onShow;
    // The current key is already set, so a switch made inside the callback records this screen as
    // the one it leaves.
    if (enter && onShow) {
        onShow();
    }
    return true;
}

// Drops history entries whose screen is gone until one can be shown, without running its entry
// operation. After showing A, B and C, the first call shows B and leaves A in the history.
bool Navigator::back() {
    while (!m_history.empty()) {
        Key key = m_history.back();
        m_history.pop_back();
        auto it = m_screens.find(key);
        if (it != m_screens.end() && it->second.screen) {
            return showKey(key, false, false);
        }
    }
    return false;
}

GameObject* Navigator::currentScreen() const {
    if (!m_hasCurrent) {
        return nullptr;
    }
    auto it = m_screens.find(m_current);
    return it == m_screens.end() ? nullptr : it->second.screen.get();
}

} // namespace zv
