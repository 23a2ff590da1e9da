/*
 * Mixes all eight hand-set values into the layout signature, so that editing one triggers a new
 * pass.
 */
#include "engine/ui/LayoutElement.h"

namespace zv {

void LayoutElement::hashLayout(LayoutHash& hash) const {
    hash.add(ignoreLayout);
    hash.add(minWidth);
    hash.add(minHeight);
    hash.add(preferredWidth);
    hash.add(preferredHeight);
    hash.add(flexibleWidth);
    hash.add(flexibleHeight);
    hash.add(priority);
}

} // namespace zv
