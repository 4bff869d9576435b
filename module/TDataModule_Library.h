#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "module/AliasModulo.h"
#include "module/LanguageDispatcher.h"
#include "platform/db/Database.h"

// The module's data module: the connection of the alias Data_Base and the translation dispatcher.
class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    db::Database &Database1() { return m_database1; }
    LanguageDispatcher &siLangDispatcher_Main() { return m_dispatcher; }

    // Takes over the host's open connection and the session parameters it left.
    void adoptSession(void *hostHandle);
    // Takes over a connection whose session its owner has prepared already (the host program's
    // own windows): nothing of the session is read or consumed.
    void adoptConnection(void *handle);
    // The host's session rows as "name=value" lines (each ended by a line break); deletes them.
    QString LeParametrosSessao();
    void SetEmpresa(double codigo_empresa);

    // The parameter list used when the connection logs in by itself before the handshake.
    static QStringList designTimeParams();

private:
    void DataModuleCreate();
    void Database1AfterConnect(db::Database &db);
    // A connection of a worker thread gets the same role, settings and company as this one.
    void Database1RecipeSetup(const db::Database &origin, db::SessionRecipe &recipe);

    // What a session that comes back after a lost connection needs again: the role and the
    // company it had when the module took it over (or chose them).
    void lembrarSessao();
    void restaurarSessao(db::Database &db);

    QString m_papel;        // current_user of the session (the application role)
    double m_empresa = 1;   // the session's company

    db::Database m_database1{aliasModulo()};
    LanguageDispatcher m_dispatcher;
};

extern TDataModule_Library *DataModule_Library;
