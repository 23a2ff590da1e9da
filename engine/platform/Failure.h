#pragma once

#include <string>
#include <utility>

namespace zv {

// The message of a failed operation on its way out of a function. It converts to any `Result<T>`
// and to `Status`, so a failure is returned without spelling the caller's result type:
//
//     if (text.empty()) return zv::Failure{"empty name"};
struct Failure {
    std::string message;
};

} // namespace zv

// Propagation, so error paths read as one line each instead of an if-ladder. Both work in any
// function that returns a `zv::Result<U>` or a `zv::Status`.
//
// ZV_TRY(expr): evaluates `expr` (a Result or a Status); when it failed, returns its message.
//
//     ZV_TRY(storage.replace(name, bytes));
//
// ZV_TRY_ASSIGN(decl, expr): evaluates the Result `expr`; when it failed, returns its message,
// otherwise moves its value into the declaration or variable `decl`.
//
//     ZV_TRY_ASSIGN(std::string header, DamageQueries::GetRangeText(column, context));
#define ZV_TRY(expr)                                                                               \
    do {                                                                                           \
        if (auto&& zvTryResult_ = (expr); !zvTryResult_) {                                         \
            return ::zv::Failure{zvTryResult_.error()};                                            \
        }                                                                                          \
    } while (false)

#define ZV_TRY_CONCAT_INNER_(a, b) a##b
#define ZV_TRY_CONCAT_(a, b) ZV_TRY_CONCAT_INNER_(a, b)
#define ZV_TRY_ASSIGN(decl, expr) ZV_TRY_ASSIGN_IMPL_(ZV_TRY_CONCAT_(zvTry_, __LINE__), decl, expr)
#define ZV_TRY_ASSIGN_IMPL_(tmp, decl, expr)                                                       \
    auto tmp = (expr);                                                                             \
    if (!tmp) {                                                                                    \
        return ::zv::Failure{tmp.error()};                                                         \
    }                                                                                              \
    decl = std::move(tmp).value()
