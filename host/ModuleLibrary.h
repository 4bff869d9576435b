#pragma once

#include <QString>
#include <cstdint>

// The module loaded by path, with its three entry points. Unloads on destruction.
class ModuleLibrary
{
public:
    using DBSyncFn = void (*)(std::int32_t, void *, std::int32_t);
    using OpenFn = void (*)(std::int32_t, std::uint8_t);
    using ExitFn = void (*)();

    // Throws std::runtime_error naming what is missing.
    explicit ModuleLibrary(const QString &path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary &) = delete;
    ModuleLibrary &operator=(const ModuleLibrary &) = delete;

    DBSyncFn DBSync = nullptr;
    OpenFn Ex_F_ConferenciaFisicaRedespacho = nullptr;
    ExitFn LibExit = nullptr;

private:
    void *m_handle = nullptr;
};
