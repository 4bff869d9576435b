/*
 * Converts GS1 data between the forms used by labels, the preview and zint, and turns zint's
 * complaints about it into interface text. gs1FromFnc1 builds parenthesised element strings with
 * escaped data, and gs1ForZint and splitBracketed read that same escaping, so the three have to
 * change together. gs1FieldProblems hands a field's data to verifyGs1, which has zint check the
 * whole first and the separate elements after a failure. The wording then goes through describe
 * and, for message 261, detail.
 */
#include "platform/print/preview/Gs1.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <zint.h>

#include <algorithm>

#include "platform/Gs1Table.h"
#include "platform/print/preview/DrawOp.h"
#include "platform/print/preview/ZintSymbol.h"

namespace print::preview {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LabelPreview", text);
}

SymbolRequest gs1Request(int symbology, const QString &bracketed)
{
    SymbolRequest r;
    r.symbology = symbology;
    r.utf8 = bracketed.toUtf8();
    r.gs1 = true;
    return r;
}

// zint's message number ("Error 261: ..." gives 261).
int messageNumber(const QString &zintText)
{
    static const QRegularExpression number(QStringLiteral("(\\d{3}):"));
    const auto m = number.match(zintText);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// AIs are 2 to 4 digits, their length given by the first two (the project's GS1 table).
int aiLength(const QString &segment, qsizetype from)
{
    // Two digits are the fallback for a prefix the table does not know and for a segment too short
    // to hold the full AI, so gs1FromFnc1 still puts something in parentheses for zint to judge.
    const int length = gs1::aiLength(QStringView(segment).mid(from, 2));
    return length > 0 && from + length <= segment.size() ? length : 2;
}

// What zint says about one AI's data (the text after "AI (nn) position n: ").
QString detail(const QString &zintDetail)
{
    struct Pattern { const char *regex; const char *text; };
    static const Pattern patterns[] = {
        {"^Non-numeric character '(.)'", QT_TRANSLATE_NOOP("LabelPreview", "caractere não numérico '%1'")},
        {"^Invalid CSET 82 character '(.)'", QT_TRANSLATE_NOOP("LabelPreview", "caractere '%1' não permitido")},
        {"^Invalid CSET 39 character '(.)'", QT_TRANSLATE_NOOP("LabelPreview", "caractere '%1' não permitido")},
        {"^Bad checksum '(.)', expected '(.)'", QT_TRANSLATE_NOOP("LabelPreview", "dígito verificador '%1' errado, o certo é '%2'")},
        {"^Invalid month '(.*)'", QT_TRANSLATE_NOOP("LabelPreview", "mês '%1' inválido")},
        {"^Invalid day '(.*)'", QT_TRANSLATE_NOOP("LabelPreview", "dia '%1' inválido")},
        {"^Invalid hour of day '(.*)'", QT_TRANSLATE_NOOP("LabelPreview", "hora '%1' inválida")},
        {"^Invalid minutes in the hour '(.*)'", QT_TRANSLATE_NOOP("LabelPreview", "minutos '%1' inválidos")},
        {"^Invalid seconds in the minute '(.*)'", QT_TRANSLATE_NOOP("LabelPreview", "segundos '%1' inválidos")},
        {"^Unknown country code '(.*)'", QT_TRANSLATE_NOOP("LabelPreview", "código de país '%1' desconhecido")},
        {"^Unknown currency code '(.*)'", QT_TRANSLATE_NOOP("LabelPreview", "código de moeda '%1' desconhecido")},
    };
    // Compiled once, in the order of patterns: the index of a match below is also the index of its
    // text.
    static const QList<QRegularExpression> compiled = [] {
        QList<QRegularExpression> out;
        for (const Pattern &p : patterns)
            out << QRegularExpression(QLatin1String(p.regex));
        return out;
    }();
    for (qsizetype i = 0; i < compiled.size(); ++i) {
        const auto m = compiled[i].match(zintDetail);
        if (!m.hasMatch())
            continue;
        // The table holds the marked source text, and the translation is looked up here. Captures
        // fill the placeholders in order: "Bad checksum '4', expected '5'" puts 4 in %1 and 5 in
        // %2.
        QString text = tr(patterns[i].text);
        for (int c = 1; c <= m.lastCapturedIndex(); ++c)
            text = text.arg(m.captured(c));
        return text;
    }
    // A rule of a rarely used AI: zint's own words.
    return zintDetail;
}

// zint's message on one element string, or on data it could not split, in our words.
QString describe(const QString &zintText, int dataLength)
{
    switch (messageNumber(zintText)) {
    case 259: return tr("comprimento %1 não permitido").arg(dataLength);
    case 260: return tr("AI desconhecido");
    case 258: return tr("sem dados");
    case 252: return tr("os dados não começam com um AI entre parênteses");
    case 253:
    case 254: return tr("parênteses sem par");
    case 255:
    case 256:
    case 257: return tr("AI inválido entre os parênteses");
    case 250:
    case 251:
    case 262:
    case 263: return tr("caracteres que o GS1 não permite");
    case 261: {
        static const QRegularExpression at(QStringLiteral("position (\\d+): (.*)$"));
        const auto m = at.match(zintText);
        if (m.hasMatch())
            return tr("posição %1: %2").arg(m.captured(1), detail(m.captured(2)));
        break;
    }
    default: break;
    }
    return zintText;
}

QString escapeData(QString data)
{
    // The backslash has to go first, or it would double the ones the next two lines add: "A(1)"
    // becomes "A\(1\)".
    data.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    data.replace(QLatin1Char('('), QLatin1String("\\("));
    data.replace(QLatin1Char(')'), QLatin1String("\\)"));
    return data;
}

struct Element
{
    QString ai;
    QString data;
};

// "(ai)data(ai)data..."; false when the text is not made of such elements.
bool splitBracketed(const QString &text, QList<Element> *out)
{
    // Data is a run of ordinary characters or backslash pairs, so an escaped parenthesis stays in
    // the data and a bare one ends it. The pairs are stored still escaped.
    static const QRegularExpression element(QStringLiteral("\\((\\d+)\\)((?:[^()\\\\]|\\\\.)*)"));
    qsizetype at = 0;
    while (at < text.size()) {
        // Anchored at the end of the previous element: stray text between elements fails the split
        // rather than being skipped.
        const auto m = element.match(text, at, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return false;
        out->append(Element{m.captured(1), m.captured(2)});
        at = m.capturedEnd();
    }
    return !out->isEmpty();
}

} // namespace

QByteArray gs1ForZint(const QString &bracketed)
{
    if (!bracketed.startsWith(QLatin1Char('(')))
        return bracketed.toUtf8();
    QString out;
    for (qsizetype i = 0; i < bracketed.size(); ++i) {
        const QChar c = bracketed[i];
        // The character after a backslash is copied as it is, so an escaped parenthesis does not
        // open an AI here; a backslash at the very end stays.
        if (c == QLatin1Char('\\') && i + 1 < bracketed.size()) {
            out += bracketed[++i];
        } else if (c == QLatin1Char('(')) {
            const qsizetype close = bracketed.indexOf(QLatin1Char(')'), i);
            if (close < 0)
                return bracketed.toUtf8();
            out += QLatin1Char('[') + bracketed.mid(i + 1, close - i - 1) + QLatin1Char(']');
            i = close;
        } else {
            out += c;
        }
    }
    return out.toUtf8();
}

QString gs1FromFnc1(const QStringList &segments)
{
    QString out;
    for (const QString &segment : segments) {
        qsizetype at = 0;
        while (at < segment.size()) {
            const int aiLen = aiLength(segment, at);
            const int total = gs1::predefinedLength(QStringView(segment).mid(at, 2));
            // A predefined length counts the AI too: with 16 for 01, "010789123456789510L1" ends
            // its first element at 16 and goes on with 10. Other elements run to the end of the
            // segment.
            const qsizetype end = total > aiLen ? std::min(segment.size(), at + total) : segment.size();
            out += QLatin1Char('(') + segment.mid(at, aiLen) + QLatin1Char(')')
                 + escapeData(segment.mid(at + aiLen, std::max<qsizetype>(0, end - at - aiLen)));
            // With one character left, end falls short of the AI's two; the larger value still
            // moves forward, so the loop ends.
            at = std::max(end, at + aiLen);
        }
    }
    return out;
}

QList<Gs1Problem> verifyGs1(const QString &bracketed, int symbology)
{
    ZintSymbol zint;
    if (zint.verify(gs1Request(symbology, bracketed)) == 0)
        return {};
    const QString whole = zint.error();
    QList<Element> elements;
    if (!splitBracketed(bracketed, &elements))
        return {{QString(), tr("dados GS1 \"%1\": %2").arg(bracketed, describe(whole, int(bracketed.size())))}};
    QList<Gs1Problem> problems;
    for (const Element &e : std::as_const(elements)) {
        // A single element is checked as GS1-128 whatever symbology was asked for, so what is
        // judged here is the AI and its data rather than the symbol's capacity.
        if (zint.verify(gs1Request(BARCODE_GS1_128, QLatin1Char('(') + e.ai + QLatin1Char(')') + e.data)) == 0)
            continue;
        problems.append(Gs1Problem{e.ai, tr("AI (%1) \"%2\": %3").arg(e.ai, e.data, describe(zint.error(), int(e.data.size())))});
    }
    // Every element is sound but the symbol cannot carry them (too long, say).
    if (problems.isEmpty())
        problems.append(Gs1Problem{QString(), tr("dados GS1 \"%1\": %2").arg(bracketed, describe(whole, int(bracketed.size())))});
    return problems;
}

QStringList gs1FieldProblems(const DrawOp &op)
{
    QStringList out;
    // Expects the parenthesised form in utf8. The gs1 flag is not tested here, so the caller has
    // to pick the GS1 symbols.
    const QList<Gs1Problem> problems = verifyGs1(QString::fromUtf8(op.symbol.utf8), op.symbol.symbology);
    // The message is filled in last because it quotes label data, where a percent sign and a digit
    // would be taken for a placeholder by a later arg.
    for (const Gs1Problem &p : problems)
        out << tr("Código GS1 ^%1 em %2,%3: %4")
                   .arg(QString::fromLatin1(op.command)).arg(op.anchor.x()).arg(op.anchor.y()).arg(p.message);
    return out;
}

} // namespace print::preview
