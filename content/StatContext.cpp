/*
 * Forwards the request for current stat state to the current AppContext.
 */
#include "content/StatContext.h"

#include "content/AppContext.h"

namespace zorvik {

StatContext StatContext::Current() {
    return AppContext::current().statContext();
}

} // namespace zorvik
