#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "labels/EnvioEtiqueta.h"
#include "labels/ResultadoEtiqueta.h"
#include "labels/TEtiqueta.h"
#include "labels/TParametrosEtiqueta.h"
#include "module/AliasModulo.h"

class QFile;
namespace db {
class Query;
}
namespace print {
struct PrintSettings;
}

// What the print step needs of its generator thread: the job, the thread's outcome and mode
// fields, and its two ways of acting on the operator and the database.
struct ContextoImpressao
{
    TEtiqueta &etiqueta;
    bool &etiquetaImpressa;
    bool &Impressaodll;
    qint32 quantidadeEtiquetasInternas = 0;
    QString dataBaseNameThread = aliasModulo();
    // Sets the thread's message fields (text, font size, error sound) and shows the message on
    // the user-interface thread while the generator waits.
    std::function<void(const QString &mensagem, int tamanhoFonte, bool somErro)> MostrarMensagem = {};
    // Undoes the label's database effects with a reason that starts with a two-digit code.
    std::function<void(const QString &motivo)> CancelarImpressao = {};
    // The generator's: the label's parts wait here until its records are committed, and what
    // printing changed is noted here for the undo. Without them each part is sent at once.
    std::vector<EnvioEtiqueta> *envios = nullptr;
    QJsonObject *feito = nullptr;
    // Set when no further label of the job can print (its layout cannot be read).
    bool encerrarJob = false;
};

// The print step of the label generator: reads the label's layout and prints it, from a
// template layout or from a field layout.
class ImpressaoEtiqueta
{
public:
    explicit ImpressaoEtiqueta(ContextoImpressao contexto) : m(std::move(contexto)) {}

    bool encerrarJob() const { return m.encerrarJob; }

    // Selector 0 prints the primary layout, 1 the secondary one. True when the label was printed.
    bool ImprimirEtiqueta(int iLayout);

    // The printer text of the first label of the primary layout, built as ImprimirEtiqueta builds
    // it but sent nowhere, without showing or cancelling anything and without stamping the
    // layout's use: the bytes a printer port receives, without the closing line break. Raises
    // platform::Error with the reason when the layout gives no label.
    QByteArray montarPrimeiraEtiqueta();

    // Failure flag: true when the file was missing or a problem was shown.
    bool EnviarArquivoPorta(const QString &arquivo, const QString &porta);
    // 0 when the spooler has printed the job; otherwise the spooler's error code.
    int EnviarArquivoSpool(const QString &arquivo, const QString &impressora);
    void MarcarImpressaoRegistroAbate(const TEtiqueta &etiqueta);
    // Sends one part of a label; false when the printer did not take it (the operator's message
    // says why).
    bool enviar(const EnvioEtiqueta &envio);

private:
    struct Cabecalho
    {
        double id = 0;
        QString descricao;
        QString sql;
        QVariant ativo;
        bool novoLayout = false;
    };
    // What a field layout's label statement gave.
    struct EtiquetaCampos
    {
        QString semLinha;  // the message when the statement returned no row
        QString direto;    // direct mode: the whole text
        QByteArray linhas; // file mode: the lines in the printer's code page, each ended by CR LF
    };

    // Null when the layout does not exist.
    std::optional<Cabecalho> lerCabecalho(double idLayout);
    QString mensagemInativo(const Cabecalho &layout) const;
    TParametrosEtiquetaList parametrosModelo(const Cabecalho &layout);
    bool imprimirModelo(const Cabecalho &layout);
    // Sets Impressaodll when a field of the layout is of the Unicode kind.
    EtiquetaCampos montarCampos(const Cabecalho &layout);
    // The select list of the layout's fields over the opened data statement.
    QString montarListaCampos(const Cabecalho &layout, db::Query &dados, QStringList &colunasDeDados);
    // The label statement's rows as the printer gets them: the direct text or the file's lines.
    EtiquetaCampos linhasDaEtiqueta(db::Query &etiqueta, const QStringList &colunasDeDados);
    bool imprimirCampos(const Cabecalho &layout);
    // Appends the select-list expression of the current field row, and whether it holds data.
    void MontarCampoLayout(db::Query &campo, db::Query &dados, QString &lista, QStringList &colunasDeDados);
    // The label file's text; a file that cannot be read is shown and sets falha.
    QString lerArquivoEtiqueta(QFile &f, const print::PrintSettings &config, bool &falha);
    // Sends the label file's text to the port; the failure flag, which keeps an earlier falha.
    bool enviarTextoArquivo(const QString &texto, const QString &porta, const print::PrintSettings &config, bool falha);
    // Keeps the part for the generator, or sends it now; false when it was not taken.
    bool entregar(EnvioEtiqueta envio);
    // The GS1 check of one label as the printer gets it; false (the label undone) when refused.
    bool aprovadaGs1(const EnvioEtiqueta &envio);
    // Stamps the layout's use now, or notes it for when the printer took the label (a label with
    // a print record).
    void carimbarLayout(double idLayout);
    void anotar(const QString &chave, const QJsonValue &valor);
    void mostrar(const QString &mensagem, int tamanhoFonte) { m.MostrarMensagem(mensagem, tamanhoFonte, true); }
    // Tells the operator (aviso, else the message) and undoes the label with the reason.
    void desfazer(MotivoCancelamento motivo, const QString &mensagem, int tamanhoFonte, const QString &aviso = QString());

    ContextoImpressao m;
};
