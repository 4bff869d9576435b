/*
 * Turns the text of one scan into a classified read and, for GS1 data, into the carton it
 * describes. interpretarTexto unifies the separators, strips the symbology identifier and decides
 * between plain code, GS1 and perhaps GS1. The element list it leaves in TextoLido is the input of
 * lerCaixa, which maps each AI to a carton field. No state is kept between calls, and problems
 * come back as text in recusa and avisos.
 */
#include "check/LeituraGs1.h"

#include <QCoreApplication>
#include <cmath>

namespace check {

namespace {

// These are free functions without a QObject's tr, so the context is spelled out here; it has to
// equal the context under which the translations are filed.
QString tr(const char *texto)
{
    return QCoreApplication::translate("check::LeituraCaixa", texto);
}

// AIM symbology identifiers of GS1 data.
const char *const kIdentificadoresGs1[] = {"]C1", "]d2", "]Q3", "]e0"};

bool soDigitos(const QString &texto)
{
    for (QChar c : texto)
        if (!c.isDigit())
            return false;
    // The loop finds no fault in an empty text, so emptiness is refused here.
    return !texto.isEmpty();
}

// Why an element's data cannot be what its AI says, in the user's words.
QString problemaElemento(const gs1::Element &e)
{
    // The default covers None, UnknownAi and Split, which lerCaixa handles before it asks for a
    // text. The CheckDigit case reads the last character, so it needs non-empty data.
    switch (e.problem) {
    case gs1::Problem::CheckDigit:
        return tr("dígito verificador '%1' errado, o certo é '%2'").arg(e.data.back(), gs1::expectedCheckDigit(e.data));
    case gs1::Problem::Length:
        return tr("%1 caracteres, fora do tamanho do AI").arg(e.data.size());
    case gs1::Problem::NotNumeric:
        return tr("só dígitos são permitidos");
    case gs1::Problem::Character:
        return tr("caractere não permitido");
    case gs1::Problem::Date:
        return tr("data inválida");
    default:
        return {};
    }
}

QString textoElementos(const QList<gs1::Element> &elementos)
{
    QString out;
    for (const gs1::Element &e : elementos)
        out += QLatin1Char('(') + e.ai + QLatin1Char(')') + e.data;
    return out;
}

} // namespace

TextoLido interpretarTexto(const QString &texto, QChar separadorSite)
{
    TextoLido lido;
    QString corpo = texto;
    // Every spelling of the separator becomes ASCII 29 first, so the tests below and the parser
    // look for a single character.
    corpo.replace(QChar(kSimboloSeparador), QChar(kSeparadorGs1));
    if (!separadorSite.isNull() && separadorSite != QChar(kSeparadorGs1))
        corpo.replace(separadorSite, QChar(kSeparadorGs1));
    // The identifier is cut off even when it is not a GS1 one: "]C0123" leaves the plain code
    // "123" with gs1 still false. The comparison is case-sensitive, which keeps "]E0" apart from
    // "]e0".
    if (corpo.size() >= 3 && corpo.startsWith(QLatin1Char(']'))) {
        const QString identificador = corpo.left(3);
        corpo = corpo.mid(3);
        for (const char *gs1 : kIdentificadoresGs1)
            lido.gs1 = lido.gs1 || identificador == QLatin1String(gs1);
    }
    // The FNC1 some scanners still send in first position says nothing more.
    while (corpo.startsWith(QChar(kSeparadorGs1)))
        corpo.remove(0, 1);
    corpo = corpo.trimmed();
    lido.codigo = corpo;
    // A text in parentheses that parseBracketed rejects is not refused here; it goes on to the
    // tests below and may end as a plain code.
    if (corpo.startsWith(QLatin1Char('(')) && gs1::parseBracketed(corpo, &lido.elementos)) {
        lido.gs1 = true;
        return lido;
    }
    if (corpo.contains(QChar(kSeparadorGs1)))
        lido.gs1 = true;
    if (lido.gs1) {
        lido.elementos = gs1::parseElementStrings(corpo, QChar(kSeparadorGs1));
        return lido;
    }
    // Without an identifier or a separator, a long run of digits may still be element strings of
    // predefined length; the caller tries it only when no plain code has that text.
    if (soDigitos(corpo) && corpo.size() > 14 && gs1::findAi(corpo.left(2))) {
        lido.talvezGs1 = true;
        lido.elementos = gs1::parseElementStrings(corpo, QChar(kSeparadorGs1));
    }
    return lido;
}

LeituraCaixa lerCaixa(const QList<gs1::Element> &elementos)
{
    LeituraCaixa caixa;
    // Filled before any check, so a refused read still carries the text of its elements, such as
    // "(10)A1".
    caixa.codigoLido = textoElementos(elementos);
    if (elementos.isEmpty()) {
        caixa.recusa = tr("Leitura GS1 sem dados.");
        return caixa;
    }
    for (const gs1::Element &e : elementos) {
        // This test and the next one skip an element with a warning. They must stay ahead of the
        // general test, which would refuse the whole carton for the same element.
        if (e.problem == gs1::Problem::UnknownAi) {
            caixa.avisos << tr("AI (%1) desconhecido ignorado").arg(e.ai);
            continue;
        }
        if (e.problem == gs1::Problem::Split) {
            caixa.avisos << tr("dados sem AI conhecido ignorados: %1").arg(e.ai + e.data);
            continue;
        }
        if (e.problem != gs1::Problem::None) {
            // The first bad element ends the reading, and fields filled by earlier elements stay
            // filled, so recusa has to be tested before the rest of the carton is used.
            const bool digito = e.problem == gs1::Problem::CheckDigit;
            caixa.recusa = digito ? tr("Leitura incorreta: AI (%1) \"%2\": %3. Nada foi contado; leia a etiqueta de novo.")
                                        .arg(e.ai, e.data, problemaElemento(e))
                                  : tr("Etiqueta GS1 com erro: AI (%1) \"%2\": %3. Nada foi contado.")
                                        .arg(e.ai, e.data, problemaElemento(e));
            return caixa;
        }
        const QString &ai = e.ai;
        const QDate hoje = QDate::currentDate();
        // AIs sharing a field overwrite each other, so the last one read wins. A known AI without
        // a branch here is dropped without a warning. For 310n the definition supplies the decimal
        // places: data "001250" with 2 decimals gives 1250 / 100 = 12.5 kg.
        if (ai == QLatin1String("00"))
            caixa.sscc = e.data;
        else if (ai == QLatin1String("01") || ai == QLatin1String("02"))
            caixa.gtin = e.data;
        else if (ai == QLatin1String("10"))
            caixa.lote = e.data;
        else if (ai == QLatin1String("21"))
            caixa.serial = e.data;
        else if (ai == QLatin1String("11"))
            caixa.producao = gs1::date(e.data, hoje);
        else if (ai == QLatin1String("15"))
            caixa.consumirAte = gs1::date(e.data, hoje);
        else if (ai == QLatin1String("17"))
            caixa.validade = gs1::date(e.data, hoje);
        else if (ai == QLatin1String("30") || ai == QLatin1String("37"))
            caixa.contagem = e.data.toDouble();
        else if (ai.size() == 4 && ai.startsWith(QLatin1String("310")))
            caixa.pesoKg = e.data.toDouble() / std::pow(10.0, e.definition->decimals);
    }
    return caixa;
}

} // namespace check
