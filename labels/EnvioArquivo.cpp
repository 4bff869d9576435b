// Sending a label file to a port or to the spooler, and marking the carcasses of a printed tag.
#include <QCoreApplication>
#include <QFile>

#include "labels/ArquivoEtiqueta.h"
#include "labels/ConfiguracaoImpressao.h"
#include "labels/ImpressaoEtiqueta.h"
#include "labels/U_EtiquetaZPL.h"
#include "platform/db/Query.h"
#include "platform/print/CodePage.h"
#include "platform/print/PortOutput.h"
#include "platform/print/Spooler.h"

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ImpressaoEtiqueta", text); }

using Step = print::PrintError::Step;

} // namespace

bool ImpressaoEtiqueta::EnviarArquivoPorta(const QString &arquivo, const QString &porta)
{
    QFile f(arquivo);
    if (!f.exists())
        return true;
    const print::PrintSettings config = configuracaoImpressao();
    bool falha = false;
    const QString texto = lerArquivoEtiqueta(f, config, falha);
    if (texto.isEmpty())
        return falha;
    return enviarTextoArquivo(texto, porta, config, falha);
}

QString ImpressaoEtiqueta::lerArquivoEtiqueta(QFile &f, const print::PrintSettings &config, bool &falha)
{
    QByteArray bytes;
    if (!f.open(QIODevice::ReadOnly))
        falha = true;
    else
        bytes = f.readAll();
    if (falha || f.error() != QFileDevice::NoError) {
        mostrar(tr("Problemas ao ler o arquivo de impressão \"%1\"!").arg(f.fileName()), 20);
        falha = true;
    }
    return textoArquivoEtiqueta(bytes, config.codePage);
}

bool ImpressaoEtiqueta::enviarTextoArquivo(const QString &texto, const QString &porta, const print::PrintSettings &config, bool falha)
{
    const QString aberturaFalhou = tr("Problemas ao abrir a porta %1 da impressora !").arg(porta);
    try {
        if (porta.toUpper() == QLatin1String("GENERIC")) {
            if (!EnviarTextoImpressoraGenerica(porta, texto)) {
                mostrar(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta), 20);
                return true;
            }
            return falha;
        }
        const print::PortTarget alvo = print::resolvePort(porta, config, print::PrnMeaning::TextDevice);
        if (alvo.kind == print::PortTarget::Kind::TextDevice) {
            print::spooler::printJob({}, (texto + QStringLiteral("\r\n")).toUtf8(), print::spooler::Format::Text,
                                     QStringLiteral("Spooler Document Name"), config);
            return falha;
        }
        if (alvo.kind == print::PortTarget::Kind::GenericPrinter) {
            if (!EnviarTextoImpressoraGenerica(QStringLiteral("Generic"), texto)) {
                mostrar(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta), 20);
                return true;
            }
            return falha;
        }
        const auto saida = print::openPortOutput(alvo, config);
        try {
            saida->write(print::encodeText(texto + QStringLiteral("\r\n"), config.codePage));
        } catch (const print::PrintError &erro) {
            registrarFalhaImpressao(QStringLiteral("label file to port ") + porta, erro);
            mostrar(tr("Problemas ao enviar dados para a impressora !"), 20);
            falha = true;
        }
        try {
            saida->close();
        } catch (const print::PrintError &erro) {
            registrarFalhaImpressao(QStringLiteral("label file to port ") + porta, erro);
            if (!falha)
                mostrar(tr("Problemas ao fechar a conexão com a impressora !"), 20);
            falha = true;
        }
    } catch (const print::PrintError &erro) {
        registrarFalhaImpressao(QStringLiteral("label file to port ") + porta, erro);
        if (erro.step() == Step::Resolve || erro.step() == Step::Open)
            mostrar(aberturaFalhou, 20);
        else
            mostrar(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta), 20);
        falha = true;
    }
    return falha;
}

int ImpressaoEtiqueta::EnviarArquivoSpool(const QString &arquivo, const QString &impressora)
{
    QFile f(arquivo);
    QByteArray bytes;
    try {
        if (!f.open(QIODevice::ReadOnly))
            throw print::PrintError(Step::Transfer, f.errorString(), int(f.error()));
        bytes = f.readAll();
        print::spooler::printJob(impressora, bytes, print::spooler::Format::Raw, QStringLiteral("Etiqueta"),
                                 configuracaoImpressao());
        return 0;
    } catch (const print::PrintError &erro) {
        registrarFalhaImpressao(QStringLiteral("label file to the spooler"), erro);
        const QString codigo = QString::number(erro.code());
        switch (erro.step()) {
        case Step::CreateJob:
            mostrar(tr("Problemas ao adicionar a impressão na fila de Impressão!\r\rCódigo Técnico do Erro => %1").arg(codigo), 9);
            break;
        case Step::Transfer:
            mostrar(tr("Problemas ao transferir dados da impressão para fila de Impressão!\r\rCódigo Técnico do Erro => %1").arg(codigo), 9);
            break;
        case Step::Schedule:
            mostrar(tr("Problemas ao escalonar impressão na fila de Impressão!\r\rCódigo Técnico do Erro => %1").arg(codigo), 9);
            break;
        default:
            mostrar(tr("Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou use impressão "
                       "diretamente para porta da Impressora selecionando por exemplo a porta \"LPT1\"!"), 9);
            break;
        }
        return erro.code() != 0 ? erro.code() : 1;
    }
}

void ImpressaoEtiqueta::MarcarImpressaoRegistroAbate(const TEtiqueta &etiqueta)
{
    db::Query q(m.dataBaseNameThread);
    if (etiqueta.seta2ViaImpressa)
        q.setSql(QStringList{
            QStringLiteral("DO $$ BEGIN "),
            QStringLiteral("   UPDATE VORAN_PEC.REGISTRO_ABATE        "),
            QStringLiteral("      SET SEGUNDA_VIA = 1,  "),
            QStringLiteral("          USUARIO_SEGUNDA_VIA = TRIM(session_user)  "),
            QStringLiteral("    WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4)"),
            QStringLiteral("      AND DATA_ABATE     = :DATA_ABATE  "),
            QStringLiteral("      AND CODIGO_EMPRESA = :CODIGO_EMPRESA "),
            QStringLiteral("      AND COALESCE(IMPRIMIU,0) = 1; "),
            QStringLiteral("    IF NOT FOUND THEN "),
            QStringLiteral("       UPDATE VORAN_PEC.REGISTRO_ABATE "),
            QStringLiteral("          SET IMPRIMIU = 1 "),
            QStringLiteral("        WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4) "),
            QStringLiteral("          AND DATA_ABATE     = :DATA_ABATE "),
            QStringLiteral("          AND CODIGO_EMPRESA = :CODIGO_EMPRESA; "),
            QStringLiteral("    END IF; "),
            QStringLiteral("END $$ "),
        });
    else
        q.setSql(QStringList{
            QStringLiteral("UPDATE VORAN_PEC.REGISTRO_ABATE  "),
            QStringLiteral("   SET IMPRIMIU = 1  "),
            QStringLiteral(" WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4) "),
            QStringLiteral("   AND DATA_ABATE     = :DATA_ABATE  "),
            QStringLiteral("   AND CODIGO_EMPRESA = :CODIGO_EMPRESA "),
        });
    q.paramByName(QStringLiteral("CRACHA")).setAsString(etiqueta.cracha);
    db::Param &data = q.paramByName(QStringLiteral("DATA_ABATE"));
    data.setDataType(db::DataType::Date);
    if (etiqueta.dataAbate.isNull())
        data.clear();
    else if (etiqueta.dataAbate.metaType().id() == QMetaType::Double)
        data.setAsDate(platform::fromTDateTime(etiqueta.dataAbate.toDouble()).date());
    else
        data.setAsDate(etiqueta.dataAbate.toDateTime().date());
    db::Param &empresa = q.paramByName(QStringLiteral("CODIGO_EMPRESA"));
    empresa.setDataType(db::DataType::Float);
    if (etiqueta.codigoEmpresa.isNull())
        empresa.clear();
    else
        empresa.setAsFloat(etiqueta.codigoEmpresa.toDouble());
    q.execSql();
}
