/*
 * Lets a test run a label job against a real database with nobody at the screen. SetUp puts the
 * settings file and the plant rows in place before the module starts, then sends operator messages
 * to dialogs that a responder answers. A test changes a label from etiquetaBasica, passes it to
 * executar, and after the job has gone reads the outcome from the database and from mensagens.
 * TearDown ends the jobs first, while the module they work with is still up.
 */
#pragma once

#include <QDeadlineTimer>
#include <QLabel>
#include <QSettings>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "forms/AvisoMensagemPadrao.h"
#include "forms/ScopedDialogResponder.h"
#include "forms/TF_MensagemPadrao.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "module/ModuleFixture.h"

// A small plant: three units (2 numbers boxes with a picture and the line's factory code, 3 has
// no box-number settings), lines with and without factory code, one product.
inline const char *kPlantaEtiquetas = R"SQL(
INSERT INTO voran_fis.empresa (codigo_empresa, razao_social, sif) VALUES
  (1, 'Unidade Um', '101'), (2, 'Unidade Dois', '202'), (3, 'Unidade Três', NULL);
INSERT INTO voran_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma');
INSERT INTO voran_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 1, 'Câmara fria'), (2, 1, 'Expedição');
INSERT INTO voran_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) VALUES (10, 'Picanha', 'KG', 1);
INSERT INTO voran_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_material)
  VALUES (100, 'P100', 'Picanha', 'KG', 10), (200, 'P200', 'Fraldinha', 'KG', 10);
INSERT INTO voran_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, codigo_fabrica, tipo_processo) VALUES
  (1, 'Linha 1', 1, '7', 'T'), (2, 'Linha 2', 2, '7', 'T'), (3, 'Linha 3', 2, NULL, 'T'), (4, 'Linha 4', 3, '5', 'T');
INSERT INTO voran_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES
  (1, NULL, 0), (2, '''CX''000000', 1);
)SQL";

// The module's data module on a fresh database with the small plant, jobs without the
// confirmation pause, and every message answered (and recorded) instead of shown.
class LabelFixture : public ModuleFixture
{
protected:
    struct Mensagem
    {
        QString texto;
        int fonte;
        // The sound as requested by the caller; whether anything was played is not recorded here.
        bool som;
    };

    void SetUp() override
    {
        ASSERT_TRUE(settingsDir.isValid());
        const QString ini = settingsDir.filePath(QStringLiteral("conferencia.ini"));
        {
            // The block matters: QSettings writes pending values in its destructor, so the file is
            // complete before its path is published.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("labels/confirmationPauseMs"), 0);
        }
        previousSettings = qgetenv("CONFERENCIA_SETTINGS");
        qputenv("CONFERENCIA_SETTINGS", ini.toUtf8());
        db.exec(QString::fromUtf8(kPlantaEtiquetas));
        ModuleFixture::SetUp();
        definirAvisoOperador(&avisoMensagemPadrao());
        // Message dialogs are recorded while they still exist, then handed to the test's hook if
        // one is set. Dialogs of other kinds are accepted without a trace.
        answers.answerModalsWith([this](QDialog &d) {
            if (auto *m = qobject_cast<TF_MensagemPadrao *>(&d)) {
                mensagens.append(Mensagem{m->mensagem(), m->lblMsg->font().pointSize(), m->DisparaSomErro});
                if (onMensagem)
                    onMensagem(*m);
            }
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // As the module does before it lets go: the jobs' idle connections close too.
        TGeraEtiquetaTesteira::encerrarTodas();
        definirAvisoOperador(nullptr);
        ModuleFixture::TearDown();
        qputenv("CONFERENCIA_SETTINGS", previousSettings);
    }

public:
    static TEtiqueta etiquetaBasica(int qtd = 1)
    {
        TEtiqueta e;
        e.qtdEtiquetas = qtd;
        e.geraLoteEntrada = true;
        e.sequencialProduto = 100;
        e.codigoProduto = QStringLiteral("P100");
        e.idLinhaProducao = 1;
        e.qtdPC = 12;
        e.pesoLiquido = 10.5L;
        e.dataProducao = 46000.5;
        e.dataImpressa = 46000.5;
        // Counted from the clock, so the label is unexpired whenever the tests run, while the
        // production date stays fixed at noon of 9 Dec 2025.
        e.dataValidade = platform::toTDateTime(QDateTime::currentDateTime()) + 90;
        e.nomeTerminal = QStringLiteral("BALANCA-01");
        e.portaImpressora = QStringLiteral("LPT1");
        return e;
    }

protected:
    // Starts a job and waits until it has ended and gone.
    void executar(const TEtiqueta &e, bool interna = false)
    {
        QPointer<TGeraEtiquetaTesteira> job = TGeraEtiquetaTesteira::CriarEtq(e, interna);
        aguardar(job);
    }
    static void aguardar(const QPointer<TGeraEtiquetaTesteira> &job)
    {
        QDeadlineTimer limite(30000);
        // The QPointer turns null when the job object is destroyed. Waiting with qWait keeps this
        // thread's events running, which deferred deletion and dialogs need; a plain sleep would
        // stall them.
        while (job && !limite.hasExpired())
            QTest::qWait(5);
        ASSERT_TRUE(job.isNull()) << "the job did not end";
    }

    // One element per entry in id order. A missing box number reads '<null>', so an empty list
    // means that the table has no entries.
    QStringList caixas() const
    {
        return db.rows(QStringLiteral("select coalesce(numero_caixa, '<null>') from voran_pcp.lote_entrada order by id_lote_entrada"));
    }

    QTemporaryDir settingsDir;
    QByteArray previousSettings;
    forms::ScopedDialogResponder answers;
    QList<Mensagem> mensagens;
    std::function<void(TF_MensagemPadrao &)> onMensagem;
};
