#pragma once

#include <QObject>
#include <functional>
#include <memory>


class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The "Pesquisas" menu: the module's four lookup dialogs over demo statements, run on the host's
// own connection (the default alias) so that a person can try them. The host carries its own copy of the dialogs;
// the module exports nothing but its three entry points.
class LookupDemos : public QObject
{
    Q_OBJECT
public:
    explicit LookupDemos(QWidget *window);
    ~LookupDemos() override;

    void addMenu(QMenuBar &bar);
    void retranslateUi();

private:
    void run(const std::function<QString()> &lookup);

    QWidget *m_window;
    QMenu *m_menu = nullptr;
    QAction *m_fornecedores = nullptr;
    QAction *m_ordens = nullptr;
    QAction *m_fornecedoresPorCodigo = nullptr;
    QAction *m_materiais = nullptr;
    std::unique_ptr<TF_PesquisaGlobal> m_global;
    std::unique_ptr<TF_PesquisaGlobal2> m_global2;
    std::unique_ptr<TF_PesquisaGlobal5> m_global5;
    std::unique_ptr<TF_PesquisaGlobal5Report> m_report;
};
