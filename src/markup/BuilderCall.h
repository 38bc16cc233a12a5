// Turns a builder of the main window, whatever the arguments it takes, into the one call shape a
// table row holds. Included only where tables are written.
#pragma once

#include "frame/Mainf.h"
#include "markup/Builders.h"
#include "markup/Maintags.h"

#include <type_traits>

// The table's argument is text: a builder that takes a number gets it as an integer, one that
// takes the shift state gets the state of the click or key that ran the row.
template <auto Fn>
void callBuilder(TMain &m, const QString &arg, const ShiftState &shift)
{
    using F = decltype(Fn);
    if constexpr (std::is_invocable_v<F, TMain &, const QString &, const ShiftState &>)
        (m.*Fn)(arg, shift);
    else if constexpr (std::is_invocable_v<F, TMain &, const ShiftState &, const QString &>)
        (m.*Fn)(shift, arg);
    else if constexpr (std::is_invocable_v<F, TMain &, int, const ShiftState &>)
        (m.*Fn)(arg.toInt(), shift);
    else if constexpr (std::is_invocable_v<F, TMain &, const QString &>)
        (m.*Fn)(arg);
    else if constexpr (std::is_invocable_v<F, TMain &, int>)
        (m.*Fn)(arg.toInt());
    else if constexpr (std::is_invocable_v<F, TMain &, const ShiftState &>)
        (m.*Fn)(shift);
    else {
        static_assert(std::is_invocable_v<F, TMain &>, "a builder takes text, a number, the shift state or nothing");
        (m.*Fn)();
    }
}

// A row's builder, BUILDER(tagA); NO_BUILDER for a menu row that runs a command of its editing
// window instead.
#define BUILDER(fn) (BuilderRef{&callBuilder<&TMain::fn>, #fn})
#define NO_BUILDER (BuilderRef{nullptr, ""})
