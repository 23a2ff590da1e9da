#pragma once

#include "app/CWGameMode.h"
#include "content/DataAccess.h"
#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace zv {
class Button;
class Label;
class Slider;
} // namespace zv

namespace zorvik {

class CamoController;

class CamoWeaponBox;
class CamosWeaponClass;
class ViewportRowCulling;
class ZVButton;

// The camo tracker: one section per weapon class of the selected game's camo list, the progress
// panel of the box opened last (directions, the step slider with its step labels, mark all
// complete, favourite) and, for CW, the multiplayer and zombies buttons. Every change is saved at
// once.
class CamosView : public zv::Component {
public:
    // The heading objects of the container that rebuilds keep.
    static constexpr std::string_view kColumnNames = "CamosColumnNames";

    zv::ObjectRef camosContainer;
    zv::Template camoWeaponClassTemplate;
    zv::ObjectRef mainInfoText;
    zv::ObjectRef camoProgressArea;
    zv::Ref<zv::Slider> camoProgressSlider;
    zv::Ref<zv::Slider> cwCamoProgressSlider;
    zv::Ref<zv::Slider> currentSlider;
    zv::Ref<zv::Label> camoStepDirections;
    std::vector<zv::Ref<zv::Label>> stepLabels;
    std::vector<zv::Ref<zv::Label>> cwStepLabels;
    zv::Ref<CamoWeaponBox> currentCamoBox;
    zv::ObjectRef CWBox;
    zv::Ref<zv::Button> cwMultiplayerButton;
    zv::Ref<zv::Button> cwZombiesButtonButton;
    zv::Ref<ZVButton> favoriteButton;
    // Rests the weapon rows far outside the list's viewport.
    zv::Ref<ViewportRowCulling> rowCulling;
    CWGameMode cwGameMode = CWGameMode::Multiplayer;
    // The game shown and the controller of the progress records, read at Initialize and read by
    // the screen's sections, rows and boxes.
    std::string game = "MW";
    zv::Ref<CamoController> camoController;

    // Builds the screen for the selected game: run when the screen is shown and after a mode
    // change.
    void Initialize();
    CamosWeaponClass* AddCamoWeaponClassRow(zv::GameObject& parent);
    // Removes every child of `parent` but the heading objects.
    static void destroyAll(zv::GameObject& parent);
    // The slider's change action: stores the step at the slider's position on the opened box.
    void onSliderChange(float value);
    // Lifting the pointer off the slider stores its position when the opened box does not show
    // it yet (a box with no step reached, whose slider stands at its lowest position).
    void onSliderReleased();
    int GetSliderValue() const;
    void MarkAllComplete();
    // 1 multiplayer, 2 zombies.
    void SelectGameMode(int newGameMode);
    void SetGameModeButtons();
    static void SetButtonColors(zv::Button& button, zv::Color color);
    // Tracks the opened box's weapon on the home screen, or stops tracking it.
    void MarkAsFavorite();

    // Opens the progress panel on `box` (its tap).
    void OpenBox(CamoWeaponBox& box);
    // `CLOSE` of an opened box's panel: the instructions again, no box open.
    void CloseBox();
    // The content the sections read: the selected game's camo list (for WZ the CW multiplayer
    // list, whose records it writes), fixed for one build.
    const ContentScope& scope() const { return m_scope; }
    // "weapon // label Camo\ndescription".
    static std::string Directions(const std::string& weaponName, const std::string& label,
                                  std::string_view description);

private:
    void showFavorite();

    ContentScope m_scope;
};

} // namespace zorvik
