#pragma once

#include "content/Guide.h"
#include "content/Menus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace zv {
class GameObject;
class Label;
} // namespace zv

namespace zorvik {

class ScrollSnapRect;
class SingleGuideBox;

// The guides of one menu entry: the list of their titles and the text of the selected one.
// Children of the list's container named "Blanks" are layout spacers and stay.
class ListAndGuideView : public zv::Component {
public:
    static constexpr std::string_view kBlanks = "Blanks";

    zv::Ref<zv::Label> topTitle;
    zv::ObjectRef buttonContainer;
    zv::Template singleGuideBoxTemplate;
    zv::Template guideListTemplate;
    zv::Ref<zv::Label> textArea1;
    // Optional: the guides' texts as pages, one per guide, in the list's order. Swiping to a
    // page selects its guide; selecting a guide glides to its page.
    zv::Ref<ScrollSnapRect> guidePager;
    zv::Template guidePageTemplate;

    // Rebuilds the list for `menu`; the first guide is shown and highlighted. An entry without
    // guides leaves the text as it was.
    void Initialize(const Menus& menu);
    zv::GameObject& MakeGuideList(zv::GameObject& parent);
    SingleGuideBox* AddSingleGuideBox(zv::GameObject& parent);
    // Removes every child of `parent` except the "Blanks".
    static void destroyAll(zv::GameObject& parent);
    // Hides the highlight of every item of `parent`.
    static void DeselectAllBoxes(zv::GameObject& parent);
    // Shows the text of the guide at `index` and moves the highlight to its item.
    void SelectGuide(std::size_t index);
    // The pager's page changed.
    void OnPageChanged(int page);

private:
    void highlight(std::size_t index);

    zv::ObjectRef m_guideList;
    // Copies: the records must outlive a content refresh while the list is on screen.
    std::vector<Guide> m_guides;
    std::vector<zv::Ref<SingleGuideBox>> m_boxes;
    bool m_pagerWired = false;
};

} // namespace zorvik
