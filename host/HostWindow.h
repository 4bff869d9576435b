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
class TDataModule_Library;
class EstacaoProducao;

// The ERP stand-in's main window: opens the module's console, switches the language, offers
// the lookup dialogs to try and the production station that prints box labels.
class HostWindow : public QMainWindow
{
    Q_OBJECT
public:
    HostWindow(std::unique_ptr<HostSession> session, std::unique_ptr<ModuleLibrary> module, int language);
    ~HostWindow() override;

    void openConsole(bool modal);
    void openProductionStation();

protected:
    void changeEvent(QEvent *event) override;

private:
    void synchronise();
    void retranslateUi();
    void showReceivedLabels();

    std::unique_ptr<HostSession> m_session;
    std::unique_ptr<ModuleLibrary> m_module;
    // The host's own windows reach its connection through this data module (the default alias):
    // it gives label jobs connections with the session's role and unit.
    std::unique_ptr<TDataModule_Library> m_dados;
    std::unique_ptr<LookupDemos> m_lookups; // goes before the connection it runs on
    QComboBox *m_language;
    QLabel *m_languageLabel;
    QPushButton *m_modal;
    QPushButton *m_modeless;
    QPushButton *m_production;
    QMenu *m_menu;
    QAction *m_modalAction;
    QAction *m_modelessAction;
    QAction *m_labelsAction;
    QMenu *m_productionMenu;
    QAction *m_productionAction;
    QAction *m_exitAction;
    QLabel *m_status;
    std::unique_ptr<EstacaoProducao> m_estacao;
};
