#pragma once

#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class WeaponStatCard;

// The weapons screen: every weapon of the selected game by class, as grids of picture cells
// under class headings, with the mode buttons of the game above (MW: multiplayer or CDL; CW:
// multiplayer or zombies) and the edition date. A tap on a weapon opens its stat card.
class WeaponStatsList : public zv::Component {
public:
    zv::Template weaponStatGroup;
    zv::ObjectRef weaponStatContainer;
    bool isInitialized = false;
    zv::Ref<zv::Label> dateLabel;
    zv::ObjectRef weaponStatView;
    zv::Ref<WeaponStatCard> weaponStatCard;
    zv::ObjectRef MWBox;
    zv::Ref<zv::Button> multiplayerButton;
    zv::Ref<zv::Button> cdlButton;
    zv::ObjectRef CWBox;
    zv::Ref<zv::Button> cwMultiplayerButton;
    zv::Ref<zv::Button> cwZombiesButtonButton;
    zv::ObjectRef WZBox;
    zv::Template cellTemplate;

    // The screen's entry: the selected game's mode and health, the date, the list.
    void Initialize(const std::string& codGame);
    void Initialize();
    void InitializeCompareWeapons();
    // The mode buttons' action: 2 multiplayer and 3 CDL for MW, 1 multiplayer and 2 zombies
    // for CW.
    void SelectGameMode(int newGameMode);
    void SetGameMode();
    void SetGameModeButtons();
    static void SetButtonColors(zv::Button& button, zv::Color color);
    void destroyAllRows();

    // "MMM dd" of the local date, a line break and "EDITION".
    static std::string EditionText();

private:
    void build(bool compare);
};

} // namespace zorvik
