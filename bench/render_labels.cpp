// Draws the labels of a printer text through the label preview, one PNG per label, and lists
// what the preview finds wrong (docs/carton-labels is made with it):
//   render_labels INPUT.zpl OUTPUT.png [DPI]   (OUTPUT-2.png ... for further labels)
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "platform/print/preview/LabelPreview.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: render_labels INPUT.zpl OUTPUT.png [DPI]\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QList<print::preview::LabelPreview> labels =
        print::preview::renderLabels(in.readAll(), argc > 3 ? atoi(argv[3]) : 203);
    QString out = QString::fromLocal8Bit(argv[2]);
    for (int i = 0; i < labels.size(); ++i) {
        QString name = out;
        if (i > 0)
            name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("-%1").arg(i + 1));
        if (!labels[i].image.save(name)) {
            fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        for (const QString &p : labels[i].problems)
            printf("%s: %s\n", qPrintable(name), qPrintable(p));
    }
    return 0;
}
