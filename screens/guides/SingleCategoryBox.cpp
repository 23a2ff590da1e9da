/*
 * Builds the list of entries of one guide category. Initialize clears the content object, reads
 * the category's entries and, for each, turns the Prefab text into a style, the style into one of
 * six templates, and the template into a filled button. The same style also decides where the tap
 * leads, so an entry's look and its action cannot disagree. Taps go to the menu data object passed
 * in, not to this box.
 */
#include "screens/guides/SingleCategoryBox.h"

#include "content/DataAccess.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/guides/GuidesMenuData.h"
#include "screens/guides/GuidesSubCategoryButton.h"

#include <array>
#include <cassert>
#include <utility>

namespace zorvik {

SingleCategoryBox::EntryStyle SingleCategoryBox::StyleOf(std::string_view prefab) {
    return Menus::StyleOf(prefab).value_or(EntryStyle{});
}

const zv::Template& SingleCategoryBox::templateOf(EntryStyle style) const {
    // The map flag picks between two templates within each colour: red with the flag set gives
    // mapRedTemplate, red without it redTemplate. Yellow leaves the switch for the last return,
    // which also serves as the fallback.
    switch (style.colour) {
    case EntryColour::Blue:
        return style.map ? mapBlueTemplate : blueTemplate;
    case EntryColour::Red:
        return style.map ? mapRedTemplate : redTemplate;
    case EntryColour::Yellow:
        break;
    }
    return style.map ? mapYellowTemplate : yellowTemplate;
}

// Unlike the clearing in MapGuideBox, this spares no child by name, so nothing permanent may be
// placed under the content object.
void SingleCategoryBox::destroyAll() {
    if (zv::GameObject* content = contentObject.get()) {
        for (zv::GameObject* child : content->children()) {
            zv::destroy(child);
        }
    }
}

void SingleCategoryBox::Initialize(const std::string& category,
                                   GuidesMenuData& guidesMenuDataController) {
    destroyAll();
    zv::GameObject* content = contentObject.get();
    if (content == nullptr) {
        return;
    }
    for (const Menus* menu : DataAccess::GetGuideSubCategories(category)) {
        const EntryStyle style = StyleOf(menu->Prefab);
        const zv::Template& entryTemplate = templateOf(style);
        assert(entryTemplate && "the category box needs all six entry templates");
        zv::GameObject& entry = entryTemplate.instantiate(*content);
        auto* view = entry.getComponent<GuidesSubCategoryButton>();
        // An instance without the component stays in the list as the template built it, with no
        // texts or tap set here.
        if (view == nullptr) {
            continue;
        }
        // Run before the two texts are set, so that the values written below are the ones that
        // remain.
        view->Initialize(*menu);
        if (view->SubCategoryText) {
            view->SubCategoryText->setText(menu->SubCategory.str());
        }
        if (view->FlavorText) {
            view->FlavorText->setText(menu->FlavorText.str());
        }
        if (view->button) {
            // The entry is copied: it must outlive a content refresh while the menu is shown.
            if (style.map) {
                zv::ui::onTap(*view->button, guidesMenuDataController, &GuidesMenuData::OpenMap,
                              *menu);
            } else {
                zv::ui::onTap(*view->button, guidesMenuDataController, &GuidesMenuData::OpenGuides,
                              *menu);
            }
        }
        entry.setAsLastSibling();
    }
}

} // namespace zorvik
