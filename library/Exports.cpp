// The C entry points the host calls, and the library's load and unload steps. No exception
// leaves them: an error is shown to the user (in the exception dialog once the handshake has
// run, in a plain error box before) and the call returns.
#include <QCoreApplication>
#include <cstdint>

#include "library/ModuleApplication.h"
#include "platform/Error.h"

namespace {

template <typename Fn>
void guardedEntry(Fn fn) noexcept
{
    ModuleApplication *app = ModuleApplication::instance();
    if (!app)
        return;
    QString message;
    try {
        fn(*app);
        return;
    } catch (const platform::SilentAbort &) {
        return;
    } catch (const std::exception &e) {
        message = platform::messageOf(e);
    } catch (...) {
        message = QCoreApplication::translate("ModuleApplication", "Erro desconhecido");
    }
    try {
        app->reportEntryPointError(message);
    } catch (...) {
    }
}

__attribute__((constructor)) void moduleLoad()
{
    try {
        ModuleApplication::load();
    } catch (...) {
    }
}

__attribute__((destructor)) void moduleUnload()
{
    try {
        ModuleApplication::unload();
    } catch (...) {
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void DBSync(std::int32_t, void *handle, std::int32_t)
{
    guardedEntry([handle](ModuleApplication &app) { app.DBSync(handle); });
}

__attribute__((visibility("default"))) void Ex_F_ConferenciaFisicaRedespacho(std::int32_t, std::uint8_t Modal)
{
    guardedEntry([Modal](ModuleApplication &app) { app.Ex_F_ConferenciaFisicaRedespacho(Modal != 0); });
}

__attribute__((visibility("default"))) void LibExit()
{
    guardedEntry([](ModuleApplication &app) { app.LibExit(); });
}

}
