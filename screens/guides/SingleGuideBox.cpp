/*
 * Turns the highlight object on or off, doing nothing when none is set.
 */
#include "screens/guides/SingleGuideBox.h"

#include "engine/scene/GameObject.h"

namespace zorvik {

void SingleGuideBox::SetSelected(bool selected) {
    if (zv::GameObject* box = selectedBox.get()) {
        box->setActive(selected);
    }
}

} // namespace zorvik
