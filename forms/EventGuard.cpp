/*
 * Sorts an escaped exception by type and makes sure it ends up in front of the user or in the log.
 * reportUnhandled rethrows the captured exception and passes it to deliver, which hands it to the
 * installed sink. The plain error box serves when there is no sink or the sink itself throws, and
 * a qWarning is the last resort when the box fails too.
 */
#include "forms/EventGuard.h"

#include "forms/Dialogs.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace forms {

namespace {

UnhandledErrorSink &sink()
{
    static UnhandledErrorSink installed;
    return installed;
}

void showPlainError(const std::exception &error) noexcept
{
    try {
        showMessage(MessageKind::Error, platform::messageOf(error));
    } catch (const std::exception &boxError) {
        qWarning("Unhandled error: %s (the error box failed too: %s)", error.what(), boxError.what());
    } catch (...) {
        qWarning("Unhandled error: %s (the error box failed too)", error.what());
    }
}

void deliver(const std::exception &error) noexcept
{
    // A copy, so that a sink that replaces itself does not pull the rug from under its own call.
    const UnhandledErrorSink current = sink();
    if (!current) {
        showPlainError(error);
        return;
    }
    try {
        current(error);
    } catch (const platform::SilentAbort &) {
    } catch (const std::exception &sinkError) {
        qWarning("The unhandled-error sink failed: %s", sinkError.what());
        // Shows the error first reported; the sink's own failure goes to the log only.
        showPlainError(error);
    } catch (...) {
        qWarning("The unhandled-error sink failed");
        showPlainError(error);
    }
}

} // namespace

UnhandledErrorSink setUnhandledErrorSink(UnhandledErrorSink newSink)
{
    return std::exchange(sink(), std::move(newSink));
}

void reportUnhandled(std::exception_ptr error) noexcept
{
    try {
        // Rethrowing gives access to the object behind the pointer. The pointer must not be null,
        // as rethrow_exception requires.
        std::rethrow_exception(error);
    } catch (const platform::SilentAbort &) {
    } catch (const std::exception &e) {
        deliver(e);
    } catch (...) {
        // A thrown object not derived from std::exception carries no readable text, so a generic
        // error stands in and the sink still receives a std::exception.
        deliver(platform::Error(QCoreApplication::translate("forms::EventGuard", "Erro desconhecido.")));
    }
}

} // namespace forms
