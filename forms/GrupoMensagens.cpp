/*
 * Keeps the open groups in a table by id and shows each distinct text at most once per group,
 * counting its repeats. A refused label is counted first; then the text either opens a dialog,
 * updates the one already open or stays silent. Groups vanish with their owner, even while a
 * dialog is up, so entries are looked up again afterwards.
 */
#include "forms/GrupoMensagens.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include "forms/TF_MensagemPadrao.h"

namespace forms {

namespace {

struct Ocorrencia
{
    int etiquetas = 0;
    // Set once the dialog has returned; later repeats are only counted.
    bool vista = false;
    QPointer<TF_MensagemPadrao> aberta;
};

struct Grupo
{
    GrupoMensagensConfig config;
    QHash<QString, Ocorrencia> mensagens;
    int recusadas = 0;
    bool parado = false;
};

QHash<quint64, Grupo> &grupos()
{
    static QHash<quint64, Grupo> abertos;
    return abertos;
}

} // namespace

quint64 abrirGrupoMensagens(QObject *dono, GrupoMensagensConfig config)
{
    // Ids start at 1, so 0 never names a group.
    static quint64 ultimo = 0;
    const quint64 id = ++ultimo;
    grupos().insert(id, Grupo{std::move(config), {}, 0, false});
    QObject::connect(dono, &QObject::destroyed, [id] { grupos().remove(id); });
    return id;
}

bool exibirMensagemDoGrupo(quint64 id, const QString &mensagem, int tamanhoFonte, bool disparaSomErro)
{
    if (!grupos().contains(id))
        return false;
    // The trimmed text is the key, so messages that differ only in outer spaces count as one.
    const QString texto = mensagem.trimmed();
    {
        Grupo &g = grupos()[id];
        ++g.recusadas;
        if (g.config.recusada)
            g.config.recusada(g.recusadas);
        Ocorrencia &o = g.mensagens[texto];
        ++o.etiquetas;
        if (o.aberta)
            o.aberta->setEtiquetas(o.etiquetas, g.config.etiquetas);
        // If a text arrives twice while its dialog is open, the second call raises the dialog's
        // count to 2 and ends here. After a stop, new texts are not shown either.
        if (g.parado || o.aberta || o.vista)
            return true;
    }
    // The group may go while the operator reads: nothing below keeps a reference into it.
    const int resultado = mostrarMensagemPadrao(texto, tamanhoFonte, disparaSomErro, [id, texto](TF_MensagemPadrao &d) {
        Grupo &g = grupos()[id];
        Ocorrencia &o = g.mensagens[texto];
        o.aberta = &d;
        d.setEtiquetas(o.etiquetas, g.config.etiquetas);
        d.permitirParar();
    });
    const auto g = grupos().find(id);
    if (g == grupos().end())
        return true;
    g->mensagens[texto].vista = true;
    if (resultado == TF_MensagemPadrao::ResultadoParar && !g->parado) {
        // Set before the callback runs, so that a message raised from inside it is only counted,
        // and a second open dialog cannot stop the group again.
        g->parado = true;
        if (g->config.parar)
            g->config.parar();
    }
    return true;
}

} // namespace forms
