// Turns a builder, whatever the arguments it takes after the host, into the one call shape a
// table row holds. Included only where tables are written, beside the headers of the builders
// the table names.
#pragma once

#include "markup/Builders.h"
#include "markup/Maintags.h"

#include <type_traits>
#include <utility>

// The table's argument is text: a builder that takes a number gets it as an integer, one that
// takes the shift state gets the state of the click or key that ran the row.
template <typename F>
void callBuilder(F &&fn, MarkupHost &host, const QString &arg, const ShiftState &shift)
{
    if constexpr (std::is_invocable_v<F, MarkupHost &, const QString &, const ShiftState &>)
        fn(host, arg, shift);
    else if constexpr (std::is_invocable_v<F, MarkupHost &, const ShiftState &, const QString &>)
        fn(host, shift, arg);
    else if constexpr (std::is_invocable_v<F, MarkupHost &, int, const ShiftState &>)
        fn(host, arg.toInt(), shift);
    else if constexpr (std::is_invocable_v<F, MarkupHost &, const QString &>)
        fn(host, arg);
    else if constexpr (std::is_invocable_v<F, MarkupHost &, int>)
        fn(host, arg.toInt());
    else if constexpr (std::is_invocable_v<F, MarkupHost &, const ShiftState &>)
        fn(host, shift);
    else {
        static_assert(std::is_invocable_v<F, MarkupHost &>,
                      "a builder takes the host, then text, a number, the shift state or nothing");
        fn(host);
    }
}

// A row's builder, BUILDER(tagA); NO_BUILDER for a menu row that runs a command of its editing
// window instead. The builder is named, not taken by address, so that the overload over the
// host is the one the row runs.
#define BUILDER(fn)                                                                              \
    (BuilderRef{[](MarkupHost &host, const QString &arg, const ShiftState &shift) {               \
                    callBuilder([](auto &&...a) -> decltype(fn(std::forward<decltype(a)>(a)...)) { \
                        return fn(std::forward<decltype(a)>(a)...);                             \
                    }, host, arg, shift);                                                        \
                },                                                                               \
                #fn})
#define NO_BUILDER (BuilderRef{nullptr, ""})
