#pragma once

#include <QDialog>

class ImagemVisualizacaoEtiqueta;
class QFileSystemWatcher;
class QListWidget;
class QPlainTextEdit;

// The last labels the virtual printer (port "preview:") received: newest first, the picture of
// the chosen one and what could not be shown. Follows the folder while it is open.
class ReceivedLabels : public QDialog
{
    Q_OBJECT
public:
    ReceivedLabels(const QString &folder, QWidget *parent);

private:
    void reload();
    void showSelected();

    QString m_folder;
    QListWidget *m_list;
    ImagemVisualizacaoEtiqueta *m_picture;
    QPlainTextEdit *m_problems;
    QFileSystemWatcher *m_watcher;
};
