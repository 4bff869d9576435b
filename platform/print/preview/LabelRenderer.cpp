/*
 * Cuts a printer text into labels and has each one interpreted and then painted at a single
 * resolution for the whole text. Both rendering entry points go through render and differ in the
 * label limit and in whether dropped labels are reported. The GS1 check uses the same splitting
 * and interpreting but stops before painting. Problems of the text as a whole are put in front of
 * those of the first preview.
 */
#include <QCoreApplication>
#include <QRegularExpression>

#include "platform/print/preview/Gs1.h"
#include "platform/print/preview/LabelInterpreter.h"
#include "platform/print/preview/LabelPainter.h"
#include "platform/print/preview/LabelPreview.h"
#include "platform/print/preview/ZplReader.h"

namespace print::preview {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LabelPreview", text);
}

// A text made for another resolution says so in its unit command (^MUd,200,300).
int dpiOfText(const QByteArray &text)
{
    // For ^MUd,200,300 the second number, 300, is captured. Only the first match in the first 64
    // KB counts, and a target other than 300 or 600 gives 203.
    static const QRegularExpression mu(QStringLiteral("\\^MU\\s*D\\s*,\\s*\\d+\\s*,\\s*(\\d+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = mu.match(QString::fromLatin1(text.left(64 * 1024)));
    const int to = m.hasMatch() ? m.captured(1).toInt() : 0;
    return (to == 300 || to == 600) ? to : 203;
}

// An unsupported value goes to a supported one and is reported: 450 and up to 600, 250 to 449 to
// 300, anything lower to 203. Zero is handled by the caller, where it means asking the text.
int supportedDpi(int dpi, QStringList *problems)
{
    if (dpi == 203 || dpi == 300 || dpi == 600)
        return dpi;
    const int chosen = dpi >= 450 ? 600 : dpi >= 250 ? 300 : 203;
    problems->append(tr("Resolução %1 dpi não suportada; usada %2").arg(dpi).arg(chosen));
    return chosen;
}

struct Labels
{
    QList<QList<ZplCommand>> commands; // each label's commands
    QStringList problems;              // of the text as a whole
    bool dropped = false;              // labels beyond the limit were left out
};

Labels splitLabels(const QByteArray &printerText, const PreviewLimits &limits)
{
    Labels out;
    QStringList &textProblems = out.problems;
    bool capped = false;
    const QList<ZplCommand> commands = readZplCommands(printerText, limits.maxCommands, &capped);
    if (capped)
        textProblems << tr("Texto com mais de %1 comandos: o restante não foi lido").arg(limits.maxCommands);

    // A label runs from ^XA to ^XZ; commands outside labels are read as a label of their own
    // only when nothing else is there, so a fragment still shows.
    QList<QList<ZplCommand>> &labels = out.commands;
    QList<ZplCommand> current;
    bool open = false;
    for (const ZplCommand &c : commands) {
        const bool start = c.prefix == '^' && c.name == "XA";
        const bool end = c.prefix == '^' && c.name == "XZ";
        // A second ^XA ends the label still open, which is kept as it stands.
        if (start && open && !current.isEmpty()) {
            textProblems << tr("Etiqueta sem ^XZ");
            labels.append(std::move(current));
            current.clear();
        }
        if (start)
            open = true;
        // Commands met while no label is open are collected as well, so those standing before an
        // ^XA lead that label's list.
        if (open || (!start && !end))
            current.append(c);
        if (end) {
            if (!open)
                textProblems << tr("Etiqueta sem ^XA");
            labels.append(std::move(current));
            // A moved-from list has no promised content, so it is cleared before it is used again.
            current.clear();
            open = false;
        }
        // The limit is tested after one label too many was added, so dropped is set only when a
        // further label was really found. With a limit of 1, a second ^XZ triggers it.
        if (labels.size() > limits.maxLabels) {
            out.dropped = true;
            labels.removeLast();
            break;
        }
    }
    if (!current.isEmpty() && labels.size() < limits.maxLabels) {
        if (open)
            textProblems << tr("Etiqueta sem ^XZ");
        // Leftovers after complete labels count as a label only if they hold an FD or GB command;
        // with no label before them, anything does.
        bool draws = labels.isEmpty();
        for (const ZplCommand &c : std::as_const(current))
            draws = draws || c.name == "FD" || c.name == "GB";
        if (draws)
            labels.append(std::move(current));
    }
    return out;
}

QList<LabelPreview> render(const QByteArray &printerText, int dpi, const PreviewLimits &limits,
                           bool reportDropped)
{
    QStringList textProblems;
    dpi = dpi == 0 ? dpiOfText(printerText) : supportedDpi(dpi, &textProblems);
    const Labels split = splitLabels(printerText, limits);
    const QList<QList<ZplCommand>> &labels = split.commands;
    textProblems << split.problems;
    if (split.dropped && reportDropped)
        textProblems << tr("Mais de %1 etiquetas: as demais não foram desenhadas").arg(limits.maxLabels);

    QList<LabelPreview> out;
    for (const auto &label : std::as_const(labels))
        out.append(paintLabel(interpretLabel(label, dpi, limits), dpi, limits));
    // An empty result is replaced by a blank label, so callers can rely on at least one preview.
    // At 203 dpi and default limits it is 812 x 101 dots.
    if (out.isEmpty()) {
        textProblems << tr("Texto sem etiqueta (^XA ... ^XZ)");
        out.append(paintLabel(InterpretedLabel{}, dpi, limits));
    }
    QStringList first = textProblems + out.first().problems;
    first.removeDuplicates();
    out.first().problems = first;
    return out;
}

} // namespace

QList<LabelPreview> renderLabels(const QByteArray &printerText, int dpi, const PreviewLimits &limits)
{
    return render(printerText, dpi, limits, true);
}

QStringList gs1Problems(const QByteArray &printerText, const PreviewLimits &limits)
{
    QStringList out;
    const Labels split = splitLabels(printerText, limits);
    // The same resolution that rendering would use when called with dpi 0.
    const int dpi = dpiOfText(printerText);
    for (const auto &commands : split.commands) {
        const InterpretedLabel label = interpretLabel(commands, dpi, limits);
        int barcodes = 0;
        for (const DrawOp &op : label.ops) {
            // As many symbols as a picture encodes, no more.
            if (op.kind != DrawOp::Kind::Barcode || ++barcodes > limits.maxBarcodes)
                continue;
            // Symbols without GS1 data still count towards the limit above, as they do when
            // drawing.
            if (op.symbol.gs1)
                out << gs1FieldProblems(op);
        }
    }
    out.removeDuplicates();
    return out;
}

LabelPreview renderLabel(const QByteArray &printerText, int dpi, const PreviewLimits &limits)
{
    PreviewLimits one = limits;
    // Splitting stops once a second label is complete. The caller asked for one label only, so the
    // others are left out without a message.
    one.maxLabels = 1;
    return render(printerText, dpi, one, false).takeFirst();
}

} // namespace print::preview
