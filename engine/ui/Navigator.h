#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv {

// Moves between the screens of an interface. Each screen is registered under a category and a
// name (the pair a navigation button carries) with its entry operation; showing one hides the
// current screen, shows the new one and then calls its entry operation. Back returns to the
// screen shown before as the player left it (its entry operation does not run again).
//
//   auto& nav = canvas.addComponent<zv::Navigator>();
//   nav.addScreen("Main", "Home", home, [&] { homeView.Initialize(); });
//   nav.addScreen("COLD WAR", "Weapons", weapons, [&] { list.Initialize("CW"); });
//   nav.showFirst("Main", "Home");
class Navigator : public Component {
public:
    void addScreen(std::string category, std::string name, GameObject& screen,
                   std::function<void()> onShow = {});
    // Shows a registered screen; false (and logged) when the pair is unknown.
    bool show(std::string_view category, std::string_view name);
    // Shows the registered screen `screen` (by its object); false when it is not registered.
    bool show(const GameObject& screen);
    // Shows a screen and hides every other registered screen, forgetting the history.
    bool showFirst(std::string_view category, std::string_view name);
    // Returns to the previous screen; false when there is none.
    bool back();
    // The screen shown, or nullptr.
    GameObject* currentScreen() const;
    const std::string& currentName() const { return m_current.second; }
    std::size_t historyDepth() const { return m_history.size(); }

    // The most recently awoken navigator that is still alive.
    static Navigator* current();
    void awake() override;

private:
    struct Entry {
        ObjectRef screen;
        std::function<void()> onShow;
    };
    using Key = std::pair<std::string, std::string>;
    bool showKey(const Key& key, bool remember, bool enter = true);

    std::map<Key, Entry, std::less<>> m_screens;
    Key m_current;
    bool m_hasCurrent = false;
    std::vector<Key> m_history;
};

} // namespace zv
