#pragma once

#include "content/Menus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>
#include <string_view>

namespace zv {
class Label;
}

namespace zorvik {

class GuidesMenuData;

// One guide category: its name and a button per entry, styled by the entry's Prefab.
class SingleCategoryBox : public zv::Component {
public:
    using EntryStyle = Menus::Style;
    using EntryColour = Menus::Style::Colour;

    zv::Template blueTemplate;
    zv::Template redTemplate;
    zv::Template yellowTemplate;
    zv::Template mapBlueTemplate;
    zv::Template mapRedTemplate;
    zv::Template mapYellowTemplate;
    zv::ObjectRef contentObject;
    zv::Ref<zv::Label> categoryHeader;

    void Initialize(const std::string& category, GuidesMenuData& guidesMenuDataController);
    void destroyAll();

    // The style of a Prefab text (exact match); any other text is an ordinary yellow entry.
    static EntryStyle StyleOf(std::string_view prefab);

private:
    const zv::Template& templateOf(EntryStyle style) const;
};

} // namespace zorvik
