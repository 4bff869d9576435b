// The ERP stand-in: connects to the database, prepares the session as the ERP does, loads the
// module and opens its console on request.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include "forms/AvisoMensagemPadrao.h"
#include "host/HostWindow.h"
#include "platform/db/AliasRegistry.h"
#include "platform/print/preview/PreviewOutput.h"

namespace {

QString defaultLibrary()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../library/libConferenciaFisica.so"));
}

// The connection string: the command line, then CONFERENCIA_DB, then the settings file; empty
// means libpq's own PG* variables.
QString connectionString(const QString &fromArgs)
{
    if (!fromArgs.isEmpty())
        return fromArgs;
    if (const QString env = qEnvironmentVariable("CONFERENCIA_DB"); !env.isEmpty())
        return env;
    QString path = qEnvironmentVariable("CONFERENCIA_SETTINGS");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/conferencia-fisica/conferencia.ini");
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("host/connection")).toString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The production station's label jobs tell the operator through the standard message.
    definirAvisoOperador(&avisoMensagemPadrao());
    // The host's own lookup dialogs run on its connection's alias.
    db::aliases::setDefaultName(QStringLiteral("Data_Base"));
    // The production station prints to the virtual printer ("preview:") by default.
    print::preview::registerVirtualPrinter();
    QCoreApplication::setApplicationName(QStringLiteral("conferencia-host"));
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption libraryOpt(QStringLiteral("library"), QStringLiteral("Path of the module."), QStringLiteral("path"), defaultLibrary());
    QCommandLineOption dbOpt(QStringLiteral("db"), QStringLiteral("libpq connection string."), QStringLiteral("conninfo"));
    QCommandLineOption languageOpt(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption companyOpt(QStringLiteral("company"), QStringLiteral("Company unit of the session."), QStringLiteral("code"), QStringLiteral("0"));
    QCommandLineOption openOpt(QStringLiteral("open"), QStringLiteral("Open at start: the console (modal or modeless) or the production station (production)."), QStringLiteral("mode"));
    parser.addOptions({libraryOpt, dbOpt, languageOpt, companyOpt, openOpt});
    parser.process(app);

    std::unique_ptr<HostSession> session;
    try {
        session = std::make_unique<HostSession>(connectionString(parser.value(dbOpt)));
        session->prepare(parser.value(companyOpt).toInt());
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("ERP"),
                              QStringLiteral("Não foi possível conectar ao banco de dados:\n%1").arg(QString::fromUtf8(e.what())));
        return 1;
    }
    std::unique_ptr<ModuleLibrary> module;
    try {
        module = std::make_unique<ModuleLibrary>(parser.value(libraryOpt));
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("ERP"), QString::fromUtf8(e.what()));
        return 1;
    }
    HostWindow window(std::move(session), std::move(module), parser.value(languageOpt).toInt());
    window.show();
    if (parser.isSet(openOpt)) {
        const QString what = parser.value(openOpt);
        QTimer::singleShot(0, &window, [&window, what] {
            if (what == QLatin1String("production"))
                window.openProductionStation();
            else
                window.openConsole(what == QLatin1String("modal"));
        });
    }
    return app.exec();
}
