/*
 * Runs the host's main window, from which the module's console, the received labels and the
 * production station are opened. One database connection, owned by the session, serves the module
 * and the host's data module alike. A language choice is written to the session's parameter rows
 * and then announced to the module through DBSync; the window's own texts follow when Qt reports
 * the language change. The destructor takes things down in a fixed order because of that shared
 * connection.
 */
#include "host/HostWindow.h"

#include "host/ReceivedLabels.h"
#include "host/producao/EstacaoProducao.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "module/TDataModule_Library.h"
#include "module/ModuleSettings.h"
#include "platform/print/PrintSettings.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// Session and module must both be set: the body uses the session at once, and synchronise calls
// the module.
HostWindow::HostWindow(std::unique_ptr<HostSession> session, std::unique_ptr<ModuleLibrary> module, int language)
    : m_session(std::move(session)), m_module(std::move(module)), m_dados(std::make_unique<TDataModule_Library>())
{
    // The session keeps ownership and closes the connection itself.
    m_dados->adoptConnection(m_session->handle());
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *form = new QFormLayout;
    m_language = new QComboBox(central);
    m_language->addItems({QStringLiteral("Português"), QStringLiteral("Español"), QStringLiteral("English")});
    // Languages count from 1, combo entries from 0: 2 selects Español, and an out-of-range 5 is
    // brought down to 3, English.
    m_language->setCurrentIndex(qBound(1, language, 3) - 1);
    m_languageLabel = new QLabel(central);
    form->addRow(m_languageLabel, m_language);
    layout->addLayout(form);
    m_modal = new QPushButton(central);
    m_modeless = new QPushButton(central);
    layout->addWidget(m_modal);
    layout->addWidget(m_modeless);
    m_production = new QPushButton(central);
    layout->addWidget(m_production);
    layout->addStretch();
    setCentralWidget(central);
    m_status = new QLabel(m_session->describe(), this);
    statusBar()->addWidget(m_status);

    // Menus and actions start without text; retranslateUi fills them in, here and after each
    // language change.
    m_menu = menuBar()->addMenu(QString());
    m_modalAction = m_menu->addAction(QString(), this, [this] { openConsole(true); });
    m_modelessAction = m_menu->addAction(QString(), this, [this] { openConsole(false); });
    m_labelsAction = m_menu->addAction(QString(), this, [this] { showReceivedLabels(); });
    m_menu->addSeparator();
    m_exitAction = m_menu->addAction(QString(), this, &QWidget::close);
    m_productionMenu = menuBar()->addMenu(QString());
    m_productionAction = m_productionMenu->addAction(QString(), this, [this] { openProductionStation(); });
    // Must exist before retranslateUi, which passes the call on to it.
    m_lookups = std::make_unique<LookupDemos>(this);
    m_lookups->addMenu(*menuBar());
    retranslateUi();

    connect(m_modal, &QPushButton::clicked, this, [this] { openConsole(true); });
    connect(m_modeless, &QPushButton::clicked, this, [this] { openConsole(false); });
    connect(m_production, &QPushButton::clicked, this, [this] { openProductionStation(); });
    // Connected only after the initial index is set, so start-up synchronises once, through the
    // call below.
    connect(m_language, &QComboBox::currentIndexChanged, this, [this] { synchronise(); });
    synchronise();
    resize(460, 250);
}

void HostWindow::retranslateUi()
{
    setWindowTitle(tr("ERP — Suprimentos"));
    m_languageLabel->setText(tr("Idioma"));
    m_modal->setText(tr("Conferência Física de Suprimentos"));
    m_modeless->setText(tr("Conferência Física de Suprimentos (não modal)"));
    m_menu->setTitle(tr("&Suprimentos"));
    // Copied from the button, so the button's text has to be set first; for the production station
    // the button copies the action instead.
    m_modalAction->setText(m_modal->text());
    m_modelessAction->setText(m_modeless->text());
    m_labelsAction->setText(tr("Etiquetas recebidas"));
    m_productionMenu->setTitle(tr("&Produção"));
    m_productionAction->setText(tr("Estação de etiquetas de caixa"));
    m_production->setText(m_productionAction->text());
    m_exitAction->setText(tr("Sair"));
    m_lookups->retranslateUi();
}

// The module installs the chosen language's translators for the whole process on DBSync.
void HostWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

HostWindow::~HostWindow()
{
    // The station's jobs and windows go first: they run on the host's data module. LibExit
    // before the library is unloaded, and the connection outlives both.
    TGeraEtiquetaTesteira::encerrarTodas();
    m_estacao.reset();
    if (m_module)
        m_module->LibExit();
    // The session is not reset here: it goes with the remaining members after this body, so the
    // connection is still open for every step.
    m_module.reset();
    m_lookups.reset();
    m_dados.reset();
}

// The rows must be written before DBSync, as the module reads them during that handshake. If
// writing fails, the user sees the error and the module is not called.
void HostWindow::synchronise()
{
    try {
        m_session->writeSessionParameters(m_language->currentIndex() + 1);
    } catch (const std::exception &e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
        return;
    }
    m_module->DBSync(0, m_session->handle(), 0);
}

void HostWindow::openConsole(bool modal)
{
    m_module->Ex_F_ConferenciaFisicaRedespacho(0, modal ? 1 : 0);
}

void HostWindow::showReceivedLabels()
{
    const QString folder = print::readPrintSettings(*moduleSettings()).previewFolder;
    if (folder.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("A impressora de visualização não tem pasta: informe previewFolder na seção [print] das configurações."));
        return;
    }
    // Each call opens a new window, which deletes itself when closed or goes with this one, its
    // parent.
    auto *dialog = new ReceivedLabels(folder, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

// The station is created on first use and kept, so its signal is connected once and later calls
// bring back the same window.
void HostWindow::openProductionStation()
{
    if (!m_estacao) {
        m_estacao = std::make_unique<EstacaoProducao>();
        // The station's unit is the session's: what the ERP works on from then on.
        connect(m_estacao.get(), &EstacaoProducao::unidadeEscolhida, this, [this](double empresa) {
            // Caught here because exceptions must not pass through Qt's signal delivery. prepare
            // comes first, so if it throws the data module keeps its previous company.
            try {
                m_session->prepare(int(empresa));
                m_dados->SetEmpresa(empresa);
                m_status->setText(m_session->describe());
            } catch (const std::exception &e) {
                QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
            }
        });
        m_estacao->resize(1360, 820);
    }
    m_estacao->show();
    // show() does nothing for a window already visible behind others; these two bring it forward
    // and give it the keyboard.
    m_estacao->raise();
    m_estacao->activateWindow();
}
