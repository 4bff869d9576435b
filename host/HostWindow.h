#pragma once

#include <QMainWindow>
#include <memory>

#include "host/HostSession.h"
#include "host/ModuleLibrary.h"

class QComboBox;
class QLabel;

// The ERP stand-in's main window: opens the module's console and switches the language.
class HostWindow : public QMainWindow
{
    Q_OBJECT
public:
    HostWindow(std::unique_ptr<HostSession> session, std::unique_ptr<ModuleLibrary> module, int language);
    ~HostWindow() override;

    void openConsole(bool modal);

private:
    void synchronise();

    std::unique_ptr<HostSession> m_session;
    std::unique_ptr<ModuleLibrary> m_module;
    QComboBox *m_language;
    QLabel *m_status;
};
