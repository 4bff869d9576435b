#include "labels/ArquivoEtiqueta.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Error.h"
#include "platform/print/CodePage.h"

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ImpressaoEtiqueta", text); }

QString nomeSeguro(const QString &numeroCaixa)
{
    QString nome = numeroCaixa;
    for (QChar &c : nome) {
        const bool seguro = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                            || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!seguro)
            c = QLatin1Char('_');
    }
    return nome;
}

// Exclusive creation: two jobs never share a file.
bool criar(const QString &caminho, QString &erro)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    if (!f.exists())
        erro = f.errorString();
    return false;
}

// Ours alone: a folder itself (not a link to one), owned by this user, closed to everybody else.
bool pastaPropria(const QString &caminho)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(caminho).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
           && (st.st_mode & 077) == 0;
}

// Creates the label folder closed to others, or checks that the one found is ours alone: in a
// folder that others can write to or own, a planted folder or link would take the labels elsewhere.
void prepararPasta(const QString &pasta)
{
    const QString caminho = pasta.chopped(1);
    if (::mkdir(QFile::encodeName(caminho).constData(), 0700) != 0 && errno != EEXIST)
        throw platform::Error(tr("Não foi possível criar a pasta de etiquetas %1").arg(pasta));
    if (!pastaPropria(caminho))
        throw platform::Error(tr("A pasta de etiquetas %1 não é só deste usuário; ela não será usada.").arg(pasta));
}

} // namespace

QString pastaEtiquetas()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && pastaPropria(runtime))
        return QDir::cleanPath(runtime) + QStringLiteral("/VORAN/");
    return QDir::tempPath() + QStringLiteral("/VORAN-%1/").arg(::geteuid());
}

QString criarArquivoEtiqueta(const QString &numeroCaixa)
{
    const QString pasta = pastaEtiquetas();
    prepararPasta(pasta);
    const QString base = pasta + QStringLiteral("etiqueta_") + nomeSeguro(numeroCaixa);
    QString erro;
    if (criar(base, erro))
        return base;
    for (int tentativa = 0; tentativa < 11 && erro.isEmpty(); ++tentativa) {
        const QString caminho = base + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyy_HH_mm_ss"));
        if (criar(caminho, erro))
            return caminho;
    }
    if (!erro.isEmpty())
        throw platform::Error(tr("Não foi possível criar o arquivo de etiqueta %1: %2").arg(base, erro));
    throw platform::SilentAbort();
}

QString textoArquivoEtiqueta(const QByteArray &conteudo, const QString &codePage)
{
    QString texto = print::decodeLabel(conteudo, codePage);
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    return texto;
}
