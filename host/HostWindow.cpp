#include "host/HostWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

HostWindow::HostWindow(std::unique_ptr<HostSession> session, std::unique_ptr<ModuleLibrary> module, int language)
    : m_session(std::move(session)), m_module(std::move(module))
{
    setWindowTitle(QStringLiteral("ERP — Suprimentos"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *form = new QFormLayout;
    m_language = new QComboBox(central);
    m_language->addItems({QStringLiteral("Português"), QStringLiteral("Español"), QStringLiteral("English")});
    m_language->setCurrentIndex(qBound(1, language, 3) - 1);
    form->addRow(QStringLiteral("Idioma / Language"), m_language);
    layout->addLayout(form);
    auto *modal = new QPushButton(QStringLiteral("Conferência Física de Suprimentos"), central);
    auto *modeless = new QPushButton(QStringLiteral("Conferência Física de Suprimentos (não modal)"), central);
    layout->addWidget(modal);
    layout->addWidget(modeless);
    layout->addStretch();
    setCentralWidget(central);
    m_status = new QLabel(m_session->describe(), this);
    statusBar()->addWidget(m_status);

    QMenu *menu = menuBar()->addMenu(QStringLiteral("&Suprimentos"));
    menu->addAction(modal->text(), this, [this] { openConsole(true); });
    menu->addAction(modeless->text(), this, [this] { openConsole(false); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Sair"), this, &QWidget::close);
    m_lookups = std::make_unique<LookupDemos>(m_session->handle(), this);
    m_lookups->addMenu(*menuBar());

    connect(modal, &QPushButton::clicked, this, [this] { openConsole(true); });
    connect(modeless, &QPushButton::clicked, this, [this] { openConsole(false); });
    connect(m_language, &QComboBox::currentIndexChanged, this, [this] { synchronise(); });
    synchronise();
    resize(460, 220);
}

HostWindow::~HostWindow()
{
    // LibExit before the library is unloaded, and the connection outlives both.
    if (m_module)
        m_module->LibExit();
    m_module.reset();
    m_lookups.reset();
}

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
