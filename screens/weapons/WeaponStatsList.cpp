/*
 * Builds the list of weapon classes and keeps the selected game's mode, health and mode buttons in
 * step with it. Opening the screen or choosing a mode first runs SetGameMode, which settles the
 * values held in WeaponStatController and colours the buttons, and then rebuilds the list. The
 * normal and the comparison list share build, which clears the container, creates a group for each
 * class, lays them out and only then fills them.
 */
#include "screens/weapons/WeaponStatsList.h"

#include "app/AppController.h"
#include "app/WeaponStatController.h"
#include "content/DataAccess.h"
#include "content/Games.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "screens/weapons/WeaponStatsListClassGroup.h"
#include "style/Style.h"

#include <ctime>
#include <utility>
#include <vector>

namespace zorvik {

namespace {

void show(const zv::ObjectRef& box, bool visible) {
    if (zv::GameObject* o = box.get()) {
        o->setActive(visible);
    }
}

// Colours a pair: `first` is the current mode's button when `firstIsCurrent`.
void colourPair(const zv::Ref<zv::Button>& first, const zv::Ref<zv::Button>& second,
                bool firstIsCurrent) {
    // One button of the pair gets the current colour and the other the opposite: with
    // firstIsCurrent false, the second is marked.
    const zv::Color current = style::palette::currentMode;
    const zv::Color other = style::palette::otherMode;
    if (zv::Button* b = first.get()) {
        WeaponStatsList::SetButtonColors(*b, firstIsCurrent ? current : other);
    }
    if (zv::Button* b = second.get()) {
        WeaponStatsList::SetButtonColors(*b, firstIsCurrent ? other : current);
    }
}

} // namespace

std::string WeaponStatsList::EditionText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32] = {};
    // The fifth of March reads "Mar 05" in the C locale; the month's short name follows the
    // program's locale.
    std::strftime(date, sizeof date, "%b %d", &local);
    return std::string(date) + "\nEDITION";
}

// The game is taken from AppController::SelectedGame, not from the argument. The mode is settled
// before the list is built.
void WeaponStatsList::Initialize(const std::string&) {
    SetGameMode();
    if (dateLabel) {
        dateLabel->setText(EditionText());
    }
    Initialize();
}

void WeaponStatsList::Initialize() {
    build(false);
}

void WeaponStatsList::InitializeCompareWeapons() {
    build(true);
}

void WeaponStatsList::build(bool compare) {
    destroyAllRows();
    zv::GameObject* container = weaponStatContainer.get();
    // The old rows are already gone at this point, and isInitialized keeps its value.
    if (container == nullptr || !weaponStatGroup) {
        return;
    }
    container->rect.anchoredPosition = {0, 0};
    // The grids size their cells from their width: lay the screen out first, then the new
    // groups, all at once, before they fill their grids (the width of a group does not depend
    // on what its grid holds).
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(gameObject());
    // The content the screen lists, read once for every group (the weapon tool lists the same).
    const ContentScope scope = DataAccess::CurrentScope();
    // Each group is held with its class name so that the layout pass can run between creating the
    // groups and filling them.
    std::vector<std::pair<WeaponStatsListClassGroup*, std::string>> groups;
    for (std::string& weaponClass : DataAccess::GetWeaponClasses(scope)) {
        if (auto* group = weaponStatGroup.instantiate<WeaponStatsListClassGroup>(*container)) {
            groups.emplace_back(group, std::move(weaponClass));
        }
    }
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(*container);
    for (const auto& [group, weaponClass] : groups) {
        if (compare) {
            // The cell template has to be in place before the call that fills the group.
            group->cellTemplate = cellTemplate;
            group->InitializeCompareWeapons(weaponClass, scope);
        } else {
            group->Initialize(weaponClass, scope);
        }
        // Both references are set after the fill, so a group cannot count on them while it is
        // being filled.
        group->weaponStatView = weaponStatView;
        group->weaponStatCard = weaponStatCard;
    }
    isInitialized = true;
}

// The same number means different modes, 2 being multiplayer for MW but zombies for CW, so the
// selected game decides which field takes it. For another game no mode is stored, and the buttons
// and list are just refreshed.
void WeaponStatsList::SelectGameMode(int newGameMode) {
    WeaponStatController* stats = WeaponStatController::Instance();
    const std::string game = AppController::SelectedGame();
    if (stats != nullptr) {
        if (Games::IsMW(game)) {
            stats->mwGameMode = static_cast<MWGameMode>(newGameMode);
        } else if (Games::IsCW(game)) {
            stats->cwGameMode = static_cast<CWGameMode>(newGameMode);
        }
    }
    SetGameMode();
    Initialize();
}

// Health is written again at each call, a mode change included, so a value set elsewhere for these
// games does not outlast it. CW gets 150 in both of its modes.
void WeaponStatsList::SetGameMode() {
    WeaponStatController* stats = WeaponStatController::Instance();
    const std::string game = AppController::SelectedGame();
    if (stats != nullptr) {
        if (Games::IsCW(game)) {
            stats->currentHealth = 150;
        } else if (Games::IsMW(game)) {
            stats->currentHealth = 100;
        } else if (Games::IsWZ(game)) {
            stats->currentHealth = 250;
        }
        // The MW list offers multiplayer and CDL only.
        if (Games::IsMW(game) && stats->mwGameMode == MWGameMode::Warzone) {
            // Left at Warzone, the mode would differ from Multiplayer and SetGameModeButtons would
            // mark CDL as current.
            stats->mwGameMode = MWGameMode::Multiplayer;
        }
    }
    // The buttons come last because they read the mode corrected above.
    SetGameModeButtons();
}

void WeaponStatsList::SetGameModeButtons() {
    const WeaponStatController* stats = WeaponStatController::Instance();
    const std::string game = AppController::SelectedGame();
    if (Games::IsMW(game)) {
        show(MWBox, true);
        show(CWBox, false);
        show(WZBox, false);
        colourPair(multiplayerButton, cdlButton,
                   stats != nullptr && stats->mwGameMode == MWGameMode::Multiplayer);
        return;
    }
    // For a game that is none of the three, the boxes and colours stay as they were.
    if (!Games::IsCW(game) && !Games::IsWZ(game)) {
        return;
    }
    show(MWBox, false);
    show(CWBox, Games::IsCW(game));
    show(WZBox, Games::IsWZ(game));
    // This runs for WZ too, where the CW buttons are out of sight in their hidden box.
    colourPair(cwMultiplayerButton, cwZombiesButtonButton,
               stats != nullptr && stats->cwGameMode == CWGameMode::Multiplayer);
}

void WeaponStatsList::SetButtonColors(zv::Button& button, zv::Color color) {
    // Working on a copy of the button's block keeps its other settings. The states below share one
    // colour, so highlighting, selecting or disabling a button does not blur which mode is
    // current.
    zv::ColorBlock block = button.colors;
    block.normalColor = color;
    block.highlightedColor = color;
    block.selectedColor = color;
    block.disabledColor = color;
    button.setColors(block);
    // The caption stays readable on either colour.
    for (zv::Label* label : button.gameObject().getComponentsInChildren<zv::Label>(true)) {
        // A white button has luminance 1 and gets a black caption, a black one has 0 and gets a
        // white caption; exactly 0.18 also gives white.
        label->color = color.relativeLuminance() > 0.18f ? zv::Color::black() : zv::Color::white();
    }
}

// No child is spared here, so anything lasting, such as a heading, has to sit outside the
// container.
void WeaponStatsList::destroyAllRows() {
    if (zv::GameObject* container = weaponStatContainer.get()) {
        for (zv::GameObject* child : container->children()) {
            zv::destroy(child);
        }
    }
}

} // namespace zorvik
