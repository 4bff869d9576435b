/*
 * Gathers the bytes of one print job in memory and, on close, turns them into files in a folder.
 * Calls to write only append; rendering and disk writes wait for close, because the pictures are
 * drawn from the whole text. A folder that cannot be made, a job that grows too big and a file
 * that cannot be saved each surface as a PrintError naming the step.
 */
#include "platform/print/preview/PreviewOutput.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include "platform/print/PrintError.h"
#include "platform/print/preview/LabelPreview.h"

namespace print {

namespace {

// What one job may hand the virtual printer; a real printer's buffer is far smaller.
constexpr qsizetype kMaxJobBytes = 16 * 1024 * 1024;

void save(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a reader never finds a
    // half-written file under the final name.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw PrintError(PrintError::Step::Close, QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
}

QString stamp()
{
    // Keeps names apart when jobs of this process close in the same millisecond. The number has
    // three digits and wraps: 000 for the first job, 999, then 000 again.
    static QAtomicInt counter;
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))
           + QStringLiteral("-%1").arg(counter.fetchAndAddRelaxed(1) % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

PreviewOutput::PreviewOutput(const QString &folder, const PrintSettings &settings)
    : m_folder(folder), m_dpi(settings.previewDpi)
{
    if (!QDir().mkpath(folder))
        throw PrintError(PrintError::Step::Open, QStringLiteral("cannot create the preview folder %1").arg(folder));
}

void PreviewOutput::write(const QByteArray &data)
{
    // Checked before appending, so a refused block leaves m_data as it was.
    if (m_data.size() + data.size() > kMaxJobBytes)
        throw PrintError(PrintError::Step::Write, QStringLiteral("more than %1 bytes for one preview job").arg(kMaxJobBytes));
    m_data += data;
}

void PreviewOutput::close()
{
    const QDir dir(m_folder);
    const QString base = stamp();
    QStringList problems;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const auto labels = preview::renderLabels(m_data, m_dpi);
        for (int i = 0; i < labels.size(); ++i) {
            QByteArray png;
            {
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                labels[i].image.save(&buffer, "PNG");
            }
            save(dir.filePath(QStringLiteral("%1-%2.png").arg(base).arg(i + 1)), png);
            problems += labels[i].problems;
        }
    }
    if (!problems.isEmpty())
        save(dir.filePath(base + QStringLiteral(".txt")), problems.join(QLatin1Char('\n')).toUtf8());
    // The text goes last: a reader that sees it finds the pictures already there.
    save(dir.filePath(base + QStringLiteral(".zpl")), m_data);
}

void preview::registerVirtualPrinter()
{
    setVirtualPrinter([](const QString &folder, const PrintSettings &settings) -> std::unique_ptr<PortOutput> {
        return std::make_unique<PreviewOutput>(folder, settings);
    });
}

} // namespace print
