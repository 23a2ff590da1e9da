#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace zv {
class Label;
class ScrollRect;
} // namespace zv

namespace zorvik {

// Gives a list the screen while it is scrolled: once the list is moved down by `foldAfter`,
// the parts above it (a picture, controls, filters) fold away and a one-line strip shows in
// their place; a tap on the strip (Unfold) brings them back, and so does the list's return to
// its top. Unfolded by a tap, the parts stay until the list moves on by `foldAfter` again.
class FoldingHeader : public zv::Component {
public:
    zv::Ref<zv::ScrollRect> scroll;
    // Shown while unfolded.
    std::vector<zv::ObjectRef> parts;
    // Shown while folded; its `title` repeats `titleSource` (the screen's title line).
    zv::ObjectRef strip;
    zv::Ref<zv::Label> title;
    zv::Ref<zv::Label> titleSource;
    float foldAfter = 48.0f;

    void update() override;
    void Fold();
    void Unfold();
    bool folded() const { return m_folded; }

private:
    // How far down the list is (canvas units; 0 at its top).
    float scrolled() const;
    void show(bool foldedNow);

    bool m_folded = false;
    // Where the list was when a tap unfolded the parts (-1: not unfolded by a tap).
    float m_unfoldedAt = -1.0f;
};

} // namespace zorvik
