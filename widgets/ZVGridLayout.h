#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"

#include <string>

namespace zv {
class GameObject;
class GridLayoutGroup;
class VerticalLayoutGroup;
} // namespace zv

namespace zorvik {

// Sizes a grid layout group that sits inside a vertically stacked container (the object this
// component is on): the grid gets the container's inner width, its padding, spacing and column
// count from here, and cells that share the width less padding and spacing equally. Refreshes
// when created, when first started and on the first frame after `refreshLayoutInPlay` is set
// (it starts set). Also adds buttons to the grid from `buttonTemplate` and clears them.
class ZVGridLayout : public zv::Component {
public:
    zv::Ref<zv::GridLayoutGroup> gridLayoutGroup;
    zv::Template buttonTemplate;
    // At least 1.
    int numberOfColumns = 1;
    float spacingX = 0.0f;
    float spacingY = 0.0f;
    int paddingTop = 0;
    int paddingBottom = 0;
    int paddingLeft = 0;
    int paddingRight = 0;
    // For layouts edited outside the running app; the running app does not look at it.
    bool refreshLayoutInEdit = false;
    // Refresh once on the next frame, then cleared.
    bool refreshLayoutInPlay = true;

    void RefreshGrid();
    // A new view from `buttonTemplate` as the last child of the grid.
    zv::GameObject& AddButton();
    // The same, with its navigation button set to the screen of `category` and `name`.
    zv::GameObject& AddButton(const std::string& category, const std::string& name);
    // Destroys every child of the grid.
    void destroyButtons();

    void awake() override;
    void start() override;
    void update() override;

private:
    // Found at each refresh.
    zv::Ref<zv::VerticalLayoutGroup> m_verticalLayoutGroup;
    zv::ObjectRef m_gridObject;
};

} // namespace zorvik
