#pragma once

#include <QString>
#include <functional>

#include "labels/TEtiqueta.h"
#include "module/AliasModulo.h"

namespace db {
class Query;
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
    std::function<void(const QString &mensagem, int tamanhoFonte, bool somErro)> MostrarMensagem;
    // Undoes the label's database effects with a reason that starts with a two-digit code.
    std::function<void(const QString &motivo)> CancelarImpressao;
};

// The print step of the label generator: reads the label's layout and prints it, from a
// template layout or from a field layout.
class ImpressaoEtiqueta
{
public:
    explicit ImpressaoEtiqueta(ContextoImpressao contexto) : m(std::move(contexto)) {}

    // Selector 0 prints the primary layout, 1 the secondary one. True when the label was printed.
    bool ImprimirEtiqueta(int iLayout);

    // Failure flag: true when the file was missing or a problem was shown.
    bool EnviarArquivoPorta(const QString &arquivo, const QString &porta);
    // 0 when the spooler has printed the job; otherwise the spooler's error code.
    int EnviarArquivoSpool(const QString &arquivo, const QString &impressora);
    void MarcarImpressaoRegistroAbate(const TEtiqueta &etiqueta);

private:
    struct Cabecalho
    {
        double id = 0;
        QString descricao;
        QString sql;
        QVariant ativo;
    };

    bool ImprimirModelo(const Cabecalho &layout);
    bool ImprimirCampos(const Cabecalho &layout);
    // Appends the select-list expression of the current field row.
    void MontarCampoLayout(db::Query &campo, db::Query &dados, QString &lista);
    void Mostrar(const QString &mensagem, int tamanhoFonte) { m.MostrarMensagem(mensagem, tamanhoFonte, true); }

    ContextoImpressao m;
};
