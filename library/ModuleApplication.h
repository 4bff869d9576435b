#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

// The module's own application object: owns the module-wide objects and runs the three entry
// points. Lives from the library's load to its unload, on the host's user-interface thread.
class ModuleApplication : public QObject
{
    Q_OBJECT
public:
    enum class State { Loaded, Synchronised, Released, Unusable };

    // Created by the load step; null before it and after unload.
    static ModuleApplication *instance();
    static void load();
    static void unload();

    State state() const { return m_state; }
    void DBSync(void *hostHandle);
    void Ex_F_ConferenciaFisicaRedespacho(bool modal);
    void LibExit();

    // The hidden top-level window that modal windows and message boxes belong to.
    QWidget *hiddenWindow();

    // Test hook: the workstation's clock.
    void setLocalClock(std::function<QDateTime()> clock) { m_localClock = std::move(clock); }

    // Reports an error of an entry point to the person at the screen.
    void reportEntryPointError(const QString &message);

private:
    ModuleApplication();
    ~ModuleApplication() override;

    State m_state = State::Loaded;
    std::unique_ptr<QWidget> m_hiddenWindow;
    std::function<QDateTime()> m_localClock;
};
