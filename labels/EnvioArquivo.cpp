// Sending a label file to a port or to the spooler, and marking the carcasses of a printed tag.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>

#include "labels/ArquivoEtiqueta.h"
#include "labels/ConfiguracaoImpressao.h"
#include "labels/ImpressaoEtiqueta.h"
#include "labels/PaginaCodigo.h"
#include "labels/PassoEtiqueta.h"
#include "labels/U_EtiquetaZPL.h"
#include "module/SharedRoutines.h"
#include "platform/Error.h"
#include "platform/db/Query.h"
#include "platform/print/CodePage.h"
#include "platform/print/PortOutput.h"
#include "platform/print/Spooler.h"

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ImpressaoEtiqueta", text); }

using Step = print::PrintError::Step;

// Records from before stamps waited for the printer hold the stamp they made.
const QStringList kRestauraUsoLayout{
    QStringLiteral(" update /*PRG #8214*/ voran_ven.layout_exp set data_utilizacao = CAST(:anterior AS timestamp) "),
    QStringLiteral("  where id_layout_exp = :id_layout_exp and data_utilizacao = CAST(:carimbo AS timestamp) "),
};

// Reads the marks as they stand before MarcarImpressaoRegistroAbate changes them. The "for update"
// locks the rows until the transaction ends, so the values noted are the ones the update then
// replaces. The filter must stay equal to that of the updates: same first four characters of
// cracha, same date, same company.
const QStringList kMarcasAbate{
    QStringLiteral(" select /*PRG #8214*/ id_registro_abate, imprimiu, segunda_via, usuario_segunda_via "),
    QStringLiteral("   from voran_pec.registro_abate "),
    QStringLiteral("  where substr(cracha, 1, 4) = substr(:CRACHA, 1, 4) "),
    QStringLiteral("    and data_abate = :DATA_ABATE and codigo_empresa = :CODIGO_EMPRESA "),
    QStringLiteral("    for update "),
};

// Goes by id and not by cracha, because the marking can touch several rows that share four
// characters and each must get its own old values back.
const QStringList kRestauraMarcaAbate{
    QStringLiteral(" update /*PRG #8214*/ voran_pec.registro_abate "),
    QStringLiteral("    set imprimiu = :imprimiu, segunda_via = :segunda_via, usuario_segunda_via = :usuario "),
    QStringLiteral("  where id_registro_abate = :id "),
};

// Binds a JSON value as text, turning both a JSON null and an absent key into SQL null. The type
// is set first so that the null is still bound as a text parameter.
void textoOuNulo(db::Param &p, const QJsonValue &v)
{
    p.setDataType(db::DataType::String);
    if (v.isNull() || v.isUndefined())
        p.clear();
    else
        p.setAsString(v.toString());
}

} // namespace

// Sends one label part and returns true when it was taken. A Texto part goes straight to the port;
// the two file kinds are written to a temporary file first, which is then handed to the port or
// the spooler by its path.
bool ImpressaoEtiqueta::enviar(const EnvioEtiqueta &envio)
{
    if (envio.via == EnvioEtiqueta::Via::Texto) {
        try {
            // Failure is reported here by an exception alone, so getting past this call counts as
            // sent.
            EnviarTextoPorta(QString::fromUtf8(envio.dados), envio.porta);
            return true;
        } catch (const std::exception &erro) {
            mostrar(platform::messageOf(erro), 20);
            return false;
        }
    }
    // A file of its own for each label sent, gone once it is sent.
    QString arquivo;
    try {
        arquivo = criarArquivoEtiqueta(m.etiqueta.numeroCaixa);
        // The QFile lives only inside this try block, so the file is closed before a sender opens
        // it again by its path, and also before the catch removes it.
        QFile f(arquivo);
        // All three steps are checked because QFile buffers its writes: a full disk may show up
        // only at the flush. A short write counts as a failure too, so half a label does not go
        // out.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(envio.dados) != envio.dados.size() || !f.flush())
            throw platform::Error(tr("Não foi possível criar o arquivo de etiqueta %1: %2").arg(arquivo, f.errorString()));
    } catch (const std::exception &erro) {
        // The path is still empty when creating the file name itself failed, and then there is
        // nothing to remove. Otherwise a partly written file is deleted.
        if (!arquivo.isEmpty())
            QFile::remove(arquivo);
        mostrar(platform::messageOf(erro), 20);
        return false;
    }
    // The two senders report in opposite senses: EnviarArquivoSpool returns 0 when it worked,
    // while EnviarArquivoPorta returns true when it failed. Hence one is compared with 0 and the
    // other negated.
    const bool tomada = envio.via == EnvioEtiqueta::Via::ArquivoSpool ? EnviarArquivoSpool(arquivo, QString()) == 0
                                                                      : !EnviarArquivoPorta(arquivo, envio.porta);
    // Removed whether or not the label was taken. Another attempt does not need the file, since it
    // is written anew from envio.dados.
    QFile::remove(arquivo);
    return tomada;
}

// Appends a value to the list kept under a key of the print record, which carimbarLayoutsImpressos
// and desfazerImpressao read later. Without a record it does nothing.
void ImpressaoEtiqueta::anotar(const QString &chave, const QJsonValue &valor)
{
    if (!m.feito)
        return;
    // An absent key gives an empty array, so the first note starts the list. The array is a copy,
    // which is why it has to be inserted again after the append.
    QJsonArray lista = m.feito->value(chave).toArray();
    lista.append(valor);
    m.feito->insert(chave, lista);
}

void ImpressaoEtiqueta::carimbarLayout(double idLayout)
{
    // A label with a print record stamps its layouts once the printer took it: the stamp then
    // never has to be taken back, and stations printing one layout do not queue behind each
    // other's labels for its row.
    if (m.feito) {
        // The note holds the id and no "carimbo", for example {"id": 12}. That absence tells
        // carimbarLayoutsImpressos to stamp the layout and desfazerImpressao to leave it alone.
        anotar(QStringLiteral("layouts"), QJsonObject{{QStringLiteral("id"), idLayout}});
        return;
    }
    // With no record to hold a note for later, the stamp is made right here.
    SetDataUtilizacaoLayout(m.dataBaseNameThread, idLayout);
}

// Makes the stamps that carimbarLayout put off. Each step is a record object, and a step without a
// "layouts" list adds nothing. A layout noted in two steps is stamped twice.
void carimbarLayoutsImpressos(const QString &alias, const QJsonArray &passos)
{
    for (const QJsonValue &passo : passos) {
        for (const QJsonValue &layout : passo.toObject().value(QStringLiteral("layouts")).toArray()) {
            // Records written before stamps waited for the printer were stamped already.
            if (!layout.toObject().contains(QStringLiteral("carimbo")))
                SetDataUtilizacaoLayout(alias, layout.toObject().value(QStringLiteral("id")).toDouble());
        }
    }
}

// Puts back what a label changed in the database, using the old values held in its record: first
// the marks on registro_abate, then the stamps of older records. Errors are not caught here, so
// one that is thrown ends the work and reaches the caller.
void desfazerImpressao(const QString &alias, const QJsonObject &feito, const QString &)
{
    // A record that noted no marks has no such key, which reads as an empty array and skips the
    // loop.
    for (const QJsonValue &v : feito.value(QStringLiteral("registro_abate")).toArray()) {
        const QJsonObject r = v.toObject();
        db::Query q(alias);
        q.setSql(kRestauraMarcaAbate);
        q.paramByName(QStringLiteral("imprimiu")).setAsFloat(r.value(QStringLiteral("imprimiu")).toDouble());
        q.paramByName(QStringLiteral("segunda_via")).setAsFloat(r.value(QStringLiteral("segunda_via")).toDouble());
        // The user is the one mark that can go back to null; the two flags are restored as
        // numbers.
        textoOuNulo(q.paramByName(QStringLiteral("usuario")), r.value(QStringLiteral("usuario")));
        q.paramByName(QStringLiteral("id")).setAsFloat(r.value(QStringLiteral("id")).toDouble());
        q.execSql();
    }
    for (const QJsonValue &v : feito.value(QStringLiteral("layouts")).toArray()) {
        const QJsonObject l = v.toObject();
        if (!l.contains(QStringLiteral("carimbo")))
            continue; // not stamped before its printer took it
        db::Query q(alias);
        q.setSql(kRestauraUsoLayout);
        // The stamp that stood before this label may be null, for a layout not used until then,
        // and has to return as null and not as an empty text that cannot be cast to a timestamp.
        textoOuNulo(q.paramByName(QStringLiteral("anterior")), l.value(QStringLiteral("anterior")));
        q.paramByName(QStringLiteral("carimbo")).setAsString(l.value(QStringLiteral("carimbo")).toString());
        q.paramByName(QStringLiteral("id_layout_exp")).setAsFloat(l.value(QStringLiteral("id")).toDouble());
        q.execSql();
    }
}

// Returns true when it FAILED and false when the text was sent, the reverse of enviar. A missing
// file is a failure and shows no message.
bool ImpressaoEtiqueta::EnviarArquivoPorta(const QString &arquivo, const QString &porta)
{
    QFile f(arquivo);
    if (!f.exists())
        return true;
    const print::PrintSettings config = configuracaoImpressao();
    bool falha = false;
    const QString texto = lerArquivoEtiqueta(f, config, falha);
    // With no text there is nothing to send, and the answer is just whether the reading failed. An
    // empty file that was read without error thus counts as success.
    if (texto.isEmpty())
        return falha;
    // The reading's outcome goes along, so a send that works does not hide an earlier read error.
    return enviarTextoArquivo(texto, porta, config, falha);
}

// Reads the whole file and turns its bytes into text by the configured code page. It raises falha
// on an error but does not reset it, so the caller must pass it in as false.
QString ImpressaoEtiqueta::lerArquivoEtiqueta(QFile &f, const print::PrintSettings &config, bool &falha)
{
    QByteArray bytes;
    if (!f.open(QIODevice::ReadOnly))
        falha = true;
    else
        bytes = f.readAll();
    // readAll gives no sign of its own when it stops early, so the file's error state is asked as
    // well.
    if (falha || f.error() != QFileDevice::NoError) {
        mostrar(tr("Problemas ao ler o arquivo de impressão \"%1\"!").arg(f.fileName()), 20);
        falha = true;
    }
    return textoArquivoEtiqueta(bytes, config.codePage);
}

// Sends the text by one of four routes and returns true on failure, like its caller. The port
// named GENERIC is tried first, then what resolvePort makes of the name: a text device, the
// generic printer, or an output opened and written here. falha starts as the result of the reading
// and is raised by any error on the way.
bool ImpressaoEtiqueta::enviarTextoArquivo(const QString &texto, const QString &porta, const print::PrintSettings &config, bool falha)
{
    const QString aberturaFalhou = tr("Problemas ao abrir a porta %1 da impressora !").arg(porta);
    try {
        // Compared in upper case, so "Generic" and "generic" take this route too, before
        // resolvePort sees the name.
        if (porta.toUpper() == QLatin1String("GENERIC")) {
            if (!EnviarTextoImpressoraGenerica(porta, texto)) {
                mostrar(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta), 20);
                return true;
            }
            return falha;
        }
        const print::PortTarget alvo = print::resolvePort(porta, config, print::PrnMeaning::TextDevice);
        if (alvo.kind == print::PortTarget::Kind::TextDevice) {
            // This route hands over text in UTF-8 under the Text format, unlike the port output
            // below, which receives bytes already encoded in the printer's code page.
            print::spooler::printJob({}, (texto + QStringLiteral("\r\n")).toUtf8(), print::spooler::Format::Text,
                                     QStringLiteral("Spooler Document Name"), config);
            return falha;
        }
        if (alvo.kind == print::PortTarget::Kind::GenericPrinter) {
            // The printer is addressed by the fixed name "Generic", while the message below names
            // the port the user configured.
            if (!EnviarTextoImpressoraGenerica(QStringLiteral("Generic"), texto)) {
                mostrar(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta), 20);
                return true;
            }
            return falha;
        }
        const auto saida = print::openPortOutput(alvo, config);
        // The write has a try of its own so that a failure still leads to the close below instead
        // of jumping past it.
        try {
            saida->write(bytesDaEtiqueta(texto + QStringLiteral("\r\n"), config.codePage));
        } catch (const print::PrintError &erro) {
            registrarFalhaImpressao(QStringLiteral("label file to port ") + porta, erro);
            mostrar(tr("Problemas ao enviar dados para a impressora !"), 20);
            falha = true;
        }
        // Closed explicitly because an output may report a failure only at this point, and the
        // result has to include it.
        try {
            saida->close();
        } catch (const print::PrintError &erro) {
            registrarFalhaImpressao(QStringLiteral("label file to port ") + porta, erro);
            // An earlier failure has already shown its message, whether from the reading or the
            // write, so the operator gets one message and not two. The log entry is made in either
            // case.
            if (!falha)
                mostrar(tr("Problemas ao fechar a conexão com a impressora !"), 20);
            falha = true;
        }
    } catch (const print::PrintError &erro) {
        registrarFalhaImpressao(QStringLiteral("label file to port ") + porta, erro);
        // Reached by errors from resolving, opening or the spooler job; those of the write and the
        // close were handled above. Resolving and opening get the message about the port, the
        // other steps the one about the connection.
        if (erro.step() == Step::Resolve || erro.step() == Step::Open)
            mostrar(aberturaFalhou, 20);
        else
            mostrar(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta), 20);
        falha = true;
    }
    return falha;
}

// Hands the file's bytes to the spooler unchanged, in Raw format. Returns 0 on success and a
// non-zero code on failure, after logging it and showing a message chosen by the step that failed.
int ImpressaoEtiqueta::EnviarArquivoSpool(const QString &arquivo, const QString &impressora)
{
    QFile f(arquivo);
    QByteArray bytes;
    try {
        // An unreadable file is thrown as a Transfer error so that it passes through the same
        // catch, with the file's own error number as the technical code.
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
        // Covers the remaining steps, such as Resolve and Open, where no job was begun.
        default:
            mostrar(tr("Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou use impressão "
                       "diretamente para porta da Impressora selecionando por exemplo a porta \"LPT1\"!"), 9);
            break;
        }
        // Zero means success to the caller, so a failure that carries no code becomes 1: code 5
        // returns 5, code 0 returns 1.
        return erro.code() != 0 ? erro.code() : 1;
    }
}

// Marks the rows of a carcass tag as printed, or as printed a second time. When the label has a
// print record, the old marks are first read, locked and noted so that desfazerImpressao can
// restore them; the update must come after that.
void ImpressaoEtiqueta::MarcarImpressaoRegistroAbate(const TEtiqueta &etiqueta)
{
    // Binds the same three values to both statements, so that the rows noted are the rows updated.
    // Types are set before a clear, which keeps the null typed. A null date or company matches no
    // row, since an SQL comparison with null is not true.
    auto parametros = [&etiqueta](db::Query &q) {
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
    };
    if (m.feito) {
        db::Query antes(m.dataBaseNameThread);
        antes.setSql(kMarcasAbate);
        parametros(antes);
        antes.open();
        for (antes.first(); !antes.eof(); antes.next()) {
            // A null user is noted as a JSON null and not as empty text, which lets textoOuNulo
            // put the null back.
            const db::Field usuario = antes.fieldByName(QStringLiteral("usuario_segunda_via"));
            anotar(QStringLiteral("registro_abate"),
                   QJsonObject{{QStringLiteral("id"), antes.fieldByName(QStringLiteral("id_registro_abate")).asFloat()},
                               {QStringLiteral("imprimiu"), antes.fieldByName(QStringLiteral("imprimiu")).asFloat()},
                               {QStringLiteral("segunda_via"), antes.fieldByName(QStringLiteral("segunda_via")).asFloat()},
                               {QStringLiteral("usuario"), usuario.isNull() ? QJsonValue() : QJsonValue(usuario.asString())}});
        }
    }
    db::Query q(m.dataBaseNameThread);
    // For a second copy, rows already printed get SEGUNDA_VIA and the database user. If none was
    // printed yet, FOUND is false and the rows get IMPRIMIU = 1 as for a first copy. For example,
    // with IMPRIMIU at 1 only SEGUNDA_VIA and its user change; with 0 or null, COALESCE gives 0,
    // the first update finds nothing and the second one runs.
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
    parametros(q);
    q.execSql();
}
