#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv {
class Button;
class Image;
class Label;
} // namespace zv

namespace zorvik {

class CamosView;
class CamosWeaponRow;

// One weapon class of the camo tracker: the class name, how many of its challenges are complete
// (a line and a bar), the column names of the game and mode, and one row per weapon. It folds.
class CamosWeaponClass : public zv::Component {
public:
    // Children of the rows container whose name holds this are kept by rebuilds.
    static constexpr std::string_view kColumnNames = "CamosColumnNames";

    zv::Ref<zv::Label> weaponClassTitle;
    zv::Ref<zv::Label> progressText;
    zv::Ref<zv::Image> progressBar;
    zv::ObjectRef camoWeaponsContainer;
    zv::Template camoWeaponRowTemplate;
    zv::Template cwCamoWeaponRowTemplate;
    zv::ObjectRef camoNames;
    zv::ObjectRef cwCamoNames;
    zv::ObjectRef cwZombiesCamoNames;
    zv::Ref<zv::Button> showButton;
    zv::Ref<zv::Button> hideButton;
    zv::Ref<CamosView> camosView;
    std::vector<zv::Ref<CamosWeaponRow>> _camosWeaponRows;
    float percentCompleted = 0.0f;
    int total = 0;
    int completed = 0;

    void Initialize(const std::string& weaponClass, CamosView& view);
    CamosWeaponRow* AddCamoWeaponRow(zv::GameObject& parent);
    // Removes every child of `parent` except the column-name rows.
    static void destroyAll(zv::GameObject& parent);
    // Unfolds (Show) or folds (Hide) the rows; the fold buttons swap.
    void Show();
    void Hide();
    void SetColumnNames();
    const zv::Template& GetRowTemplate() const;
    float GetPercentComplete();
    // Counts the complete boxes and shows the completion line and bar.
    void GetProgress();

    // "{0}%  COMPLETED  /  {1}  REMAINING".
    static std::string ProgressLine(float fraction, int remaining);
};

} // namespace zorvik
