#pragma once

#include "engine/platform/Result.h"

namespace zorvik {

// The outcome of reading outside input: a value, or a message saying why there is none.
template <class T>
using Result = zv::Result<T>;

} // namespace zorvik
