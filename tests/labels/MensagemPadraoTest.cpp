/*
 * Checks the message dialog on its own, without a database or a label job. The first test opens it
 * through ExibeMensagemPadrao and inspects it from the responder's handler; the others build it
 * directly. Settings reach it through an environment variable and texts through the active
 * language, so both are set before the dialog is created.
 */
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "forms/ScopedDialogResponder.h"
#include "forms/TF_MensagemPadrao.h"
#include "module/LanguageDispatcher.h"

// The text without its surrounding blanks, big and red in the given size, Ok alone, and Enter
// closes it.
TEST(MensagemPadrao, ShowsTheTrimmedTextWithOkAlone)
{
    forms::ScopedDialogResponder answers;
    QString texto;
    int fonte = 0;
    bool somenteOk = false;
    int resultado = -1;
    answers.answerModalsWith([&](QDialog &d) {
        auto &m = dynamic_cast<TF_MensagemPadrao &>(d);
        texto = m.lblMsg->text();
        fonte = m.lblMsg->font().pointSize();
        // isVisibleTo tells whether a button would show once the dialog does, so it works before
        // exec has opened it.
        somenteOk = !m.btnSim->isVisibleTo(&m) && !m.btnNao->isVisibleTo(&m) && m.btnOk->isVisibleTo(&m);
        EXPECT_EQ(m.windowTitle(), "Mensagem");
        EXPECT_TRUE(m.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(m.lblMsg->palette().color(QPalette::WindowText), QColor(Qt::red));
        // Queued before exec because exec blocks; the key press then arrives from the dialog's own
        // event loop.
        QTimer::singleShot(0, &m, [&m] { QTest::keyClick(&m, Qt::Key_Return); });
        resultado = m.exec();
        return resultado;
    });
    // Blanks and line ends around the text go, while the inner \r becomes a \n.
    ExibeMensagemPadrao(QStringLiteral(" \r\n Peso inválido!\rPeso 0(zerado)! \r\n"), 30, false);
    EXPECT_EQ(texto, "Peso inválido!\nPeso 0(zerado)!");
    EXPECT_EQ(fonte, 30);
    EXPECT_TRUE(somenteOk);
    EXPECT_EQ(resultado, QDialog::Accepted);
}

// The error sound: the beep stands in when the file is missing (or nothing can play it), and
// nothing sounds without the flag.
TEST(MensagemPadrao, ErrorSoundFallsBackToTheBeep)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("conferencia.ini"));
    // The temporary QSettings is destroyed at the end of this statement, which writes the file
    // before the dialogs need it.
    QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("sound/errorFile"), dir.filePath(QStringLiteral("nao-existe.wav")));
    qputenv("CONFERENCIA_SETTINGS", ini.toUtf8());
    for (bool som : {true, false}) {
        TF_MensagemPadrao m;
        m.DisparaSomErro = som;
        m.show();
        EXPECT_EQ(m.somTocado(), som ? TF_MensagemPadrao::Som::Beep : TF_MensagemPadrao::Som::Nenhum);
    }
    // Cleared before the last check, so the sound file asked for is not the missing one configured
    // above.
    qunsetenv("CONFERENCIA_SETTINGS");
    EXPECT_TRUE(QFile::exists(arquivoSomErro())) << "the module carries its own sound";
}

// The dialog and the engine's texts follow the module's language.
TEST(MensagemPadrao, TextsInTheThreeLanguages)
{
    struct Case
    {
        int language;
        const char *caption, *ok, *status;
    };
    // Language 1 comes last and expects the status text exactly as the source writes it.
    const Case cases[] = {
        {2, "Mensaje", "Aceptar", "Etiquetas impresas: %1 de %2"},
        {3, "Message", "OK", "Labels printed: %1 of %2"},
        {1, "Mensagem", "Ok", "Etiquetas Impressas: %1 de %2"},
    };
    LanguageDispatcher dispatcher;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        dispatcher.setActiveLanguage(c.language);
        TF_MensagemPadrao m;
        EXPECT_EQ(m.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(m.btnOk->text().toStdString(), c.ok);
        EXPECT_EQ(QCoreApplication::translate("TGeraEtiquetaTesteira", "Etiquetas Impressas: %1 de %2").toStdString(), c.status);
    }
}
