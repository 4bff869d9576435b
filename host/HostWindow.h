#pragma once

#include <QMainWindow>
#include <memory>

#include "host/HostSession.h"
#include "host/LookupDemos.h"
#include "host/ModuleLibrary.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

// The ERP stand-in's main window: opens the module's console, switches the language and offers
// the lookup dialogs to try.
class HostWindow : public QMainWindow
{
    Q_OBJECT
public:
    HostWindow(std::unique_ptr<HostSession> session, std::unique_ptr<ModuleLibrary> module, int language);
    ~HostWindow() override;

    void openConsole(bool modal);

protected:
    void changeEvent(QEvent *event) override;

private:
    void synchronise();
    void retranslateUi();
    void showReceivedLabels();

    std::unique_ptr<HostSession> m_session;
    std::unique_ptr<ModuleLibrary> m_module;
    std::unique_ptr<LookupDemos> m_lookups; // goes before the connection it runs on
    QComboBox *m_language;
    QLabel *m_languageLabel;
    QPushButton *m_modal;
    QPushButton *m_modeless;
    QMenu *m_menu;
    QAction *m_modalAction;
    QAction *m_modelessAction;
    QAction *m_labelsAction;
    QAction *m_exitAction;
    QLabel *m_status;
};
