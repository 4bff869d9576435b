/*
 * Validates an access key in stages, each relying on the one before: length, then check digit,
 * then the fields against the invoice's data. The first two stages return at once with their own
 * message, while field mismatches are gathered so the user sees them together. Fields are cut from
 * the key by fixed offsets, which the length test makes safe to read.
 */
#include "check/NFeChaveAcesso.h"

#include "check/DigitoModulo11.h"
#include "check/InvalidInteger.h"
#include "check/TextHelpers.h"

#include <QCoreApplication>
#include <QList>

namespace {

const QString lineBreak = QStringLiteral("\r\n");

constexpr qsizetype keyLength = 44;
constexpr qsizetype issuerStart = 6; // 0-based; positions 7-20
constexpr qsizetype issuerLength = 14;

// Takes a 0-based index, so the issuer part is 6 to 19; index 20 already belongs to the model.
bool noEmitente(qsizetype position)
{
    return position >= issuerStart && position < issuerStart + issuerLength;
}

// Values of positions 1-43 for the check digit.
QList<int> valoresDigitoVerificador(const QString &key)
{
    QList<int> values;
    values.reserve(keyLength - 1);
    for (qsizetype position = 0; position < keyLength - 1; ++position) {
        // Stops before the last character, which is the check digit itself. An issuer letter 'A'
        // gives 65 - 48 = 17; a letter elsewhere goes through valorDigito like the digits do.
        const QChar character = key.at(position);
        if (noEmitente(position) && character >= u'A' && character <= u'Z')
            values << character.unicode() - u'0';
        else
            values << check::valorDigito(character);
    }
    return values;
}

// Accepts only the digits 0-9, with no sign or spaces, and throws on empty text. The longest field
// passed here has nine digits, so the value stays within an int.
int paraInteiro(const QString &digits)
{
    bool ok = !digits.isEmpty();
    int value = 0;
    for (QChar digit : digits) {
        if (digit < u'0' || digit > u'9') {
            ok = false;
            break;
        }
        value = value * 10 + (digit.unicode() - u'0');
    }
    if (!ok)
        throw check::inteiroInvalido(digits);
    return value;
}

// Series 890-899 belong to invoices issued through the tax authority (NF-e avulsa), whose key
// may name another issuer than the supplier.
bool serieAvulsa(const QString &series)
{
    // Text that is not a number just yields false here; the later series comparison is what throws
    // for it.
    bool ok = false;
    const int value = series.toInt(&ok);
    return ok && value >= 890 && value <= 899;
}

} // namespace

QString ConsisteChaveAcessoNFe(const QString &Chave, int UF, const QString &CNPJ, platform::TDateTime Data,
                               int Modelo, int Serie, int Numero, const QString &CPF)
{
    if (Chave.size() != keyLength)
        return QCoreApplication::translate("ConsisteChaveAcessoNFe", "Chave de Acesso deve possuir 44 dígitos")
            + lineBreak;

    const QString checkDigit = check::modulo11(valoresDigitoVerificador(Chave), 9, false);
    if (QString(Chave.at(keyLength - 1)) != checkDigit)
        return QCoreApplication::translate("ConsisteChaveAcessoNFe", "Chave de Acesso Inválida!") + lineBreak;

    // Without a CNPJ there is nothing to compare with, so length and check digit alone decide.
    if (CNPJ.isEmpty())
        return {};

    const QDate issued = platform::fromTDateTime(Data).date();
    QString lines;
    const auto disagree = [&lines](const QString &text) { lines += QStringLiteral("   ") + text + lineBreak; };

    if (paraInteiro(Chave.mid(0, 2)) != UF)
        disagree(QCoreApplication::translate("ConsisteChaveAcessoNFe", "Estado inválido"));
    // Month and year are compared as two-character text, zero included: March 2026 must appear as
    // "03" here and "26" in the year.
    if (Chave.mid(4, 2) != issued.toString(QStringLiteral("MM")))
        disagree(QCoreApplication::translate("ConsisteChaveAcessoNFe", "Mês Inválido"));
    if (Chave.mid(2, 2) != issued.toString(QStringLiteral("yy")))
        disagree(QCoreApplication::translate("ConsisteChaveAcessoNFe", "Ano Inválido"));

    const QString issuer = Chave.mid(issuerStart, issuerLength);
    // A CPF sits in the key zero-padded like a CNPJ, so it is compared padded as well.
    if (issuer != ZerosEsquerda(CNPJ, int(issuerLength)) && !CPF.isEmpty()
        && issuer != ZerosEsquerda(CPF, int(issuerLength)) && !serieAvulsa(Chave.mid(22, 3)))
        disagree(QCoreApplication::translate("ConsisteChaveAcessoNFe", "CNPJ/CPF inválido"));

    if (paraInteiro(Chave.mid(20, 2)) != Modelo)
        disagree(QCoreApplication::translate("ConsisteChaveAcessoNFe", "Modelo inválido"));
    if (paraInteiro(Chave.mid(22, 3)) != Serie)
        disagree(QCoreApplication::translate("ConsisteChaveAcessoNFe", "Série inválida"));
    // The number ends at index 33; the characters after it are covered only by the check digit.
    if (paraInteiro(Chave.mid(25, 9)) != Numero)
        disagree(QCoreApplication::translate("ConsisteChaveAcessoNFe", "Número inválido"));

    if (lines.isEmpty())
        return {};
    return QCoreApplication::translate("ConsisteChaveAcessoNFe",
                                       "Divergencia entre Chave de Acesso e Informação Digitada na Nota: ")
        + lineBreak + lines
        + QCoreApplication::translate("ConsisteChaveAcessoNFe", "Por Favor Corrija a Informação e Tente Novamente!");
}
