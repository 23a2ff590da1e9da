#pragma once

#include "content/Guide.h"
#include "content/Menus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string_view>

namespace zv {
class GameObject;
class Label;
} // namespace zv

namespace zorvik {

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

    // Rebuilds the list for `menu`; the first guide is shown and highlighted. An entry without
    // guides leaves the text as it was.
    void Initialize(const Menus& menu);
    zv::GameObject& MakeGuideList(zv::GameObject& parent);
    SingleGuideBox* AddSingleGuideBox(zv::GameObject& parent);
    // Removes every child of `parent` except the "Blanks".
    static void destroyAll(zv::GameObject& parent);
    // Hides the highlight of every item of `parent`.
    static void DeselectAllBoxes(zv::GameObject& parent);
    // Shows `guide`'s text and moves the highlight to `box`.
    void SelectGuide(SingleGuideBox* box, const Guide& guide);

private:
    zv::ObjectRef m_guideList;
};

} // namespace zorvik
