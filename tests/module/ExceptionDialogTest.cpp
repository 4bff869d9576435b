/*
 * Tests how the error dialog turns a database error or a plain message into text for the user.
 * Translate puts the user's wording in the memo, keeps the technical text for copying and runs the
 * dialog modally. The responder answers in the user's place and records each modal run, so the
 * tests can count how often a dialog appeared.
 */
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "forms/ScopedDialogResponder.h"
#include "forms/TF_Erro.h"
#include "platform/db/DbError.h"

class ExceptionDialog : public ModuleFixture
{
protected:
    TF_Erro dialog;
    forms::ScopedDialogResponder answers;
};

TEST_F(ExceptionDialog, DatabaseErrorsAreShownInTheUsersWording)
{
    db.exec(QStringLiteral("create table voran.dup(id int primary key); insert into voran.dup values (1)"));
    db::Query q;
    q.setSql(QStringLiteral("insert into voran.dup values (1)"));
    try {
        q.execSql();
    } catch (const db::DbError &e) {
        dialog.Translate(nullptr, e);
    }
    // This also catches an insert that did not throw, since Translate would then never have run.
    ASSERT_EQ(answers.modalRuns().size(), 1);
    // The technical copy: what kind of failure, in Portuguese, with the server's own text below.
    EXPECT_TRUE(dialog.mensagemTecnica().startsWith(QStringLiteral("O banco de dados recusou a operação.\nduplicate")))
        << dialog.mensagemTecnica().toStdString();
    EXPECT_NE(dialog.memo()->toPlainText(), dialog.mensagemTecnica()) << dialog.memo()->toPlainText().toStdString();
}

TEST_F(ExceptionDialog, WithoutTheDatabaseTheRawMessageIsShown)
{
    dm->Database1().close();
    // Any attempt to reopen Database1 now fails, so no user wording can be fetched from it.
    dm->Database1().setParams({QStringLiteral("SERVER NAME=dbname=does_not_exist")});
    dialog.Translate(QStringLiteral("algo deu errado"));
    EXPECT_EQ(dialog.memo()->toPlainText(), QStringLiteral("algo deu errado"));
    EXPECT_EQ(answers.modalRuns().size(), 1);
}

TEST_F(ExceptionDialog, CopyingAfterTwoErrorsTakesTheSecond)
{
    dialog.Translate(QStringLiteral("primeiro erro"));
    dialog.Translate(QStringLiteral("segundo erro"));
    dialog.Copiarinformaestcnicas1Click();
    // Read back from the memo so that the test does not depend on the wording; only the technical
    // part is fixed.
    const QString shown = dialog.memo()->toPlainText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\n") + shown
                  + QStringLiteral("\n\n****** Mensagem Técnica ******\nsegundo erro\n"));
}

TEST_F(ExceptionDialog, AccountingErrorWithNoInconsistencyShowsNothingAndCleansUp)
{
    const QString before = dialog.mensagemTecnica();
    // "where false" inserts no row, so the table stays empty while the statement still proves that
    // its columns exist.
    db.exec(QStringLiteral("insert into voran_fis.inconsistencia_contabilizacao(codigo_empresa, data, chave, especie, documento, descricao_erro)"
                           " select 1, localtimestamp(0), 'k', 'NF', '1', 'velha' where false"));
    // CTB_ONLINE in the text selects the accounting path, which with no inconsistency rows must
    // open no dialog and keep the previous technical text.
    dialog.Translate(QStringLiteral("ORA-20001: CTB_ONLINE falhou"));
    EXPECT_TRUE(answers.modalRuns().isEmpty());
    EXPECT_EQ(dialog.mensagemTecnica(), before);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_fis.inconsistencia_contabilizacao")), QStringLiteral("0"));

    dialog.Translate(QStringLiteral("ctb_online em minúsculas"));
    EXPECT_EQ(answers.modalRuns().size(), 1) << "the marker is case-sensitive";
}

TEST_F(ExceptionDialog, EnterInTheMemoCloses)
{
    // The dialog is shown first because the memo can only take focus in a visible window. If
    // Return merely added a line break, as a plain text edit does by default, result() would not
    // become Accepted.
    answers.answerModalsWith([](QDialog &d) {
        d.show();
        auto *memo = d.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Return);
        return d.result();
    });
    dialog.Translate(QStringLiteral("x"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
