/*
 * Turns a scroll view into a pager: the content's children become pages of the view's size, and a
 * released drag glides to one of them. setUp lays out the pages and records in _pagePositions the
 * content position that centres each one; SetPage jumps to such a position, while LerpToPage makes
 * it the target that update() eases towards. _currentPage changes when a glide begins, not when it
 * ends, so buttons and onPageChanged run ahead of the motion, whereas the page icons follow the
 * nearest page.
 */
#include "widgets/ScrollSnapRect.h"

#include "engine/input/PointerEvent.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zorvik {

namespace {

double unscaledNow() {
    zv::Runtime* rt = zv::Runtime::currentOrNull();
    return rt != nullptr ? rt->time().unscaledTime() : 0.0;
}

float frameTime() {
    zv::Runtime* rt = zv::Runtime::currentOrNull();
    return rt != nullptr ? static_cast<float>(rt->time().unscaledDeltaTime()) : 1.0f / 60.0f;
}

float squaredDistance(zv::Vec2 a, zv::Vec2 b) {
    const zv::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

void ScrollSnapRect::onEnable() {
    // Each enable counts and lays out the pages again and returns to startingPage.
    setUp();
}

void ScrollSnapRect::start() {
    setUp();
}

// The order matters: SetPage reads the positions that SetPagePositions fills, and
// InitPageSelection decides whether SetPageSelection may run.
void ScrollSnapRect::setUp() {
    _scrollRectComponent = gameObject().getComponent<zv::ScrollRect>();
    zv::ScrollRect* scroll = _scrollRectComponent.get();
    if (scroll == nullptr || !scroll->content) {
        return;
    }
    _container = scroll->content;
    _pageCount = static_cast<int>(_container->childCount());
    // Equal flags, both on or both off, name no single direction.
    if (scroll->horizontal == scroll->vertical) {
        zv::Log::warning("Confusing setting of horizontal/vertical direction. Default set to "
                         "horizontal.");
        _horizontal = true;
    } else {
        _horizontal = scroll->horizontal;
    }
    // A glide still running would head for a position from the old layout.
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    if (_showPageSelection) {
        SetPageSelection(startingPage);
    }
    zv::GameObject* next = nextButton.get();
    zv::GameObject* prev = prevButton.get();
    // Each button gets its action once, however often the set-up runs.
    if (!_nextWired) {
        // A button that is absent now stays unwired and is tried again at the next set-up.
        if (zv::Button* button = next ? next->getComponent<zv::Button>() : nullptr) {
            zv::ui::onTap(*button, *this, &ScrollSnapRect::NextScreen);
            _nextWired = true;
        }
    }
    if (!_prevWired) {
        if (zv::Button* button = prev ? prev->getComponent<zv::Button>() : nullptr) {
            zv::ui::onTap(*button, *this, &ScrollSnapRect::PreviousScreen);
            _prevWired = true;
        }
    }
    updateButtons();
}

void ScrollSnapRect::Rebuild(int page) {
    // Stored, so a later enable opens this page too.
    startingPage = page;
    setUp();
}

void ScrollSnapRect::SetPagePositions() {
    zv::GameObject* container = _container.get();
    if (container == nullptr) {
        return;
    }
    const zv::Vec2 viewSize = zv::rectSize(gameObject());
    // Cut to whole units, the same way as in the size check of update(), so a change of less than
    // a unit there need not trigger a new layout.
    const int p = static_cast<int>(_horizontal ? viewSize.x : viewSize.y);
    const int n = _pageCount;
    // Serves twice: as the upper limit for a fast swipe and as the size that update() compares
    // with to notice a resized view.
    _fastSwipeThresholdMaxLimit = p;
    // The content is centred on the view across the pages and fills it the other way.
    if (_horizontal) {
        container->rect.anchorMin = {0.5f, 0.0f};
        container->rect.anchorMax = {0.5f, 1.0f};
        container->rect.sizeDelta = {static_cast<float>(p * n), 0.0f};
        // Provisional: both callers go on to SetPage, which puts the content on a page.
        container->rect.anchoredPosition = {static_cast<float>(p * n / 2), 0.0f};
    } else {
        container->rect.anchorMin = {0.0f, 0.5f};
        container->rect.anchorMax = {1.0f, 0.5f};
        container->rect.sizeDelta = {0.0f, static_cast<float>(p * n)};
        container->rect.anchoredPosition = {0.0f, static_cast<float>(p * n / 2)};
    }
    container->rect.pivot = {0.5f, 0.5f};
    _pagePositions.clear();
    for (int i = 0; i < n; ++i) {
        zv::GameObject* page = container->child(static_cast<std::size_t>(i));
        zv::Vec2 position;
        if (_horizontal) {
            // With p = 300 and three pages the centres lie at 150 - 450 + i * 300: -300, 0 and
            // 300.
            position = {static_cast<float>(p / 2 - p * n / 2 + i * p), 0.0f};
            page->rect.anchorMin = {0.5f, 0.0f};
            page->rect.anchorMax = {0.5f, 1.0f};
            page->rect.sizeDelta = {static_cast<float>(p), 0.0f};
        } else {
            // Vertical pages run downwards, so the first gets the highest y: 300, 0, -300 for the
            // same sizes.
            position = {0.0f, static_cast<float>(p * n / 2 - p / 2 - i * p)};
            page->rect.anchorMin = {0.0f, 0.5f};
            page->rect.anchorMax = {1.0f, 0.5f};
            page->rect.sizeDelta = {0.0f, static_cast<float>(p)};
        }
        page->rect.pivot = {0.5f, 0.5f};
        page->rect.anchoredPosition = position;
        // The content moves opposite to the page's offset: a page at -300 is centred with the
        // content at 300.
        _pagePositions.push_back(zv::Vec2{} - position);
    }
}

// Buttons are refreshed even for the same page, since the page count may have changed, and before
// the event, so listeners find them up to date. The event fires just for a real change.
void ScrollSnapRect::setCurrentPage(int page) {
    const bool changed = page != _currentPage;
    _currentPage = page;
    updateButtons();
    if (changed) {
        onPageChanged.invoke(page);
    }
}

void ScrollSnapRect::updateButtons() {
    const auto enable = [this](const zv::ObjectRef& object, bool enabled) {
        zv::GameObject* o = object.get();
        zv::Button* button = o != nullptr ? o->getComponent<zv::Button>() : nullptr;
        if (button == nullptr) {
            return;
        }
        button->setInteractable(enabled);
        // A colour that is not set leaves the labels as they are.
        const std::optional<zv::Color>& color = enabled ? labelColor : disabledLabelColor;
        if (color) {
            for (zv::Label* label : o->getComponentsInChildren<zv::Label>(true)) {
                label->color = *color;
            }
        }
    };
    enable(prevButton, _currentPage > 0);
    enable(nextButton, _currentPage + 1 < _pageCount);
}

void ScrollSnapRect::SetPage(int aPageIndex) {
    zv::GameObject* container = _container.get();
    // With no pages the clamp below would get an upper bound of -1, under its lower one.
    if (container == nullptr || _pageCount == 0) {
        return;
    }
    const int index = std::clamp(aPageIndex, 0, _pageCount - 1);
    container->rect.anchoredPosition = _pagePositions[static_cast<std::size_t>(index)];
    setCurrentPage(index);
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (_pageCount == 0) {
        return;
    }
    // A step past either end is clamped, so a swipe beyond the last page glides back to it without
    // a page event.
    const int index = std::clamp(aPageIndex, 0, _pageCount - 1);
    _lerpTo = _pagePositions[static_cast<std::size_t>(index)];
    _lerp = true;
    setCurrentPage(index);
}

void ScrollSnapRect::NextScreen() {
    LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
    LerpToPage(_currentPage - 1);
}

int ScrollSnapRect::GetNearestPage() const {
    const zv::GameObject* container = _container.get();
    if (container == nullptr || _pagePositions.empty()) {
        return _currentPage;
    }
    const zv::Vec2 position = container->rect.anchoredPosition;
    int nearest = _currentPage;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _pagePositions.size(); ++i) {
        const float d = squaredDistance(_pagePositions[i], position);
        // The strict comparison gives a tie to the lower page index.
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollSnapRect::update() {
    zv::GameObject* container = _container.get();
    if (container == nullptr) {
        return;
    }
    // A drag that reaches the view through a scroll view inside a page (one across that
    // view's axis) comes without the pointer calls: follow the view's own drag state.
    if (zv::ScrollRect* scroll = _scrollRectComponent.get()) {
        zv::PointerEvent none;
        // If the pointer calls did arrive, _dragging is already set and nothing is started twice.
        // The onDrag call is needed as well, because it records the start of the swipe.
        if (scroll->isDragging() && !_dragging) {
            onBeginDrag(none);
            onDrag(none);
        } else if (!scroll->isDragging() && _dragging) {
            onEndDrag(none);
        }
    }
    // The view was laid out at another size (first shown, turned): the pages follow.
    const zv::Vec2 viewSize = zv::rectSize(gameObject());
    // Every stored position depends on the page size, so the layout is redone and the content
    // jumps to the current page. During a drag this waits for the release.
    if (static_cast<int>(_horizontal ? viewSize.x : viewSize.y) != _fastSwipeThresholdMaxLimit &&
        !_dragging) {
        SetPagePositions();
        SetPage(_currentPage);
        _lerp = false;
    }
    if (!_lerp) {
        return;
    }
    // Each frame closes the share t of the remaining gap, so the glide slows as it nears the page;
    // the cap of 1 prevents overshooting.
    const float t = std::min(decelerationRate * frameTime(), 1.0f);
    const zv::Vec2 from = container->rect.anchoredPosition;
    container->rect.anchoredPosition = from + (_lerpTo - from) * t;
    // The view's own glide would carry the content past the page.
    if (zv::ScrollRect* scroll = _scrollRectComponent.get()) {
        scroll->stopMovement();
    }
    // The limit is a squared distance, so 0.25 means half a unit. Easing by shares alone would
    // creep towards the target, so the last bit is snapped.
    if (squaredDistance(container->rect.anchoredPosition, _lerpTo) < 0.25f) {
        container->rect.anchoredPosition = _lerpTo;
        _lerp = false;
    }
    if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::InitPageSelection() {
    // Off until the checks pass, so an early return leaves the icons unused.
    _showPageSelection = false;
    _pageSelectionImages.clear();
    if (!unselectedPage || !selectedPage) {
        return;
    }
    zv::GameObject* icons = pageSelectionIcons.get();
    if (icons == nullptr || static_cast<int>(icons->childCount()) != _pageCount) {
        zv::Log::warning("Different count of pages and selection icons - will not show page "
                         "selection");
        return;
    }
    _showPageSelection = true;
    // Matches no page, so the first selection is not skipped as a repeat.
    _previousPageSelectionIndex = -1;
    for (std::size_t i = 0; i < icons->childCount(); ++i) {
        auto* image = icons->child(i)->getComponent<zv::Image>();
        if (image == nullptr) {
            zv::Log::warning("Page selection icon at position " + std::to_string(i) +
                             " is missing Image component");
        }
        // An icon without an image still takes its slot, which keeps the list index equal to the
        // page number; SetPageSelection passes over it.
        _pageSelectionImages.emplace_back(image);
    }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    if (!_showPageSelection || aPageIndex == _previousPageSelectionIndex) {
        return;
    }
    auto show = [](const zv::Ref<zv::Image>& icon, const zv::Sprite& sprite) {
        if (zv::Image* image = icon.get()) {
            image->sprite = sprite;
            image->setNativeSize();
        }
    };
    // The previous icon is reset first. Both sprites can be dereferenced here, because
    // InitPageSelection turns the display on only when both are set.
    if (_previousPageSelectionIndex >= 0 &&
        _previousPageSelectionIndex < static_cast<int>(_pageSelectionImages.size())) {
        show(_pageSelectionImages[static_cast<std::size_t>(_previousPageSelectionIndex)],
             *unselectedPage);
    }
    if (aPageIndex >= 0 && aPageIndex < static_cast<int>(_pageSelectionImages.size())) {
        show(_pageSelectionImages[static_cast<std::size_t>(aPageIndex)], *selectedPage);
    }
    _previousPageSelectionIndex = aPageIndex;
}

void ScrollSnapRect::onBeginDrag(zv::PointerEvent&) {
    // Stops the glide so that it does not pull against the finger; the cleared flag makes the next
    // onDrag the start of a new swipe.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::onDrag(zv::PointerEvent&) {
    zv::GameObject* container = _container.get();
    if (container == nullptr) {
        return;
    }
    if (!_dragging) {
        _dragging = true;
        _timeStamp = unscaledNow();
        _startPosition = container->rect.anchoredPosition;
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::onEndDrag(zv::PointerEvent&) {
    zv::GameObject* container = _container.get();
    if (container == nullptr) {
        return;
    }
    const zv::Vec2 now = container->rect.anchoredPosition;
    // Positive means towards the next page on either axis: later pages need a smaller content x
    // but a larger content y.
    const float difference = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
    const double lasted = unscaledNow() - _timeStamp;
    const float distance = std::fabs(difference);
    // A quick swipe turns one page even when the nearest page is still the old one: with pages of
    // 300 and a distance threshold below 80, a quick move from 0 to -80 gives 80 and goes on to
    // the next page. Slow drags, tiny ones and those of a full page or more settle on the nearest
    // page instead.
    if (lasted < fastSwipeThresholdTime &&
        distance > static_cast<float>(fastSwipeThresholdDistance) &&
        distance < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        if (difference > 0.0f) {
            NextScreen();
        } else {
            PreviousScreen();
        }
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
}

} // namespace zorvik
