#pragma once

#include "engine/graphics/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvent.h"

#include <optional>
#include <vector>

namespace zv {
class Image;
class ScrollRect;
} // namespace zv

namespace zorvik {

// Turns a scroll view whose content holds one child per page into a pager: the pages sit side
// by side (or one above the other) a viewport apart, a drag ends on the nearest page, a short
// fast swipe moves one page, and optional previous and next buttons and indicator icons move
// and show the page. Placed on the scroll view's object; the content must not be arranged by a
// layout group.
class ScrollSnapRect : public zv::Component,
                       public zv::BeginDragHandler,
                       public zv::DragHandler,
                       public zv::EndDragHandler {
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10.0f;
    // Disabled (and their labels in `disabledLabelColor`, when set) on the first and the last page.
    zv::ObjectRef prevButton;
    zv::ObjectRef nextButton;
    std::optional<zv::Color> labelColor;
    std::optional<zv::Color> disabledLabelColor;
    std::optional<zv::Sprite> unselectedPage;
    std::optional<zv::Sprite> selectedPage;
    zv::ObjectRef pageSelectionIcons;
    // Called with the page each time another page is targeted.
    zv::UiEvent<int> onPageChanged;

    void onEnable() override;
    void start() override;
    void update() override;
    // While gliding to a page.
    bool inMotion() const override { return _lerp; }
    void onBeginDrag(zv::PointerEvent& event) override;
    void onDrag(zv::PointerEvent& event) override;
    void onEndDrag(zv::PointerEvent& event) override;

    // Lays the pages out again (after pages were added or removed) and shows `page`.
    void Rebuild(int page);
    void NextScreen();
    void PreviousScreen();
    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    int GetNearestPage() const;
    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int aPageIndex);

    int currentPage() const { return _currentPage; }
    int pageCount() const { return _pageCount; }
    bool horizontal() const { return _horizontal; }
    bool gliding() const { return _lerp; }
    bool showsPageSelection() const { return _showPageSelection; }
    const std::vector<zv::Vec2>& pagePositions() const { return _pagePositions; }

private:
    void setUp();
    void setCurrentPage(int page);
    // PREVIOUS and NEXT usable where there is a page to move to.
    void updateButtons();

    int _fastSwipeThresholdMaxLimit = 0;
    zv::ObjectRef _container;
    zv::Ref<zv::ScrollRect> _scrollRectComponent;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    zv::Vec2 _lerpTo;
    std::vector<zv::Vec2> _pagePositions;
    bool _dragging = false;
    double _timeStamp = 0.0;
    zv::Vec2 _startPosition;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<zv::Ref<zv::Image>> _pageSelectionImages;
    bool _nextWired = false;
    bool _prevWired = false;
};

} // namespace zorvik
