#include <QTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "LabelFixture.h"
#include "library/ModuleApplication.h"

namespace {

// The module loaded and synchronised with a host connection, as the host runs it.
class Encerramento : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        const QString ini = dir.filePath(QStringLiteral("conferencia.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("labels/confirmationPauseMs"), 0);
        qputenv("CONFERENCIA_SETTINGS", ini.toUtf8());
        db.exec(QString::fromUtf8(kPlantaEtiquetas));
        host = db.connect();
        ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK);
        ModuleApplication::load();
        ModuleApplication::instance()->DBSync(host.get());
    }
    void TearDown() override
    {
        ModuleApplication::unload();
        host.reset();
        qunsetenv("CONFERENCIA_SETTINGS");
    }

    QTemporaryDir dir;
    testsupport::PgConnection host;
};

} // namespace

// LibExit while a job waits for the operator to close a message: the message closes, the job
// ends without its other labels, and only then does the module let its objects go.
TEST_F(Encerramento, LibExitEndsAJobWaitingForTheOperator)
{
    forms::ScopedDialogResponder answers;
    QPointer<TGeraEtiquetaTesteira> job;
    bool jobEndedBeforeReturn = false;
    int mensagens = 0;
    answers.answerModalsWith([&](QDialog &d) {
        ++mensagens;
        QTimer::singleShot(50, [&] {
            ModuleApplication::instance()->LibExit();
            jobEndedBeforeReturn = job.isNull() || job->isFinished();
        });
        return d.exec(); // the real modal loop, as the operator sees it
    });
    TEtiqueta e = LabelFixture::etiquetaBasica(3);
    e.validaTesteira = true;
    e.dataValidade = 1; // long expired: every label is rejected with a message
    job = TGeraEtiquetaTesteira::CriarEtq(e, false);
    QDeadlineTimer limite(20000);
    while (ModuleApplication::instance()->state() != ModuleApplication::State::Released && !limite.hasExpired())
        QTest::qWait(10);
    EXPECT_EQ(ModuleApplication::instance()->state(), ModuleApplication::State::Released);
    EXPECT_TRUE(jobEndedBeforeReturn);
    EXPECT_EQ(mensagens, 1);
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from voran_pcp.lote_entrada")), "0");
}
