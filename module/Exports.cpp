// The C entry points the host calls. Nothing may escape them: every call is guarded.
#include <cstdint>

extern "C" {
__attribute__((visibility("default"))) void DBSync(std::int32_t, void *, std::int32_t) {}
__attribute__((visibility("default"))) void Ex_F_ConferenciaFisicaRedespacho(std::int32_t, std::uint8_t) {}
__attribute__((visibility("default"))) void LibExit() {}
}
