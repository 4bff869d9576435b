/*
 * Lists label pictures from a folder and shows the selected one beside the text stored for its
 * job. The constructor builds the window, watches the folder and fills the list; a change in the
 * folder runs reload again. Each row carries the picture's path and the text file's path as item
 * data, and showSelected reads both files from there.
 */
#include "host/ReceivedLabels.h"

#include "forms/ImagemVisualizacaoEtiqueta.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kShown = 50;
}

ReceivedLabels::ReceivedLabels(const QString &folder, QWidget *parent)
    : QDialog(parent), m_folder(folder)
{
    setWindowTitle(tr("Etiquetas recebidas"));
    auto *layout = new QHBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setMaximumWidth(260);
    layout->addWidget(m_list);
    auto *right = new QVBoxLayout;
    m_picture = new ImagemVisualizacaoEtiqueta(this);
    right->addWidget(m_picture, 1);
    m_problems = new QPlainTextEdit(this);
    m_problems->setReadOnly(true);
    m_problems->setMaximumHeight(90);
    right->addWidget(m_problems);
    layout->addLayout(right, 1);
    m_watcher = new QFileSystemWatcher(this);
    // The folder is created first because the watcher can only follow a path that exists.
    QDir().mkpath(folder);
    m_watcher->addPath(folder);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ReceivedLabels::reload);
    connect(m_list, &QListWidget::currentRowChanged, this, &ReceivedLabels::showSelected);
    reload();
    resize(900, 700);
}

void ReceivedLabels::reload()
{
    const QDir dir(m_folder);
    // Each label of a job is one row; the job's text is written last, so its pictures exist.
    const QStringList jobs = dir.entryList({QStringLiteral("*.zpl")}, QDir::Files, QDir::Name | QDir::Reversed);
    const QString current = m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toString() : QString();
    // Signals stay blocked while the list is rebuilt, so showSelected does not run for passing
    // rows.
    m_list->blockSignals(true);
    m_list->clear();
    for (const QString &job : jobs) {
        // Cuts off ".zpl": "job7.zpl" gives "job7", which finds "job7-*.png" and "job7.txt".
        const QString base = job.chopped(4);
        const QStringList pictures = dir.entryList({base + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
        for (const QString &picture : pictures) {
            auto *item = new QListWidgetItem(picture.chopped(4), m_list);
            item->setData(Qt::UserRole, dir.filePath(picture));
            item->setData(Qt::UserRole + 1, dir.filePath(base + QStringLiteral(".txt")));
        }
        if (pictures.isEmpty()) {
            auto *item = new QListWidgetItem(base, m_list);
            item->setData(Qt::UserRole + 1, dir.filePath(base + QStringLiteral(".txt")));
        }
        // Checked after a whole job, so its labels stay together: 49 rows and a job of three give
        // 52.
        if (m_list->count() >= kShown)
            break;
    }
    m_list->blockSignals(false);
    int row = 0;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(Qt::UserRole).toString() == current)
            row = i;
    if (m_list->count() == 0) {
        m_picture->mostrar({}, tr("Nenhuma etiqueta recebida em %1").arg(QDir::toNativeSeparators(m_folder)));
        m_problems->clear();
        return;
    }
    m_list->setCurrentRow(current.isEmpty() ? 0 : row);
    // Called directly because currentRowChanged stays silent when the row number is the same.
    showSelected();
}

void ReceivedLabels::showSelected()
{
    const QListWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    m_picture->mostrar(QImage(item->data(Qt::UserRole).toString()), tr("Etiqueta sem imagem"));
    QFile problems(item->data(Qt::UserRole + 1).toString());
    m_problems->setPlainText(problems.open(QIODevice::ReadOnly) ? QString::fromUtf8(problems.readAll()) : QString());
}
