#pragma once

#include <memory>
#include <string>

namespace zorvik {

struct Loadout;
struct Weapon;

// The app state a stat calculation reads: the selected game, the mode code of the selected game
// and mode, the stat settings and the weapon and loadout open on the stat card.
//
// The calculation layer sits below the controllers that own this state: the operations that take
// no explicit context read `Current()`, the answer of the installed AppContext. The command-line
// tools and the tests build a context by hand.
struct StatContext {
    std::string codGame = "MW";
    // "WZ", "MP", "CDL", "ZOMBIES" or empty; a damage profile applies when its GameMode text is
    // empty or contains this code.
    std::string gameModeCode;
    int currentHealth = 250;
    std::string ttkOption;
    std::string dpsOption = "STANDARD";
    // The weapon and loadout of the stat card; nothing while no card is open. The weapon belongs
    // to the loaded content set.
    const Weapon* currentWeapon = nullptr;
    std::shared_ptr<const Loadout> currentLoadout;

    // The stat settings of the installed AppContext; the defaults above when none is installed.
    static StatContext Current();
};

} // namespace zorvik
