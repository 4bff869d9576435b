// What the detail screens write when more than one checker, a failure, a lock or a lost
// connection gets in the way: a count is never lost or half-written.
#include "ConsoleFixture.h"

#include "check/RevisaoFechamento.h"
#include "check/ChaveAcessoEdit.h"
#include "check/U_ConferenciaFisicaRedespachoComprasDetalhe.h"
#include "check/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "forms/DataGrid.h"
#include "module/LanguageDispatcher.h"
#include "platform/db/AliasRegistry.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <libpq-fe.h>
#include <type_traits>

namespace {

using Compras = TF_ConferenciaFisicaRedespachoComprasDetalhe;
using Redespacho = TF_ConferenciaFisicaRedespachoDetalhe;

// Another workstation: its own connection, logged in as another checker.
class OutroConferente
{
public:
    // Roles belong to the whole server, not to one database, so conferente_b may already exist.
    // duplicate_object covers that case, and unique_violation covers two test processes creating
    // it at the same moment.
    explicit OutroConferente(const testsupport::TestDatabase &db)
    {
        db.exec(QStringLiteral("DO $$ BEGIN CREATE ROLE conferente_b LOGIN IN ROLE voran_user;"
                               " EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$"));
        // libpq takes the last value when a keyword is repeated, so this user replaces one given
        // earlier in the string.
        m_conn = PQconnectdb((db.conninfo() + " user=conferente_b").constData());
        EXPECT_EQ(PQstatus(m_conn), CONNECTION_OK) << PQerrorMessage(m_conn);
        // Takes on the rights of voran_user for the statements. session_user is still
        // conferente_b, the name the tests look for in the messages.
        exec(QStringLiteral("SET ROLE voran_user"));
    }
    // Closing the connection also rolls back a transaction left open on it, which releases its row
    // locks.
    ~OutroConferente() { PQfinish(m_conn); }
    // The object owns its connection; a copy would finish the same one twice.
    OutroConferente(const OutroConferente &) = delete;
    OutroConferente &operator=(const OutroConferente &) = delete;

    // PQexec accepts several statements in one string and returns the result of the last. A BEGIN
    // among them leaves the transaction open for later calls, which the lock test relies on.
    void exec(const QString &sql)
    {
        PGresult *r = PQexec(m_conn, sql.toUtf8().constData());
        EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
            << PQresultErrorMessage(r) << sql.toStdString();
        PQclear(r);
    }

private:
    PGconn *m_conn;
};

// Puts a second session, a database failure or a lost connection between the moment a detail
// screen reads its data and the moment it saves. conferir() opens either screen and runs the
// test's steps inside it. Results are read back through the test's own connection, which sees
// committed data only, so half a save cannot pass for a whole one.
class SaveSafety : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        openConsole();
        tick({{"CkB_ConcluidoCompra", true}});
        click("B_Localiza");
    }

    // Conferir on a console's row; `work` runs while the detail is up.
    template <typename Detalhe>
    void conferir(TF_ConferenciaFisicaRedespacho &on, int numero, const std::function<void(Detalhe &)> &work)
    {
        // Both lists are db::Query objects, so a plain conditional compiles whichever detail
        // screen the template is used for.
        db::Query &list = std::is_same_v<Detalhe, Compras> ? *on.Qr_Compras : *on.Q_Redespacho;
        // Positions the list of the console passed in, not the fixture's own, because one test has
        // two consoles open at once.
        ASSERT_TRUE(list.locate(QStringLiteral("NUMERO_ORDEM_COMPRA"), numero)) << numero;
        bool ran = false;
        dialogs.answerModalsWith([&](QDialog &dialog) {
            // The review of differing counts is not what these tests are about: close anyway.
            if (qobject_cast<check::RevisaoFechamento *>(&dialog))
                return int(QDialog::Accepted);
            auto &detalhe = dynamic_cast<Detalhe &>(dialog);
            detalhe.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&detalhe));
            work(detalhe);
            ran = true;
            return int(QDialog::Rejected);
        });
        dialogs.clear();
        on.findChild<QToolButton *>(QStringLiteral("B_Conferir"))->click();
        // Fails the test when the click opened no detail, since the expectations inside work()
        // would then not have run.
        ASSERT_TRUE(ran);
    }
    void compras(int numero, const std::function<void(Compras &)> &work) { conferir<Compras>(*console, numero, work); }
    // The fixture searches the purchase orders at start, so the redispatch list has to be brought
    // up first.
    void redespacho(int numero, const std::function<void(Redespacho &)> &work)
    {
        showRedespachos();
        conferir<Redespacho>(*console, numero, work);
    }

    // The two screens name their item query differently. The redispatch name is tried first, then
    // that of the purchase check, so the helpers below serve both.
    static db::Query &itens(QWidget &d)
    {
        auto *q = d.findChild<db::Query *>(QStringLiteral("Q_ItemOrdemCompra"));
        return q ? *q : *d.findChild<db::Query *>(QStringLiteral("Q_ItemConferenciaFisica"));
    }
    static void contar(QWidget &d, int row, double value)
    {
        auto *g = d.findChild<forms::DataGrid *>(QStringLiteral("View_ItensOrdemCompra"));
        ASSERT_TRUE(g->model()->setData(g->model()->index(row, g->modelColumn(g->columnOf("QUANTIDADE_CONFERIDA"))),
                                        value, Qt::EditRole));
    }
    static double mostrada(QWidget &d, int row)
    {
        return itens(d).value(row, itens(d).fieldIndex("QUANTIDADE_CONFERIDA")).toDouble();
    }
    // The row's key, with which the other session can change or lock exactly the record this
    // screen has on its list.
    static QString idItem(Redespacho &d, int row)
    {
        return db::valueText(itens(d).value(row, itens(d).fieldIndex("ID_ORDEM_COMPRA_REDESPACHO")));
    }
    static void press(QWidget &d, const char *button) { d.findChild<QToolButton *>(QLatin1String(button))->click(); }
    static QString shown(QWidget &d, const char *name) { return d.findChild<QLineEdit *>(QLatin1String(name))->text(); }
    // Replaces whatever the field holds and leaves it with Tab, as a user would. The tests then
    // expect the invoice's number and series to be on the screen.
    static void digitarChave(Compras &d, const QString &key)
    {
        auto *edit = d.findChild<check::ChaveAcessoEdit *>(QStringLiteral("Edit_ChaveNFE"));
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, key);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    QString chaveDaNota(int nota)
    {
        return db.scalar(QStringLiteral("SELECT chave_acesso_nfe FROM voran_mat.nota_entrada WHERE nota_entrada = %1").arg(nota));
    }
    // The order's newest check: "situacao|numero|usuario de fechamento".
    QString conferencia(int numero)
    {
        // concat_ws skips nulls, so the coalesce to '-' keeps the three positions fixed: "A|-|-"
        // is an open check with no invoice and no closing user.
        return db.scalar(QStringLiteral("SELECT concat_ws('|', situacao, coalesce(numero_nota_entrada::text, '-'),"
                                        " coalesce(usuario_fechamento, '-')) FROM voran_mat.conferencia_fisica_oc"
                                        " WHERE numero_ordem_compra = %1 ORDER BY id_conferencia_fisica_oc DESC LIMIT 1")
                             .arg(numero));
    }
    QStringList contadas(int numero)
    {
        // An order can have more than one check, so the counts are those of the highest id, the
        // same check conferencia() reports.
        return db.rows(QStringLiteral("SELECT i.quantidade_conferida::float8 FROM voran_mat.item_conferencia_fisica_oc i"
                                      " WHERE i.id_conferencia_fisica_oc = (SELECT max(id_conferencia_fisica_oc)"
                                      "   FROM voran_mat.conferencia_fisica_oc WHERE numero_ordem_compra = %1)"
                                      " ORDER BY i.codigo_material").arg(numero));
    }
    QStringList contadasRedespacho(int numero)
    {
        return db.rows(QStringLiteral("SELECT quantidade_conferida::float8 FROM voran_mat.ordem_compra_redespacho"
                                      " WHERE numero_ordem_compra = %1 ORDER BY codigo_material").arg(numero));
    }
    QString situacaoRedespacho(int numero)
    {
        // A null situation is read as 'P', so an order that was never closed compares equal to one
        // that is open.
        return db.scalar(QStringLiteral("SELECT coalesce(situacao_redespacho, 'P') FROM voran_mat.ordem_compra"
                                        " WHERE numero_ordem_compra = %1").arg(numero));
    }
    QStringList messagesOf(forms::MessageKind kind) const { return dialogs.messageTexts(kind); }
    void killScreensBackend()
    {
        // The process id is asked for on the screens' session, but the kill is sent from the
        // test's connection, which has to survive to check the result.
        const QString pid = sessionRows(QStringLiteral("SELECT pg_backend_pid()")).value(0);
        db.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
    }

    // Compared with startsWith(), so text following this sentence does not affect the tests.
    const QString perdida = QStringLiteral("A conexão com o banco de dados foi perdida.");
};

// The other checker writes 77 to row 0 after the screen has read it and before it saves. The first
// Fechar must stop with a warning naming the count and its author, and write nothing, not even the
// 8 in row 1 that nobody else touched. The second Fechar is a decision made knowing about the 77,
// so it goes through.
TEST_F(SaveSafety, AnotherCheckersCountIsNeverOverwrittenUnseen)
{
    OutroConferente b(db);
    const QStringList antes = contadasRedespacho(31);
    redespacho(31, [&](Redespacho &d) {
        contar(d, 0, 50);
        contar(d, 1, 8);
        b.exec(QStringLiteral("UPDATE voran_mat.ordem_compra_redespacho SET quantidade_conferida = 77"
                              " WHERE id_ordem_compra_redespacho = %1").arg(idItem(d, 0)));
        press(d, "B_Conferir");

        const QStringList avisos = messagesOf(forms::MessageKind::Warning);
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_TRUE(avisos[0].contains(QStringLiteral("77, gravado por conferente_b"))) << avisos[0].toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(contadasRedespacho(31), QStringList({"77", antes.value(1), antes.value(2)})) << "nothing of the save";
        EXPECT_EQ(situacaoRedespacho(31), "P");
        // Read again, with what the user typed still on the list.
        EXPECT_EQ(itens(d).oldValue(0, itens(d).fieldIndex("QUANTIDADE_CONFERIDA")).toDouble(), 77);
        // The query now holds 77 as the value read and 50 as the value typed. That is why the next
        // save no longer meets an unseen change.
        EXPECT_EQ(mostrada(d, 0), 50);
        EXPECT_EQ(mostrada(d, 1), 8);

        press(d, "B_Conferir"); // confirmed, knowing B's count
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(contadasRedespacho(31).mid(0, 2), QStringList({"50", "8"}));
    EXPECT_EQ(situacaoRedespacho(31), "F");
}

// The same rule for the invoice fields. The other session sets the series to 9 while this screen
// shows 1; the first Gravar is refused and the second, made after the warning, writes 1 over the
// 9.
TEST_F(SaveSafety, InvoiceDataChangedByAnotherCheckerIsNotOverwrittenUnseen)
{
    OutroConferente b(db);
    compras(2, [&](Compras &d) {
        digitarChave(d, chaveDaNota(1002));
        b.exec(QStringLiteral("UPDATE voran_mat.conferencia_fisica_oc SET serie = '9' WHERE numero_ordem_compra = 2"));
        press(d, "B_Gravar");
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{"conferente_b alterou os dados da nota desta conferência depois que esta tela os leu; nada "
                              "foi gravado. Os dados foram lidos de novo e os que você digitou continuam na tela: confira "
                              "e grave novamente."});
        EXPECT_TRUE(d.isVisible());
        // Still without an invoice number, so the refusal held back the whole header and not just
        // the series.
        EXPECT_EQ(conferencia(2), "A|-|-");
        EXPECT_EQ(shown(d, "Edt_Serie"), "1");
        EXPECT_EQ(shown(d, "Edt_Documento"), "000001002");

        press(d, "B_Gravar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(conferencia(2), "A|1002|-");
    EXPECT_EQ(db.scalar("SELECT serie FROM voran_mat.conferencia_fisica_oc WHERE numero_ordem_compra = 2"), "1");
}

// The other checker closes the check while counts are pending here. Neither saving nor closing
// again may go through, and the closing user must remain conferente_b.
TEST_F(SaveSafety, AClosedCheckTakesNoCountsNorASecondClosing)
{
    OutroConferente b(db);
    const QStringList antes = contadas(2);
    compras(2, [&](Compras &d) {
        digitarChave(d, chaveDaNota(1002));
        contar(d, 1, 4);
        b.exec(QStringLiteral("UPDATE voran_mat.conferencia_fisica_oc SET situacao = 'F', usuario_fechamento = 'conferente_b',"
                              " data_fechamento = localtimestamp WHERE numero_ordem_compra = 2"));
        for (const char *button : {"B_Gravar", "B_Conferir"}) {
            SCOPED_TRACE(button);
            // The whole message list is compared on each pass, so the message from the button
            // before has to be gone.
            dialogs.clear();
            press(d, button);
            EXPECT_EQ(dialogs.messageTexts(),
                      QStringList{"conferente_b alterou a situação desta conferência para \"Conferência Física\" depois "
                                  "que esta tela foi aberta. Nada foi gravado."});
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(conferencia(2), "F|-|conferente_b");
            EXPECT_EQ(contadas(2), antes);
        }
        d.findChild<QToolButton *>("B_Sair")->click(); // its counts cannot be saved either: discarded
    });
    EXPECT_EQ(contadas(2), antes);
}

// The trigger sits on the item table, so it fires once the header has been written in the same
// transaction. Terminating a backend takes effect at its next interrupt check, and the sleep keeps
// it there until that happens. The server then discards the open transaction, header included.
TEST_F(SaveSafety, FecharIsWhollyWrittenOrNotAtAll)
{
    // The connection dies between the header and the counts.
    db.exec(QStringLiteral("CREATE FUNCTION public.cai() RETURNS trigger LANGUAGE plpgsql AS"
                           " $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); RETURN NEW; END $$;"
                           "CREATE TRIGGER cai BEFORE UPDATE ON voran_mat.item_conferencia_fisica_oc"
                           " FOR EACH ROW EXECUTE FUNCTION public.cai()"));
    const QStringList antes = contadas(2);
    compras(2, [&](Compras &d) {
        digitarChave(d, chaveDaNota(1002));
        contar(d, 1, 4);
        press(d, "B_Conferir");
        const QStringList erros = messagesOf(forms::MessageKind::Error);
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros[0].startsWith(perdida)) << erros[0].toStdString();
        EXPECT_EQ(conferencia(2), "A|-|-") << "no invoice data without the counts";
        EXPECT_EQ(contadas(2), antes);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(shown(d, "Edt_Documento"), "000001002");
        EXPECT_EQ(mostrada(d, 1), 4);

        // The trigger has to go before the retry, or the new connection would be ended in the same
        // way.
        db.exec(QStringLiteral("DROP TRIGGER cai ON voran_mat.item_conferencia_fisica_oc"));
        press(d, "B_Conferir"); // the connection comes back for this action
        EXPECT_FALSE(d.isVisible());
    });
    // Only the start is compared, because the closing user comes after the invoice number.
    EXPECT_TRUE(conferencia(2).startsWith("F|1002|"));
    EXPECT_EQ(contadas(2).value(1), "4");
}

// The program embedding the screens may have a transaction open on the shared session. Gravar then
// has to write inside it and leave the commit to its owner.
TEST_F(SaveSafety, InsideTheHostsTransactionTheScreenLeavesItsEndToTheHost)
{
    db::Database &session = db::aliases::resolve(QStringLiteral("Data_Base"));
    // Started on the session the screens resolve by the same alias, so their statements fall
    // inside this transaction.
    session.startTransaction(); // the host's
    compras(2, [&](Compras &d) {
        digitarChave(d, chaveDaNota(1002));
        contar(d, 1, 4);
        press(d, "B_Gravar");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(session.inTransaction()) << "the module committed the host's transaction";
    // This query runs on another connection, which cannot see uncommitted rows. The old state
    // here, together with the new one after commit(), shows that the save was written but not yet
    // final.
    EXPECT_EQ(conferencia(2), "A|-|-") << "others see nothing before the host commits";
    session.commit();
    EXPECT_EQ(conferencia(2), "A|1002|-");
    EXPECT_EQ(contadas(2).value(1), "4");
}

// The other session holds the row's lock while Fechar tries to write it. The screen must give up
// with a message, change nothing, and succeed on a second press once the lock is gone.
TEST_F(SaveSafety, ARowLockedByAnotherSessionGivesAMessageWithinTheLimit)
{
    OutroConferente b(db);
    db::aliases::resolve(QStringLiteral("Data_Base")).setLockTimeout(500);
    const QStringList antes = contadasRedespacho(31);
    redespacho(31, [&](Redespacho &d) {
        contar(d, 0, 5);
        // The BEGIN keeps the transaction open after the call, and with it the row lock, until the
        // ROLLBACK further down.
        b.exec(QStringLiteral("BEGIN; SELECT 1 FROM voran_mat.ordem_compra_redespacho WHERE id_ordem_compra_redespacho = %1"
                              " FOR UPDATE").arg(idItem(d, 0)));
        QElapsedTimer clock;
        clock.start();
        press(d, "B_Conferir");
        // The bound of ten seconds is deliberately wide. It tells a limited wait from an endless
        // one without failing on a slow machine.
        EXPECT_LT(clock.elapsed(), 10000) << "waited without limit";
        EXPECT_EQ(dialogs.messageTexts(), QStringList{"O registro está sendo alterado por outro usuário. Tente novamente."});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(contadasRedespacho(31), antes);
        EXPECT_EQ(situacaoRedespacho(31), "P");
        // The limit must apply to the save alone. Left on the session, it would also cut short
        // statements the host runs there.
        EXPECT_EQ(sessionRows(QStringLiteral("SHOW lock_timeout")), QStringList{"0"}) << "the session's own setting";

        b.exec(QStringLiteral("ROLLBACK"));
        press(d, "B_Conferir");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(contadasRedespacho(31).value(0), "5");
}

// The first Gravar after the kill reports the loss in English, language 3, and keeps the screen
// and its counts. The second one finds a working connection and saves them, without reopening the
// screen.
TEST_F(SaveSafety, AKilledBackendIsToldInTheUsersLanguageAndTheNextActionWorks)
{
    LanguageDispatcher dispatcher;
    dispatcher.setActiveLanguage(3);
    compras(2, [&](Compras &d) {
        digitarChave(d, chaveDaNota(1002));
        contar(d, 1, 4);
        killScreensBackend();
        press(d, "B_Gravar");
        const QStringList erros = messagesOf(forms::MessageKind::Error);
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros[0].startsWith("The connection to the database was lost.")) << erros[0].toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(mostrada(d, 1), 4);

        dialogs.clear();
        press(d, "B_Gravar");
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('\n').toStdString();
    });
    // Back to language 1, in which the other tests expect their messages.
    dispatcher.setActiveLanguage(1);
    EXPECT_EQ(conferencia(2), "A|1002|-");
    EXPECT_EQ(contadas(2).value(1), "4");

    // The console's own next action after a loss works too.
    killScreensBackend();
    click("B_Localiza");
    // The search that meets the dead connection reports it once. The next click then has to list
    // the orders again without a message.
    EXPECT_EQ(messagesOf(forms::MessageKind::Error).size(), 1);
    dialogs.clear();
    click("B_Localiza");
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(console->Qr_Compras->locate("NUMERO_ORDEM_COMPRA", 2));
}

// No access key is typed here, so there is no document to save the counts under and Sair cannot
// simply write them. It asks only when something was typed: the first visit leaves silently, the
// second stays on No and leaves on Yes.
TEST_F(SaveSafety, SairWithoutADocumentAsksBeforeDroppingTypedCounts)
{
    const QStringList antes = contadas(2);
    compras(2, [&](Compras &d) {
        press(d, "B_Sair"); // nothing typed: nothing to ask
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    compras(2, [&](Compras &d) {
        contar(d, 2, 6);
        dialogs.answerMessages(QMessageBox::No);
        press(d, "B_Sair");
        EXPECT_EQ(messagesOf(forms::MessageKind::Confirmation), QStringList{"Descartar as quantidades não gravadas?"});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(mostrada(d, 2), 6);

        dialogs.answerMessages(QMessageBox::Yes);
        press(d, "B_Sair");
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(contadas(2), antes) << "nothing is saved without a document";
}

// 1e12 has 13 digits before the decimal point and the column takes 11. The value is refused when
// it is set, before a save is tried, and the cell keeps its old count. 99999999999.9999 is the
// largest that fits and is accepted.
TEST_F(SaveSafety, AQuantityTheColumnCannotHoldIsRefusedInPortuguese)
{
    redespacho(31, [&](Redespacho &d) {
        const double antes = mostrada(d, 0);
        auto *g = d.findChild<forms::DataGrid *>(QStringLiteral("View_ItensOrdemCompra"));
        const QModelIndex celula = g->model()->index(0, g->modelColumn(g->columnOf("QUANTIDADE_CONFERIDA")));
        EXPECT_FALSE(g->model()->setData(celula, 1e12, Qt::EditRole));
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList{"O valor 1000000000000 é grande demais para QUANTIDADE_CONFERIDA: são aceitos até 11 "
                              "dígitos antes da vírgula e 4 casas decimais."});
        EXPECT_EQ(mostrada(d, 0), antes);
        EXPECT_TRUE(g->model()->setData(celula, 99999999999.9999, Qt::EditRole));
    });
}

// The second console is newer and stands on another order each time. A detail that looked up its
// data through the latest console, instead of the one that was clicked, would show order 30 in
// place of 31, or 3 in place of 8.
TEST_F(SaveSafety, EachConsoleOpensItsOwnOrder)
{
    auto outro = std::make_unique<TF_ConferenciaFisicaRedespacho>(); // a second modeless console, newer
    // Both consoles are moved to the redispatch tab, since B_Conferir is about to be used on that
    // list.
    for (TF_ConferenciaFisicaRedespacho *c : {console.get(), outro.get()})
        c->findChild<QTabWidget *>("PgC_Suprimentos")->setCurrentIndex(1);
    ASSERT_TRUE(outro->Q_Redespacho->locate("NUMERO_ORDEM_COMPRA", 30));
    conferir<Redespacho>(*console, 31, [&](Redespacho &d) {
        EXPECT_EQ(shown(d, "DOCUMENTO_OC"), ano + "/31");
        press(d, "B_Conferir");
    });
    // The console that opened the check lists it closed; the other was not touched.
    ASSERT_TRUE(console->Q_Redespacho->locate("NUMERO_ORDEM_COMPRA", 31));
    EXPECT_EQ(console->Q_Redespacho->fieldByName("SITUACAO_REDESPACHO").asString(), "Conferência Física");
    // The other console's selection has to survive the refresh that follows the closing of 31.
    EXPECT_EQ(outro->Q_Redespacho->fieldByName("NUMERO_ORDEM_COMPRA").asInteger(), 30);

    for (TF_ConferenciaFisicaRedespacho *c : {console.get(), outro.get()})
        c->findChild<QTabWidget *>("PgC_Suprimentos")->setCurrentIndex(0);
    ASSERT_TRUE(outro->Qr_Compras->locate("NUMERO_ORDEM_COMPRA", 3));
    conferir<Compras>(*console, 8, [&](Compras &d) { EXPECT_EQ(shown(d, "DOCUMENTO_OC"), ano + "/8"); });

    // The newer console is gone (a modal run ended): the older still opens its own rows.
    outro.reset();
    conferir<Compras>(*console, 2, [&](Compras &d) {
        EXPECT_EQ(shown(d, "DOCUMENTO_OC"), ano + "/2");
        EXPECT_GT(itens(d).recordCount(), 0);
    });
}

} // namespace

namespace {

// Needs a server of its own to restart (the shared one serves the tests running beside it):
// tests/check/server_restart_test.sh runs it on a private cluster and says how to restart it.
TEST_F(SaveSafety, AfterTheServerRestartsTheNextActionWorks)
{
    // The variable holds the shell command that restarts the server. Unset and empty both come
    // back as an empty array, and the test is then skipped.
    const QByteArray restart = qgetenv("CONFERENCIA_RESTART_SERVER");
    if (restart.isEmpty())
        GTEST_SKIP() << "run through tests/check/server_restart_test.sh";
    compras(2, [&](Compras &d) {
        digitarChave(d, chaveDaNota(1002));
        contar(d, 1, 4);
        // std::system() returns only when the command has ended, and 0 means it succeeded, so
        // Gravar below runs against a restarted server with a connection from before the restart.
        ASSERT_EQ(std::system(restart.constData()), 0);
        press(d, "B_Gravar");
        const QStringList erros = messagesOf(forms::MessageKind::Error);
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros[0].startsWith(perdida)) << erros[0].toStdString();
        EXPECT_TRUE(d.isVisible());

        // Cleared so that the check after the second Gravar sees only what that press raised,
        // which must be nothing.
        dialogs.clear();
        press(d, "B_Gravar");
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('\n').toStdString();
    });
    EXPECT_EQ(conferencia(2), "A|1002|-");
    EXPECT_EQ(contadas(2).value(1), "4");
    dialogs.clear();
    // The console shares the recovered connection, so its search has to work at once, without an
    // error of its own first.
    click("B_Localiza");
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

} // namespace
