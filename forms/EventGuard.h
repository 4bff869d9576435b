#pragma once

#include <QMetaObject>
#include <QObject>
#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// Exceptions must never cross the Qt event loop. Every handler bound to a widget event runs
// through runGuarded(): a platform::SilentAbort ends it quietly, any other error goes to the
// unhandled-error sink (the exception dialog once the module's handshake has run) or, without
// one, to a plain error box.
namespace forms {

using UnhandledErrorSink = std::function<void(const std::exception &)>;

// Installs the sink; an empty function removes it. Returns the sink it replaced.
UnhandledErrorSink setUnhandledErrorSink(UnhandledErrorSink sink);

// Reports an exception that escaped a handler as described above. Never throws.
void reportUnhandled(std::exception_ptr error) noexcept;

template <typename Handler>
void runGuarded(Handler &&handler) noexcept
{
    try {
        std::invoke(std::forward<Handler>(handler));
    } catch (...) {
        reportUnhandled(std::current_exception());
    }
}

// Connects a signal to a handler that runs guarded. The handler is a callable or a member
// function of receiver, and takes none or the leading arguments of the signal:
//   forms::onEvent(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);
//   forms::onEvent(grid, &forms::DataGrid::rowActivated, this, [this] { B_ConferirClick(); });
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection onEvent(Sender *sender, Signal signal, Receiver *receiver, Handler handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return QObject::connect(
            sender, signal, receiver,
            [receiver, handler](auto &&...args)
                requires std::invocable<Handler, Receiver *, decltype(args)...>
            { runGuarded([&] { std::invoke(handler, receiver, std::forward<decltype(args)>(args)...); }); });
    } else {
        return QObject::connect(
            sender, signal, receiver,
            [handler = std::move(handler)](auto &&...args)
                requires std::invocable<const Handler &, decltype(args)...>
            { runGuarded([&] { std::invoke(handler, std::forward<decltype(args)>(args)...); }); });
    }
}

} // namespace forms
