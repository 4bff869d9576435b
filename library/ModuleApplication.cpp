#include "library/ModuleApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

#include "check/U_ConferenciaFisicaRedespacho.h"
#include "forms/AvisoMensagemPadrao.h"
#include "forms/Dialogs.h"
#include "forms/EventGuard.h"
#include "forms/TF_Erro.h"
#include "forms/TF_PesquisaGlobal.h"
#include "forms/TF_PesquisaGlobal2.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "forms/TF_PesquisaGlobal5Report.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "library/ClockCheck.h"
#include "module/AliasModulo.h"
#include "module/SharedRoutines.h"
#include "module/TDataModule_Library.h"
#include "platform/Error.h"
#include "platform/db/AliasRegistry.h"
#include "platform/print/preview/PreviewOutput.h"
#include "services/Registration.h"

namespace {

ModuleApplication *g_instance = nullptr;

bool hostHasWidgets()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// The reference is cleared before the object goes, so nothing reached through it during the
// destruction sees a half-destroyed object.
template <typename T>
void releaseGlobal(T *&global)
{
    T *object = global;
    global = nullptr;
    delete object;
}

} // namespace

ModuleApplication *ModuleApplication::instance() { return g_instance; }

ModuleApplication::ModuleApplication()
    : m_localClock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("ConferenciaFisicaApplication"));
}

ModuleApplication::~ModuleApplication() = default;

void ModuleApplication::load()
{
    if (g_instance)
        return;
    g_instance = new ModuleApplication; // deleted by unload()
    if (!hostHasWidgets()) {
        g_instance->m_state = State::Unusable;
        qCritical("Conferência Física: the host program has no QApplication; the module cannot show anything.");
        return;
    }
    db::aliases::setDefaultName(aliasModulo());
    // The freight-service contracts are registered once per process.
    services::registerAll();
    // Label jobs may print to the virtual printer ("preview:").
    print::preview::registerVirtualPrinter();
    // Module-wide objects, created hidden in this order. All but the report lookup go in LibExit;
    // that one lives until unload.
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    F_Erro->setAccountingContext({[] { return GetNomeEmpresa(GetEmpresa().toDouble()); },
                                  [] { return GetDataHoraServidor(); }});
    DataModule_Library = new TDataModule_Library; // released by LibExit
    // The label jobs tell the operator through the standard message.
    definirAvisoOperador(&avisoMensagemPadrao());
    // Every date/text conversion of the module uses "dd/mm/yyyy" (platform/DateTime.h) whatever
    // the workstation's settings: there is no process-wide format to set beyond that.
}

void ModuleApplication::unload()
{
    if (!g_instance)
        return;
    // A process that ends without unloading us runs this after its QApplication is gone: widgets
    // can no longer be destroyed then, and the process is ending anyway.
    if (!QCoreApplication::instance()) {
        (void)g_instance->m_hiddenWindow.release();
        g_instance = nullptr;
        return;
    }
    // What LibExit did not release goes with the application object.
    if (g_instance->m_state != State::Released && g_instance->m_state != State::Unusable)
        g_instance->LibExit();
    releaseGlobal(F_PesquisaGlobal5Report);
    definirAvisoOperador(nullptr);
    delete g_instance;
    g_instance = nullptr;
}

QWidget *ModuleApplication::hiddenWindow()
{
    if (!m_hiddenWindow) {
        m_hiddenWindow = std::make_unique<QWidget>();
        m_hiddenWindow->setObjectName(QStringLiteral("ModuleHiddenWindow"));
        m_hiddenWindow->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return m_hiddenWindow.get();
}

void ModuleApplication::DBSync(void *hostHandle)
{
    if (m_state == State::Unusable || m_state == State::Released || !DataModule_Library)
        throw platform::Error(tr("O módulo não está carregado."));
    forms::setDialogParent(hiddenWindow());
    forms::setUnhandledErrorSink([](const std::exception &e) {
        if (F_Erro)
            F_Erro->Translate(nullptr, e);
    });
    DataModule_Library->adoptSession(hostHandle);
    bool ok = false;
    const int language = DataModule_Library->Database1().paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main().setActiveLanguage(ok ? language : 1);
    m_state = State::Synchronised;
}

void ModuleApplication::Ex_F_ConferenciaFisicaRedespacho(bool modal)
{
    if (m_state == State::Unusable || m_state == State::Released)
        throw platform::Error(tr("O módulo não está carregado."));
    if (!modal) {
        // Owned by the hidden window: it lives until the module is unloaded.
        auto *console = new TF_ConferenciaFisicaRedespacho(hiddenWindow());
        console->setAttribute(Qt::WA_QuitOnClose, false); // closing it must not end the host
        console->show();
        return;
    }
    std::unique_ptr<TF_ConferenciaFisicaRedespacho> console(new TF_ConferenciaFisicaRedespacho(hiddenWindow()));
    const double server = platform::toTDateTime(GetDataHoraServidor());
    const double local = platform::toTDateTime(m_localClock());
    if (clockSkewTooLarge(server, local)) {
        forms::showMessage(forms::MessageKind::Warning,
                           tr("Data/hora do servidor é muito diferente do computador local."));
        return;
    }
    forms::execModal(*console);
}

void ModuleApplication::LibExit()
{
    if (m_state == State::Unusable || m_state == State::Released)
        return;
    // Label jobs use the connections and the screens about to go: they end first.
    TGeraEtiquetaTesteira::encerrarTodas();
    releaseGlobal(F_PesquisaGlobal);
    releaseGlobal(F_PesquisaGlobal2);
    releaseGlobal(F_PesquisaGlobal5);
    releaseGlobal(F_Erro);
    releaseGlobal(DataModule_Library);
    forms::setUnhandledErrorSink({});
    m_state = State::Released;
}

void ModuleApplication::reportEntryPointError(const QString &message)
{
    qWarning("Conferência Física: %s", qUtf8Printable(message));
    if (m_state == State::Unusable)
        return;
    if (m_state == State::Synchronised && F_Erro && DataModule_Library) {
        try {
            F_Erro->Translate(message);
            return;
        } catch (...) {
        }
    }
    forms::showMessage(forms::MessageKind::Error, message);
}
